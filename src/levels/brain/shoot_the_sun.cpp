#include "levelframework/dragging/drag_triggers.h"

/// An arrow that makes whatever it touches wobble, and sticks to it only while a finger is still dragging it.
class Lv138_ShootSun : public Component {
public:
    /// The part that stays behind, at the origin of what was touched.
    Ref<SceneObject> transTarget;

private:
    static constexpr float kWobble = 0.2f;
    static constexpr float kWobbleSeconds = 0.5f;

    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) { Hit(other->Object()); });
    }

    void Hit(Ref<SceneObject> sun) {
        wobble_.Complete();  // a wobble begun in the middle of another would end at the wrong size
        if (Object()->Require<UIDragTriggerLocal>()->isDragging) {
            transTarget->SetParent(sun);
            transTarget->SetLocalPosition(Vec3());
            Object()->SetActive(false);
        }
        wobble_ = tween::PunchScale(sun, Vec3(kWobble), kWobbleSeconds);
    }

    Tween wobble_;
};
COMPONENT(Lv138_ShootSun, FIELDS(transTarget));
