// A thing held in the hand and shaken back and forth, however quickly.

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"

namespace {

/// Fires its node when its object, which something else drags, is swung to and fro while the finger holds it: it
/// turns back `turns` times, each swing at least `swing` pixels across and over within `seconds` of the last. It
/// looks at every frame, so a quick shake counts as well as a slow one.
class HandWiggle : public Component {
public:
    Ref<NodeController_Ex> NC;
    int turns = 3;
    float swing = 60;
    float seconds = 0.6f;

private:
    void OnCreate() override {
        OnPointer(Pointer::Down, [this] {
            following_.Cancel();
            Forget();
            following_ = timers::EveryFrame(this, [this] { Follow(); });
        });
        OnPointer(Pointer::Up, [this] { following_.Cancel(); });
    }

    void Forget() {
        farthest_ = Object()->LocalPosition().x;
        heading_ = 0;
        turned_ = 0;
    }

    void Follow() {
        const float x = Object()->LocalPosition().x;
        if (heading_ == 0 || (x - farthest_) * heading_ > 0) {
            // Still going the same way, or setting off.
            if (heading_ == 0 && std::abs(x - farthest_) >= swing) heading_ = x > farthest_ ? 1 : -1;
            if (heading_ != 0) farthest_ = x;
            return;
        }
        if (std::abs(x - farthest_) < swing) return;
        // It has come back a whole swing from where it went farthest.
        const double now = clocks::Time();
        turned_ = now - lastTurn_ <= seconds ? turned_ + 1 : 1;
        lastTurn_ = now;
        heading_ = -heading_;
        farthest_ = x;
        if (turned_ < turns) return;
        turned_ = 0;
        if (NC->Object()->IsActive()) NC->CheckCompletion();
    }

    Subscription following_;
    float farthest_ = 0;
    int heading_ = 0, turned_ = 0;
    double lastTurn_ = -1e9;
};
COMPONENT(HandWiggle, FIELDS(NC), OPTIONAL_FIELDS(turns, swing, seconds));

}  // namespace
