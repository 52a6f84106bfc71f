/*
 * Drives three motions from settings: buttons swell under a press, canvas groups fade and objects
 * slide. Fades and slides share AppearAndLeave, which plays the entrance whenever the part is
 * shown and the exit when OnClose is invoked. OnClose carries an action that runs after the
 * longest exit, and closeAlert uses it to hide the object. The callbacks keep references to the
 * elements of the setting lists, so those lists must not be resized after OnCreate.
 */
#include "gameflow/dialogs/panel_animation.h"

namespace {
constexpr float kPressedScale = 1.1f;
constexpr float kSwellTime = 0.15f;
constexpr float kSpringTime = 0.4f;
}  // namespace

void PanelAnimationController::closeAlert() {
    OnClose.Invoke([this] { Object()->SetActive(false); });
}

void PanelAnimationController::OnCreate() {
    current = this;
    // Measured once, so end times changed later would alter the motions but not the wait before
    // the action.
    const float closeTime = CloseTime();
    for (const Ref<Button>& button : {CloseButton, CloseButton2}) {
        // Throttled by the closing time, so that repeated clicks do not restart an exit under way.
        if (button) button->onClick.Subscribe(this, timers::Throttled(closeTime, [this] { closeAlert(); }));
    }
    for (auto& swell : buttonAnimations) Animate(swell);
    for (auto& fade : canvasGroupAnimations) Animate(fade);
    for (auto& slide : transformMovementAnimation) Animate(slide);
    OnClose.Subscribe(this, [this, closeTime](const Action& action) {
        if (action) timers::After(this, closeTime, action);
    });
}

// Delays count as well: a fade of 0.25 after a delay of 0.1 and a slide of 0.3 without one give
// 0.35 seconds. A panel with neither gives 0.
float PanelAnimationController::CloseTime() const {
    float longest = 0;
    for (const auto& fade : canvasGroupAnimations) longest = std::max(longest, fade.endDelay + fade.endDuration);
    for (const auto& slide : transformMovementAnimation)
        longest = std::max(longest, slide.endDelay + slide.endDuration);
    return longest;
}

void PanelAnimationController::Animate(ButtonAnimationSetting& swell) {
    const Ref<SceneObject> object = swell.button->Object();
    swell.OriginScale = object->LocalScale();
    swell.button->OnPointer(Pointer::Down, [alive = Owner(this), &swell, object] {
        // The handler may outlive the controller that owns `swell`, so this test must come before
        // any use of it.
        if (!alive.IsAlive()) return;
        swell.Tweener.Kill();
        // Each press starts from the resting scale, so quick presses do not add up: a button
        // resting at 0.8 always aims for 0.88.
        object->SetLocalScale(swell.OriginScale);
        swell.Tweener = tween::Scale(object, swell.OriginScale * kPressedScale, kSwellTime).Ease(Ease::OutBack);
    });
    swell.button->OnPointer(Pointer::Up, [alive = Owner(this), &swell, object] {
        if (!alive.IsAlive()) return;
        swell.Tweener.Kill();
        swell.Tweener = tween::Scale(object, swell.OriginScale, kSpringTime).Ease(Ease::OutElastic);
    });
}

void PanelAnimationController::Animate(CanvasGroupAnimationSetting& fade) {
    const auto appear = [&fade] {
        // Set before the tween exists, so the part is already invisible during its start delay.
        fade.canvasGroup->alpha = 0;
        return tween::Fade(fade.canvasGroup, 1, fade.startDuration);
    };
    AppearAndLeave(fade, fade.canvasGroup->Object(), appear,
                   [&fade] { return tween::Fade(fade.canvasGroup, 0, fade.endDuration); });
}

void PanelAnimationController::Animate(TransformMovementAnimationSetting& slide) {
    // Must be read before AppearAndLeave, which may enter at once and move the part to its
    // starting place.
    slide.OriginPos = slide.transform->LocalPosition();
    const auto appear = [&slide] {
        slide.transform->SetLocalPosition(slide.startLocalPos);
        return tween::LocalMove(slide.transform, slide.OriginPos, slide.startDuration);
    };
    AppearAndLeave(slide, slide.transform, appear,
                   [&slide] { return tween::LocalMove(slide.transform, slide.endLocalPos, slide.endDuration); });
}

void PanelAnimationController::AppearAndLeave(PanelMotionSetting& motion, Ref<SceneObject> part,
                                              std::function<Tween()> appear, std::function<Tween()> leave) {
    const auto enter = [&motion, appear] {
        // Entrance and exit share one Tweener; stopping it first keeps an unfinished exit from
        // pulling against the entrance.
        motion.Tweener.Kill();
        motion.Tweener = appear().Delay(motion.startDelay).Ease(motion.startEase);
    };
    part->shown.Subscribe(this, enter);
    // A part that is already visible would otherwise wait for its next showing.
    if (part->IsActiveInHierarchy()) enter();
    OnClose.Subscribe(this, [&motion, leave] {
        motion.Tweener.Kill();
        motion.Tweener = leave().Delay(motion.endDelay).Ease(motion.endEase);
    });
}

ENUM(ButtonAnimationSetting::AnimationType, Shake);
STRUCT(ButtonAnimationSetting, FIELDS(button, animationType));
STRUCT(CanvasGroupAnimationSetting,
       FIELDS(canvasGroup, startDuration, startDelay, endDuration, endDelay, startEase, endEase));
STRUCT(TransformMovementAnimationSetting, FIELDS(transform, startLocalPos, endLocalPos, startDuration, startDelay,
                                                 endDuration, endDelay, startEase, endEase));
COMPONENT(PanelAnimationController, FIELDS(buttonAnimations, canvasGroupAnimations, transformMovementAnimation),
          OPTIONAL_FIELDS(CloseButton, CloseButton2), OPERATIONS(closeAlert));
