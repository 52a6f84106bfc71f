/*
 * Turns the frame's touches into pans, scalings, rotations, taps and swipes. Unless the clock is
 * paused, registered recognizers are processed in turn: each gathers its fingers, then hears
 * either that the group changed or that a finger moved. Pans and two-finger gestures report
 * through `Execute` and `Finish`, taps and swipes through `Recognise`. Both ways ask `MayBegin`
 * first, which looks through the run's shared list for a rival under way.
 */
#include "engine/input/gestures.h"

#include "engine/content/reflection.h"
#include "engine/core/frame_steps.h"
#include "engine/core/run.h"

namespace {

constexpr float kRotationThresholdDegrees = 3;
/// A span this short along an axis says nothing about scaling along it.
constexpr float kShortestSpan = 8;
constexpr double kTapSeconds = 0.4;
constexpr float kTapWander = 40;
constexpr float kSlowestSwipe = 400;

struct Recognizers {
    List<Ref<GestureRecognizer>> all;
};

Vec2 MiddleOf(const List<Touch>& fingers) {
    Vec2 sum;
    for (const Touch& finger : fingers) sum += finger.position;
    return sum / static_cast<float>(fingers.size());
}

}  // namespace

void frame_steps::RecogniseGestures() {
    auto& all = PerRun<Recognizers>().all;
    if (clocks::IsPaused()) return;
    all.RemoveMissing();
    // Listeners may register or unregister recognizers meanwhile, so the loop walks a copy. One
    // removed during the pass is skipped, and one added waits for the next frame.
    for (const Ref<GestureRecognizer>& recognizer : List(all)) {
        if (recognizer && all.Contains(recognizer)) recognizer->Process();
    }
}

void GestureRecognizer::Register() {
    Unregister();
    PerRun<Recognizers>().all.push_back(this);
}

void GestureRecognizer::Unregister() {
    Reset();
    PerRun<Recognizers>().all.Remove(this);
}

void GestureRecognizer::Reset() {
    state_ = GestureState::Possible;
    fingerIds_.clear();
}

void GestureRecognizer::Process() {
    List<Touch> fingers;
    List<int> ids;
    for (const Touch& touch : input::Touches()) {
        const bool onView = !view || (touch.landedOn && touch.landedOn->IsChildOf(view));
        const bool joins = touch.phase == TouchPhase::Began && onView && ids.Count() < maximumTouches;
        // A finger joins only in the frame it lands, and only on the view if there is one. After
        // that it is kept wherever it slides, until it ends.
        if (touch.phase == TouchPhase::Ended || !(joins || fingerIds_.Contains(touch.fingerId))) continue;
        fingers.push_back(touch);
        ids.push_back(touch.fingerId);
    }
    // With no fingers left the old focus stays, which also avoids dividing by zero.
    if (!fingers.empty()) focus_ = MiddleOf(fingers);
    // A change of group takes precedence over movement in the same frame, so the jump of the
    // middle when a finger joins or leaves is not taken for a stroke.
    if (ids != fingerIds_) {
        // The ids differ and the old ones are empty, so there is a first finger here.
        if (fingerIds_.empty()) landedOn_ = fingers[0].landedOn;
        if (!fingers.empty()) startFocus_ = focus_;
        fingerIds_ = ids;
        regrouped_ = true;
        OnRegrouped(fingers);
    } else if (std::ranges::count(fingers, TouchPhase::Moved, &Touch::phase) > 0) {
        OnMoved(fingers);
    }
}

bool GestureRecognizer::MayBegin() const {
    // Consent from either side is enough: a rival under way blocks this one only if neither allows
    // the other.
    return runsWithAll || std::ranges::none_of(PerRun<Recognizers>().all, [this](const Ref<GestureRecognizer>& other) {
               const auto allows = [](const GestureRecognizer& one, const GestureRecognizer* another) {
                   return one.runsWithAll ||
                          std::ranges::any_of(one.runsWith, [&](const auto& partner) { return partner == another; });
               };
               return other && other != this && other->IsUnderWay() && !allows(*other, this) &&
                      !allows(*this, other.Get());
           });
}

void GestureRecognizer::Report(GestureState state) {
    state_ = state;
    stateUpdated.Invoke();
}

void GestureRecognizer::Execute() {
    // The first call reports `Began` and goes straight on to `Executing`, so the movement that
    // started the gesture is delivered too.
    if (!IsUnderWay() && MayBegin()) Report(GestureState::Began);
    if (!IsUnderWay()) return;  // refused, or reset by a listener
    Report(GestureState::Executing);
    regrouped_ = false;
}

void GestureRecognizer::Finish() {
    if (IsUnderWay()) Report(GestureState::Ended);
    // `Ended` is therefore the state only while listeners are being told.
    state_ = GestureState::Possible;
}

void GestureRecognizer::Recognise() {
    if (MayBegin()) Report(GestureState::Ended);
    state_ = GestureState::Possible;
}

