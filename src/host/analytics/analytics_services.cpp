/*
 * Appends each reported event as one JSON line to the file that stands for its service. Reports
 * arrive either through the functions at the end or through classes that DefineHostClasses gives
 * the native bridge. Both ways meet in Append, which asks the storage for its state folder, so the
 * storage has to be opened first.
 */
#include "host/analytics/analytics_services.h"

#include <filesystem>

#include "host/bridge/native_bridge.h"
#include "host/storage/storage.h"

namespace fs = std::filesystem;

namespace analytics_services {
namespace {

using native_bridge::Arguments;
using native_bridge::Members;
using native_bridge::Object;
using native_bridge::Value;

void Append(const char* file, const std::string& event, const json::TextMap& parameters,
            const std::optional<std::string>& label = {}) {
    // Members holds JSON text, so each value goes through json::Write first; a bare word would
    // make the writing of the line throw.
    json::Members line{{{"time", json::Write(clocks::Now())}, {"event", json::Write(event)}}};
    if (!parameters.empty()) line.texts["parameters"] = json::Write(parameters);
    // An empty label is still written, while empty parameters are left out.
    if (label) line.texts["label"] = json::Write(*label);

    fs::create_directories(storage::StateFolder());
    const std::string path = Format("{}/{}", storage::StateFolder(), file);
    // The size is looked at before writing, so the last line may carry a file past the limit: at
    // 262143 bytes it takes one more, at 262144 it is renamed first.
    if (fs::exists(path) && fs::file_size(path) >= kMaxFileBytes) fs::rename(path, path + ".old");
    storage::AppendWhole(path, json::Write(line) + '\n');
}

const std::string& TextAt(const Arguments& arguments, int index) { return std::get<std::string>(arguments[index]); }

Value AppLog(const Arguments& arguments) {
    // Whatever is not a map, such as the empty value, counts as no parameters.
    const auto* map = std::get_if<json::TextMap>(&arguments[1]);
    Append(kActivityFile, TextAt(arguments, 0), map ? *map : json::TextMap{});
    return {};
}

/// Takes an event, a key, its value and perhaps a number.
Value SendToPartner(const Arguments& arguments) {
    json::TextMap parameters{{TextAt(arguments, 1), TextAt(arguments, 2)}};
    // If the caller's own key is "num", its text stays, as emplace leaves an existing entry alone.
    if (arguments.Count() > 3) parameters.emplace("num", std::to_string(std::get<int>(arguments[3])));
    Append(kPartnerFile, TextAt(arguments, 0), parameters);
    return {};
}

}  // namespace

void DefineHostClasses() {
    // The bridge treats a field as a method without arguments, hence a function that returns the
    // object.
    const auto activity = [](const Arguments&) -> Value { return Object(Members{{"appLog", AppLog}}); };
    native_bridge::Define(kActivityClass, Object(Members{{"Instance", activity}}));

    const auto hasNoAds = [](const Arguments&) -> Value { return false; };
    native_bridge::Define(
        kPartnerClass,
        Object(Members{{"hasRewardAd", hasNoAds}, {"SendMapMsg", SendToPartner}, {"SendMapAndIntMsg", SendToPartner}}));
}

void StartGameService(const std::string& appKey, const std::string& channel) {
    if (appKey.empty()) throw std::invalid_argument("the game-analytics service needs an app key");
    Append(kGameServiceFile, "service_start", {{"channel", channel}});
}

void SendToGameService(const std::string& event, const json::TextMap& parameters) {
    Append(kGameServiceFile, event, parameters);
}

void SendLabelToGameService(const std::string& event, const std::string& label) {
    Append(kGameServiceFile, event, {}, label);
}

void StartCloudService(std::chrono::minutes sessionTimeout) {
    Append(kCloudServiceFile, "service_start", {{"session_timeout_minutes", std::to_string(sessionTimeout.count())}});
}

void SendToCloudService(const std::string& event, const json::TextMap& parameters) {
    Append(kCloudServiceFile, event, parameters);
}

}  // namespace analytics_services
