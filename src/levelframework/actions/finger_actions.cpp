// Instant actions that follow the fingers. Their node is fired anew at each step of the gesture.

#include "engine/engine.h"
#include "levelframework/actions/instant_action.h"

namespace {

/// Swings an object so that its underside points at the pointer.
class RotateByFingerSwipeAction : public InstantAction {
public:
    Ref<SwipeGestureComponent> swipeFinger;
    Ref<SceneObject> target;

private:
    void Act() override {
        const Vec2 towardsPointer = Camera::ScreenToWorld(input::PointerPosition()) - target->Position();
        target->SetLocalAngle(SignedAngle({0, -1}, towardsPointer));
    }
};
COMPONENT(RotateByFingerSwipeAction, FIELDS(target), OPTIONAL_FIELDS(swipeFinger));

/// Winds an animation on as two fingers turn clockwise, and back as they turn the other way.
class FingerPlayAnimatorAction : public InstantAction {
public:
    Ref<RotateGestureComponent> finger;
    Ref<Animator> animator;
    std::string stateName;
    /// The first time that the end is reached.
    Event<> OnCompleteEvent;

private:
    static constexpr float kSharePerDegree = 0.002f;

    void OnCreate() override { animator->SetSpeed(0); }

    void Act() override {
        const float degrees = finger->gesture.degreesDelta;
        if (degrees != 0 && animator->IsActiveAndEnabled()) {
            fCurTime = Clamp01(fCurTime - kSharePerDegree * degrees);
            animator->PlayAt(stateName, fCurTime);
        }
        if (fCurTime < 1 || OnCompleteEvent.IsEmpty()) return;
        logs::Debug("FingerPlayAnimatorAction.invoke..");
        OnCompleteEvent.Invoke();
        OnCompleteEvent.Clear();
    }

    float fCurTime = 0;
};
COMPONENT(FingerPlayAnimatorAction, FIELDS(finger, animator, stateName, OnCompleteEvent));

}  // namespace
