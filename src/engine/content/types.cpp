/*
 * Keeps the registry of declared types and uses it to load, check, copy and search their members
 * at run time. Register and RegisterEnum fill it; the other functions find a TypeInfo by name or
 * by C++ type and reach the members through its function pointers. For a Tracked thing, Lineage
 * collects its own type and declared bases, and SlotsOf turns their fields into addresses inside
 * that thing. Structures take a shorter way, with the fields of their one type. Types must be
 * registered before the first thing that has them is examined, because a lineage is worked out
 * once and then kept.
 */
#include "engine/content/types.h"

#include <deque>
#include <typeindex>

#include "engine/core/text.h"

namespace types {
namespace {

struct Registry {
    // A deque, so that a TypeInfo never moves: the maps hold pointers to it, and the keys of
    // byName are views of its name.
    std::deque<TypeInfo> all;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::unordered_map<const std::type_info*, List<const TypeInfo*>> lineages;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// The thing's own type first, if declared, then its declared bases.
const List<const TypeInfo*>& Lineage(Tracked& thing) {
    // References to elements of an unordered_map survive later insertions, so callers may hold the
    // list while other lineages are added.
    const auto [entry, isNew] = TheRegistry().lineages.try_emplace(&typeid(thing));
    List<const TypeInfo*>& lineage = entry->second;
    if (!isNew) return lineage;
    for (const TypeInfo& type : TheRegistry().all) {
        // Enumerations have no cast and are passed over. The own type goes to the front and bases
        // follow in order of registration, which lets the lookups below prefer the most derived
        // member.
        if (type.cast && type.cast(&thing))
            lineage.insert(*type.id == typeid(thing) ? lineage.begin() : lineage.end(), &type);
    }
    return lineage;
}

struct Slot {
    const Field* field;
    void* value;
};

void AddSlots(List<Slot>& slots, const TypeInfo& type, void* holder) {
    for (const Field& field : type.fields) slots.push_back({&field, field.address(holder)});
}

List<Slot> SlotsOf(Tracked& thing) {
    List<Slot> slots;
    // The thing's own fields come first, so slots[0] is its own first field if it has one, and a
    // field with the same name as one in a base hides it.
    for (const TypeInfo* type : Lineage(thing)) AddSlots(slots, *type, type->cast(&thing));
    return slots;
}

void LoadSlots(const TypeInfo& type, const List<Slot>& slots, const ContentNode& value, const LoadContext& context,
               std::initializer_list<std::string_view> skipped) {
    // Null changes nothing, which is how a component listed by its bare type keeps its defaults.
    if (value.IsNull()) return;
    if (!value.IsMap()) {
        if (slots.empty()) value.Fail(Format("{} has no fields", type.name));
        // A value that is not a map goes to the first field. A map is read as field names, so a
        // first field that itself takes a map has to be named.
        return slots[0].field->codec->load(slots[0].value, value, context);
    }
    // Fields that are not mentioned keep their values, so a second setting can change a few
    // without resetting the rest.
    for (const ContentNode& entry : value.items) {
        if (std::ranges::count(skipped, entry.key)) continue;
        const auto slot = std::ranges::find_if(slots, [&](const Slot& s) { return s.field->name == entry.key; });
        if (slot == slots.end()) {
            List<std::string> names;
            for (const Slot& known : slots) names.emplace_back(known.field->name);
            entry.Fail(Format("{} has no field '{}'; it has: {}", type.name, entry.key, Join(names, ", ")));
        }
        slot->field->codec->load(slot->value, entry, context);
    }
}

void RequireSlots(const TypeInfo& type, const List<Slot>& slots, const ContentNode& where) {
    for (const auto& [field, value] : slots) {
        // Only references can fail here: isSet is null for other types, which may be left out
        // freely.
        if (!field->optional && field->codec->isSet && !field->codec->isSet(value)) {
            where.Fail(Format("{} needs its '{}'", type.name, field->name));
        }
    }
}

const TypeInfo& Declared(const std::type_info& id) {
    const TypeInfo* type = Find(id);
    if (!type) throw std::logic_error(Format("{} is used in a field but has no ENUM or STRUCT", TypeName(id)));
    return *type;
}

TypeInfo& Add(std::string name, const std::type_info& id) {
    TypeInfo& type = TheRegistry().all.emplace_back();
    type.name = std::move(name);
    type.id = &id;
    TheRegistry().byId.emplace(id, &type);
    return type;
}

}  // namespace

bool Register(std::string_view name, const std::type_info& id, Tracked* (*make)(), void* (*cast)(Tracked*),
              std::initializer_list<Members> members) {
    TypeInfo& type = Add(ReplaceAll(std::string(name), "::", "."), id);
    type.make = make;
    type.cast = cast;
    for (const Members& group : members) {
        // Order matters within a type: the first field declared here is the one that takes a bare
        // value. Required fields go before the optional ones of the same group.
        type.fields.insert(type.fields.end(), group.required);
        for (const Field& field : group.optional) type.fields.emplace_back(field).optional = true;
        type.operations.insert(type.operations.end(), group.operations);
    }
    // Only types that content can make get a name for lookup, so structures and bases without
    // `make` neither turn up in Find by name nor clash there.
    if (make && !TheRegistry().byName.emplace(type.name, &type).second) {
        throw std::logic_error(Format("{} is declared twice", type.name));
    }
    return true;
}

bool RegisterEnum(const std::type_info& id, std::initializer_list<std::pair<std::string_view, int>> values) {
    Add(TypeName(id), id).values = values;
    return true;
}

const TypeInfo* Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found == TheRegistry().byId.end() ? nullptr : found->second;
}

std::string SuggestionFor(std::string_view name) {
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char may have.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const TypeInfo& type : TheRegistry().all) {
        // Looks for the given text anywhere in a type's name: "rub" suggests
        // "NEKToolScripts.DragRub". The first match in order of registration is offered.
        if (type.make && !std::ranges::search(type.name, name, sameLetter).empty())
            return Format(" (did you mean {}?)", type.name);
    }
    return {};
}

