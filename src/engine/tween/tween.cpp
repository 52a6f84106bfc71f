/*
 * Turns calls on `Tween` and `Sequence` handles into changes of the timeline behind them. The
 * calls that change something go through `Changed`, which skips a dead or empty handle and gives
 * the same timeline back, so calls can be chained without checks. Settings are plain writes to
 * fields that `Timeline` reads while it plays; sequence calls place items by `duration` and
 * `lastAppendedAt`.
 */
#include "engine/tween/tween.h"

#include "engine/content/reflection.h"
#include "engine/tween/timeline.h"

namespace {

template <class Kind = Timeline, class Change>
Ref<Timeline> Changed(Ref<Timeline> timeline, Change change) {
    // `Kind` narrows a call to the timelines it makes sense for, so `Relative`, `Snapping` and
    // `From` leave a sequence as it is.
    if (const Ref<Kind> alive = timeline.As<Kind>()) change(*alive);
    return timeline;
}

Tween WithCallback(Ref<Timeline> timeline, Action Timeline::*slot, Owner owner, Action callback) {
    return Tween(Changed(timeline, [&](Timeline& t) {
        // There is one owner for the whole tween, not one per callback: the last one named decides
        // whose death ends it.
        t.owner = owner;
        t.*slot = std::move(callback);
    }));
}

}  // namespace

Tween Tween::Ease(::Ease ease) const {
    return Tween(Changed(timeline_, [&](Timeline& t) { t.ease = ease; }));
}
Tween Tween::Delay(float seconds) const {
    return Tween(Changed(timeline_, [&](Timeline& t) { t.delay = seconds; }));
}
Tween Tween::Keep() const {
    return Tween(Changed(timeline_, [](Timeline& t) { t.kept = true; }));
}
Tween Tween::TimeScale(float scale) const {
    return Tween(Changed(timeline_, [&](Timeline& t) { t.timeScale = scale; }));
}
Tween Tween::Relative(bool relative) const {
    return Tween(Changed<ValueTimeline>(timeline_, [&](auto& t) { t.relative = relative; }));
}
Tween Tween::Snapping(bool snapping) const {
    return Tween(Changed<ValueTimeline>(timeline_, [&](auto& t) { t.snapping = snapping; }));
}
Tween Tween::From() const {
    // Takes the start value and fixes both ends at once, so `Relative` has to be set before this
    // to have an effect.
    return Tween(Changed<ValueTimeline>(timeline_, [](auto& t) { t.Reverse(); }));
}

Tween Tween::Loops(int count, LoopType type) const {
    return Tween(Changed(timeline_, [&](Timeline& t) {
        // A tween has at least one loop; a negative count stays and means endless.
        t.loops = count == 0 ? 1 : count;
        t.loopType = type;
    }));
}

Tween Tween::OnStart(Owner owner, Action callback) const {
    return WithCallback(timeline_, &Timeline::onStart, owner, std::move(callback));
}
Tween Tween::OnUpdate(Owner owner, Action callback) const {
    return WithCallback(timeline_, &Timeline::onUpdate, owner, std::move(callback));
}
Tween Tween::OnStepComplete(Owner owner, Action callback) const {
    return WithCallback(timeline_, &Timeline::onStepComplete, owner, std::move(callback));
}
Tween Tween::OnComplete(Owner owner, Action callback) const {
    return WithCallback(timeline_, &Timeline::onComplete, owner, std::move(callback));
}
Tween Tween::OnKill(Owner owner, Action callback) const {
    return WithCallback(timeline_, &Timeline::onKill, owner, std::move(callback));
}

Tween Tween::Play() const {
    // A forward tween at its end has nowhere to go and stays stopped; `Rewind` clears `complete`,
    // which is why `Restart` can play it again.
    return Tween(Changed(timeline_, [](Timeline& t) { t.playing = t.backwards || !t.complete; }));
}
Tween Tween::PlayForward() const {
    return Tween(Changed(timeline_, [](Timeline& t) { t.backwards = false; })).Play();
}
Tween Tween::Pause() const {
    return Tween(Changed(timeline_, [](Timeline& t) { t.playing = false; }));
}
Tween Tween::Rewind() const {
    return Tween(Changed(timeline_, [](Timeline& t) { t.Rewind(); }));
}
Tween Tween::Restart() const { return Rewind().Play(); }
void Tween::Complete() const {
    Changed(timeline_, [](Timeline& t) { t.Finish(); });
}
void Tween::Kill() const {
    Changed(timeline_, [](Timeline& t) { t.Kill(); });
}

Tween Tween::PlayBackwards() const {
    return Tween(Changed(timeline_, [](Timeline& t) {
        t.backwards = t.playing = true;
        // Lets a `PlayForward` that follows before the next step play again instead of finding the
        // tween complete.
        t.complete = false;
    }));
}

bool Tween::IsPlaying() const { return timeline_ && timeline_->playing; }
bool Tween::IsComplete() const { return timeline_ && timeline_->complete; }
float Tween::Duration() const { return timeline_ ? timeline_->Length() : 0; }
float Tween::Elapsed() const { return timeline_ ? timeline_->position : 0; }

Sequence Sequence::Insert(float at, const Tween& tween) const {
    // A dead sequence is skipped, but `Insert` throws if `tween` is dead or already belongs to a
    // sequence.
    return Sequence(Changed<SequenceTimeline>(timeline_, [&](auto& t) { t.Insert(at, tween.timeline_); }));
}

Sequence Sequence::InsertCallback(float at, Action callback) const {
    return Sequence(Changed<SequenceTimeline>(timeline_, [&](auto& t) { t.Insert(at, std::move(callback)); }));
}

Sequence Sequence::Join(const Tween& tween) const {
    return Sequence(
        Changed<SequenceTimeline>(timeline_, [&](auto& t) { t.Insert(t.lastAppendedAt, tween.timeline_); }));
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Sequence(Changed<SequenceTimeline>(timeline_, [&](auto& t) {
        // Marks the old end before the length grows: with a duration of 2, an interval of 1 gives
        // 3, and a `Join` after it starts at 2.
        t.lastAppendedAt = t.duration;
        t.duration += std::max(seconds, 0.0f);
    }));
}

// The empty interval only moves the mark to the present end. Appending tweens of 1 and 2 seconds
// starts the second at 1, as it does a later `Join`, and the duration becomes 3.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::AppendCallback(Action callback) const {
    // An interval of 0 leaves the duration unchanged, so the callback lands at the present end,
    // level with whatever is appended next.
    return AppendInterval(0).InsertCallback(timeline_ ? timeline_->duration : 0, std::move(callback));
}

ENUM(LoopType, Restart, Yoyo, Incremental);
