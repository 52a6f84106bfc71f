/*
 * Turns pans, pinches and rotations into changes of the held object's transform. The pinch
 * recogniser comes from the base class, and the other two join it in the same list, so that all
 * three work on one held object. The handlers change it only while their gesture is executing and
 * an object is held.
 */
#include "levelframework/gestures/object_gesture.h"

/// Lets the player move an object, stretch it sideways and turn it.
class Test : public ObjectGesture {
public:
    bool AllowPan = true, AllowScale = true, AllowRotate = true;

    PanGestureRecognizer PanGesture;
    RotateGestureRecognizer RotateGesture;

private:
    static constexpr float kPanThresholdUnits = 0.01f;
    /// Each report of a pinch widens the object by this much more than the fingers did.
    static constexpr float kStretchBias = 1.02f;

    void OnCreate() override {
        ObjectGesture::OnCreate();
        PanGesture.thresholdUnits = kPanThresholdUnits;
        // The flag is read at each report, so clearing it in mid-gesture resets the gesture at the
        // next one.
        Recognise(
            PanGesture, [this] { return AllowPan; }, [this] { PanGestureUpdated(); });
        Recognise(
            RotateGesture, [this] { return AllowRotate; }, [this] { RotateGestureUpdated(); });
    }
    bool AllowsScale() const override { return AllowScale; }
    bool IsWorking(const GestureRecognizer& gesture) const {
        return gesture.State() == GestureState::Executing && _transform;
    }

    void PanGestureUpdated() {
        if (!IsWorking(PanGesture)) return;
        const Vec3 focus = Camera::ScreenToWorld(PanGesture.Focus());
        // A further finger shifts the focus, so the offset is taken afresh, or the object would
        // jump.
        if (PanGesture.ReceivedAdditionalTouches()) panOffset = _transform->Position() - focus;
        _transform->SetPosition(focus + panOffset);
    }
    void ScaleGestureUpdated() override {
        if (!IsWorking(ScaleGesture)) return;
        logs::Debug("{}", ScaleGesture.multiplierX);
        const Vec3 scale = _transform->LocalScale();
        // A `multiplierX` of 1.1 makes the object 1.122 times as wide, unless the bounds stop it.
        ScaleWithinBounds({scale.x * ScaleGesture.multiplierX * kStretchBias, scale.y * scale.z});
    }
    void RotateGestureUpdated() {
        if (IsWorking(RotateGesture)) _transform->Rotate(RotateGesture.degreesDelta);
    }

    Vec3 panOffset;
};
COMPONENT(Test, FIELDS(AllowPan, AllowScale, AllowRotate));
