/*
 * Takes a player into a numbered level, through wrong tries, restarts, tips and skips to its
 * clear, and on to the next one. The static methods share one `State`, which `EnterLevel` fills
 * and the playing methods read. A first clear also goes into a saved record of level numbers, and
 * the length of that record picks the IQ rank. The turntable's growing wait is worked out here
 * too, from a saved use count and start time. `Init` has to run first, as it reads the level
 * order, the ranks and the saved wait that the rest rely on.
 */
#include "gameflow/progress/brain_level_manager.h"

#include "foundation/save/save_handler.h"
#include "foundation/save/saved_values.h"
#include "foundation/startup/game_setting.h"
#include "foundation/streaming/scene_management.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/progress/level_tables.h"
#include "gameflow/progress/level_visit.h"
#include "gameflow/progress/stats_manager.h"
#include "services/ads/advertise_mgr.h"
#include "services/analytics/analytics.h"

namespace {

using EventType = EventMessage::EventType;
using level_visit::Padded;

/// The number of every first clear, each followed by "_".
constexpr const char* kIqRecordKey = "brainLevel_IQ_level_key";
constexpr const char* kTurntableUsesKey = "huodeZhuanpanYaosiCountKey";
constexpr const char* kTurntableWaitKey = "zhuanpanRestoreStartTime";

/// The last level whose clear unlocks the next one without a network.
constexpr int kLastOfflineUnlock = 9;
/// Entering this level of a chapter, or a later one, opens the next chapter.
constexpr int kOpensNextChapter = 5;
constexpr int kFirstLevelWithBanner = 2;

// One stage of the wait: it lasts `seconds` while the turntable has been used fewer than
// `belowUses` times.
struct TurntableWait {
    int belowUses;
    int seconds;
};
// Must stay sorted by `belowUses`, as `refreshRestoreTime` searches it by halves. Uses 0 to 2 wait
// 300 seconds, 3 and 4 wait 600, and 20 to 99 wait 7200.
constexpr TurntableWait kTurntableWaits[] = {{3, 300}, {5, 600}, {10, 1800}, {20, 3600}, {100, 7200}};
// In seconds, from the hundredth use on, where the table ends.
constexpr int kLongestTurntableWait = 10000;

struct State {
    Ref<BrainLevelInfo> currentLevel;
    // Set by the first clear of a visit and taken back by `EnterLevel` and `RestartLevel`; while
    // it is set, further clears and wrong answers are dropped.
    bool isLevelFinish = false;
    // 0 until a level of the main road is entered; theme levels leave it as it was.
    int currentBrainLevelIndex = 0;
    std::string description;
    std::string conclusion;
    double levelStartTime = 0;
    List<Ref<BrainLevelInfo>> levels;
    /// The player has gone on from the last level of the main road, and has yet to be told.
    bool roadEnded = false;

    List<IQLevelDes> iqList;
    /// Into `iqList`.
    int currentRank = -1;
    int currentPassedLevels = 0;

    int restoreTime = kTurntableWaits[0].seconds;
    DateTime zhuanpanRestoreStartTime;
};

State& Own() { return PerRun<State>(); }

std::string IqRecord() { return SaveHandler::GetSystemData<std::string>(kIqRecordKey, ""); }

std::string TipHistoryKey() { return Format("brainLevelUseKeyHistory{}", BrainLevelManager::CurrentLevelIndex()); }

std::string Mission(const std::string& level) { return Format("{}-{}", BrainLevelManager::getLevelKind(), level); }

void CountUp(const std::string& saveKey) {
    SaveHandler::SetSystemData<int>(saveKey, CountedUp(SaveHandler::GetSystemData<int>(saveKey, 0), 1), true);
}

/// Enters a first clear into the IQ record. Returns whether the rank rose.
bool RecordClear(int number) {
    // Numbers are compared as whole parts between the underscores. With "1_12_" saved, 2 counts as
    // new and the record becomes "1_12_2_", though the text already holds a 2.
    const std::string record = IqRecord();
    if (Split(record, '_').Contains(std::to_string(number))) return false;
    SaveHandler::SetSystemData<std::string>(kIqRecordKey, Format("{}{}_", record, number), false);
    SaveHandler::ApplyChangesToDatabase();

    // Needs the record saved above, because the rank is worked out from the saved text and not
    // from `number`.
    const bool rankRose = BrainLevelManager::refreshIQLevel();
    if (rankRose) {
        AdvertiseMgr::current->hiddenNative();
        broker::Publish(ShowLevelUpNoticeMessage{});
    }
    // Reached by first clears only, so replaying a level does not bring the next turntable offer
    // closer.
    CountUp(BrainLevelManager::kTurntableProgressKey);
    return rankRose;
}

// `showNativeAd` is false for a wrong answer, and for a clear that raised the rank, since the
// level-up notice has been published by then.
void PublishResult(EventType type, Vec2 position, bool showNativeAd) {
    EventMessage message = level_visit::MessageFrom(Own().currentLevel, type);
    message.passingPosition = Vec3(position, 0);
    message.showNativeAd = showNativeAd;
    broker::Publish(message);
}

}  // namespace

