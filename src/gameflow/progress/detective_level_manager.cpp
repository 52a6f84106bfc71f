/*
 * Runs the detective cases: entering one, stepping through its questions, and paying for mistakes
 * with health that grows back over time. Health and the start of the current wait are saved, so
 * `Init` can first grant what grew while the game was closed and then watch for the next point. A
 * mistake at full health starts that watch, and each point gained renews it until health is full.
 * Some locked cases are opened by a video: `EnterLevel` makes the offer, and `unlockVedioLevel`
 * later opens the case that was noted.
 */
#include "gameflow/progress/detective_level_manager.h"

#include "foundation/startup/game_setting.h"
#include "foundation/streaming/scene_management.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/progress/level_visit.h"
#include "gameflow/progress/stats_manager.h"
#include "services/ads/advertise_mgr.h"
#include "services/analytics/analytics.h"

namespace {

using EventType = EventMessage::EventType;
using level_visit::Padded;

constexpr const char* kKind = "detective";
constexpr int kMaxHealth = DetectiveLevelManager::kMaxHealth;
constexpr std::chrono::seconds kRestoreTime{DetectiveLevelManager::RestoreTime};

// A video unlocks every third case from the first of these on, and each one from the second to the last.
constexpr int kFirstVideoCase = 6;
// From here to the last video case, the rule of every third case no longer matters.
constexpr int kAllVideoFrom = 46;
constexpr int kLastVideoCase = 50;

struct State {
    List<Ref<DetectiveLevelInfo>> levels;
    Ref<DetectiveLevelInfo> currentLevel;
    // Counts from 0 and indexes the questions, answers and tips of the current case alike.
    int step = 0;
    double levelStartTime = 0;
    // The case a video was offered for, kept until `unlockVedioLevel` takes it.
    Ref<DetectiveLevelInfo> waitUnlockLevel;

    // Empty until `Init`; asking for the health or the time left before then throws.
    std::optional<SaveObject_System<int>> playerHealth;
    /// When the point that is growing back began to.
    std::optional<SaveObject_System<DateTime>> healthRestoreStartTime;
    // The watch for the next point. It must not be live at full health, or it would add a point
    // above the maximum.
    Subscription restoreCd;
};

State& Own() { return PerRun<State>(); }

int Health() { return DetectiveLevelManager::PlayerHealth(); }
void SetHealth(int health) { Own().playerHealth.value().SetValue(health, true); }
DateTime RestoreStart() { return Own().healthRestoreStartTime.value().value(); }
void SetRestoreStart(DateTime start) { Own().healthRestoreStartTime.value().SetValue(start, true); }

// Declared ahead because it and `startHealthRestore` call each other: each point gained starts the
// wait for the next.
void RestoreTo(int health);

// Drops the earlier watch first, so two of them cannot both grant a point for the same wait. At
// full health it leaves none running.
void startHealthRestore() {
    Own().restoreCd.Cancel();
    if (Health() >= kMaxHealth) return;
    Own().restoreCd = timers::When(
        Owner::Run(), [] { return DetectiveLevelManager::HealthRestoreTimer() <= 0; }, [] { RestoreTo(Health() + 1); });
}

void RestoreTo(int health) {
    SetHealth(health);
    // Must precede the new watch. With the old start the time left would still be 0 or less, and
    // the next point would come at once.
    SetRestoreStart(clocks::Now());
    startHealthRestore();
    broker::Publish(EventMessage{.type = EventType::DetectiveHealthRestore, .passingInt = health});
}

// Grants one point for each full period that has passed, without publishing a message.
void CatchUpOnTimeAway() {
    while (Health() < kMaxHealth && clocks::Now() - RestoreStart() > kRestoreTime) {
        SetHealth(Health() + 1);
        // Moves the start by one period rather than to now, so the remainder counts. With enough
        // points missing, 2.5 periods away give two points and leave half a period already served.
        SetRestoreStart(RestoreStart() + kRestoreTime);
    }
}

void OfferVideoFor(Ref<DetectiveLevelInfo> level) {
    OfferRewardVideo("看激励视频解锁关卡", "detective_unlock_vedio_level",
                     RewardCallType::RewardCallTypeUnlockDetectiveVedioLevel,
                     [level] { Own().waitUnlockLevel = level; });
}

// Gives "" while there is no case. `StepCorrect` bounds the step by the questions alone, so the
// answers need an entry for each question too.
std::string TextOfStep(List<std::string> DetectiveLevelInfo::*texts) {
    const State& state = Own();
    return state.currentLevel ? LocalLanguage::getLocalTxt(((*state.currentLevel).*texts)[state.step]) : "";
}

}  // namespace

