// Controls that turn a finger's direction into a swing, a turn or a throw, and actions that follow a direction.

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/actions/instant_action.h"
#include "levelframework/nodes/node_controller.h"
#include "levelframework/touch/swipe_trigger.h"

namespace {

constexpr float kHalfTurn = 180;

/// The direction from one point to another, in -180..180.
float Direction(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree; }

/// The same in 0..360.
float Bearing(Vec2 from, Vec2 to) { return kHalfTurn + Direction(to, from); }

bool IsWithin(float value, Vec2 range) { return range.x <= value && value <= range.y; }

/// An arc that starts above its end runs through 0.
bool IsOnArc(float angle, Vec2 arc) { return arc.x > arc.y ? angle >= arc.x || angle <= arc.y : IsWithin(angle, arc); }

}  // namespace

/// An upright thing that strains towards a finger which was pressed here and has been pulled away.
/// Letting go without pulling is a wrong move.
class g187_drag : public Component {
public:
    /// Its tween, if it has one, plays while it strains. The wrong mark goes on its first child.
    Ref<SceneObject> tr;
    /// 0 is upright.
    Vec2 AngleMinMax;

private:
    static constexpr Vec3 kStrained{0.9f, 1.1f, 0}, kRelaxed{1, 1, 0};
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kQuarterTurn = 90;

    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent&) { pointDown = true; });
        OnPointer(Pointer::Enter, [this](const PointerEvent&) { pointExit = false; });
        OnPointer(Pointer::Exit, [this](const PointerEvent&) { pointExit = true; });
        OnPointer(Pointer::Up, [this](const PointerEvent&) {
            if (!shacking) BrainLevelManager::LevelWrong(tr->Child(0)->Position());
            pointDown = false;
        });
    }

    void OnUpdate() override {
        SetShaking(pointDown && pointExit);
        if (!shacking) return;
        const float angle = kQuarterTurn + Direction(Camera::ScreenToWorld(input::PointerPosition()), tr->Position());
        if (IsWithin(angle, AngleMinMax)) tr->SetLocalAngle(angle);
    }

    void SetShaking(bool shaking) {
        if (std::exchange(shacking, shaking) == shaking) return;
        if (const auto shake = tr->GetComponent<TweenAnimation>()) shaking ? shake->Play() : shake->Pause();
        tween::Scale(tr, shaking ? kStrained : kRelaxed, kScaleSeconds);
    }

    bool pointDown = false, pointExit = false, shacking = false;
};
COMPONENT(g187_drag, FIELDS(tr, AngleMinMax));

/// A bar that points at the finger while this is held, and may stretch to reach it.
class g191_drag : public Component {
public:
    /// Lies along its own x axis, and shares this object's parent.
    Ref<SceneObject> tr;
    Vec2 AngleMinMax;
    bool stretching = false;

    void reset() {
        tr->SetLocalAngle(startAngle);
        SetWidth(startWidth);
    }

private:
    void OnCreate() override {
        startAngle = tr->LocalAngle();
        startWidth = tr->Size().x;
        OnPointer(Pointer::Down, [this](const PointerEvent& event) {
            distance = Distance(tr->Position(), event.WorldPosition());
            pointDown = true;
        });
        OnPointer(Pointer::Up, [this](const PointerEvent&) { pointDown = false; });
    }

    void OnUpdate() override {
        if (!pointDown) return;
        const Vec3 finger = Camera::ScreenToWorld(input::PointerPosition());
        const float angle = Bearing(tr->Position(), finger);
        if (IsOnArc(angle, AngleMinMax)) tr->SetLocalAngle(angle);
        if (stretching) SetWidth(Distance(tr->LocalPosition(), Object()->Parent()->WorldToLocal(finger)));
    }

    void SetWidth(float width) { tr->SetSize({width, tr->Size().y}); }

    bool pointDown = false;
    float startAngle = 0, startWidth = 0;
    /// How far from the bar's root the last press was, in world units.
    float distance = 0;
};
COMPONENT(g191_drag, FIELDS(tr, AngleMinMax, stretching), OPERATIONS(reset));

/// A knob that keeps the grip: it turns as far as the finger goes round it.
class g192_dragRotate : public Component {
public:
    Ref<SceneObject> tr;
    /// Where the finger may be, seen from the knob.
    Vec2 AngleMinMax;

private:
    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent& event) {
            startAngle = Bearing(tr->Position(), event.WorldPosition()) - tr->EulerAngles().z;
            pointDown = true;
        });
        OnPointer(Pointer::Up, [this](const PointerEvent&) { pointDown = false; });
        OnPointer(Pointer::Drag, [this](const PointerEvent& event) {
            const float angle = Bearing(tr->Position(), event.WorldPosition());
            if (pointDown && IsOnArc(angle, AngleMinMax)) tr->SetLocalAngle(angle - startAngle);
        });
    }

    bool pointDown = false;
    float startAngle = 0;
};
COMPONENT(g192_dragRotate, FIELDS(tr, AngleMinMax));

