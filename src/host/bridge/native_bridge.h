#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/list.h"

/// The phone's own classes, reached by name. On the desktop they are answered by what `Define` has been given.
namespace native_bridge {

class Object;
using TextMap = std::map<std::string, std::string>;
using Value = std::variant<std::monostate, bool, int, std::int64_t, std::string, TextMap, Object>;
using Arguments = List<Value>;
/// Methods by name; a field is a method without arguments.
using Members = std::map<std::string, std::function<Value(const Arguments&)>>;

/// A class (with its static members) or an instance of one. Tests false when it is none.
class Object {
public:
    Object() = default;
    explicit Object(Members members);

    explicit operator bool() const { return members_ != nullptr; }
    /// Throws when this is none, has no such member, or the arguments are of other types than it takes.
    Value Call(const std::string& member, const Arguments& arguments) const;
    Value Call(const std::string& member) const;

private:
    std::shared_ptr<const Members> members_;
};

/// None for a class that the host lacks, which is logged once in a run.
Object FindClass(const std::string& name);
/// Adds or replaces a class for this run; an empty `Object` takes it away.
void Define(const std::string& name, Object type);

inline constexpr char kVibratorClass[] = "com.velkori.fennorbic.VibratorClass";
/// Its `getInt` takes a setting's name, after a content resolver or alone. "screen_brightness" is 0..255.
inline constexpr char kSystemSettingsClass[] = "android.provider.Settings$System";

}  // namespace native_bridge
