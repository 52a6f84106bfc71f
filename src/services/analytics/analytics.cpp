/*
 * Sends named events to two analytics services and to classes on the host, with two ways of
 * treating failure. The `Tongji` calls and the activity's `appLog` run inside `Attempt`, which
 * catches standard exceptions and logs when a service starts or stops failing. The partner calls
 * have no such guard, so what they throw reaches the caller. The failing services, the partner's
 * class, the listeners and the check-code counter are all kept in one per-run state.
 */
#include "services/analytics/analytics.h"

#include <random>
#include <set>

#include "host/analytics/analytics_services.h"
#include "host/bridge/native_bridge.h"
#include "host/publisher/publisher.h"

namespace {

using namespace analytics_services;

constexpr const char* kChannel = "store";
constexpr std::chrono::minutes kSessionTimeout{30};

struct State {
    /// Calls of `GenerateCheckCode`.
    int rep = 0;
    Event<GameAnalysisManager::SentEvent> onSendEvent;
    native_bridge::Object partner;
    /// The services whose events are being lost, each said once while that lasts.
    std::set<std::string> losing;
};

/// Reporting is never worth stopping the game for, nor is a full disk worth a line for every event.
void Attempt(const std::string& service, const Action& report) {
    std::set<std::string>& losing = PerRun<State>().losing;
    try {
        report();
        if (losing.erase(service)) logs::Info("analytics events reach the {} again", service);
    } catch (const std::exception& error) {
        // `insert` tells whether the service was failing already. Three failures followed by a
        // success give two lines: this warning at the first failure, and the info line when
        // `erase` finds the entry again.
        if (losing.insert(service).second)
            logs::Warning("an analytics event is lost, and so will be the {}'s until it takes them again: {}", service,
                          error.what());
    }
}

// Each name is both a key in `losing` and a word in the log lines, so two services that shared one
// would hide each other's failures.
constexpr char kGame[] = "game service", kCloud[] = "cloud service", kActivity[] = "host activity";

json::TextMap AsMap(const EventParameters& parameters) { return {parameters.begin(), parameters.end()}; }

const native_bridge::Object& Partner() {
    native_bridge::Object& partner = PerRun<State>().partner;
    // Looked up on first use and then kept for the run. An empty result is not kept, so the next
    // call looks again.
    if (!partner) partner = native_bridge::FindClass(kPartnerClass);
    return partner;
}

}  // namespace

void Tongji::initTongji() {
    Attempt(kGame, [] { StartGameService(Publisher::Current().analyticsAppKey, kChannel); });
    Attempt(kCloud, [] { StartCloudService(kSessionTimeout); });
}

void Tongji::startTongji(const std::string& eventname) {
    Attempt(kCloud, [&] { SendToCloudService(eventname); });
}

void Tongji::startTongjiDual(const std::string& eventname, const EventParameters& dic) {
    Attempt(kGame, [&] { SendToGameService(eventname, AsMap(dic)); });
    // Each parameter has its own `Attempt`, so one that fails does not hold back the rest. Without
    // parameters the cloud service gets nothing, while the game service still gets its one event.
    for (const auto& parameter : dic) Attempt(kCloud, [&] { SendToCloudService(eventname, {parameter}); });
}

void Tongji::startTongjiDualEvent(const std::string& eventname) {
    Attempt(kGame, [&] { SendToGameService(eventname); });
    startTongji(eventname);
}

void Tongji::startTongjiDualEventLabel(const std::string& eventname, const std::string& label) {
    Attempt(kGame, [&] { SendLabelToGameService(eventname, label); });
    // Nothing is put between the two: "level" and "007" arrive as "level007".
    startTongji(eventname + label);
}

void GameAnalysis::initAnalysis() { logs::Debug("GameAnalysis.initAnalysis"); }

void GameAnalysis::sendEventDic(const std::string& name, const std::optional<EventParameters>& dic) {
    const native_bridge::Object activityClass = native_bridge::FindClass(kActivityClass);
    if (!activityClass) return;
    Attempt(kActivity, [&] {
        const auto activity = std::get<native_bridge::Object>(activityClass.Call("Instance"));
        // `appLog` gets two arguments either way: without a dictionary the second is an empty
        // value, while an empty dictionary still goes as a map.
        activity.Call("appLog", {name, dic ? native_bridge::Value(AsMap(*dic)) : native_bridge::Value()});
    });
}

void GameAnalysis::Report(const std::string& name, const EventParameters& dic) {
    sendEventDic(name, dic);
    trackerEvent(name, dic);
}

std::string GameAnalysis::GenerateCheckCode(int codeCount) {
    constexpr int kDigits = 10, kLetters = 26;
    const auto ticks = clocks::Now().time_since_epoch().count();
    // The counter gives two calls within the same clock tick different seeds, and so different
    // codes.
    std::mt19937 generator(static_cast<std::uint32_t>(ticks + ++PerRun<State>().rep));
    std::string code;
    for (int i = 0; i < codeCount; ++i) {
        const auto drawn = generator();
        // The draw's parity picks the kind and its remainder the character: 14 gives '4' and 27
        // gives 'B'.
        code += static_cast<char>(drawn % 2 == 0 ? '0' + drawn % kDigits : 'A' + drawn % kLetters);
    }
    return code;
}

Event<GameAnalysisManager::SentEvent>& GameAnalysisManager::OnSendEvent() { return PerRun<State>().onSendEvent; }

void GameAnalysisManager::SendEvent(const std::string& eventName, const EventParameters& param) {
    OnSendEvent().Invoke({eventName, param});
}

// The host has to answer with a bool, for `std::get` throws on any other type.
bool QOVSDKHelper::hasReward(const std::string& s) { return std::get<bool>(Partner().Call("hasRewardAd", {s})); }

void QOVSDKHelper::SendMapMsg(const std::string& eventId, const std::string& key, const std::string& value) {
    Partner().Call("SendMapMsg", {eventId, key, value});
}

void QOVSDKHelper::SendMapAndIntMsg(const std::string& eventId, const std::string& key, const std::string& value,
                                    int num) {
    Partner().Call("SendMapAndIntMsg", {eventId, key, value, num});
}
