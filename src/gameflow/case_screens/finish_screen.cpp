/*
 * Runs the end of a solved case as five views, of which ShowOnly leaves one visible at a time. The
 * DetectiveLevelClear event wakes the hidden screen with the settlement view; the alarm button
 * leads to the catch view, whose button starts the chase. A won chase leads to the reward offer, a
 * lost one back to the catch view for another try. The offer opens the reward view after a video,
 * or without one in the first case, and the button there pays the keys. Each way out ends in
 * gotoNextLevel, which may refuse to leave without a network.
 */
#include "engine/engine.h"
#include "foundation/events/event_message.h"
#include "foundation/sound/sound_manager.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "host/controls/letting_go.h"
#include "levels/cases/detective/case_controller.h"
#include "levels/cases/detective/chase.h"

/// The end of a solved case: the alarm, the chase, the reward, and on to the next case.
class InGameLevelZXFinishUiController : public Component {
public:
    /// The views: settlement, catch, reward offer and reward.
    Ref<SceneObject> jiesuanNode, catchNode, watchNode, watchResultNode;
    Ref<Button> nextLevelBtn, alermBtn, catchBtn, watchAdBtn, noWatchBtn, watchAdResultBtn;
    Ref<Image> keyImage, keyImageResult;
    Ref<Label> t_keycount, t_keycountResult;
    Ref<SceneObject> keyInWatchView, keyInWatchViewResult;
    /// The video mark on the reward button.
    Ref<SceneObject> watchAdImageObj;
    Ref<ZXZhuijiFanren> zhuijiFanren;
    Ref<AudioSource> failZhuijiAudio, sucZhuijiAudio;
    /// Optional: after an escape, on to the next case without the reward.
    Ref<Button> giveUpBtn;

    /// Rewards that are not on offer; a screen that has them keeps them hidden.
    Ref<SceneObject> watchAdGetTintBtn, dressImg, dressImgResult, dressInWatchView, dressInWatchViewResult;

    /// The chase's own sources, heard as loud as the other effects: not at all when effects are switched off.
    static void PlayAsAnEffect(Ref<AudioSource> source) {
        // Without a sound manager the source plays at the volume it already has.
        if (SoundManager::Instance) source->SetVolume(SoundManager::Instance->EffectSoundVolume());
        source->Play();
    }

    void showZhuiji() {
        ShowOnly(zhuijiFanren->Object());
        zhuijiFanren->startFight(
            [self = Ref(this)] {
                PlayAsAnEffect(self->sucZhuijiAudio);
                self->showWatchNode();
            },
            [self = Ref(this)] {
                PlayAsAnEffect(self->failZhuijiAudio);
                self->ShowOnly(self->catchNode);
            });
    }

    void showWatchNode() {
        ShowOnly(watchNode);
        watchAdImageObj->SetActive(!ZhenTanController::Instance->isGuideLevel);
        // The two buttons arrive one after the other: the reward button reaches its scale of 0.7
        // after 0.5 + 0.5 = 1 second, the declining one its full size after 3 + 0.5 = 3.5 seconds.
        GrowIn(noWatchBtn, 1, kNoWatchDelay);
        GrowIn(watchAdBtn, kWatchScale, kWatchDelay);
        // With the starting count of 2 both labels read "x2"; once the keys are paid the count is
        // 0 and both key displays are hidden.
        for (const auto& display : {keyInWatchView, keyInWatchViewResult}) display->SetActive(keyCounter > 0);
        t_keycount->text = t_keycountResult->text = Format("x{}", keyCounter);
    }

    void showWatchResult() { ShowOnly(watchResultNode); }

    void gotoNextLevel() {
        // This check has to come before the unlocking: a refused player keeps the current screen
        // with nothing changed in the level progress, and can press again once connected. The
        // first case goes on even without a network.
        if (!AdvertiseMgr::current->hasNetwork() && !IsFirstCase())
            return CommonMessagePanelScript::ShowMessage("网络连接失败，无法解锁下一关，请连接网络后尝试");
        DetectiveLevelManager::unlockNextLevel();
        DetectiveLevelManager::EnterNextLevel();
    }

private:
    static constexpr const char* kRewardSource = "detective_reward";
    static constexpr RewardCallType kRewardVideo = RewardCallType::RewardCallTypeDetectiveOverReward;
    static constexpr float kWatchDelay = 0.5f, kNoWatchDelay = 3, kGrowTime = 0.5f;
    static constexpr float kWatchScale = 0.7f;

