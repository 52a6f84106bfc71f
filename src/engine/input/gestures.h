#pragma once

#include "engine/input/pointer.h"

enum class GestureState { Possible = 1, Began = 2, Executing = 4, Ended = 8, EndPending = 16, Failed = 32 };
enum class GestureObjectMode { RequireIntersectWithGameObject, AllowOnAnyGameObjectViaRaycast };

/// Reads a gesture from the touches, beside the pointer events. Keep one as a member and `Register` it.
/// Lengths are screen pixels, except for thresholds, which are in units of `kPixelsPerUnit`.
class GestureRecognizer : public Tracked {
public:
    static constexpr float kPixelsPerUnit = 160;

    /// When set, only fingers that land on this object or below it count.
    Ref<SceneObject> view;
    int maximumTouches = 2;
    float thresholdUnits = 0.15f;
    /// While one executes, another can begin only if either allows the other.
    bool runsWithAll = false;
    List<Ref<GestureRecognizer>> runsWith;
    /// At each change of state, and each time the fingers move while it executes.
    Event<> stateUpdated;

    void Register();
    void Unregister();
    /// Drops the gesture and its fingers without a report.
    void Reset();

    GestureState State() const { return state_; }
    bool IsUnderWay() const { return state_ == GestureState::Began || state_ == GestureState::Executing; }
    /// The middle of its fingers, now and when they landed.
    Vec2 Focus() const { return focus_; }
    Vec2 StartFocus() const { return startFocus_; }
    /// True in the first report after the set of fingers has changed.
    bool ReceivedAdditionalTouches() const { return regrouped_; }
    /// `view` when it is set, else what the first finger landed on.
    Ref<SceneObject> Target() const { return view ? view : landedOn_; }

    /// The frame's step, called by the run.
    void Process();

protected:
    /// The set of fingers has changed; there may be none left.
    virtual void OnRegrouped(const List<Touch>& fingers) = 0;
    virtual void OnMoved(const List<Touch>& fingers) = 0;

    /// Reports `Began` if it has not yet and may, then `Executing`.
    void Execute();
    /// Reports `Ended` if it was under way.
    void Finish();
    /// Reports a gesture that is over as soon as it is known.
    void Recognise();
    float Threshold() const { return thresholdUnits * kPixelsPerUnit; }

private:
    void Report(GestureState state);
    bool MayBegin() const;

    GestureState state_ = GestureState::Possible;
    List<int> fingerIds_;
    Vec2 focus_, startFocus_;
    Ref<SceneObject> landedOn_;
    bool regrouped_ = false;
};

class PanGestureRecognizer : public GestureRecognizer {
public:
    /// Since the last report.
    Vec2 delta;

private:
    void OnRegrouped(const List<Touch>& fingers) override;
    void OnMoved(const List<Touch>& fingers) override;

    Vec2 last_;
};

/// A gesture read from the line between two fingers.
class TwoFingerGestureRecognizer : public GestureRecognizer {
protected:
    /// Whether the line has changed enough for the gesture to begin.
    virtual bool IsDistinct(Vec2 from, Vec2 to) const = 0;
    virtual void Measure(Vec2 from, Vec2 to) = 0;

private:
    void OnRegrouped(const List<Touch>& fingers) override;
    void OnMoved(const List<Touch>& fingers) override;

    Vec2 line_;
};

class ScaleGestureRecognizer : public TwoFingerGestureRecognizer {
public:
    /// The fingers' span over what it was at the last report: overall, across and up.
    float multiplier = 1, multiplierX = 1, multiplierY = 1;

private:
    bool IsDistinct(Vec2 from, Vec2 to) const override;
    void Measure(Vec2 from, Vec2 to) override;
};

class RotateGestureRecognizer : public TwoFingerGestureRecognizer {
public:
    /// Counter-clockwise, since the last report.
    float degreesDelta = 0;

private:
    bool IsDistinct(Vec2 from, Vec2 to) const override;
    void Measure(Vec2 from, Vec2 to) override;
};

/// Reports `Ended` at the last of its taps.
class TapGestureRecognizer : public GestureRecognizer {
public:
    int tapsRequired = 1;

private:
    void OnRegrouped(const List<Touch>& fingers) override;
    void OnMoved(const List<Touch>& fingers) override;

    int taps_ = 0;
    double lastChange_ = 0;
    Vec2 place_;
    bool spoilt_ = false;
};

/// Reports `Ended` once in a stroke, as soon as it is long and fast enough.
class SwipeGestureRecognizer : public GestureRecognizer {
public:
    SwipeGestureRecognizer() { thresholdUnits = 0.5f; }

    /// One of the four axis directions.
    Vec2 direction;

private:
    void OnRegrouped(const List<Touch>& fingers) override;
    void OnMoved(const List<Touch>& fingers) override;

    double landedAt_ = 0;
    bool spent_ = false;
};

/// A recogniser that content can place. It is registered while the component is enabled.
template <class Recognizer>
class GestureComponent : public Component {
public:
    /// The whole screen when unset.
    Ref<SceneObject> view;
    /// Each time the gesture executes or ends.
    Event<> onUpdated;
    Recognizer gesture;

private:
    void OnCreate() override {
        gesture.view = view;
        gesture.runsWithAll = true;
        gesture.stateUpdated.Subscribe(this, [this] {
            if (gesture.State() != GestureState::Began) onUpdated.Invoke();
        });
    }
    void OnEnable() override { gesture.Register(); }
    void OnDisable() override { gesture.Unregister(); }
};

using RotateGestureComponent = GestureComponent<RotateGestureRecognizer>;
using SwipeGestureComponent = GestureComponent<SwipeGestureRecognizer>;