void BrainLevelManager::Init() {
    instance = this;
    // Has to come before the saved start is read: it sets the length of the wait but also moves
    // the start to now, which the next line puts back.
    refreshRestoreTime();
    Own().zhuanpanRestoreStartTime = SaveHandler::GetSystemData<DateTime>(kTurntableWaitKey, clocks::Now());
    // Matters on a first run, when the start is the default of now: once saved, later runs measure
    // from the same moment.
    SaveHandler::SetSystemData<DateTime>(kTurntableWaitKey, Own().zhuanpanRestoreStartTime, true);

    infoListSort = level_tables::ReadOrder(AdvertiseMgr::current->levelTxtAsset, infoList);
    level_visit::Chain(infoListSort);
    for (const Ref<BrainLevelInfo>& level : infoListSort) {
        // Later levels have to be opened by a clear, a skip or another call of `Unlock`.
        level->UnlockOnDefault = level->LevelIndex == 1;
        level->isThemeLevel = false;
    }
    logs::Debug("BrainLevelManager.Init.");

    Own().iqList = level_tables::ReadRanks(AdvertiseMgr::current->iqTxtAsset);
    // Needs the ranks read above. It moves `currentRank` off -1, without which `currentIQDes` has
    // no entry to return.
    refreshIQLevel();
}

Ref<BrainLevelInfo> BrainLevelManager::getInfoLeve(int index) const {
    return index >= 1 && index <= infoList.Count() ? infoList[index - 1] : nullptr;
}

// Entering and leaving

void BrainLevelManager::EnterLevel(Ref<BrainLevelInfo> level) {
    if (!instance || !level || SceneManagementSystem::SceneInstantiateLock()) return;
    if (!level->IsUnlocked()) return CommonMessagePanelScript::ShowMessage(level_visit::kLockedMessage);

    logs::Debug("BrainLevelManager.EnterLevel...");
    State& state = Own();
    state.currentLevel = level;
    state.description = LocalLanguage::getLocalTxt(level->LevelDescription);
    state.conclusion = LocalLanguage::getLocalTxt(level->LevelConclusion);
    // Lets a level that was cleared on an earlier visit be cleared again on this one.
    state.isLevelFinish = false;
    state.levelStartTime = clocks::Time();
    if (!level->isThemeLevel) {
        logs::Debug("BrainLevelManager.EnterLevel...2");
        state.currentBrainLevelIndex = level->LevelIndex;
        level_visit::RaiseHighest(kMaxUnlockLevelKey, level->LevelIndex);
    } else if (level->LevelIndex >= kOpensNextChapter) {
        // The next chapter's name is itself the save key of the flag that opens it. Entering is
        // enough; the level need not be cleared.
        SaveHandler::SetSystemData<bool>(level->nextThemeName, true, true);
        SaveHandler::ApplyChangesToDatabase();
    }
    level_visit::ReportStart(getLevelKind(), level->LevelIndex);
    GameAnalysis::trackerMissionOnBegin(Mission(Padded(level->LevelIndex)));

    GameSetting::EnterBrainLevel();
    SceneManagementSystem::EnterScene(level->LevelScene);
    // Goes by the last brain level entered, even for a theme level. After brain level 3, a
    // chapter's level 1 shows the banner; with no brain level entered yet, the index is 0 and it
    // does not.
    if (state.currentBrainLevelIndex >= kFirstLevelWithBanner) AdvertiseMgr::current->showBanner();
}

