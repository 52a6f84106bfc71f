// Things that get about: a walker, a swarm of flies, a tug of war and a wanderer.

#include "engine/engine.h"

namespace {

/// A character that buttons walk left and right and make jump. Its picture faces right.
class g197_move : public Component {
public:
    /// Pixels a second.
    float speed = 0;
    Ref<Rigidbody2D> tr;
    /// The upward speed that a jump adds, in world units a second.
    float jumpHeight = 0;

    void goLeft(bool go) {
        if (go) tr->Object()->SetLocalScale({-1, 1, 1});
        left = go;
    }

    void goRight(bool go) {
        if (go) tr->Object()->SetLocalScale({1, 1, 1});
        right = go;
    }

    void Jump() {
        if (std::exchange(jumping, true)) return;
        tr->velocity.y += jumpHeight;
    }

private:
    void OnFixedUpdate() override {
        if (left) Walk(-speed);
        if (right) Walk(speed);
        if (tr->velocity.y == 0) jumping = false;
    }

    void Walk(float pace) { tr->Object()->SetLocalX(tr->Object()->LocalPosition().x + pace * clocks::Delta()); }

    bool left = false, right = false, jumping = false;
};
COMPONENT(g197_move, FIELDS(speed, tr, jumpHeight), OPERATIONS(goLeft, goRight, Jump));

/// Sends in a fly from beyond the left or right edge every `time` seconds.
class g208_fly : public Component {
public:
    /// Its first child is the pattern; the others are spare flies.
    Ref<SceneObject> pool;
    Ref<SceneObject> flys;
    float time = 0;
    Vec2 MinMaxY;

    void creat() {
        const bool hasSpare = pool->ChildCount() > 1;
        const Ref<SceneObject> fly = hasSpare ? pool->Child(1) : Instantiate(pool->Child(0), flys);
        if (hasSpare) fly->SetParent(flys);
        const float x = rng::Int(0, 2) == 0 ? kEntryX : -kEntryX;
        fly->SetLocalPosition(Vec3(x, rng::Float(MinMaxY.x, MinMaxY.y), 0));
    }

    void Stop() { sending_.Cancel(); }

private:
    static constexpr float kEntryX = 400;

    void OnCreate() override {
        sending_ = timers::Repeat(this, 0, time, [this] { creat(); });
    }

    Subscription sending_;
};
COMPONENT(g208_fly, FIELDS(pool, flys, time, MinMaxY), OPERATIONS(creat, Stop));

/// One fly of the swarm. It heads for the bait, and goes back to the hidden pool when it gets there or is swatted.
class BaitedFly : public Component {
public:
    Ref<SceneObject> pool, bait;
    /// World units a second.
    float speed = 0;

    void Retire() { Object()->SetParent(pool); }

private:
    void OnUpdate() override {
        const Vec2 way = bait->Position() - Object()->Position();
        const float step = speed * clocks::Delta();
        if (Length(way) <= step) return Retire();
        Object()->SetLocalScale({way.x < 0 ? -1 : 1, 1, 1});
        Object()->SetPosition(Vec2(Object()->Position()) + way * (step / Length(way)));
    }
};
COMPONENT(BaitedFly, FIELDS(pool, bait, speed), OPERATIONS(Retire));

/// A rope that drifts to the left, and that each pull wins back a little, up to a limit.
class g222_move : public Component {
public:
    Ref<SceneObject> tr;
    /// Pixels a second.
    float speed = 0;
    float pullDistance = 0, pullTime = 0;
    /// Only the right limit counts.
    Vec2 minMaxX;

    void setCanMove(bool value) { canMove = value; }

    void pull() {
        if (!canPull || tr->LocalPosition().x + pullDistance > minMaxX.y) return;
        canMove = canPull = false;
        tween::NewSequence(this)
            .Append(tween::LocalX(tr, kJerk, kJerkSeconds).Relative().Ease(Ease::Linear))
            .Append(tween::LocalX(tr, pullDistance, pullTime).Relative().Ease(Ease::Linear))
            .AppendCallback([this] { canMove = canPull = true; });
    }

private:
    static constexpr float kJerk = 20;
    static constexpr float kJerkSeconds = 0.2f;

    void OnUpdate() override {
        if (canMove) tr->SetLocalX(tr->LocalPosition().x - speed * clocks::Delta());
    }

    bool canMove = false, canPull = true;
};
COMPONENT(g222_move, FIELDS(tr, speed, pullDistance, pullTime, minMaxX), OPERATIONS(setCanMove, pull));

/// Goes straight from one random point to the next, in a box around its parent's origin.
class g23_randomMove : public Component {
public:
    /// Seconds for each pixel.
    float speed = 0.5f;
    float width = 720, height = 300;

    void stopMove() {
        canMove = false;
        move_.Kill();
    }

    void Restart() { canMove = true; }

private:
    void OnUpdate() override {
        if (!moveEnd || !canMove) return;
        moveEnd = false;
        const Vec2 goal{rng::Float(-width / 2, width / 2), rng::Float(-height / 2, height / 2)};
        const float seconds = Length(goal - Vec2(Object()->LocalPosition())) * speed;
        move_ = tween::LocalMove(Object(), Vec3(goal, 0), seconds).Ease(Ease::Linear).Snapping();
        move_.OnKill(this, [this] { moveEnd = true; });
    }

    bool moveEnd = true, canMove = true;
    Tween move_;
};
COMPONENT(g23_randomMove, FIELDS(speed, width, height), OPERATIONS(stopMove, Restart));

}  // namespace