    // Cases count from 1, not from 0.
    static bool IsFirstCase() { return DetectiveLevelManager::CurrentLevelIndex() == 1; }

    // The scale drops to 0 at once, not when the tween begins, so the button stays invisible
    // during the delay, also when the view is shown a second time.
    static void GrowIn(Ref<Button> button, float scale, float delay) {
        button->Object()->SetScale(0);
        tween::Scale(button->Object(), scale, kGrowTime).Delay(delay);
    }

    void OnCreate() override {
        // No view equals nullptr, so this hides all five.
        ShowOnly(nullptr);
        Object()->SetActive(false);
        for (const auto& unused : {watchAdGetTintBtn, dressInWatchView, dressInWatchViewResult}) {
            if (unused) unused->SetActive(false);
        }

        // Subscribed at creation, because the object has just hidden itself and this event is what
        // brings it back.
        EventMessage::Subscribe(this, EventMessage::EventType::DetectiveLevelClear, [this] {
            Object()->SetActive(true);
            LetGoOfTheLevel();
            ShowOnly(jiesuanNode);
        });
        broker::Subscribe<AdRewardMes>(this, [this](const AdRewardMes& reward) {
            // Rewards for other purposes are published as the same message, so the type must
            // match. The test of the view ignores a reward that arrives when the offer is no
            // longer on screen.
            if (reward.type == kRewardVideo && watchNode->IsActive()) showWatchResult();
        });

        nextLevelBtn->onClick.Subscribe(this, [this] {
            AdvertiseMgr::current->hiddenNative();
            LeaveWithoutReward("zx_watch_ad_next_Level");
        });
        alermBtn->onClick.Subscribe(this, [this] { ShowOnly(catchNode); });
        catchBtn->onClick.Subscribe(this, [this] {
            logs::Debug("the chase begins");
            showZhuiji();
        });
        watchAdBtn->onClick.Subscribe(this, [this] {
            // The first case gives its reward without a video, and with no keys left to pay there
            // is nothing to watch one for.
            if (IsFirstCase() || keyCounter == 0) return showWatchResult();
            OfferRewardVideo("看激励视频获得奖励", kRewardSource, kRewardVideo);
        });
        noWatchBtn->onClick.Subscribe(this, [this] { LeaveWithoutReward("zx_no_watch_ad_next_Level"); });
        if (giveUpBtn) giveUpBtn->onClick.Subscribe(this, [this] { LeaveWithoutReward("zx_watch_ad_next_Level"); });
        watchAdResultBtn->onClick.Subscribe(this, [this] {
            // The exchange sets the counter to 0 in the same step that pays it. If gotoNextLevel
            // then refuses for want of a network, the next press tries to leave again without
            // paying the keys twice.
            if (keyCounter > 0) StatsManager::AddKey(std::exchange(keyCounter, 0), kRewardSource);
            gotoNextLevel();
        });
    }

    void ShowOnly(Ref<SceneObject> shown) const {
        for (const auto& view : {jiesuanNode, catchNode, zhuijiFanren->Object(), watchNode, watchResultNode})
            view->SetActive(view == shown);
    }

    void LeaveWithoutReward(const std::string& adPlace) {
        // The first case is left without an advertisement; from the second on it is requested
        // before the move to the next level.
        if (DetectiveLevelManager::CurrentLevelIndex() > 1) AdvertiseMgr::current->showInterstitialAd(adPlace);
        gotoNextLevel();
    }

    /// The keys still to be paid.
    int keyCounter = 2;
};
COMPONENT(InGameLevelZXFinishUiController,
          FIELDS(jiesuanNode, catchNode, watchNode, watchResultNode, nextLevelBtn, alermBtn, catchBtn, watchAdBtn,
                 noWatchBtn, watchAdResultBtn, keyImage, keyImageResult, t_keycount, t_keycountResult, keyInWatchView,
                 keyInWatchViewResult, watchAdImageObj, zhuijiFanren, failZhuijiAudio, sucZhuijiAudio),
          OPTIONAL_FIELDS(giveUpBtn, watchAdGetTintBtn, dressImg, dressImgResult, dressInWatchView,
                          dressInWatchViewResult));
