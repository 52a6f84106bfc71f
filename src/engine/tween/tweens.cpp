/*
 * Makes the tweens for scene objects, graphics and plain numbers. Apart from `NewSequence`, the
 * makers end in the first `Launch`, which stores a getter, a setter and an end value in a
 * `ValueTimeline` and hands it to the run. Curved movements add a shape, which works out the value
 * from start, end and eased progress. The getter is not called at launch: the start is read when
 * the tween first plays, or by `From`, so a delayed tween sets out from where its target is by
 * then.
 */
#include "engine/tween/tweens.h"

#include "engine/content/reflection.h"
#include "engine/core/rng.h"
#include "engine/core/run.h"
#include "engine/tween/timeline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace tween {
namespace {

using Shape = ValueTimeline::Shape;

/// Three numbers of an object.
struct Channel {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Channel kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel kAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Channel kLocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};
constexpr Channel kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// Bits to be combined. The one for z has no name, since any mask but `kXYZ` leaves z alone.
enum Axes { kX = 1, kY = 2, kXY = 3, kXYZ = 7 };

Ref<ValueTimeline> Launch(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                          float seconds) {
    // Tells the caller at once; `AdvanceTweens` would just kill such a tween at its first step.
    if (!target.IsAlive()) throw std::runtime_error("the target of a tween is missing or destroyed");
    // The target is also the owner until a callback names another.
    auto timeline = std::make_unique<ValueTimeline>(target, target, seconds);
    timeline->get = std::move(get);
    timeline->set = std::move(set);
    timeline->end = end;
    return Timeline::Launch(std::move(timeline)).As<ValueTimeline>();
}

Ref<ValueTimeline> Launch(Ref<SceneObject> object, Channel channel, Axes axes, Vec3 end, float seconds) {
    const auto get = [=] { return Vec4((*object.*channel.get)(), 0); };
    const auto set = [=](Vec3 value) {
        if (axes != kXYZ) {
            // The other axes are read afresh at each step, so a `MoveX` and a `MoveY` can run on
            // one object together without undoing each other.
            const Vec3 now = get();
            value = {axes & kX ? value.x : now.x, axes & kY ? value.y : now.y, now.z};
        }
        (*object.*channel.set)(value);
    };
    return Launch(object, get, set, Vec4(end, 0), seconds);
}

Tween Straight(Ref<SceneObject> object, Channel channel, Axes axes, Vec3 end, float seconds) {
    return Tween(Launch(object, channel, axes, end, seconds));
}

Tween Shaped(Ref<SceneObject> object, Channel channel, Vec3 end, float seconds, Shape shape) {
    const Ref<ValueTimeline> timeline = Launch(object, channel, kXYZ, end, seconds);
    timeline->shape = std::move(shape);
    return Tween(timeline);
}

Tween Turn(Ref<SceneObject> object, Channel channel, Vec3 to, float seconds, RotateMode mode) {
    const Ref<ValueTimeline> timeline = Launch(object, channel, kXYZ, to, seconds);
    timeline->relative = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    // The other modes go in a straight line through the numbers, so a turn from 0 to 720 makes two
    // full rounds.
    if (mode != RotateMode::Fast) return Tween(timeline);
    // The raw pointer is good for as long as the shape, which the timeline itself holds. It is
    // needed because `Relative` may still be called on the handle after this returns.
    timeline->shape = [self = timeline.Get()](Vec4 start, Vec4 end, float progress) {
        // The line below can end a full turn away from `end`: from 350 to 10 with a `DeltaAngle`
        // of 20 it nears 370, and this sets 10.
        if (progress == 1) return end;
        if (self->relative) return start + (end - start) * progress;
        return start +
               Vec4(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z), 0) * progress;
    };
    return Tween(timeline);
}

Tween Arcs(Ref<SceneObject> object, Channel channel, Vec3 to, float height, int jumps, float seconds) {
    const auto shape = [=](Vec4 start, Vec4 end, float progress) {
        // The share of the present jump, with a count below 1 taken as 1. The lift 4 * height *
        // arc * (1 - arc) is 0 at both ends and `height` in the middle: with height 2 and 2 jumps,
        // progress 0.25 gives arc 0.5 and a lift of 2.
        const float arc = std::fmod(progress * static_cast<float>(std::max(jumps, 1)), 1.0f);
        return Lerp(start, end, progress) + Vec4(0, 4 * height * arc * (1 - arc), 0, 0);
    };
    return Shaped(object, channel, to, seconds, shape).Ease(Ease::Linear);
}