void LoadFields(const TypeInfo& type, Tracked& thing, const ContentNode& value, const LoadContext& context,
                std::initializer_list<std::string_view> skipped) {
    LoadSlots(type, SlotsOf(thing), value, context, skipped);
}

void RequireReferences(const TypeInfo& type, Tracked& thing, const ContentNode& where) {
    RequireSlots(type, SlotsOf(thing), where);
}

// `to` must have every type in the lineage of `from`; otherwise its cast gives null and the fields
// would have no holder.
void CopyFields(Tracked& to, Tracked& from, const CopyMap& copies) {
    for (const TypeInfo* type : Lineage(from)) {
        if (type->fields.empty()) continue;
        void* const target = type->cast(&to);
        void* const source = type->cast(&from);
        for (const Field& field : type->fields) field.codec->copy(field.address(target), field.address(source), copies);
    }
}

const Operation* FindOperation(Tracked& thing, std::string_view name) {
    for (const TypeInfo* type : Lineage(thing)) {
        // The own type is searched before its bases, so an operation declared again there hides
        // the inherited one.
        const auto found = std::ranges::find(type->operations, name, &Operation::name);
        if (found != type->operations.end()) return &*found;
    }
    return nullptr;
}

void LoadStruct(const std::type_info& id, void* value, const ContentNode& node, const LoadContext& context) {
    const TypeInfo& type = Declared(id);
    List<Slot> slots;
    AddSlots(slots, type, value);
    LoadSlots(type, slots, node, context, {});
    // A structure is checked at once, whereas components wait for RequireReferences after all
    // settings of the template are loaded.
    RequireSlots(type, slots, node);
}

void CopyStruct(const std::type_info& id, void* to, const void* from, const CopyMap& copies) {
    // The cast is needed only because `address` takes a mutable holder; the codec receives the
    // source as const.
    for (const Field& field : Declared(id).fields)
        field.codec->copy(field.address(to), field.address(const_cast<void*>(from)), copies);
}

int LoadEnum(const std::type_info& id, const ContentNode& node) {
    List<std::string> names;
    for (const auto& [name, value] : Declared(id).values) {
        // YAML reads a bare Null as a null node and not as text, so an enumerator of that name
        // needs a case of its own.
        if (node.IsScalar() ? node.text == name : node.IsNull() && name == "Null") return value;
        names.emplace_back(name);
    }
    node.FailExpected("one of " + Join(names, ", "));
}

std::string EnumName(const std::type_info& id, int value) {
    // If two names share a number, the one declared first is given.
    for (const auto& [name, known] : Declared(id).values) {
        if (known == value) return std::string(name);
    }
    return std::to_string(value);
}

}  // namespace types
