#pragma once

#include "engine/engine.h"

/// An event's parameters, in the order given: `{{"level", "007"}, {"kind", "brain"}}`.
using EventParameters = List<std::pair<std::string, std::string>>;

/// Sends events to the game-analytics service and the cloud service. A failing service is logged and no more.
class Tongji {
public:
    static void initTongji();
    /// To the cloud service alone.
    static void startTongji(const std::string& eventname);
    /// The cloud service gets one event for each parameter.
    static void startTongjiDual(const std::string& eventname, const EventParameters& dic);
    static void startTongjiDualEvent(const std::string& eventname);
    /// The cloud service gets name and label joined.
    static void startTongjiDualEventLabel(const std::string& eventname, const std::string& label);
};

/// Reports to the host activity.
class GameAnalysis {
public:
    static void initAnalysis();
    /// A missing or failing activity is logged and no more.
    static void sendEventDic(const std::string& name, const std::optional<EventParameters>& dic);
    /// `sendEventDic` and `trackerEvent` at once.
    static void Report(const std::string& name, const EventParameters& dic);
    /// Random digits and capitals.
    static std::string GenerateCheckCode(int codeCount);

    // Where a tracking service would be attached; there is none.
    static void trackerEvent(const std::string&, const EventParameters&) {}
    static void trackerMissionOnBegin(const std::string&) {}
    static void trackerMissionOnComplete(const std::string&) {}
    static void trackerMissionOnFail(const std::string&, const std::string&) {}
    static void attributionTrack(const std::string&) {}
    static void SendEvent(const std::string&, const EventParameters& = {}) {}
};

/// A hook for further listeners to events.
class GameAnalysisManager {
public:
    struct SentEvent {
        std::string eventName;
        EventParameters param;
    };

    static Event<SentEvent>& OnSendEvent();
    /// A listener's error is logged.
    static void SendEvent(const std::string& eventName, const EventParameters& param);
};

/// The partner's class on the host.
class QOVSDKHelper {
public:
    static bool hasReward(const std::string& s);
    static void SendMapMsg(const std::string& eventId, const std::string& key, const std::string& value);
    static void SendMapAndIntMsg(const std::string& eventId, const std::string& key, const std::string& value, int num);
};
