// Components that keep an object near another, or inside a box.

#include "engine/engine.h"

namespace {

/// Walks straight at its target, at `speed` world units a second.
class FollowMove : public Component {
public:
    Ref<SceneObject> target;
    float speed = 0;
    /// Set again each time it is enabled.
    bool canMove = true;

    /// Halts every follower, in later levels too, until it is called with false.
    static void setStopAll(bool set) { PerRun<AllFollowers>().stopAll = set; }
    void setCanMove(bool set) { canMove = set; }

private:
    struct AllFollowers {
        bool stopAll = false;
    };

    static constexpr float kNearEnough = 0.05f;

    void OnEnable() override { canMove = true; }

    void OnUpdate() override {
        if (!canMove || PerRun<AllFollowers>().stopAll) return;
        const Vec3 away = Object()->Position() - target->Position();
        const float distance = Length(Vec2(away));
        if (distance <= kNearEnough) return;
        Object()->SetPosition(target->Position() + away * (1 - speed * clocks::Delta() / distance));
    }
};
COMPONENT(FollowMove, FIELDS(target, speed, canMove), OPERATIONS(setStopAll, setCanMove));

/// Whenever `des` moves, puts `src` at the offset from it that it had at the start.
class FollowAction : public Component {
public:
    Ref<SceneObject> src, des;

private:
    void OnStart() override {
        const Vec3 offset = src->Position() - des->Position();
        timers::WatchChanges(
            this, [this] { return des->Position(); }, [this, offset](Vec3 lead) { src->SetPosition(lead + offset); });
    }
};
COMPONENT(FollowAction, FIELDS(src, des));

/// Keeps its object's local position inside a box.
class MoveLimit : public Component {
public:
    /// Each is the lowest value, then the highest.
    Vec2 MinMaxX, MinMaxY;

private:
    static float Limited(float value, Vec2 range) { return std::min(std::max(value, range.x), range.y); }

    void OnUpdate() override {
        const Vec2 place = Object()->LocalPosition();
        Object()->SetLocalPosition(Vec2(Limited(place.x, MinMaxX), Limited(place.y, MinMaxY)));
    }
};
COMPONENT(MoveLimit, FIELDS(MinMaxX, MinMaxY));

}  // namespace
