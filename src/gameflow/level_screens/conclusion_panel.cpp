/*
 * Runs the panel that follows a solved level. Init wires the buttons and waits for the clear
 * event; Open then shows the panel, chooses the button placements and either turns the progress
 * ring or, once enough clears are counted, resets the count and calls up the turntable. Every
 * button goes through OnClick, which drops taps after the level has gone. The way to the next
 * level may pass an interstitial and, further into the game, needs a network.
 */
#include "foundation/save/save_handler.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/startup/init_dispatcher.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/level_screens/top_bar.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/tutorial/tutorial_script.h"
#include "host/controls/letting_go.h"
#include "host/network/reachability.h"

/// Opens after a solved level with its conclusion, the progress towards the turntable and the ways on.
class BrainLevelConclusionPanelScript : public Component, public IMonoInitHandler {
public:
    /// Two placements of one button: for odd levels, then for even ones.
    List<Ref<Button>> addKeyButtons;
    /// The same, but for even levels first.
    List<Ref<Button>> nextLevelButtons;
    Ref<Label> conclusionText;
    Ref<Button> restartButton, backToHomeButton, extraButton;
    /// To the cases, and to the turntable.
    Ref<Button> zhentanBtn, zhuanpanBtn;
    /// Turns the progress ring; its end value is set here.
    Ref<TweenAnimation> zhuanpanAni;

    void Init() override {
        logs::Debug("BrainLevelConclusionPanelScript.Init");
        LocalLanguage::refreshTxt();
        EventMessage::Subscribe(this, EventMessage::EventType::BrainLevelClear,
                                timers::Delayed<EventMessage>(
                                    this, kOpenDelay, [this](const EventMessage& clear) { Open(clear.showNativeAd); }));
        // Both placements are wired, as Open settles only later which of them stays visible.
        for (const Ref<Button>& button : addKeyButtons) OnClick(button, OfferKey);
        for (const Ref<Button>& button : nextLevelButtons) OnClick(button, GoToNextLevel);
        OnClick(restartButton, [] {
            AdvertiseMgr::current->showInterstitialAd("restart_" + BrainLevelManager::getLevelKind());
            BrainLevelManager::RestartLevel(true);
        });
        OnClick(backToHomeButton, BrainLevelManager::BackToHome);
        OnClick(zhentanBtn, DetectiveLevelManager::BackToHome);
        OnClick(zhuanpanBtn, OpenTurntable);
        // Filled once, here; Open shows whatever text was current at this point.
        conclusionText->text = BrainLevelManager::CurrentLevelConclusion();
    }

private:
    static constexpr int kClearsPerTurntable = 5;
    static constexpr float kRingStep = 360.0f / kClearsPerTurntable;
    static constexpr int kLastLevelWithoutInterstitial = 5;
    static constexpr int kLastLevelToLeaveOffline = 9;
    // Seconds.
    static constexpr float kOpenDelay = 1;
    static constexpr float kRingDelay = 1.5f;
    static constexpr float kTurntableDelay = 2;
    static constexpr double kPlayBeforeInterstitial = 40;

    void OnClick(Ref<Button> button, Action action) {
        button->onClick.Subscribe(this, [action] {
            // The panel stays in view while the next scene loads; a second tap must not act on that one.
            if (!BrainLevelManager::IsLevelPlaced()) return;
            // Comes before the action, so that the native ad does not linger over what the action
            // opens.
            AdvertiseMgr::current->hiddenNative();
            action();
        });
    }

    void Open(bool showNativeAd) {
        logs::Debug("BrainLevelConclusionPanelScript.BrainLevelClear");
        Object()->SetActive(true);
        LetGoOfTheLevel();
        PlaySound(AudioTypeDefault::Audio_Success);
        const int level = BrainLevelManager::CurrentBrainLevelIndex();
        // The two lists are ordered oppositely, hence the two index forms. Level 7 hides
        // addKeyButtons[1] and nextLevelButtons[0]; level 8 hides addKeyButtons[0] and
        // nextLevelButtons[1].
        addKeyButtons[level % 2]->Object()->SetActive(false);
        nextLevelButtons[1 - level % 2]->Object()->SetActive(false);

        // The panel reads and resets this count but does not raise it.
        const int finishCount = SaveHandler::GetSystemData(BrainLevelManager::kTurntableProgressKey, 0);
        if (finishCount >= kClearsPerTurntable) {
            // Reset at once rather than when the turntable opens, so that the same clears cannot
            // earn it twice if the player moves on during the delay.
            SaveHandler::SetSystemData(BrainLevelManager::kTurntableProgressKey, 0, true);
            // The player has earned it even if they are on the next level by then.
            timers::After(Owner::Run(), kTurntableDelay, OpenTurntable);
        } else {
            // Tied to the panel, unlike the turntable's timer: a ring that is gone need not turn.
            timers::After(this, kRingDelay, [this, finishCount] { TurnRing(finishCount); });
            if (showNativeAd && level > 1) AdvertiseMgr::current->showNative();
        }
        if (TutorialScript::current) TutorialScript::current->gameOver();
    }

    void TurnRing(int steps) {
        // Each clear is worth 360 / 5 = 72 degrees, so three clears turn the ring to 216. The end
        // value has to be in place before Rebuild, and Rebuild before the animation plays.
        zhuanpanAni->to.channels.x = static_cast<float>(steps) * kRingStep;
        zhuanpanAni->Rebuild();
        zhuanpanAni->PlayForward();
    }

    static void OpenTurntable() { panel_requests::Open(panel_requests::kTurntable); }

    static void OfferKey() {
        OfferRewardVideo("看激励视频获得1个放大镜", BrainLevelManager::getLevelKind() + "_addKey",
                         BrainLevelManager::isTheme() ? RewardCallType::RewardCallTypeAddThemeKey
                                                      : RewardCallType::RewardCallTypeAddBrainKey);
    }

    static void GoToNextLevel() {
        const bool theme = BrainLevelManager::isTheme();
        const int level = BrainLevelManager::CurrentBrainLevelIndex();
        // No theme level gets this ad, nor do levels 1 to 5. From level 6 on, at least 40 seconds
        // must have passed since the top bar was created, and time spent on this panel counts
        // towards them.
        if (!theme && level > kLastLevelWithoutInterstitial &&
            clocks::Time() - BrainLevelTopUiScript::current->playTime >= kPlayBeforeInterstitial)
            AdvertiseMgr::current->showInterstitialAd("nextLevel_" + BrainLevelManager::getLevelKind());
        // Brain levels up to 9 can be left offline; from 10 on, and in a theme at any level, the
        // player stays here with a message and nothing is unlocked.
        if ((theme || level > kLastLevelToLeaveOffline) && !reachability::IsOnline())
            return CommonMessagePanelScript::ShowMessage("网络连接失败，无法解锁下一关，请连接网络后尝试");
        // Unlocking goes first, so that the level about to be entered is already open.
        BrainLevelManager::unlockNextLevel();
        BrainLevelManager::EnterNextLevel();
    }
};
COMPONENT(BrainLevelConclusionPanelScript,
          FIELDS(addKeyButtons, nextLevelButtons, conclusionText, restartButton, backToHomeButton, zhentanBtn,
                 zhuanpanBtn, zhuanpanAni),
          OPTIONAL_FIELDS(extraButton));