void DetectiveLevelManager::Init() {
    instance = this;
    const GameSetting::SaveTitles& titles = GameSetting::Main->SaveTitle;
    Own().playerHealth.emplace(titles.DetectiveHealthTitle, kMaxHealth);
    Own().healthRestoreStartTime.emplace(titles.DetectiveHealthTimeTitle, clocks::Now());
    // Comes before the watch starts, so that none is set up if the time away has already filled
    // the health.
    CatchUpOnTimeAway();
    startHealthRestore();

    Own().levels = infoList;
    level_visit::Chain(infoList);
    for (int i = 0; i < infoList.Count(); ++i) infoList[i]->canUnlockByAds = isWatchVedioLevel(i);
}

// Takes a position from 0, while the cases are numbered from 1. Position 5 is case 6 and needs a
// video, position 6 is case 7 and does not, position 45 is case 46 and does; position 50 is case
// 51, past the last.
bool DetectiveLevelManager::isWatchVedioLevel(int lv) {
    const int number = lv + 1;
    return number >= kFirstVideoCase && number <= kLastVideoCase && (number % 3 == 0 || number >= kAllVideoFrom);
}

// Entering and leaving

void DetectiveLevelManager::EnterLevel(Ref<DetectiveLevelInfo> level) {
    if (!instance || !level || SceneManagementSystem::SceneInstantiateLock()) return;
    if (!level->IsUnlocked()) {
        // Returns before the state changes, so the current case and its step survive a refused
        // entry.
        return level->canUnlockByAds ? OfferVideoFor(level)
                                     : CommonMessagePanelScript::ShowMessage(level_visit::kLockedMessage);
    }

    Own().currentLevel = level;
    Own().step = 0;
    Own().levelStartTime = clocks::Time();
    level_visit::ReportStart(kKind, level->LevelIndex);
    GameAnalysis::trackerMissionOnBegin("Detective-" + Padded(level->LevelIndex));
    level_visit::RaiseHighest(kMaxUnlockLevelKey, level->LevelIndex);

    SceneManagementSystem::EnterScene(level->LevelScene);
    GameSetting::EnterDetectiveLevel();
    AdvertiseMgr::current->showBanner();
}

void DetectiveLevelManager::EnterNextLevel() {
    if (!IsLevelPlaced()) return;
    const Ref<DetectiveLevelInfo> next = currentLevel()->NextLevel.As<DetectiveLevelInfo>();
    // If the next case is locked, `EnterLevel` answers with the video offer or the message instead
    // of moving on.
    next ? EnterLevel(next) : BackToHome();
}

void DetectiveLevelManager::unlockNextLevel() {
    if (IsLevelPlaced() && currentLevel()->NextLevel) currentLevel()->NextLevel->Unlock();
}

void DetectiveLevelManager::unlockVedioLevel() {
    // Taking the case out as it is read makes a second call do nothing.
    const Ref<DetectiveLevelInfo> level = std::exchange(Own().waitUnlockLevel, nullptr);
    if (!level) return;
    // Must come before entering, or `EnterLevel` would offer the video again.
    level->Unlock();
    EnterLevel(level);
}

void DetectiveLevelManager::BackToHome() { level_visit::LeaveFor(GameSetting::Main->DetectiveLevelHomeScene); }

// Playing

void DetectiveLevelManager::RestartLevel() {
    if (!IsLevelPlaced()) return;
    // Goes back to the first question; health lost on the way is not given back.
    Own().step = 0;
    currentLevel()->PlaceAfresh();
}

