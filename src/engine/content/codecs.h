/*
 * Picks, at compile time, how a value of a given type is read from a `ContentNode` and how it is
 * carried over to another object. `Load` and `Copy` each try a fixed chain of type tests, call
 * themselves for the elements of lists, and pass what no test claims to `types` as a structure.
 * `Of<T>::kCodec` puts both behind untyped pointers, so that code which knows a field only at run
 * time can use them. `ValueOf` calls `Load` directly.
 */
#pragma once

#include <optional>
#include <type_traits>

#include "engine/content/records.h"
#include "engine/content/types.h"
#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/events/event.h"

/// How each kind of field is read from content and copied with its object.
namespace codecs {

void LoadPlain(bool& value, const ContentNode& node);
void LoadPlain(int& value, const ContentNode& node);
void LoadPlain(float& value, const ContentNode& node);
void LoadPlain(double& value, const ContentNode& node);
void LoadPlain(std::string& value, const ContentNode& node);
/// `[x, y]`, or one number for both.
void LoadPlain(Vec2& value, const ContentNode& node);
/// `[x, y, z]`, `[x, y]` with z left as it is, or one number for all three.
void LoadPlain(Vec3& value, const ContentNode& node);
void LoadPlain(Color& value, const ContentNode& node);
std::optional<Color> TryParseColor(std::string_view text);

using Filter = bool (*)(Tracked*);
/// The object that `node` names, or the first component on it that `fits`.
Tracked* ResolveInTemplate(const ContentNode& node, const LoadContext& context, const std::type_info& wanted,
                           Filter fits);
/// The records that `node` names, matches with a closing `*`, or spells out.
List<Tracked*> ResolveRecords(const ContentNode& node, const std::type_info& wanted, Filter fits);
void LoadEvent(EventBase& event, const Codec* value, const ContentNode& node, const LoadContext& context);
void CopyEvent(EventBase& to, const EventBase& from, const CopyMap& copies);

// True when `T` is made from the template `Family`: `kIs<Ref<Record>, Ref>` matches the
// specialization below, while `kIs<int, Ref>` stays false.
template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

// The overloads take their value by non-const reference, so no conversion can sneak in: a `short`
// does not count as plain just because `int` does.
template <class T>
concept Plain = requires(T& value, const ContentNode& node) {
    LoadPlain(value, node);
};
/// A value type with `static T FromContent(const ContentNode&)`. If it tests as a bool, it is a required reference.
template <class T>
concept SelfLoading = requires(const ContentNode& node) {
    T::FromContent(node);
};
template <class T>
concept Reference = kIs<T, Ref> ||(SelfLoading<T>&& std::is_constructible_v<bool, const T&>);

// A null `thing` does not fit either, since `dynamic_cast` of null gives null. `ResolveRecords`
// relies on this to reject a name that leads to no record.
template <class T>
bool Fits(Tracked* thing) {
    return dynamic_cast<T*>(thing) != nullptr;
}

template <class T>
struct Of {
    static const Codec kCodec;
};

// Declared ahead of its body because it and `LoadElement` call each other.
template <class T>
void Load(T& value, const ContentNode& node, const LoadContext& context);

// Null content clears the reference. A record may be given by a pattern as long as exactly one
// record matches: with none or two, this fails. The casts are unchecked, so the resolving
// functions must have applied `Fits<T>` first.
template <class T>
void LoadReference(Ref<T>& value, const ContentNode& node, const LoadContext& context) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::is_base_of_v<Record, T>) {
        const List<Tracked*> found = ResolveRecords(node, typeid(T), &Fits<T>);
        if (found.Count() != 1) node.FailExpected("one record");
        value = static_cast<T*>(found[0]);
    } else {
        value = static_cast<T*>(ResolveInTemplate(node, context, typeid(T), &Fits<T>));
    }
}

template <class T>
void LoadElement(List<T>& list, const ContentNode& node, const LoadContext& context) {
    T element{};
    Load(element, node, context);
    list.push_back(std::move(element));
}

