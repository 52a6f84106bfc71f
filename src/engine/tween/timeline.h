#pragma once

#include <memory>

#include "engine/core/list.h"
#include "engine/tween/tween.h"

/// What a `Tween` handle leads to: the clock and the loops that every kind of tween shares.
class Timeline : public Tracked {
public:
    /// Hands it to the run, which plays it.
    static Ref<Timeline> Launch(std::unique_ptr<Timeline> timeline);
    Timeline(Owner ownedBy, Owner aimedAt, float seconds)
        : owner(ownedBy), target(aimedAt), duration(std::max(seconds, 0.0f)) {}

    /// The last thing's end, loops included.
    float Length() const;
    void Advance(float seconds);
    /// Shows the state at `to` seconds. With `fire`, going forwards calls the callbacks on the way.
    void Seek(float to, bool fire);
    void Rewind();
    void Finish();
    void Kill();
    /// Stops every seek that is under way further up the stack.
    void Interrupt() { ++interruptions_; }
    using Tracked::Retire;

    Owner owner;
    Owner target;
    /// Of one loop.
    float duration;
    float delay = 0;
    float timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool kept = false;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    float position = 0;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

protected:
    /// Takes the start value.
    virtual void Begin() {}
    /// Shows the share `progress` (eased) of loop number `loop`.
    virtual void Apply(float progress, int loop, bool fire) = 0;
    /// Puts everything as it was before the first moment.
    virtual void Reset() { Apply(0, 0, false); }
    /// Whether a callback has killed, rewound or restarted this since `mark` was read from `interruptions_`.
    bool WasInterrupted(int mark) const { return mark != interruptions_ || !Id().IsAlive(); }

    int interruptions_ = 0;

private:
    void ApplyLoop(int loop, float share, bool fire);

    float waited_ = 0;
    int loop_ = 0;
    bool begun_ = false;
};

/// Moves up to four numbers.
class ValueTimeline : public Timeline {
public:
    /// The value at `progress` of the way from `start` to `end`.
    using Shape = std::function<Vec4(Vec4 start, Vec4 end, float progress)>;
    using Timeline::Timeline;

    /// Swaps the ends, and shows the new start.
    void Reverse();

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// A straight line when empty.
    Shape shape;
    Vec4 end;
    bool relative = false;
    bool snapping = false;

private:
    void Begin() override;
    void Apply(float progress, int loop, bool fire) override;

    Vec4 start_;
    bool hasEnds_ = false;
};

class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(Owner ownedBy) : Timeline(ownedBy, ownedBy, 0) { ease = Ease::Linear; }

    void Insert(float at, Ref<Timeline> tween);
    void Insert(float at, Action callback);

    float lastAppendedAt = 0;

private:
    struct Item {
        float at;
        std::unique_ptr<Timeline> tween;
        Action callback;
        bool reached = false;
    };

    void Add(Item item);
    void Apply(float progress, int loop, bool fire) override;
    void Reset() override;

    /// By starting time.
    List<std::shared_ptr<Item>> items_;
};

/// The run's tweens, in the order they were made. Slots are emptied during the frame and closed after the step.
struct Timelines {
    List<std::unique_ptr<Timeline>> all;
};
