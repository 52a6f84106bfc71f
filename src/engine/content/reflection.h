#pragma once

#include "engine/content/codecs.h"
#include "engine/core/logs.h"

/// Declares a component to content, once, in its .cpp file:
///
///     COMPONENT(Cover, FIELDS(lid, lifts), OPTIONAL_FIELDS(flag), OPERATIONS(Open));
///
/// The lists may come in any order or be left out; the members must be public. A reference in `FIELDS` must be
/// set by content. A value in place of the map of fields sets the first one. An operation takes at most one
/// argument. What a declared base class lists is inherited.
#define COMPONENT(Type, ...) ENGINE_DECLARE(Type, &reflection::Make<Self>, &reflection::Cast<Self>, __VA_ARGS__)
/// For a base class, which content cannot place.
#define COMPONENT_BASE(Type, ...) ENGINE_DECLARE(Type, nullptr, &reflection::Cast<Self>, __VA_ARGS__)
/// The same for records.
#define RECORD(Type, ...) COMPONENT(Type, __VA_ARGS__)
#define RECORD_BASE(Type, ...) COMPONENT_BASE(Type, __VA_ARGS__)
/// The same for a plain structure that fields hold. Its `OnLoaded()`, if it has one, runs after loading and copying.
#define STRUCT(Type, ...) ENGINE_DECLARE(Type, nullptr, nullptr, __VA_ARGS__)
/// `ENUM(Pipe::Shape, straight, curved);`
#define ENUM(Type, ...)                                                                     \
    [[maybe_unused]] static const bool ENGINE_JOIN(kDeclared, __COUNTER__) = [] {           \
        using Self = Type;                                                                  \
        return types::RegisterEnum(typeid(Self), {ENGINE_EACH(ENGINE_VALUE, __VA_ARGS__)}); \
    }()

#define FIELDS(...)                                            \
    types::Members {                                           \
        .required = { ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__) } \
    }
#define OPTIONAL_FIELDS(...)                                   \
    types::Members {                                           \
        .optional = { ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__) } \
    }
#define OPERATIONS(...)                                              \
    types::Members {                                                 \
        .operations = { ENGINE_EACH(ENGINE_OPERATION, __VA_ARGS__) } \
    }

/// A declared enumerator's name.
template <class Enum>
std::string NameOf(Enum value) {
    return types::EnumName(typeid(Enum), static_cast<int>(value));
}

namespace reflection {

template <class T>
Tracked* Make() {
    return new T();
}

template <class T>
void* Cast(Tracked* thing) {
    return dynamic_cast<T*>(thing);
}

template <class T, auto Member>
void* AddressOf(void* holder) {
    return &(static_cast<T*>(holder)->*Member);
}

template <class Holder, class Value>
constexpr const Codec* CodecOf(Value Holder::*) {
    return &codecs::Of<Value>::kCodec;
}

template <class Holder, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Holder::*)(Argument));
template <class Holder, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Holder::*)(Argument) const);
template <class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (*)(Argument));

template <class T, auto Function, class... Args>
void Call(Tracked& target, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
        (static_cast<T&>(target).*Function)(args...);
    } else {
        Function(args...);
    }
}

template <class T, auto Function>
Operation OperationOf(std::string_view name) {
    if constexpr (requires { ArgumentOf(Function); }) {
        using Argument = decltype(ArgumentOf(Function));
        return {name, &codecs::Of<Argument>::kCodec, [](Tracked& target, const void* argument) {
                    Call<T, Function>(target, *static_cast<const Argument*>(argument));
                }};
    } else {
        return {name, nullptr, [](Tracked& target, const void*) { Call<T, Function>(target); }};
    }
}

}  // namespace reflection

#define ENGINE_DECLARE(Type, make, cast, ...)                                     \
    [[maybe_unused]] static const bool ENGINE_JOIN(kDeclared, __COUNTER__) = [] { \
        using Self = Type;                                                        \
        return types::Register(#Type, typeid(Self), make, cast, {__VA_ARGS__});   \
    }()
#define ENGINE_FIELD(name) {#name, &reflection::AddressOf<Self, &Self::name>, reflection::CodecOf(&Self::name)},
#define ENGINE_OPERATION(name) reflection::OperationOf<Self, &Self::name>(#name),
#define ENGINE_VALUE(name) {#name, static_cast<int>(Self::name)},
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)
#define ENGINE_JOIN_NOW(a, b) a##b

// Applies a macro to each of up to 64 arguments, by having the preprocessor scan the list again and again.
#define ENGINE_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN_64(ENGINE_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_BRACKETS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_BRACKETS ()
#define ENGINE_SCAN_64(...) ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(ENGINE_SCAN_16(__VA_ARGS__))))
#define ENGINE_SCAN_16(...) ENGINE_SCAN_4(ENGINE_SCAN_4(ENGINE_SCAN_4(ENGINE_SCAN_4(__VA_ARGS__))))
#define ENGINE_SCAN_4(...) ENGINE_SCAN_1(ENGINE_SCAN_1(ENGINE_SCAN_1(__VA_ARGS__)))
#define ENGINE_SCAN_1(...) __VA_ARGS__
