/*
 * Plays tweens. Once a step, `AdvanceTweens` gives each living timeline in the run's list the time
 * passed; `Advance` deals with delay, scale and direction, and `Seek` turns the new position into
 * a loop and a share, which `Apply` shows. A sequence is a timeline whose `Apply` seeks the tweens
 * it owns. Callbacks may kill or rewind the timeline that calls them, so code that goes on after
 * one first compares `interruptions_` with an earlier reading.
 */
#include "engine/tween/timeline.h"

#include <limits>

#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"

namespace {

constexpr float kTolerance = clocks::kTolerance;

/// Takes a copy, since the callback may replace itself.
void Fire(Action callback) {
    // The result is dropped, so a throwing callback does not end the tween, whereas a throw from
    // `Apply` reaches `AdvanceTweens`, which kills it.
    if (callback) Guarded(callback);
}

}  // namespace

Ref<Timeline> Timeline::Launch(std::unique_ptr<Timeline> timeline) {
    return PerRun<Timelines>().all.emplace_back(std::move(timeline)).get();
}

void frame_steps::AdvanceTweens() {
    auto& all = PerRun<Timelines>().all;
    const float seconds = clocks::Delta();
    // The count is fixed first, so tweens launched by callbacks wait for the next step.
    for (int i = 0, count = all.Count(); i < count; ++i) {
        Timeline* const timeline = all[i].get();
        if (!timeline || !timeline->Id().IsAlive()) continue;
        if (!timeline->owner.IsAlive() || !timeline->target.IsAlive() || !Guarded([&] { timeline->Advance(seconds); }))
            timeline->Kill();
    }
    std::erase_if(all, [](const auto& timeline) { return !timeline || !timeline->Id().IsAlive(); });
}

