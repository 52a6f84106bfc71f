#include "engine/engine.h"

/// A torch carried by the held finger: once the first finger moves, the rectangle it lights goes along with it.
/// Where the finger lands, a `ClickPositionToRect` beside it brings it.
class TorchInHand : public Component {
private:
    void OnStart() override {
        timers::EveryFrame(this, [this] {
            const Vec2 finger = input::PointerPosition();
            const bool moved = input::IsPointerDown() && !input::PointerWentDown() && finger != last_;
            last_ = finger;
            if (!moved || !Object()->IsActiveInHierarchy()) return;
            const std::optional<Vec2> point = Object()->ScreenToLocal(finger);
            if (!point) return;
            Object()->SetAnchoredPosition(Object()->AnchoredPosition() + *point * Vec2(Object()->LocalScale()));
        });
    }

    Vec2 last_;
};
COMPONENT(TorchInHand);
