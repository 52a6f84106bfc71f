/*
 * Holds the steps shared by the level managers: reporting a visit to analytics, remembering the
 * highest level, publishing a tip and going back to a selection. Nothing is stored here between
 * calls, so the caller keeps the start time and hands it to ReportClear.
 */
#include "gameflow/progress/level_visit.h"

#include "foundation/save/save_handler.h"
#include "foundation/streaming/scene_management.h"
#include "foundation/texts/localisation.h"
#include "services/ads/advertise_mgr.h"
#include "services/analytics/analytics.h"

namespace level_visit {

// Pads to at least three digits: 7 gives "007", while 1234 stays as it is.
std::string Padded(int number) { return Format("{:03}", number); }

void ReportStart(const std::string& kind, int number) {
    Tongji::startTongjiDualEventLabel(Format("level_{}_start", kind), "level_" + Padded(number));
    GameAnalysis::Report("gt_start_play", {{"level", Padded(number)}, {"kind", kind}});
}

void ReportClear(const std::string& kind, int number, const std::string& label, double startTime) {
    Tongji::startTongjiDualEventLabel(Format("level_{}_exit", kind), "level_" + label);
    const std::string duration = Format("{:.2f}", clocks::Time() - startTime);
    GameAnalysis::Report("gt_end_play", {{"level", Padded(number)}, {"duration", duration}, {"kind", kind}});
}

// Without a saved value the highest counts as 1, so entering level 1 writes nothing. With 5 saved,
// 3 is ignored and 6 is stored.
void RaiseHighest(const std::string& saveKey, int number) {
    if (SaveHandler::GetSystemData<int>(saveKey, 1) < number) SaveHandler::SetSystemData<int>(saveKey, number, false);
}

EventMessage MessageFrom(Ref<LevelInfoBase> level, EventMessage::EventType type) {
    return {.type = type, .senderName = level->Name(), .sender = level};
}

// The text is translated before publishing, so listeners receive words to show and not a key.
void PublishTip(Ref<LevelInfoBase> level, const std::string& tipKey) {
    EventMessage message = MessageFrom(level, EventMessage::EventType::ShowLevelTip);
    message.passingString = LocalLanguage::getLocalTxt(tipKey);
    broker::Publish(message);
}

void LeaveFor(Ref<SceneInfo> selection) {
    AdvertiseMgr::current->hiddenBanner();
    AdvertiseMgr::current->hiddenNative();
    SceneManagementSystem::EnterScene(selection);
}

}  // namespace level_visit