void BrainLevelManager::EnterNextLevel() {
    if (!IsLevelPlaced()) return;
    const Ref<BrainLevelInfo> next = currentLevel()->NextLevel.As<BrainLevelInfo>();
    // The next level may still be locked, for instance after a clear without a network;
    // `EnterLevel` then shows its message and the player stays.
    if (next) return EnterLevel(next);
    if (currentLevel()->isThemeLevel) return BackToHome();
    // Past the end of the main road: its whole list, which says so once it stands.
    Own().roadEnded = true;
    EnterLevelSelectionScene();
}

void BrainLevelManager::BackToHome() {
    // A level entered other than from a list goes back to the main road's, rather than to an empty page.
    if (Own().levels.empty() && !(currentLevel() && currentLevel()->isThemeLevel))
        Own().levels = instance->infoListSort;
    level_visit::LeaveFor(GameSetting::Main->BrainLevelHomeScene);
}

bool BrainLevelManager::TakeRoadEnded() { return std::exchange(Own().roadEnded, false); }

void BrainLevelManager::EnterLevelSelectionScene() { EnterLevelSelectionScene(instance->infoListSort); }

void BrainLevelManager::EnterLevelSelectionScene(const List<Ref<BrainLevelInfo>>& levels) {
    // Stored before leaving, so that `BackToHome` finds a list and does not fall back to the main
    // road's.
    Own().levels = levels;
    BackToHome();
}

// Playing

void BrainLevelManager::LevelClear(Vec2 pos) {
    // The order of the two tests matters: a clear that arrives while no level is placed returns
    // before the flag is touched, so it cannot use up the real one.
    if (!IsLevelPlaced() || std::exchange(Own().isLevelFinish, true)) return;
    currentLevel()->Clear();
    // Without a network, clearing brain level 9 still unlocks level 10, but clearing level 10
    // leaves 11 locked. Theme levels need the network from their first level on.
    const bool unlocksOffline = !isTheme() && CurrentBrainLevelIndex() <= kLastOfflineUnlock;
    if (unlocksOffline || AdvertiseMgr::current->hasNetwork()) unlockNextLevel();

    const int number = CurrentLevelIndex();
    // Comes before the result is published, because the message has to say whether the rank rose.
    const bool rankRose = RecordClear(number);
    const std::string entry = Format("{}_", number);
    level_visit::ReportClear(getLevelKind(), number, entry, Own().levelStartTime);
    GameAnalysis::trackerMissionOnComplete(Mission(entry));
    PublishResult(EventType::BrainLevelClear, pos, !rankRose);
}

void BrainLevelManager::LevelWrong(Vec2 pos) {
    if (!IsLevelPlaced() || IsLevelFinish()) return;
    GameAnalysis::trackerMissionOnFail(Mission(Padded(CurrentLevelIndex())), getLevelKind());
    PublishResult(EventType::BrainLevelError, pos, false);
}

void BrainLevelManager::RestartLevel(bool force) {
    if (!IsLevelPlaced() || (IsLevelFinish() && !force)) return;
    // Makes clears and wrong answers count again. The start time stays that of entering, so a
    // later clear is reported with the time from before the restart.
    Own().isLevelFinish = false;
    currentLevel()->PlaceAfresh();
}

void BrainLevelManager::SkipLevel() {
    // Has to come first, as `EnterLevel` refuses a locked level. The skipped level itself is
    // neither cleared nor entered in the IQ record.
    unlockNextLevel();
    EnterNextLevel();
}

void BrainLevelManager::unlockNextLevel() {
    if (IsLevelPlaced() && currentLevel()->NextLevel) currentLevel()->NextLevel->Unlock();
}

void BrainLevelManager::ShowTip() {
    if (!currentLevel()) return;
    if (IsTipPaid()) return showTipByRewardAd();
    StatsManager::UseKey(Format("BrainLevel {}_GetTip", Padded(CurrentLevelIndex())), [](bool paid) {
        if (!paid) return;
        // Saved before the tip is shown, so that asking again for this level number goes straight
        // to the free path above.
        SaveHandler::SetSystemData<bool>(TipHistoryKey(), true, true);
        showTipByRewardAd();
    });
}

void BrainLevelManager::showTipByRewardAd() {
    if (currentLevel()) level_visit::PublishTip(currentLevel(), currentLevel()->LevelTip);
}

bool BrainLevelManager::IsTipPaid() { return SaveHandler::GetSystemData<bool>(TipHistoryKey(), false); }

