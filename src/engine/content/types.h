#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/ref.h"

// What the declarations of reflection.h turn into. Game code has no need of this header.

class SceneObject;
class TemplateBuilder;

/// Where a value is being loaded: both are null outside a template.
struct LoadContext {
    TemplateBuilder* builder = nullptr;
    SceneObject* object = nullptr;
};

/// From the things of an original to their copies.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies_.emplace(&original, &copy); }
    /// What lies outside the original stands for itself.
    Tracked* operator()(Tracked* original) const {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : found->second;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies_;
};

/// How values of one C++ type are loaded and copied. There is one for each type, so its address names the type.
struct Codec {
    void (*load)(void* value, const ContentNode&, const LoadContext&);
    void (*copy)(void* to, const void* from, const CopyMap&);
    std::shared_ptr<void> (*make)();
    /// Null for a type that is no reference.
    bool (*isSet)(const void* value);
};

struct Field {
    std::string_view name;
    void* (*address)(void* holder);
    const Codec* codec;
    bool optional = false;
};

struct Operation {
    std::string_view name;
    /// Null when it takes none.
    const Codec* argument;
    void (*call)(Tracked& target, const void* argument);
};

/// A declared component, record, structure or enumeration.
struct TypeInfo {
    std::string name;
    const std::type_info* id = nullptr;
    /// Null for what content cannot make.
    Tracked* (*make)() = nullptr;
    /// The holder of this type's fields within `thing`, or null when it is of another type.
    void* (*cast)(Tracked* thing) = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<std::pair<std::string_view, int>> values;

    /// Empty when what it makes is no `T`.
    template <class T>
    std::unique_ptr<T> MakeAs() const {
        std::unique_ptr<Tracked> made(make ? make() : nullptr);
        if (!dynamic_cast<T*>(made.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(made.release()));
    }
};

namespace types {

struct Members {
    std::initializer_list<Field> required = {};
    std::initializer_list<Field> optional = {};
    std::initializer_list<Operation> operations = {};
};

/// "NEKToolScripts::DragRub" is "NEKToolScripts.DragRub" to content.
bool Register(std::string_view name, const std::type_info& id, Tracked* (*make)(), void* (*cast)(Tracked*),
              std::initializer_list<Members> members);
bool RegisterEnum(const std::type_info& id, std::initializer_list<std::pair<std::string_view, int>> values);
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& id);
/// " (did you mean …?)" or nothing.
std::string SuggestionFor(std::string_view name);

// Components and records: the fields and operations of their declared bases count as their own.

/// `value` is a map of fields, or else the value of the type's first field. Keys in `skipped` are not fields.
void LoadFields(const TypeInfo& type, Tracked& thing, const ContentNode& value, const LoadContext& context,
                std::initializer_list<std::string_view> skipped = {});
void RequireReferences(const TypeInfo& type, Tracked& thing, const ContentNode& where);
void CopyFields(Tracked& to, Tracked& from, const CopyMap& copies);
const Operation* FindOperation(Tracked& thing, std::string_view name);

void LoadStruct(const std::type_info& id, void* value, const ContentNode& node, const LoadContext& context);
void CopyStruct(const std::type_info& id, void* to, const void* from, const CopyMap& copies);
int LoadEnum(const std::type_info& id, const ContentNode& node);
/// The name that content uses, or the number when there is none.
std::string EnumName(const std::type_info& id, int value);

}  // namespace types
