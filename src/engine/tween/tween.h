#pragma once

#include "engine/core/geometry.h"
#include "engine/events/subscription.h"
#include "engine/tween/ease.h"

enum class LoopType { Restart, Yoyo, Incremental };

class Timeline;

/// A handle to a tween or sequence, made by the functions of tweens.h. It plays from the next tween step on and
/// is killed at its end unless kept. Every call on a killed or empty one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : timeline_(timeline) {}

    // Settings, made before it first plays.

    /// OutQuad unless set; Linear for a sequence, shake or punch.
    Tween Ease(::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Its end value is added to the start value.
    Tween Relative(bool relative = true) const;
    /// Jumps to its end value now, and plays back to the present one.
    Tween From() const;
    /// Moves in whole units.
    Tween Snapping(bool snapping = true) const;
    /// Stays alive at its end, to be rewound or restarted, until its owner dies.
    Tween Keep() const;
    Tween TimeScale(float scale) const;

    // Callbacks. Naming an owner makes the tween end silently with it. Each replaces the one set before.

    Tween OnStart(Owner owner, Action callback) const;
    Tween OnUpdate(Owner owner, Action callback) const;
    /// At the end of each loop.
    Tween OnStepComplete(Owner owner, Action callback) const;
    Tween OnComplete(Owner owner, Action callback) const;
    /// However it is killed: at its end, by a call, or by the death of its target.
    Tween OnKill(Owner owner, Action callback) const;

    // Control.

    /// Goes on in the direction it has.
    Tween Play() const;
    Tween PlayForward() const;
    Tween PlayBackwards() const;
    Tween Pause() const;
    /// Back to its start, paused, firing nothing. The target of one that never played is left alone.
    Tween Rewind() const;
    /// Rewinds and plays, from the start value that it took when it first played.
    Tween Restart() const;
    /// Jumps to its end, firing what lies on the way.
    void Complete() const;
    void Kill() const;

    bool IsAlive() const { return static_cast<bool>(timeline_); }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds, loops included and delay not.
    float Duration() const;
    float Elapsed() const;

private:
    friend class Sequence;
    Ref<Timeline> timeline_;
};

/// Tweens and calls on one time line. A tween that is added belongs to the sequence and no longer plays by itself.
class Sequence : public Tween {
public:
    Sequence() = default;
    using Tween::Tween;

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float at, Action callback) const;
};
