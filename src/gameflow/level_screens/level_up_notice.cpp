/*
 * Shows the player's new rank when a notice message arrives and lets them choose between a free
 * key and a video. Both choices share the flag unpaid_, which Open raises and the first to finish
 * lowers, so one notice pays once. The video's outcome comes back as a broadcast reward message
 * rather than through the button.
 */
#include "foundation/sound/sound_manager.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/panel_animation.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/level_screens/top_bar.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/stats_manager.h"

/// Announces a new IQ rank and pays for it once: one key, or three for a video.
class LevelUpNoticePanel : public Component {
public:
    /// Whether a notice has been shown since the panel came to life.
    static inline bool active = false;

    /// The video, and the free key.
    Ref<Button> btnGoPark, btnContinue;
    Ref<Label> txtTitile;
    Ref<Image> imgPlayer;

private:
    static constexpr RewardCallType kPurpose = RewardCallType::RewardCallTypeZhujueUpdate;

    void OnCreate() override {
        // The panel starts hidden; the subscriptions made below are what bring it back.
        Object()->SetActive(false);
        active = false;
        ac = Object()->Require<PanelAnimationController>();
        broker::Subscribe<ShowLevelUpNoticeMessage>(this,
                                                    [this](const ShowLevelUpNoticeMessage& notice) { Open(notice); });
        btnContinue->onClick.Subscribe(this, [this] { TakeFreeKey(); });
        btnGoPark->onClick.Subscribe(this, [this] {
            // Once the free key is taken, a tap while the panel closes must not start a video.
            if (unpaid_) OfferRewardVideo("看激励视频获得升级", "SignUp", kPurpose);
        });
        broker::Subscribe<AdRewardMes>(this, [this](const AdRewardMes& reward) {
            // Rewards for other purposes arrive here too and must leave the notice open.
            if (reward.type == kPurpose) CloseAfterVideo();
        });
    }

    void Open(const ShowLevelUpNoticeMessage& notice) {
        active = unpaid_ = true;
        imgPlayer->sprite = BrainLevelTopUiScript::current->getZhujueIcon();
        imgPlayer->SetNativeSize();
        txtTitile->text = LocalLanguage::getLocalTxt(Trimmed(BrainLevelManager::currentIQDes().name));
        closeAction = notice.ConfirmAction;
        Object()->SetActive(true);
        PlaySound(AudioTypeDefault::Audio_LevelUp);
    }

    void TakeFreeKey() {
        // The exchange reads and clears the flag in one step, so a second tap finds false and adds
        // no key.
        if (!std::exchange(unpaid_, false)) return;
        StatsManager::AddKey(1, "主角升级奖励");
        ac->closeAlert();
    }

    /// The ad manager grants the keys.
    void CloseAfterVideo() {
        if (!std::exchange(unpaid_, false)) return;
        // The panel is hidden before the caller's action runs, so whatever that action opens does
        // not find the notice still standing.
        ac->OnClose.Invoke([this] {
            Object()->SetActive(false);
            if (closeAction) closeAction();
        });
    }

    Ref<PanelAnimationController> ac;
    Action closeAction;
    bool unpaid_ = false;
};
COMPONENT(LevelUpNoticePanel, FIELDS(btnGoPark, btnContinue, txtTitile, imgPlayer));