void PanGestureRecognizer::OnRegrouped(const List<Touch>& fingers) {
    // Measuring starts afresh from the new middle, so lifting one of two fingers does not show up
    // as a jump in `delta`.
    last_ = Focus();
    delta = {};
    if (fingers.empty()) Finish();
}

void PanGestureRecognizer::OnMoved(const List<Touch>&) {
    // Returns without touching `last_`, so the first delta covers the whole way: with a threshold
    // of 10, moving 4 and then 8 more reports 12.
    if (!IsUnderWay() && Distance(Focus(), StartFocus()) < Threshold()) return;
    delta = Focus() - std::exchange(last_, Focus());
    Execute();
}

void TwoFingerGestureRecognizer::OnRegrouped(const List<Touch>& fingers) {
    if (fingers.Count() >= 2) line_ = fingers[1].position - fingers[0].position;
    // A line measured against itself leaves multipliers of 1, so listeners told of the end do not
    // apply the last change twice.
    Measure(line_, line_);
    if (fingers.Count() < 2) Finish();
}

void TwoFingerGestureRecognizer::OnMoved(const List<Touch>& fingers) {
    if (fingers.Count() < 2) return;
    const Vec2 line = fingers[1].position - fingers[0].position;
    // `line_` stays put until the change is distinct, so slow movement adds up over frames. Once
    // under way, frames are compared with the one before.
    if (!IsUnderWay() && !IsDistinct(line_, line)) return;
    Measure(std::exchange(line_, line), line);
    Execute();
}

bool ScaleGestureRecognizer::IsDistinct(Vec2 from, Vec2 to) const {
    return std::abs(Length(to) - Length(from)) >= Threshold();
}

void ScaleGestureRecognizer::Measure(Vec2 from, Vec2 to) {
    const auto ratio = [](float before, float now) {
        // The floor keeps tiny spans from giving wild ratios or a division by zero: going from 2
        // to 16 counts as 16 / 8 = 2, not 8.
        return std::max(std::abs(now), kShortestSpan) / std::max(std::abs(before), kShortestSpan);
    };
    multiplier = ratio(Length(from), Length(to));
    multiplierX = ratio(from.x, to.x);
    multiplierY = ratio(from.y, to.y);
}

bool RotateGestureRecognizer::IsDistinct(Vec2 from, Vec2 to) const {
    return Angle(from, to) >= kRotationThresholdDegrees;
}
void RotateGestureRecognizer::Measure(Vec2 from, Vec2 to) { degreesDelta = SignedAngle(from, to); }

void TapGestureRecognizer::OnRegrouped(const List<Touch>& fingers) {
    // Landing and lifting both restart this clock, so the limit holds for the press and for the
    // pause between taps alike.
    const bool inTime = clocks::Time() - std::exchange(lastChange_, clocks::Time()) <= kTapSeconds;
    if (fingers.Count() > 1) {
        // Stays set until the last finger lifts, so what remains of a two-finger touch is not
        // counted as a tap.
        spoilt_ = true;
    } else if (fingers.Count() == 1) {
        if (!inTime || Distance(std::exchange(place_, Focus()), Focus()) > kTapWander) taps_ = 0;
        // Needed as well as the exchange above, which is not reached when the landing came too
        // late.
        place_ = Focus();
    } else if (std::exchange(spoilt_, false) || !inTime) {
        taps_ = 0;
    } else if (++taps_ == tapsRequired) {
        taps_ = 0;
        Recognise();
    }
}

void TapGestureRecognizer::OnMoved(const List<Touch>&) { spoilt_ |= Distance(Focus(), place_) > kTapWander; }

void SwipeGestureRecognizer::OnRegrouped(const List<Touch>&) {
    // A finger that joins or leaves restarts the timing and permits another swipe.
    landedAt_ = clocks::Time();
    spent_ = false;
}

void SwipeGestureRecognizer::OnMoved(const List<Touch>&) {
    const Vec2 stroke = Focus() - StartFocus();
    // Speed is the average since landing: after 0.5 seconds the stroke must be at least 400 * 0.5
    // = 200 long.
    if (spent_ || Length(stroke) < Threshold() || Length(stroke) < kSlowestSwipe * (clocks::Time() - landedAt_)) return;
    spent_ = true;
    // Snaps to the longer axis, so a stroke of (30, -200) gives (0, -1). A tie counts as vertical.
    direction = Normalized(std::abs(stroke.x) > std::abs(stroke.y) ? Vec2(stroke.x, 0) : Vec2(0, stroke.y));
    Recognise();
}

ENUM(GestureObjectMode, RequireIntersectWithGameObject, AllowOnAnyGameObjectViaRaycast);
COMPONENT(RotateGestureComponent, FIELDS(onUpdated), OPTIONAL_FIELDS(view));
COMPONENT(SwipeGestureComponent, FIELDS(onUpdated), OPTIONAL_FIELDS(view));