float Timeline::Length() const {
    if (duration == 0) return 0;
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

void Timeline::Advance(float seconds) {
    if (!playing) return;
    seconds *= timeScale;
    if (backwards) {
        // Backwards there is no delay and no callback; the step that would reach 0 lands on it and
        // stops.
        playing = position > seconds + kTolerance;
        if (begun_) Seek(playing ? position - seconds : 0, false);
        return;
    }
    if (waited_ < delay) {
        waited_ += seconds;
        if (waited_ < delay) return;
        // Only the time beyond the delay counts: with delay 0.5 and 0.48 waited, a step of 0.05
        // moves the tween by 0.03.
        seconds = waited_ - delay;
    }
    Seek(position + seconds, true);
    if (complete && !kept) Kill();
}

void Timeline::Seek(float to, bool fire) {
    const int mark = interruptions_;
    if (!std::exchange(begun_, true)) {
        Begin();
        if (fire) Fire(onStart);
        if (WasInterrupted(mark)) return;
    }
    const bool atEnd = to >= Length() - kTolerance;
    position = atEnd ? Length() : std::max(to, 0.0f);
    // The end belongs to the last loop: with duration 2 and 3 loops, 5 is loop 2 at share 0.5, and
    // 6 is loop 2 at share 1.
    const int loop = duration == 0 ? 0 : atEnd ? loops - 1 : static_cast<int>(position / duration);
    // Shows the end of each loop that a long step passes: with duration 1, going from 0.9 to 2.1
    // finishes loops 0 and 1 before showing loop 2.
    for (; loop_ < loop; ++loop_) {
        ApplyLoop(loop_, 1, fire);
        if (fire && !WasInterrupted(mark)) Fire(onStepComplete);
        if (WasInterrupted(mark)) return;
        if (loopType != LoopType::Yoyo) Reset();
    }
    loop_ = loop;
    ApplyLoop(loop, atEnd ? 1 : position / duration - static_cast<float>(loop), fire);
    if (onUpdate && !WasInterrupted(mark)) Fire(onUpdate);
    // `complete` changes only if no callback interrupted, and the final callbacks run only when it
    // turns true.
    if (WasInterrupted(mark) || std::exchange(complete, atEnd) == atEnd || !atEnd) return;
    playing = false;
    if (fire) Fire(onStepComplete);
    if (fire && !WasInterrupted(mark)) Fire(onComplete);
}

void Timeline::ApplyLoop(int loop, float share, bool fire) {
    const bool returning = loopType == LoopType::Yoyo && loop % 2 == 1;
    // The share is mirrored before easing, so a Yoyo loop retraces the same curve.
    Apply(Eased(ease, returning ? 1 - share : share), loopType == LoopType::Incremental ? loop : 0, fire);
}

void Timeline::Rewind() {
    // `begun_` stays set below, so playing again keeps the old start value and does not call
    // `onStart`.
    Interrupt();
    if (begun_ && target.IsAlive()) Reset();
    position = waited_ = 0;
    loop_ = 0;
    playing = backwards = complete = false;
}

void Timeline::Finish() {
    if (loops < 0 || !target.IsAlive()) return;
    Interrupt();
    Seek(Length(), true);
    if (complete && !kept) Kill();
}

void Timeline::Kill() {
    if (!Id().IsAlive()) return;
    // Before the callback, so that a `Kill` from inside `onKill` returns at once.
    Retire();
    if (owner.IsAlive()) Fire(onKill);
}

void ValueTimeline::Begin() {
    // The ends are taken once; a second pass would add the start to a relative `end` again.
    if (std::exchange(hasEnds_, true)) return;
    start_ = get();
    if (relative) end += start_;
}

void ValueTimeline::Reverse() {
    Begin();
    std::swap(start_, end);
    set(start_);
}

void ValueTimeline::Apply(float progress, int loop, bool) {
    Vec4 value = shape ? shape(start_, end, progress) : progress == 1 ? end : start_ + (end - start_) * progress;
    // Incremental, from 0 to 10: loop 2 at progress 0.5 shows 5 + 20 = 25.
    if (loop > 0) value += (end - start_) * static_cast<float>(loop);
    if (snapping) value = {std::round(value.x), std::round(value.y), std::round(value.z), std::round(value.w)};
    set(value);
}

void SequenceTimeline::Add(Item item) {
    duration = std::max(duration, item.at + (item.tween ? item.tween->Length() : 0));
    // Goes before the first later item, so items with equal times keep the order in which they
    // were added.
    const auto later = std::ranges::find_if(items_, [&](const auto& other) { return other->at > item.at; });
    items_.insert(later, std::make_shared<Item>(std::move(item)));
}

void SequenceTimeline::Insert(float at, Action callback) { Add({at, nullptr, std::move(callback)}); }

void SequenceTimeline::Insert(float at, Ref<Timeline> tween) {
    auto& all = PerRun<Timelines>().all;
    const auto slot =
        std::find_if(all.rbegin(), all.rend(), [&](const auto& one) { return one && tween == one.get(); });
    if (slot == all.rend() || tween == this)
        throw std::logic_error("only a living tween that is in no sequence can join one");
    // An endless tween would make the sequence's duration infinite.
    if (tween->loops < 0) tween->loops = 1;
    // The delay moves into the starting time, because a sequence calls `Seek` directly and so
    // passes by `Advance`. Moving the pointer out empties the slot, so the run no longer plays the
    // tween itself.
    Add({at + tween->delay, std::move(*slot), nullptr});
}

void SequenceTimeline::Apply(float progress, int, bool fire) {
    const int mark = interruptions_;
    const float time = progress * duration;
    const auto isUsable = [](const Timeline& tween) {
        return tween.Id().IsAlive() && tween.target.IsAlive() && tween.owner.IsAlive();
    };

    // What now lies ahead is undone, last first.
    for (int i = items_.Count() - 1; i >= 0 && items_[i]->at > time + kTolerance; --i) {
        if (std::exchange(items_[i]->reached, false) && items_[i]->tween) items_[i]->tween->Rewind();
    }
    for (int i = 0; i < items_.Count() && items_[i]->at <= time + kTolerance && !WasInterrupted(mark); ++i) {
        // Shared, so the item outlives changes that its callback makes to `items_`.
        const std::shared_ptr<Item> item = items_[i];
        const bool isNew = !std::exchange(item->reached, true);
        if (!item->tween) {
            if (isNew && fire) Fire(item->callback);
        } else if (Timeline& tween = *item->tween;
                   isUsable(tween) && !(tween.complete && time - item->at >= tween.Length() - kTolerance)) {
            tween.Seek(time - item->at, fire);
            // A finished tween stays alive inside the sequence so that it can be rewound; its
            // `onKill` is therefore called here, and emptied to run once.
            if (tween.complete && fire) Fire(std::exchange(tween.onKill, nullptr));
        }
    }
}

void SequenceTimeline::Reset() {
    // Last first, so where several tweens move one target, the earliest start value is the one
    // left standing.
    for (int i = items_.Count() - 1; i >= 0; --i) {
        if (std::exchange(items_[i]->reached, false) && items_[i]->tween) items_[i]->tween->Rewind();
    }
}
