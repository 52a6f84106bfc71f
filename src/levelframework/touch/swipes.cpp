// Triggers that fire on a stroke of the finger.

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"
#include "levelframework/touch/swipe_trigger.h"

namespace {

/// A swipe across its object, from where the finger comes in to where it leaves.
class SlideJudge : public SwipeTrigger {
    void OnCreate() override { JudgeBetween(Pointer::Enter, Pointer::Exit); }
};
COMPONENT(SlideJudge);

/// A swipe that begins on its object and ends where the finger lifts.
class SlideJudgeOnPress : public SwipeTrigger {
    void OnCreate() override { JudgeBetween(Pointer::Down, Pointer::Up); }
};
COMPONENT(SlideJudgeOnPress);

/// Up, down, left, right, any.
enum class SlideDirection { 上, 下, 左, 右, 不限 };
ENUM(SlideDirection, 上, 下, 左, 右, 不限);

/// A flick: more than `slideDis` pixels, with the finger lifted within `timeLimit` seconds.
class BRYQuickSlideImage : public Component {
public:
    using Direction = enum SlideDirection;

    float timeLimit = 0;
    float slideDis = 0;
    Ref<NodeController_Ex> NodeController;
    Direction SlideDirection = Direction::上;

    /// By name or by number.
    void ChangeSlideDirection(const std::string& sd) {
        for (int number = 0; number <= static_cast<int>(Direction::不限); ++number) {
            const auto direction = static_cast<Direction>(number);
            if (sd != NameOf(direction) && sd != std::to_string(number)) continue;
            SlideDirection = direction;
            return;
        }
        throw std::invalid_argument(Format("\"{}\" is no slide direction", sd));
    }

private:
    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent& event) {
            isIn = true;
            startPos = event.position;
            // A timer left by an earlier flick would cut this one short.
            flicking_.Cancel();
            flicking_ = timers::After(this, timeLimit, [this] { isIn = false; });
        });
        OnPointer(Pointer::Up, [this](const PointerEvent& event) {
            if (isIn && Reach(event.position - startPos) > slideDis) NodeController->CheckCompletion();
        });
    }

    /// How far a stroke went in the wanted direction.
    float Reach(Vec2 stroke) const {
        switch (SlideDirection) {
            case Direction::上: return stroke.y;
            case Direction::下: return -stroke.y;
            case Direction::左: return -stroke.x;
            case Direction::右: return stroke.x;
            case Direction::不限: break;
        }
        return Length(stroke);
    }

    bool isIn = false;
    Vec2 startPos;
    Subscription flicking_;
};
COMPONENT(BRYQuickSlideImage, FIELDS(timeLimit, slideDis, NodeController, SlideDirection),
          OPERATIONS(ChangeSlideDirection));

/// Fires when its object, which something else drags, is jerked about.
class ShackSetup : public Component {
public:
    Ref<NodeController_Ex> NC;

private:
    static constexpr float kSampleSeconds = 0.1f;
    static constexpr float kFramesPerSpeedUnit = 20;
    static constexpr float kJerkAcceleration = 25;
    static constexpr int kJerksToFire = 2;
    static constexpr int kRestsToForget = 2;

    void OnCreate() override {
        OnPointer(Pointer::Down, [this] {
            sampling_.Cancel();
            sampling_ = timers::Repeat(this, kSampleSeconds, kSampleSeconds, [this] { Sample(); });
            Sample();
        });
        OnPointer(Pointer::Up, [this] {
            AccelerationCount = 0;
            lastPos = {};
            lastSpeed = 0;
            sampling_.Cancel();
        });
    }

    void Sample() {
        const Vec3 towardPos = Object()->Position() - lastPos;
        const float speed = Length(towardPos) / (clocks::Delta() * kFramesPerSpeedUnit);
        const float acceleration = (speed - lastSpeed) / kSampleSeconds;
        lastPos = Object()->Position();
        lastSpeed = speed;

        if (acceleration == 0 && ++stopTimeCount >= kRestsToForget) AccelerationCount = stopTimeCount = 0;
        if (acceleration > kJerkAcceleration) ++AccelerationCount;
        if (AccelerationCount < kJerksToFire) return;
        AccelerationCount = 0;
        if (NC->Object()->IsActive()) NC->CheckCompletion();
    }

    Subscription sampling_;
    Vec3 lastPos;
    float lastSpeed = 0;
    int AccelerationCount = 0, stopTimeCount = 0;
};
COMPONENT(ShackSetup, FIELDS(NC));

}  // namespace
