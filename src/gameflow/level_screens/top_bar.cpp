/*
 * Drives the bar above a level. OnCreate sets up what all levels share, then wires the buttons for
 * either a brain level or a detective case. Clear and scene-entry events refresh the rank and
 * steer the hints: entry starts a countdown to a nudge, while a clear hides it. Key count, health
 * and its timer are watched values, and the turntable's wait is polled every second. Other panels
 * reach the bar through current, for its play time and the rank's icon.
 */
#include "gameflow/level_screens/top_bar.h"

#include "foundation/startup/game_setting.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "gameflow/tutorial/tutorial_script.h"

namespace {

using EventType = EventMessage::EventType;
using LevelType = GameSetting::CurrentLevelTypes;

// The question in AskToSkip spells this number out, so the two must change together.
constexpr int kSkipPrice = 2;
constexpr int kVideoOfferPercent = 30;
// Seconds.
constexpr float kReactionDelay = 1;
constexpr float kKeyOfferDelay = 1.5f;
constexpr float kNudgeDelay = 10;
constexpr float kVideoOfferStay = 10;
constexpr float kTurntableTick = 1;

std::string MinutesAndSeconds(double seconds) {
    // The fraction is dropped and a negative wait counts as zero: 125.9 gives 02:05 and -3 gives
    // 00:00. There are no hours, so 3600 reads 60:00.
    const int whole = std::max(0, static_cast<int>(seconds));
    return Format("{:02}:{:02}", whole / 60, whole % 60);
}

void ShowInterstitial(const std::string& place) { AdvertiseMgr::current->showInterstitialAd(place); }

}  // namespace

void BrainLevelTopUiScript::OnCreate() {
    current = this;
    // The conclusion panel measures from here whether the level lasted long enough for an ad.
    playTime = clocks::Time();
    for (const EventType type : {EventType::BrainLevelClear, EventType::StartEnterScene}) {
        EventMessage::Subscribe(this, type, timers::Delayed<EventMessage>(this, kReactionDelay, [this, type] {
                                    // Recorded before the hints are touched, since the nudge looks
                                    // at the latest event when its countdown ends.
                                    eventCurrentType = type;
                                    refreshIQ();
                                    type == EventType::BrainLevelClear ? hiddenTishi() : readShowTishi();
                                }));
    }
    refreshIQ();
    adImageObj->SetActive(false);
    readShowTishi();
    // An optional field, absent from some bars.
    if (tanchuButton) {
        tanchuButton->onClick.Subscribe(this, [] {
            PlayRewardVideo(BrainLevelManager::getLevelKind() + "_addKey", RewardCallType::RewardCallTypeAddDoubleKey);
        });
    }
    switch (GameSetting::CurrentLevelType()) {
        case LevelType::None: break;
        case LevelType::BrainLevel: WireBrainLevel(); break;
        case LevelType::DetectiveLevel: WireDetectiveCase(); break;
        default: throw std::out_of_range("the top bar knows no such level type");
    }
    // Watching the count shows keys gained or spent anywhere, without an event for each.
    timers::WatchValue(this, &StatsManager::KeyCount, [this](int keys) { keyCountText->text = Format("X{}", keys); });
}

void BrainLevelTopUiScript::OnStart() {
    // Waits for OnStart, when the bar has already been wired by OnCreate.
    if (TutorialScript::current) TutorialScript::current->DoStep();
}

void BrainLevelTopUiScript::WireBrainLevel() {
    const auto onClick = [this](Ref<Button> button, Action action) {
        // A brain level's buttons first take the native ad away, so that it does not cover what
        // the action brings up.
        button->onClick.Subscribe(this, [action] {
            AdvertiseMgr::current->hiddenNative();
            action();
        });
    };
    onClick(zhuanpanButton, [] { panel_requests::Open(panel_requests::kTurntable); });
    onClick(homeButton, [] {
        BrainLevelManager::BackToHome();
        ShowInterstitial("backHome_" + BrainLevelManager::getLevelKind());
    });
    onClick(resetButton, [this] {
        hiddenTishi();
        BrainLevelManager::RestartLevel(true);
        ShowInterstitial("reset_" + BrainLevelManager::getLevelKind());
    });
    onClick(skipButton, [this] {
        hiddenTishi();
        AskToSkip();
    });
    onClick(tipButton, [this] {
        hiddenTishi();
        // A tip already paid for can be read again without keys; otherwise an empty purse leads to
        // the shop.
        if (StatsManager::KeyCount() > 0 || BrainLevelManager::IsTipPaid()) return BrainLevelManager::ShowTip();
        panel_requests::Open(panel_requests::kShop);
    });
    onClick(addKeyButton, [this] {
        hiddenTishi();
        panel_requests::Open(panel_requests::kShop);
    });
    detectivePanel->SetActive(false);
    ShowTurntableWait();
    timers::Repeat(this, kTurntableTick, kTurntableTick, [this] { ShowTurntableWait(); });
}

void BrainLevelTopUiScript::AskToSkip() {
    // The answer may come after the bar is destroyed, so the lambda holds a Ref that it can test
    // instead of a bare this.
    CommonMessagePanelScript::ShowChoiceWithValue("跳过此关卡将会使用2个放大镜", [bar = Ref(this)](bool yes) {
        // The level may have gone while the question stood; its keys would then buy nothing.
        if (!yes || !bar || !BrainLevelManager::IsLevelPlaced()) return;
        // UseKey reports whether the keys sufficed. Only then is the level skipped; if not, the
        // offer of a video follows 1.5 seconds later.
        const auto paid = [bar](bool enough) {
            if (enough) return BrainLevelManager::SkipLevel();
            timers::After(bar, kKeyOfferDelay, [bar] { bar->tintWatchRewardAD(); });
        };
        StatsManager::UseKey("跳过关卡", paid, kSkipPrice);
    });
}