void DetectiveLevelManager::StepCorrect() {
    // Stops at the last question: with three of them the step goes 0, 1, 2 and stays at 2.
    // Finishing the case is left to `LevelClear`.
    if (IsLevelPlaced() && Own().step + 1 < CurrentLevelMaxStep()) ++Own().step;
}

void DetectiveLevelManager::StepError() {
    if (!IsLevelPlaced() || Health() <= 0) return;
    const bool wasFull = Health() == kMaxHealth;
    SetHealth(Health() - 1);
    // Below full health a wait is already running, and a further mistake must not set it back to
    // its beginning.
    if (!wasFull) return;
    SetRestoreStart(clocks::Now());
    startHealthRestore();
}

void DetectiveLevelManager::LevelClear() {
    if (!IsLevelPlaced()) return;
    const Ref<DetectiveLevelInfo> level = currentLevel();
    // Asked before `Clear` below, as the point is a reward for the first clear only.
    if (!level->IsCleared() && Health() < kMaxHealth) {
        SetHealth(Health() + 1);
        // A point was still growing; without this the watch would fire later and exceed the
        // maximum. If health is still short, the wait goes on from its old start.
        if (Health() == kMaxHealth) Own().restoreCd.Cancel();
    }
    level->Clear();
    level_visit::ReportClear(kKind, level->LevelIndex, Padded(level->LevelIndex), Own().levelStartTime);
    GameAnalysis::trackerMissionOnComplete("Detective-" + Padded(level->LevelIndex));
    broker::Publish(level_visit::MessageFrom(level, EventType::DetectiveLevelClear));
}

void DetectiveLevelManager::ShowTip() {
    if (!currentLevel()) return;
    // Each request asks for a key again; no record is kept of tips already paid for.
    StatsManager::UseKey(Format("DetectiveLevel {}_GetTip", Padded(CurrentLevelIndex())), [](bool paid) {
        if (paid) showTipReward();
    });
}

void DetectiveLevelManager::showTipReward() {
    // Needs a tip for every question, since the step can reach the last of them.
    if (currentLevel()) level_visit::PublishTip(currentLevel(), currentLevel()->levelTips[Own().step]);
}

// Filling up also ends the running wait and tells listeners the new health.
void DetectiveLevelManager::RestoreHealth() { RestoreTo(kMaxHealth); }

int DetectiveLevelManager::PlayerHealth() { return Own().playerHealth.value().value(); }

// Seconds until the next point, 0 or less once it is due. It means something only while health is
// missing, as the start is not kept up to date at full health.
double DetectiveLevelManager::HealthRestoreTimer() {
    return std::chrono::duration<double>(RestoreStart() + kRestoreTime - clocks::Now()).count();
}

const List<Ref<DetectiveLevelInfo>>& DetectiveLevelManager::Levels() { return Own().levels; }
int DetectiveLevelManager::LevelCount() { return Levels().Count(); }
Ref<DetectiveLevelInfo> DetectiveLevelManager::currentLevel() { return Own().currentLevel; }
bool DetectiveLevelManager::IsLevelPlaced() { return currentLevel() && currentLevel()->IsPlaced(); }
int DetectiveLevelManager::CurrentLevelIndex() { return currentLevel() ? currentLevel()->LevelIndex : 0; }
std::string DetectiveLevelManager::CurrentLevelQuestion() { return TextOfStep(&DetectiveLevelInfo::levelQuestions); }
std::string DetectiveLevelManager::CurrentLevelAnswer() { return TextOfStep(&DetectiveLevelInfo::levelAnswers); }
int DetectiveLevelManager::CurrentLevelStepIndex() { return Own().step; }
int DetectiveLevelManager::CurrentLevelMaxStep() { return currentLevel() ? currentLevel()->levelQuestions.Count() : 0; }

std::string DetectiveLevelManager::CurrentLevelTitle() {
    return currentLevel() ? LocalLanguage::getLocalTxt(currentLevel()->levelTitle) : "";
}

RECORD(DetectiveLevelManager, FIELDS(infoList));
