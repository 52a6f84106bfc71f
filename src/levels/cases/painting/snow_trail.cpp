#include "engine/engine.h"

/// A trail of snow under the finger, to be let go on a snowball. The parents of both lie at the screen's middle.
class TrailFollowFinger : public Component {
public:
    Ref<SceneObject> SnowTrail, SnowBall;
    Event<> PointerDownEvent;
    /// Only when the finger lifts on the ball.
    Event<> PointerUpEvent;

private:
    /// In pixels, at a scale of 1.
    static constexpr float kBallRadius = 160;

    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent& event) {
            Follow(event);
            SnowTrail->SetActive(true);
            PointerDownEvent.Invoke();
        });
        OnPointer(Pointer::Drag, [this](const PointerEvent& event) { Follow(event); });
        OnPointer(Pointer::Up, [this](const PointerEvent& event) { LetGo(event.position - screen::Center()); });
    }

    void Follow(const PointerEvent& event) { SnowTrail->SetLocalPosition(Vec3(event.position - screen::Center(), 0)); }

    void LetGo(Vec2 place) {
        SnowTrail->SetActive(false);
        if (Distance(place, SnowBall->AnchoredPosition()) >= SnowBall->LocalScale().x * kBallRadius) return;
        logs::Debug("触发了抬起事件");
        PointerUpEvent.Invoke();
    }
};
COMPONENT(TrailFollowFinger, FIELDS(SnowTrail, SnowBall, PointerDownEvent, PointerUpEvent));
