/*
 * Keeps a table of classes for the run, in which a class is a set of functions under their names.
 * A caller gets one from FindClass and uses Call on it, then on the objects that such calls
 * return. Two classes are there from the start, and Define changes the table.
 */
#include "host/bridge/native_bridge.h"

#include <cmath>

#include "engine/core/logs.h"
#include "engine/core/run.h"
#include "engine/input/handset.h"

namespace native_bridge {
namespace {

constexpr int kFullBrightness = 255;

/// A desktop has nothing to shake, so a vibration is only logged.
Value Vibrate(const Arguments& arguments) {
    logs::Debug("vibrating for {} ms at amplitude {}", std::get<std::int64_t>(arguments[0]),
                std::get<int>(arguments[1]));
    return {};
}

Value GetVibrator(const Arguments&) { return Object(Members{{"DoVibrator", Vibrate}}); }

Value GetSetting(const Arguments& arguments) {
    // Taking the last argument makes it unimportant whether a content resolver comes before the
    // name.
    const std::string& name = std::get<std::string>(arguments.back());
    if (name != "screen_brightness") throw std::runtime_error(Format("there is no system setting '{}'", name));
    // Half brightness is 127.5 and gives 128.
    return static_cast<int>(std::lround(Handset::Current().brightness * kFullBrightness));
}

struct Classes {
    std::map<std::string, Object> byName = {
        {kVibratorClass, Object(Members{{"GetInstance", GetVibrator}})},
        {kSystemSettingsClass, Object(Members{{"getInt", GetSetting}})},
    };
    // Names already logged as missing, so that repeated lookups stay quiet.
    List<std::string> missed;
};

}  // namespace

// Copies of an object share this one table, which cannot change any more.
Object::Object(Members members) : members_(std::make_shared<Members>(std::move(members))) {}

Value Object::Call(const std::string& member, const Arguments& arguments) const {
    if (!members_ || !members_->contains(member)) throw std::runtime_error(Format("no native member '{}'", member));
    return members_->at(member)(arguments);
}

Value Object::Call(const std::string& member) const { return Call(member, {}); }

Object FindClass(const std::string& name) {
    Classes& classes = PerRun<Classes>();
    // An unknown name gets an empty entry here, which looks just like a class that Define took
    // away.
    const Object type = classes.byName[name];
    if (!type && !classes.missed.Contains(name)) {
        classes.missed.push_back(name);
        logs::Info("the host has no class {}", name);
    }
    return type;
}

void Define(const std::string& name, Object type) { PerRun<Classes>().byName[name] = std::move(type); }

}  // namespace native_bridge
