#pragma once

#include "foundation/events/event_message.h"
#include "gameflow/progress/level_records.h"

/// What the managers do alike when a level is entered, played and left.
namespace level_visit {

inline constexpr const char* kLockedMessage = "该关卡尚未解锁";

/// Numbers the levels from 1 and chains them in that order.
template <class Level>
void Chain(const List<Ref<Level>>& levels) {
    for (int i = 0; i < levels.Count(); ++i) {
        levels[i]->LevelIndex = i + 1;
        levels[i]->LinkTo(i + 1 < levels.Count() ? levels[i + 1] : nullptr);
    }
}

/// A level's or rank's number as analytics spell it: "007".
std::string Padded(int number);
void ReportStart(const std::string& kind, int number);
/// `startTime` is the game time at which the level was entered.
void ReportClear(const std::string& kind, int number, const std::string& label, double startTime);

/// Keeps the highest number entered under a save key.
void RaiseHighest(const std::string& saveKey, int number);
/// A message with the level as its sender.
EventMessage MessageFrom(Ref<LevelInfoBase> level, EventMessage::EventType type);
void PublishTip(Ref<LevelInfoBase> level, const std::string& tipKey);
/// Takes the banner away and enters a selection.
void LeaveFor(Ref<SceneInfo> selection);

}  // namespace level_visit