// Chosen over the general overload for references to records, because one element may stand for
// several: a pattern that matches three records appends three, and one that matches none appends
// nothing and is no fault.
template <std::derived_from<Record> T>
void LoadElement(List<Ref<T>>& list, const ContentNode& node, const LoadContext&) {
    for (Tracked* record : ResolveRecords(node, typeid(T), &Fits<T>)) list.push_back(static_cast<T*>(record));
}

// The order of the tests matters: the first that holds decides, and the last branch takes whatever
// is left as a declared structure. A list is emptied first, so content replaces earlier elements
// instead of adding to them.
template <class T>
void Load(T& value, const ContentNode& node, const LoadContext& context) {
    if constexpr (Plain<T>) {
        LoadPlain(value, node);
    } else if constexpr (SelfLoading<T>) {
        // Only a reference type turns null into an empty value here; other types get the null node
        // in `FromContent` and decide for themselves.
        value = Reference<T> && node.IsNull() ? T() : T::FromContent(node);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(types::LoadEnum(typeid(T), node));
    } else if constexpr (kIs<T, Ref>) {
        LoadReference(value, node, context);
    } else if constexpr (kIs<T, std::optional>) {
        node.IsNull() ? value.reset() : Load(value.emplace(), node, context);
    } else if constexpr (kIs<T, List>) {
        value.clear();
        for (const ContentNode& element : node.Elements()) LoadElement(value, element, context);
    } else if constexpr (std::is_same_v<T, Event<>>) {
        LoadEvent(value, nullptr, node, context);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        LoadEvent(value, &Of<typename T::ValueType>::kCodec, node, context);
    } else {
        types::LoadStruct(typeid(T), &value, node, context);
        if constexpr (requires { value.OnLoaded(); }) value.OnLoaded();
    }
}

// References go through `copies`, and lists are copied element by element so that references
// inside them do too. The types of the first branch are assigned whole, without asking `copies`. A
// structure's `OnLoaded()` runs again on the copy, after its fields are in place.
template <class T>
void Copy(T& to, const T& from, const CopyMap& copies) {
    if constexpr (Plain<T> || SelfLoading<T> || std::is_enum_v<T> || kIs<T, std::optional> ||
                  std::is_same_v<T, List<bool>>) {
        to = from;
    } else if constexpr (kIs<T, Ref>) {
        to = static_cast<decltype(from.Get())>(copies(from.Get()));
    } else if constexpr (kIs<T, List>) {
        to.resize(from.size());
        for (int i = 0; i < from.Count(); ++i) Copy(to[i], from[i], copies);
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        CopyEvent(to, from, copies);
    } else {
        types::CopyStruct(typeid(T), &to, &from, copies);
        if constexpr (requires { to.OnLoaded(); }) to.OnLoaded();
    }
}

// Gives a test for whether a reference is set, or null for types where the question has no
// meaning.
template <class T>
constexpr bool (*IsSetOf())(const void*) {
    if constexpr (Reference<T>) {
        return [](const void* value) { return static_cast<bool>(*static_cast<const T*>(value)); };
    }
    return nullptr;
}

// Each function casts its untyped pointers straight to `T`, so a caller must pair a codec with a
// value of exactly that type. The deleter casts back as well, so `T`'s destructor runs although
// the owner holds a pointer to void.
template <class T>
const Codec Of<T>::kCodec = {
    [](void* value, const ContentNode& node, const LoadContext& context) {
        Load(*static_cast<T*>(value), node, context);
    },
    [](void* to, const void* from, const CopyMap& copies) {
        Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    []() -> std::shared_ptr<void> {
        return {new T(), +[](void* value) { delete static_cast<T*>(value); }};
    },
    IsSetOf<T>(),
};

}  // namespace codecs

/// Reads a value that holds no references to objects.
template <class T>
T ValueOf(const ContentNode& node) {
    // The braces give parts that `Load` leaves alone a defined value, such as the z of a `Vec3`
    // written as `[x, y]`.
    T value{};
    codecs::Load(value, node, {});
    return value;
}