Tween Along(Ref<SceneObject> object, Channel channel, List<Vec3> points, float seconds, bool smooth) {
    // `points` needs at least one entry, as the last one becomes the end value.
    const Vec3 last = points.back();
    // Keeps a place for the start value, which is not known until the shape is called.
    points.insert(points.begin(), Vec3());
    return Shaped(object, channel, last, seconds, [points, smooth](Vec4 start, Vec4 end, float progress) mutable {
        // Eases that overshoot, such as OutBack, are held at the end, as there is no leg beyond
        // it.
        if (progress >= 1) return end;
        points[0] = start;
        const int lastLeg = points.Count() - 2;
        const auto legLength = [&](int leg) { return Distance3D(points[leg], points[leg + 1]); };
        float left = 0;
        // Progress is measured along the whole length, so speed does not depend on how the points
        // are spaced. With legs of 1 and 3, progress 0.5 gives 2; the first leg uses up 1, and the
        // rest is a third of the second.
        for (int leg = 0; leg <= lastLeg; ++leg) left += legLength(leg) * progress;
        int leg = 0;
        for (; leg < lastLeg && left > legLength(leg); ++leg) left -= legLength(leg);
        // A leg without length, as between two equal points, counts as done, which avoids dividing
        // by 0.
        const float t = legLength(leg) > 0 ? left / legLength(leg) : 1;
        // The smooth curve needs a neighbour on each side of the leg. At the ends there is none,
        // so `a` falls back to `b` on the first leg and `d` to `c` on the last.
        const Vec3 a = points[std::max(leg - 1, 0)], b = points[leg], c = points[leg + 1],
                   d = points[std::min(leg, lastLeg - 1) + 2];
        if (!smooth) return Vec4(Lerp(b, c, t), 0);
        // A Catmull-Rom curve: it gives `b` at t = 0 and `c` at t = 1, so it passes through the
        // given points.
        return Vec4(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))),
                    0);
    });
}

/// Swings through `offsets` from the start value, and back to it.
Tween Swing(Ref<SceneObject> object, Channel channel, List<Vec3> offsets, float seconds) {
    // A zero offset at each end makes the movement leave from the start value and return to it.
    offsets.insert(offsets.begin(), Vec3());
    offsets.emplace_back();
    const auto shape = [offsets](Vec4 start, Vec4, float progress) {
        // Three given offsets make five points and four swings, so progress 0.3 is place 1.2:
        // swing 1 at share 0.2. The clamp keeps the index in range if an overshooting ease is set.
        const float place = Clamp01(progress) * static_cast<float>(offsets.Count() - 1);
        // At progress 1 the place is the last point, which begins no swing; this keeps to the last
        // swing, at share 1.
        const int swing = std::min(static_cast<int>(place), offsets.Count() - 2);
        return start +
               Vec4(Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::InOutSine, place - static_cast<float>(swing))),
                    0);
    };
    // A relative end of zero equals the start, so Incremental loops add nothing. The ease is
    // linear because each swing is eased by itself.
    return Shaped(object, channel, {}, seconds, shape).Relative().Ease(Ease::Linear);
}

int SwingCount(int vibrato, float seconds) {
    // Counts the turning points, one fewer than the swings: vibrato 10 over 0.5 seconds gives 5
    // swings and 4 offsets. At least one offset is left, for a way out and back.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2) - 1;
}
// Falls from 1 but does not reach 0 within the count: for 4 offsets it gives 1, 0.75, 0.5 and
// 0.25.
float Fading(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

Tween Shake(Ref<SceneObject> object, Channel channel, float seconds, Vec3 strength, int vibrato, float randomness,
            bool fadeOut) {
    List<Vec3> offsets;
    float angle = rng::Float(0, 360);
    for (int i = 0, count = SwingCount(vibrato, seconds); i < count; ++i) {
        // Half a turn plus a random part sends each offset roughly opposite the one before. The
        // numbers are drawn once, here, so loops and restarts repeat the same shake.
        angle += 180 + rng::Float(-randomness, randomness);
        offsets.push_back(Vec3(Rotated({1, 0}, angle), i % 2 ? -1 : 1) * strength * (fadeOut ? Fading(i, count) : 1));
    }
    return Swing(object, channel, offsets, seconds);
}

Tween Punch(Ref<SceneObject> object, Channel channel, Vec3 punch, float seconds, int vibrato, float elasticity) {
    List<Vec3> offsets;
    for (int i = 0, count = SwingCount(vibrato, seconds); i < count; ++i) {
        // Odd offsets go to the other side, weakened by `elasticity`: a punch of 10 with 4 offsets
        // and elasticity 0.5 gives 10, -3.75, 5 and -1.25. With elasticity 0 it falls back to the
        // start value without passing it.
        offsets.push_back(punch * Fading(i, count) * (i % 2 ? -Clamp01(elasticity) : 1));
    }
    return Swing(object, channel, offsets, seconds);
}

Tween Flat(Ref<SceneObject> object, Vec2 (SceneObject::*get)() const, void (SceneObject::*set)(Vec2), Vec2 to,
           float seconds) {
    return Tween(Launch(
        object, [=] { return Vec4((*object.*get)(), 0, 0); }, [=](Vec4 value) { (*object.*set)(value); },
        Vec4(to, 0, 0), seconds));
}

List<Tween> AimedAt(Owner target) {
    // Collected first, because a callback run by `KillAll` may launch tweens and change the run's
    // list. Tweens that have joined a sequence are no longer in that list and are not found.
    List<Tween> tweens;
    for (const auto& timeline : PerRun<Timelines>().all) {
        if (timeline && timeline->target == target) tweens.emplace_back(timeline.get());
    }
    return tweens;
}

}  // namespace

