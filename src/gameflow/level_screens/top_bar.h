#pragma once

#include "foundation/events/event_message.h"

/// The bar over a level or a case: rank, keys and the ways out. It nudges a hesitating player towards the tip.
class BrainLevelTopUiScript : public Component {
public:
    static inline Ref<BrainLevelTopUiScript> current;

    Ref<Button> homeButton, resetButton, skipButton, tipButton, addKeyButton, restoreHealthButton;
    /// Opens the turntable.
    Ref<Button> zhuanpanButton;
    /// The video offer that slides in, if the bar has one.
    Ref<Button> tanchuButton;
    Ref<Label> keyCountText;
    /// The wait for the next point of health.
    Ref<Label> timerText;
    /// The name of the rank.
    Ref<Label> levelDesText;
    Ref<Label> timerZhuanpanText;
    Ref<SceneObject> detectivePanel, timerPanel, adImageObj;
    /// Optional: the + on the hearts, shown only while a heart is missing, as the button offers a video only then.
    Ref<SceneObject> restoreHealthMark;
    List<Ref<SceneObject>> healthIcons;
    Ref<TweenAnimation> zhuanpanBtnAni, tanchuAni;
    /// The nudge: the tip button's motion, if it has one, and the words beside it.
    Ref<TweenAnimation> tishiAnniuAni;
    Ref<SceneObject> kankanTishi;
    /// By rank.
    List<Sprite> levelSprites;
    Ref<Image> iconImage;

    /// The game time at which play began.
    double playTime = -40;
    bool isWatchReward = false;

    void refreshIQ();
    /// The picture of the player's rank.
    Sprite getZhujueIcon() const;
    /// Takes the nudge away, and brings one after a while unless the level has been cleared by then.
    void readShowTishi();
    void hiddenTishi();
    /// Takes the video offer away after a while.
    void hiddenTanchu();
    /// Offers a key for a video to a player who has too few.
    void tintWatchRewardAD();

private:
    void OnCreate() override;
    void OnStart() override;
    void WireBrainLevel();
    void WireDetectiveCase();
    void AskToSkip();
    void ShowTurntableWait();
    void Nudge();

    EventMessage::EventType eventCurrentType = EventMessage::EventType::StartEnterScene;
    bool turntableReady_ = false;
};
