/*
 * Turns a component's settings into one tween that is used again and again. Loading checks the
 * settings first; `GetTween` then builds the tween when there is no living one, and playing and
 * restarting go through it. `PlayById` looks at the tween components of the whole object, so that
 * two of them do not drive the same property.
 */
#include "engine/animation/tween_animation.h"

#include "engine/content/reflection.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"

void TweenAnimation::OnLoaded() {
    ReadProperty(*Moved(), property);  // throws when the object lacks what is to be animated
    const bool canSwing = property == Property::Position || property == Property::Angle || property == Property::Scale;
    // Relies on `Punch` and `Shake` standing last in the enum, as `Build()` does.
    if (motion >= Motion::Punch && !canSwing)
        throw std::invalid_argument("only Position, Angle and Scale can be punched or shaken");
}

void TweenAnimation::OnCreate() {
    // Tied to creation and not to enabling, so showing the object again does not replay it.
    if (autoPlay) Restart();
}

Tween TweenAnimation::Build() const {
    const Ref<SceneObject> moved = Moved();
    if (motion >= Motion::Punch) {
        // An angle takes its one number as a turn about z: 10 becomes (0, 0, 10). For a position
        // or scale a single 10 becomes (10, 10, 0). Both motions return before `ease` is applied,
        // so it has no part in them.
        const Vec3 amount =
            property == Property::Angle ? Vec3(0, 0, to.channels.x) : Vec3(to.channels.x, to.channels.y, 0);
        const bool punch = motion == Motion::Punch;
        if (property == Property::Position)
            return punch ? tween::PunchPosition(moved, amount, duration)
                         : tween::ShakePosition(moved, duration, amount);
        if (property == Property::Angle)
            return punch ? tween::PunchRotation(moved, amount, duration)
                         : tween::ShakeRotation(moved, duration, amount);
        return punch ? tween::PunchScale(moved, amount, duration) : tween::ShakeScale(moved, duration, amount);
    }
    auto timeline = std::make_unique<ValueTimeline>(this, moved, duration);
    // `from` and `property` are read when the functions run, but the moved object and the end
    // value are fixed here, so changing `to` or `target` later takes a `Rebuild()`.
    timeline->get = [this, moved] { return from ? from->channels : ReadProperty(*moved, property); };
    timeline->set = [this, moved](Vec4 value) { WriteProperty(*moved, property, value); };
    timeline->end = to.channels;
    return Tween(Timeline::Launch(std::move(timeline))).Relative(motion == Motion::By).Ease(ease);
}

Tween TweenAnimation::GetTween() {
    if (!tween_.IsAlive())
        tween_ = Build().Delay(delay).Loops(loops, loopType).Keep().Pause().OnComplete(this, [this] {
            onComplete.Invoke();
        });
    return tween_;
}

void TweenAnimation::Rebuild() {
    // The kill must come first, as `GetTween()` hands back a tween that is still alive.
    Kill();
    GetTween();
}

void TweenAnimation::Restart() {
    GetTween().Restart();
    // Written at once, so that the start value is in view during a delay too.
    if (from) WriteProperty(*Moved(), property, from->channels);
}

void TweenAnimation::PlayById(const std::string& wanted) {
    const auto all = GetComponents<TweenAnimation>();
    for (const Ref<TweenAnimation>& played : all) {
        if (played->id != wanted) continue;
        for (const Ref<TweenAnimation>& other : all) {
            // Compares `Moved()` and not `target`, because an unset target and one that names this
            // object mean the same.
            if (other->id != wanted && other->property == played->property && other->Moved() == played->Moved())
                other->Pause();
        }
        played->Restart();
    }
}

ENUM(TweenAnimation::Motion, To, By, Punch, Shake);
COMPONENT(TweenAnimation,
          FIELDS(id, property, motion, from, to, duration, delay, ease, loops, loopType, autoPlay, onComplete),
          OPTIONAL_FIELDS(target),
          OPERATIONS(PlayById, Play, PlayForward, PlayBackwards, Restart, Pause, Rewind, Kill));