using Target = Ref<SceneObject>;

Tween Move(Target object, Vec3 to, float seconds) { return Straight(object, kPosition, kXYZ, to, seconds); }
// The 0 is not applied: `kXY` keeps the object's own z.
Tween Move(Target object, Vec2 to, float seconds) { return Straight(object, kPosition, kXY, {to, 0}, seconds); }
Tween MoveX(Target object, float to, float seconds) { return Straight(object, kPosition, kX, Vec3(to), seconds); }
Tween MoveY(Target object, float to, float seconds) { return Straight(object, kPosition, kY, Vec3(to), seconds); }
Tween LocalMove(Target object, Vec3 to, float seconds) { return Straight(object, kLocalPosition, kXYZ, to, seconds); }
Tween LocalMove(Target object, Vec2 to, float seconds) {
    return Straight(object, kLocalPosition, kXY, {to, 0}, seconds);
}
Tween LocalX(Target object, float to, float seconds) { return Straight(object, kLocalPosition, kX, Vec3(to), seconds); }
Tween LocalY(Target object, float to, float seconds) { return Straight(object, kLocalPosition, kY, Vec3(to), seconds); }
Tween AnchoredMove(Target object, Vec2 to, float seconds) {
    return Flat(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to, seconds);
}
Tween Jump(Target object, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(object, kPosition, to, height, jumps, seconds);
}
Tween LocalJump(Target object, Vec3 to, float height, int jumps, float seconds) {
    return Arcs(object, kLocalPosition, to, height, jumps, seconds);
}
Tween Path(Target object, List<Vec3> points, float seconds, bool smooth) {
    return Along(object, kPosition, std::move(points), seconds, smooth);
}
Tween LocalPath(Target object, List<Vec3> points, float seconds, bool smooth) {
    return Along(object, kLocalPosition, std::move(points), seconds, smooth);
}

Tween Rotate(Target object, Vec3 to, float seconds, RotateMode mode) {
    return Turn(object, kAngles, to, seconds, mode);
}
Tween LocalRotate(Target object, Vec3 to, float seconds, RotateMode mode) {
    return Turn(object, kLocalAngles, to, seconds, mode);
}
Tween LookAt(Target object, Vec3 point, float seconds) {
    // The angles are worked out now, from the present position, so later movement does not change
    // the aim.
    return Rotate(object, ToEuler(LookRotation(point - object->Position())), seconds);
}

Tween Scale(Target object, Vec3 to, float seconds) { return Straight(object, kScale, kXYZ, to, seconds); }
Tween Scale(Target object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
Tween ScaleX(Target object, float to, float seconds) { return Straight(object, kScale, kX, Vec3(to), seconds); }
Tween ScaleY(Target object, float to, float seconds) { return Straight(object, kScale, kY, Vec3(to), seconds); }
Tween SizeDelta(Target object, Vec2 to, float seconds) {
    return Flat(object, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, to, seconds);
}

Tween ShakePosition(Target object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    // Drops the z strength, so the object shakes in its x-y plane and keeps its depth.
    return Shake(object, kLocalPosition, seconds, {Vec2(strength), 0}, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Target object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, kLocalAngles, seconds, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Target object, float seconds, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(object, kScale, seconds, strength, vibrato, randomness, fadeOut);
}
Tween PunchPosition(Target object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalPosition, punch, seconds, vibrato, elasticity);
}
Tween PunchRotation(Target object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kLocalAngles, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(Target object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, kScale, punch, seconds, vibrato, elasticity);
}

Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Tween(Launch(
        target, [get] { return Vec4(get()); }, [set](Vec4 value) { set(value.x); }, Vec4(to), seconds));
}

Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // The fixed getter makes `from` the start value, whatever the target shows at the time.
    return Value(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    // The graphic is also the target, and a tween whose target has died is not advanced, so the
    // closures are not called on a dead one.
    return Value(
        graphic, [=] { return graphic->color.a; }, [=](float value) { graphic->color.a = value; }, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Value(
        group, [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return Value(
        image, [=] { return image->FillAmount(); }, [=](float value) { image->SetFillAmount(value); }, amount, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    const auto channels = [](Color color) { return Vec4(color.r, color.g, color.b, color.a); };
    // Alpha is written too, so a `Fade` on the same graphic at the same time would compete with
    // this.
    const auto set = [=](Vec4 value) { graphic->color = {value.x, value.y, value.z, value.w}; };
    return Tween(Launch(
        graphic, [=] { return channels(graphic->color); }, set, channels(to), seconds));
}

// It is in the run's list from now on with a length of 0, so it has to be filled before the next
// tween step, or it completes there and is killed unless kept.
Sequence NewSequence(Owner owner) { return Sequence(Timeline::Launch(std::make_unique<SequenceTimeline>(owner))); }

void KillAll(Owner target) {
    for (const Tween& tween : AimedAt(target)) tween.Kill();
}

// Paused tweens and kept ones resting at their end do not count.
bool IsTweening(Owner target) { return std::ranges::any_of(AimedAt(target), &Tween::IsPlaying); }

}  // namespace tween

ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);
