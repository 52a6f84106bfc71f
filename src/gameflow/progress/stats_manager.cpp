/*
 * Keeps the key balance, the sign-up days and the tutorial flags in the save. The wallet's values
 * live in per-run storage that Init fills, and the key and sign-up methods reach them through Own,
 * so Init has to come first. Sign-ups and prizes are paid through AddKey, which also announces
 * them. The turntable's wait is held by BrainLevelManager and merely asked for here.
 */
#include "gameflow/progress/stats_manager.h"

#include "foundation/save/save_handler.h"
#include "foundation/startup/game_setting.h"
#include "gameflow/progress/brain_level_manager.h"

namespace {

using std::chrono::days;

constexpr int kStartingKeys = 2;
constexpr int kSignUpKeys = 1;
constexpr int kSignUpKeysWithVideo = 3;
constexpr DateTime kNever = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

struct Wallet {
    SaveObject_System<int> keyCount;
    SaveObject_System<DateTime> lastSignUpDate;
    SaveObject_System<int> signUpCount;
};

/// Throws before `Init`.
Wallet& Own() { return PerRun<std::optional<Wallet>>().value(); }

// Cuts the time down to midnight and adds a day. After a sign-up at 23:50 on Monday the result is
// Tuesday 00:00, so the next one is possible ten minutes later.
DateTime EndOfSignUpDay() { return std::chrono::floor<days>(Own().lastSignUpDate.value()) + days{1}; }

// The enumerator's name is part of the save key, so renaming it would lose the finished flag.
std::string TutorialKey(TutorialType type) { return SaveHandler::TUTORIAL_FINISH_TITLE + NameOf(type); }

}  // namespace

void StatsManager::Init() {
    const GameSetting::SaveTitles& titles = GameSetting::Main->SaveTitle;
    PerRun<std::optional<Wallet>>().emplace(Wallet{.keyCount = {titles.KeyCountTitle, kStartingKeys},
                                                   .lastSignUpDate = {titles.SignUpTimeTitle, kNever},
                                                   .signUpCount = {titles.SignUpCountTitle, 0}});
}

int StatsManager::KeyCount() { return Own().keyCount.value(); }

void StatsManager::AddKey(int count, const std::string&) {
    // The new balance is stored before the message goes out, so a listener that asks for KeyCount
    // sees it.
    Own().keyCount.SetValue(CountedUp(KeyCount(), count), true);
    broker::Publish(EventMessage{.type = EventMessage::EventType::GetKey, .passingInt = count});
}

// With too few keys the balance stays untouched and the callback gets false. Otherwise the keys
// are already gone when it runs.
void StatsManager::UseKey(const std::string&, const std::function<void(bool)>& callback, int count) {
    const bool hasEnough = KeyCount() >= count;
    if (hasEnough) Own().keyCount.SetValue(KeyCount() - count, true);
    if (callback) callback(hasEnough);
}

void StatsManager::AddItem(const std::string& source, bool, const GetItemInfo& info) {
    if (info.type == ItemType::Key) AddKey(info.itemCount, source);
}

bool StatsManager::CanTurntable() { return BrainLevelManager::zhuanpanRestoreTimer() <= 0; }

void StatsManager::ReCountTurntableTime() {
    // Resetting during a running wait would start that wait over, hence the test.
    if (CanTurntable()) BrainLevelManager::resetZhuanpanTime();
}

int StatsManager::SignUpCount() { return Own().signUpCount.value(); }

bool StatsManager::CanSignUp() {
    // The first sign-up does not look at the date. After the seventh the answer stays false
    // whatever the day, which is how SignUpRemainTime can turn negative.
    return SignUpCount() == 0 || (SignUpCount() < kSignUpDays && clocks::Now() >= EndOfSignUpDay());
}

double StatsManager::SignUpRemainTime() {
    return CanSignUp() ? 0 : std::chrono::duration<double>(EndOfSignUpDay() - clocks::Now()).count();
}

void StatsManager::SignUp(bool showAd) {
    logs::Debug("Statsmanager.signUp..");
    if (!CanSignUp()) return;
    // The keys come first, so a listener to GetKey still finds the old sign-up count, while one to
    // PlayerSignUp finds count and date updated.
    AddKey(showAd ? kSignUpKeysWithVideo : kSignUpKeys, "SignUp");
    Own().signUpCount.SetValue(CountedUp(SignUpCount(), 1), true);
    Own().lastSignUpDate.SetValue(clocks::Now(), true);
    broker::Publish(EventMessage{.type = EventMessage::EventType::PlayerSignUp});
}

bool StatsManager::IsTutorialFinished(TutorialType type) {
    return SaveHandler::GetSystemData<bool>(TutorialKey(type), false);
}

void StatsManager::FinishedTutorial(TutorialType type) {
    SaveHandler::SetSystemData<bool>(TutorialKey(type), true, true);
    SaveHandler::ApplyChangesToDatabase();
}

ENUM(TutorialType, Main);
ENUM(ItemType, Key, Timer, Hammer, Null);
