#include "levelframework/gestures/object_gesture.h"

/// Reports how far two fingers on its picture have spread: their span over what it was when they landed.
class BRYScaleGesture_Image : public Component {
public:
    GestureDirection gestureDirection = GestureDirection::UpDown;
    Event<float> scaleEvent;

private:
    void OnCreate() override {
        OnPointer(Pointer::Down, [this] {
            if (IsPinched()) startDis = Span();
        });
        OnPointer(Pointer::Drag, [this] {
            if (IsPinched() && startDis > 0) scaleEvent.Invoke(Span() / startDis);
        });
    }
    static bool IsPinched() { return input::Touches().Count() == 2; }
    float Span() const {
        const Vec2 line = input::Touches()[0].position - input::Touches()[1].position;
        if (gestureDirection == GestureDirection::NoLimit) return Length(line);
        return std::abs(gestureDirection == GestureDirection::UpDown ? line.y : line.x);
    }

    float startDis = 0;
};
COMPONENT(BRYScaleGesture_Image, FIELDS(gestureDirection, scaleEvent));

/// Announces the start and the end of a pinch, and puts the object back to its first size at the end.
class BRYScaleGesture : public ObjectGesture {
public:
    Event<> startGestureAction, endGestureAction;
    /// Which multiplier `isLog` logs.
    GestureDirection GD = GestureDirection::UpDown;
    bool isLog = false;

private:
    void ScaleGestureUpdated() override {
        if (ScaleGesture.State() == GestureState::Began) {
            startGestureAction.Invoke();
        } else if (ScaleGesture.State() == GestureState::Ended) {
            if (_transform) _transform->SetLocalScale(*startScale);
            endGestureAction.Invoke();
        } else if (_transform && isLog) {
            logs::Debug("pinch {}: {}", NameOf(GD), Multiplier());
        }
    }
    float Multiplier() const {
        if (GD == GestureDirection::NoLimit) return ScaleGesture.multiplier;
        return GD == GestureDirection::UpDown ? ScaleGesture.multiplierY : ScaleGesture.multiplierX;
    }
};
COMPONENT(BRYScaleGesture, FIELDS(startGestureAction, endGestureAction, GD, isLog));
