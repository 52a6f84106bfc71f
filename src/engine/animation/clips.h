#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

/// Curves and calls over a span of time.
///
///     {name: Hop, tracks: [{target: Frog, property: Y, keys: [[0, 0], [0.2, 90], [0.4, 0]]}],
///      events: [{time: 0.4, call: Splash.SetActive(true)}]}
struct AnimationClip {
    struct Track {
        /// The player's own object when unset.
        Ref<SceneObject> target;
        Property property = Property::Position;
        Curve keys;
    };
    struct Cue {
        float time = 0;
        Event<> call;
    };

    std::string name;
    List<Track> tracks;
    List<Cue> events;
    bool loop = false;

    /// Up to its last key or event.
    float Length() const;

    /// Where it stands, in seconds, and how fast it plays: set the time to `Length()` and the speed to -1 to play
    /// it backwards.
    float time = 0;
    float speed = 1;
};

/// Plays one of its clips at a time, while it is active and enabled. Hiding or disabling it stops the clip.
class Animation : public Component {
public:
    List<AnimationClip> clips;
    /// Plays the first clip each time it is enabled.
    bool playAutomatically = false;
    /// With `playAutomatically`, starts the first clip over when its object is set active again while shown.
    bool replayWhenAskedAgain = false;

    /// Throws when there is none of that name.
    AnimationClip& Clip(const std::string& name);
    /// Plays from the clip's `time`, which goes back to 0 when a clip ends or is stopped.
    void Play(const std::string& name);
    /// Plays the first clip.
    void PlayDefault() { Play(clips.front().name); }
    void Stop();
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlayingClip(const std::string& name) const { return IsPlaying() && clips[playing_].name == name; }

    /// The frame's step, called by the run.
    void Advance(float seconds);

protected:
    void Show(const AnimationClip& clip) const;

    /// Multiplies every clip's own.
    float speed_ = 1;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    int playing_ = -1;
    /// Counts the plays and stops, so that a step notices when an event has started something else.
    int takes_ = 0;
    bool fresh_ = false;
};

/// An `Animation` whose clips are states: one can be held at a share of its length, and a trigger enters the
/// state of its name.
class Animator : public Animation {
public:
    void SetSpeed(float speed) { speed_ = speed; }
    /// Shows the state at once at `normalizedTime` (0..1), and goes on from there at the animator's speed.
    void PlayAt(const std::string& state, float normalizedTime);
    void SetTrigger(const std::string& name) { PlayAt(name, 0); }
};