void BrainLevelTopUiScript::tintWatchRewardAD() {
    OfferRewardVideo("放大镜数量不足，看激励视频获得一个放大镜", "addKey", RewardCallType::RewardCallTypeAddBrainKey);
}

void BrainLevelTopUiScript::ShowTurntableWait() {
    const double wait = BrainLevelManager::zhuanpanRestoreTimer();
    const bool ready = wait <= 0;
    timerZhuanpanText->text = ready ? LocalLanguage::getLocalTxt("领福利啦") : MinutesAndSeconds(wait);
    // This runs every second, but the animation is touched only when readiness changes: the
    // exchange stores the new state and returns the old one to compare.
    if (std::exchange(turntableReady_, ready) == ready) return;
    ready ? zhuanpanBtnAni->PlayForward() : zhuanpanBtnAni->Pause();
}

void BrainLevelTopUiScript::WireDetectiveCase() {
    homeButton->onClick.Subscribe(this, [] {
        DetectiveLevelManager::BackToHome();
        ShowInterstitial("backHome_detective");
    });
    resetButton->onClick.Subscribe(this, [] {
        DetectiveLevelManager::RestartLevel();
        ShowInterstitial("reset_detective");
    });
    tipButton->onClick.Subscribe(this, [] {
        StatsManager::KeyCount() > 0 ? DetectiveLevelManager::ShowTip() : panel_requests::Open(panel_requests::kShop);
    });
    addKeyButton->onClick.Subscribe(this, [] { panel_requests::Open(panel_requests::kShop); });
    // A video can outlast the bar, so the reward callback checks its Ref before setting the flag.
    restoreHealthButton->onClick.Subscribe(this, [bar = Ref(this)] {
        OfferRewardVideo("看激励视频恢复生命", "detective_restore_health",
                         RewardCallType::RewardCallTypeRestoreDetectivehealth, [bar] {
                             if (bar) bar->isWatchReward = true;
                         });
    });
    // A case can be neither skipped nor used to reach the turntable from here, so both buttons go.
    skipButton->Object()->SetActive(false);
    zhuanpanButton->Object()->SetActive(false);
    detectivePanel->SetActive(true);
    timers::WatchValue(this, &DetectiveLevelManager::PlayerHealth, [this](int health) {
        // With a health of 2, icons 0 and 1 are on and icon 2 is off; at 0 all are off.
        for (int i = 0; i < healthIcons.Count(); ++i) healthIcons[i]->SetActive(health > i);
        const bool missing = health < DetectiveLevelManager::kMaxHealth;
        timerPanel->SetActive(missing);
        // Full hearts have nothing to refill: no video to watch for nothing.
        restoreHealthButton->SetInteractable(missing);
        if (restoreHealthMark) restoreHealthMark->SetActive(missing);
    });
    timers::WatchValue(this, &DetectiveLevelManager::HealthRestoreTimer,
                       [this](double wait) { timerText->text = MinutesAndSeconds(wait); });
}

void BrainLevelTopUiScript::refreshIQ() {
    levelDesText->text = LocalLanguage::getLocalTxt(Trimmed(BrainLevelManager::currentIQDes().name));
    iconImage->sprite = getZhujueIcon();
}

Sprite BrainLevelTopUiScript::getZhujueIcon() const {
    // Ranks count from 1 and sprites from 0, so rank 1 takes the first sprite. The list needs a
    // sprite for each rank.
    return levelSprites[BrainLevelManager::currentIQDes().level - 1];
}

void BrainLevelTopUiScript::readShowTishi() {
    hiddenTishi();
    timers::After(this, kNudgeDelay, [this] {
        // If the level has been cleared during the ten seconds, the latest event is no longer the
        // scene entry and the nudge is dropped.
        if (eventCurrentType == EventType::StartEnterScene) Nudge();
    });
}

void BrainLevelTopUiScript::Nudge() {
    // Roughly three nudges in ten offer the video. The rest, and all of them where the bar has no
    // such animation, point at the tip button, but only in a brain level.
    if (rng::Int(0, 100) < kVideoOfferPercent && tanchuAni) {
        tanchuAni->PlayForward();
        hiddenTanchu();
    } else if (GameSetting::CurrentLevelType() == LevelType::BrainLevel && tishiAnniuAni) {
        kankanTishi->SetActive(true);
        tishiAnniuAni->PlayForward();
    }
}

void BrainLevelTopUiScript::hiddenTishi() {
    // Either animation may be missing from a bar, so each is tested on its own.
    if (tishiAnniuAni) {
        kankanTishi->SetActive(false);
        tishiAnniuAni->Pause();
    }
    if (tanchuAni) tanchuAni->PlayBackwards();
}

void BrainLevelTopUiScript::hiddenTanchu() {
    timers::After(this, kVideoOfferStay, [this] {
        // Tested again because this method is also registered as an operation and can run without
        // Nudge's own check.
        if (tanchuAni) tanchuAni->PlayBackwards();
    });
}

COMPONENT(BrainLevelTopUiScript,
          FIELDS(homeButton, resetButton, skipButton, tipButton, addKeyButton, restoreHealthButton, zhuanpanButton,
                 keyCountText, timerText, levelDesText, timerZhuanpanText, detectivePanel, timerPanel, adImageObj,
                 healthIcons, zhuanpanBtnAni, kankanTishi, levelSprites, iconImage),
          OPTIONAL_FIELDS(tanchuButton, tanchuAni, tishiAnniuAni, restoreHealthMark),
          OPERATIONS(refreshIQ, readShowTishi, hiddenTishi, hiddenTanchu, tintWatchRewardAD));