Ref<BrainLevelInfo> BrainLevelManager::currentLevel() { return Own().currentLevel; }
bool BrainLevelManager::IsLevelPlaced() { return currentLevel() && currentLevel()->IsPlaced(); }
bool BrainLevelManager::IsLevelFinish() { return Own().isLevelFinish; }
int BrainLevelManager::CurrentLevelIndex() { return currentLevel() ? currentLevel()->LevelIndex : 0; }
int BrainLevelManager::CurrentBrainLevelIndex() { return Own().currentBrainLevelIndex; }
const std::string& BrainLevelManager::CurrentLevelDescription() { return Own().description; }
const std::string& BrainLevelManager::CurrentLevelConclusion() { return Own().conclusion; }
std::string BrainLevelManager::getLevelKind() { return isTheme() ? currentLevel()->themeName : "brain"; }
bool BrainLevelManager::isTheme() { return currentLevel() && currentLevel()->isThemeLevel; }
const List<Ref<BrainLevelInfo>>& BrainLevelManager::Levels() { return Own().levels; }
int BrainLevelManager::LevelCount() { return Levels().Count(); }

// The IQ rank

const List<IQLevelDes>& BrainLevelManager::iqList() { return Own().iqList; }
const IQLevelDes& BrainLevelManager::currentIQDes() { return iqList()[Own().currentRank]; }
int BrainLevelManager::currentPassedLevels() { return Own().currentPassedLevels; }

// Looks for the level number one above the current rank's, so the list need not be in order of
// rank.
std::optional<IQLevelDes> BrainLevelManager::getNextIQLevel() {
    logs::Debug("getNextIQLevel.iqList.Count = {}", iqList().Count());
    for (const IQLevelDes& rank : iqList()) {
        logs::Debug("getNextIQLevel.item.level = {}", rank.level);
        if (rank.level == currentIQDes().level + 1) return rank;
    }
    return std::nullopt;
}

bool BrainLevelManager::refreshIQLevel() {
    logs::Debug("refreshIQLevel..");
    State& state = Own();
    // The trailing underscore adds an empty part: "1_2_3_" gives 4 for three clears, and an empty
    // record gives 1. The ranges of the ranks are matched against this count.
    const int passed = state.currentPassedLevels = Split(IqRecord(), '_').Count();
    for (int i = 0; i < state.iqList.Count(); ++i) {
        const IQLevelDes& rank = state.iqList[i];
        logs::Debug("refreshIQLevel.item.level = {}", rank.level);
        // Both ends of a range belong to it. With ranks for 1 to 5 and 6 to 10, the fifth first
        // clear makes the count 6 and picks the second. The current rank is skipped, so staying
        // within it reports nothing.
        if (i == state.currentRank || passed < rank.passedLevelFrom || passed > rank.passedLevels) continue;
        state.currentRank = i;
        GameAnalysis::Report("gt_levelup", {{"level", Padded(rank.level)}, {"name", rank.name}});
        return true;
    }
    // If no range fits on the first call, the first rank is taken instead of leaving the index at
    // -1.
    state.currentRank = std::max(state.currentRank, 0);
    return false;
}

// The turntable's wait

double BrainLevelManager::zhuanpanRestoreTimer() {
    return RestoreTime() - std::chrono::duration<double>(clocks::Now() - Own().zhuanpanRestoreStartTime).count();
}

int BrainLevelManager::RestoreTime() { return Own().restoreTime; }

void BrainLevelManager::resetZhuanpanTime() {
    // Counted first, because the new wait depends on it: the third use raises the count from 2 to
    // 3, and the wait that follows is already 600 seconds.
    CountUp(kTurntableUsesKey);
    refreshRestoreTime();
    SaveHandler::SetSystemData<DateTime>(kTurntableWaitKey, Own().zhuanpanRestoreStartTime, true);
}

void BrainLevelManager::refreshRestoreTime() {
    const int uses = SaveHandler::GetSystemData<int>(kTurntableUsesKey, 0);
    // Finds the first stage whose limit is above `uses`. At 5 uses the limit 5 no longer holds, so
    // the stage below 10 applies, with 1800 seconds.
    const auto* wait = std::ranges::upper_bound(kTurntableWaits, uses, {}, &TurntableWait::belowUses);
    Own().restoreTime = wait == std::end(kTurntableWaits) ? kLongestTurntableWait : wait->seconds;
    Own().zhuanpanRestoreStartTime = clocks::Now();
}

RECORD(BrainLevelManager, FIELDS(infoList));
