#pragma once

#include "engine/engine.h"

/// A button that swells while it is pressed.
struct ButtonAnimationSetting {
    enum class AnimationType { Shake };

    Ref<Button> button;
    AnimationType animationType = AnimationType::Shake;
    Vec3 OriginScale{1};
    Tween Tweener;
};

/// How one part of a panel appears and leaves. Times are seconds.
struct PanelMotionSetting {
    float startDuration = 0.4f;
    float startDelay = 0;
    float endDuration = 0.25f;
    float endDelay = 0;
    Ease startEase = Ease::OutQuad;
    Ease endEase = Ease::OutQuad;
    Tween Tweener;
};

struct CanvasGroupAnimationSetting : PanelMotionSetting {
    Ref<CanvasGroup> canvasGroup;
};

struct TransformMovementAnimationSetting : PanelMotionSetting {
    Ref<SceneObject> transform;
    Vec3 startLocalPos;
    Vec3 endLocalPos;
    /// Where it rests.
    Vec3 OriginPos;
};

/// Fades and slides a panel's parts in whenever they are shown, and out when it is asked to close.
class PanelAnimationController : public Component {
public:
    /// The one that came to life last.
    static inline Ref<PanelAnimationController> current;

    Ref<Button> CloseButton;
    Ref<Button> CloseButton2;
    List<ButtonAnimationSetting> buttonAnimations;
    List<CanvasGroupAnimationSetting> canvasGroupAnimations;
    List<TransformMovementAnimationSetting> transformMovementAnimation;
    /// Invoking it starts the closing motion; the action, which may be empty, runs when that has ended.
    Event<Action> OnClose;

    /// Closes the panel and then hides its object.
    void closeAlert();

private:
    void OnCreate() override;
    float CloseTime() const;
    void Animate(ButtonAnimationSetting& swell);
    void Animate(CanvasGroupAnimationSetting& fade);
    void Animate(TransformMovementAnimationSetting& slide);
    void AppearAndLeave(PanelMotionSetting& motion, Ref<SceneObject> part, std::function<Tween()> appear,
                        std::function<Tween()> leave);
};