/// Flies off in a straight line when it is flicked, the faster the longer the flick.
class g223_throw : public Component {
public:
    Vec2 AngleMinMax;
    /// The shortest flick and the length of the flight, in world units.
    float distance = 0, moveDistance = 0;
    /// The longest press that is still a flick, in seconds.
    float time = 0;
    /// Flick lengths a second.
    float speed = 0;
    Ref<NodeController_Ex> startNc, EndNc;

private:
    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent& event) {
            startPos = event.WorldPosition();
            pointDown = true;
        });
        OnPointer(Pointer::Up, [this](const PointerEvent& event) { LetGo(event.WorldPosition()); });
    }

    void OnUpdate() override {
        if (pointDown) pointDownTime += clocks::Delta();
        if (!move) return;
        Object()->SetPosition(Object()->Position() + (endPos - startPos) * speed * clocks::Delta());
        if (Distance(startPos, Object()->Position()) < moveDistance) return;
        move = false;
        EndNc->CheckCompletion();
    }

    void LetGo(Vec3 point) {
        pointDown = false;
        endPos = point;
        const bool quick = std::exchange(pointDownTime, 0) <= time;
        if (!quick || Distance(startPos, endPos) < distance || !IsOnArc(Bearing(startPos, endPos), AngleMinMax)) return;
        move = true;
        startNc->CheckCompletion();
    }

    float pointDownTime = 0;
    Vec3 startPos, endPos;
    bool pointDown = false, move = false;
};
COMPONENT(g223_throw, FIELDS(AngleMinMax, distance, moveDistance, time, speed, startNc, EndNc));

/// Fires its node for a swipe that begins on this object and ends within a part of the screen.
class g226_slide : public SwipeTrigger {
public:
    /// Least and most, in screen pixels.
    Vec2 XPosLimit, YPosLiMit;

private:
    void OnCreate() override { JudgeBetween(Pointer::Down, Pointer::Up); }
    bool MayEndAt(Vec2 point) const override { return IsWithin(point.x, XPosLimit) && IsWithin(point.y, YPosLiMit); }
};
COMPONENT(g226_slide, FIELDS(XPosLimit, YPosLiMit));

/// Points the x axis of each item at the target.
class g25_xian : public InstantAction {
public:
    Ref<SceneObject> target;
    List<Ref<SceneObject>> Items;
    bool Limit = false;
    /// For each item, its lowest and highest local angle in 0..360.
    List<Vec2> MinMaxAngle;

private:
    void OnLoaded() override {
        if (Limit && MinMaxAngle.Count() < Items.Count()) throw std::invalid_argument("every item needs its angles");
    }

    void Act() override {
        for (int i = 0; i < Items.Count(); ++i) {
            const Ref<SceneObject> item = Items[i];
            item->SetEulerAngles({0, 0, Direction(item->Position(), target->Position())});
            if (Limit) item->SetLocalAngle(Clamp(item->LocalAngle(), MinMaxAngle[i].x, MinMaxAngle[i].y));
        }
    }
};
COMPONENT(g25_xian, FIELDS(target, Items, Limit, MinMaxAngle));

/// Slides an item along x by the direction in which it sees the target.
class g8_angle : public InstantAction {
public:
    Ref<SceneObject> item, target;
    /// Its local x with the target due left, and due right.
    Vec2 moveMinMax;

private:
    void Act() override {
        const float leftness = std::abs(Direction(item->Position(), target->Position())) / kHalfTurn;
        logs::Debug("{}", leftness);
        item->SetLocalPosition(Vec3(Lerp(moveMinMax.x, moveMinMax.y, 1 - leftness), item->LocalPosition().y, 0));
    }
};
COMPONENT(g8_angle, FIELDS(item, target, moveMinMax));

/// Makes a picture as opaque as the share of some objects that are active.
class g8_fade : public InstantAction {
public:
    Ref<Image> img;
    List<Ref<SceneObject>> trs;

private:
    void OnLoaded() override {
        if (trs.empty()) throw std::invalid_argument("there is nothing to count");
    }

    void Act() override {
        const auto active = std::ranges::count_if(trs, &SceneObject::IsActive);
        img->SetColor(palette::kWhite.WithAlpha(static_cast<float>(active) / static_cast<float>(trs.Count())));
    }
};
COMPONENT(g8_fade, FIELDS(img, trs));
