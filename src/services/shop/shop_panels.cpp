/*
 * Three dialogs that hide themselves at set-up and open on a request or a message. The buttons of
 * the first two start a reward video and add no key themselves: that comes from `GrantReward` once
 * the video pays out. The third compares how often it was opened with how often each button was
 * clicked to decide when it closes.
 */
#include "gameflow/dialogs/panel_animation.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/progress/stats_manager.h"
#include "levelframework/activation/activation.h"
#include "services/shop/shop_messages.h"

/// The free items inside a level: three videos worth a key each, and the way to the turntable.
class ShopPanelScript : public Component, public IMonoInitHandler {
public:
    // Empty until `Init` has run.
    static inline Ref<ShopPanelScript> instance;

    Ref<Button> btnClose, btnTurntable, btnKey, btnTimer, btnHint;
    Ref<SceneObject> redDotLuckyTurntable;
    /// These two have no effect.
    Ref<Button> btnHammer;
    Ref<SceneObject> redDotLuckyEgg;

    void Init() override {
        instance = this;
        anim = Object()->Require<ActivationAnimationControllerBase>();
        panel_requests::Subscribe(this, panel_requests::kShop, [this] { showShop(); });
        // Keeps the dot in step when the free spin falls due or is used up, without a call from
        // the turntable.
        timers::WatchValue(this, StatsManager::CanTurntable,
                           [this](bool free) { redDotLuckyTurntable->SetActive(free); });

        btnClose->onClick.Subscribe(this, [this] { anim->SetActive(false).Start(); });
        btnTurntable->onClick.Subscribe(this, [] { panel_requests::Open(panel_requests::kTurntable); });
        // All three ask for the same reward, so the timer and hint buttons pay a key too.
        for (const Ref<Button>& button : {btnKey, btnTimer, btnHint}) {
            button->onClick.Subscribe(this,
                                      [] { PlayRewardVideo("addKey", RewardCallType::RewardCallTypeAddBrainKey); });
        }
        Object()->SetActive(false);
    }

    void showShop() {
        anim->SetActive(true).Start();
        redDotLuckyTurntable->SetActive(StatsManager::CanTurntable());
    }

private:
    // Set by `Init`, which therefore has to run before `showShop` or a click on the close button.
    Ref<ActivationAnimationControllerBase> anim;
};
COMPONENT(ShopPanelScript, FIELDS(btnClose, btnTurntable, btnKey, btnTimer, btnHint, redDotLuckyTurntable),
          OPTIONAL_FIELDS(btnHammer, redDotLuckyEgg), OPERATIONS(showShop));

/// The home screen's shop: one key for a video. Its content closes it.
class ShopController : public Component {
public:
    Ref<Button> SignupButton;

private:
    void OnCreate() override {
        Object()->SetActive(false);
        broker::Subscribe<ShowShopMes>(this, [this] { Object()->SetActive(true); });
        SignupButton->onClick.Subscribe(
            this, [] { PlayRewardVideo("shop_get_key", RewardCallType::RewardCallTypeAddIAPKey); });
    }
};
COMPONENT(ShopController, FIELDS(SignupButton));

/// A choice between shop and video, of which every button only closes it: a button's n-th click counts once the
/// panel has been opened n times.
class ShopVideoChoosePanel : public Component {
public:
    Ref<Button> ComfirmButton, shopButton, videoButton;
    // Runs after the panel has been hidden. It stays set, so it runs again at the next closing
    // unless it is replaced.
    Action closeAction;

private:
    void OnCreate() override {
        Object()->SetActive(false);
        ac = Object()->Require<PanelAnimationController>();
        // Hidden but still wired below, so it keeps its place in `clicks_`.
        shopButton->Object()->SetActive(false);
        broker::Subscribe<ShowShopPanel>(this, [this] { Object()->SetActive(true); });
        for (const Ref<Button>& button : {ComfirmButton, shopButton, videoButton}) {
            // The index is taken before the push below, so the buttons get 0, 1 and 2 in the order
            // of this list.
            button->onClick.Subscribe(this, [this, index = clicks_.Count()] {
                // During the first opening a button's first click makes 1 <= 1 and closes the
                // panel. A second click before the next opening makes 2, which does nothing yet
                // but stays counted.
                if (++clicks_[index] <= openings_) Close();
            });
            clicks_.push_back(0);
        }
    }

    void OnEnable() override {
        ++openings_;
        // Makes good the clicks that came too early. A button clicked twice during the first
        // opening has 2 when the second begins, and 2 >= 2 closes the panel as soon as it opens.
        for (const int clicks : clicks_) {
            if (clicks >= openings_) Close();
        }
    }

    void Close() {
        // The panel is hidden by whoever handles `OnClose` calling back the function passed here,
        // not by this call itself. The panel may be gone by then, hence the check of `self`.
        ac->OnClose.Invoke([self = Ref(this)] {
            if (!self) return;
            self->Object()->SetActive(false);
            if (self->closeAction) self->closeAction();
        });
    }

    Ref<PanelAnimationController> ac;
    int openings_ = 0;
    List<int> clicks_;
};
COMPONENT(ShopVideoChoosePanel, FIELDS(ComfirmButton, shopButton, videoButton));
