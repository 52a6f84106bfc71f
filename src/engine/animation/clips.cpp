/*
 * Keeps the players of a run in one list and moves them on by the frame's time. A step works out
 * the clip's new time, writes its tracks through `WriteProperty`, settles the end of the clip and
 * then fires the events it has passed. The playing index, the clip's own time and the count of
 * stops are shared state, because a written property or an event can start or stop a clip in the
 * middle of a step.
 */
#include "engine/animation/clips.h"

#include "engine/content/reflection.h"
#include "engine/core/frame_steps.h"
#include "engine/core/run.h"

namespace {

struct Players {
    List<Ref<Animation>> all;
};

}  // namespace

void frame_steps::AdvanceClips() {
    auto& all = PerRun<Players>().all;
    all.RemoveMissing();
    // Goes by index and reads the count anew each turn, because an event may create players and so
    // grow the list during the walk.
    for (int i = 0; i < all.Count(); ++i) {
        const Ref<Animation> player = all[i];
        // A player whose step fails is stopped, so the same error does not come back each frame.
        if (player->IsActiveAndEnabled() && !Guarded([&] { player->Advance(clocks::Delta()); })) player->Stop();
    }
}

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.keys.Length());
    for (const Cue& cue : events) length = std::max(length, cue.time);
    return length;
}

// Reads each animated property once and drops the value, so that a target lacking the needed
// component fails at load and not in mid-play.
void Animation::OnLoaded() {
    for (const AnimationClip& clip : clips) {
        for (const AnimationClip::Track& track : clip.tracks)
            ReadProperty(*(track.target ? track.target : Object()), track.property);
    }
}

void Animation::OnCreate() {
    PerRun<Players>().all.push_back(this);
    Object()->askedAgain.Subscribe(this, [this] {
        if (!playAutomatically || !replayWhenAskedAgain || !IsActiveAndEnabled()) return;
        Stop();
        PlayDefault();
    });
}

void Animation::OnEnable() {
    if (playAutomatically && !IsPlaying()) PlayDefault();
}

AnimationClip& Animation::Clip(const std::string& name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found == clips.end()) throw std::runtime_error(Format("{} has no clip '{}'", Object()->Path(), name));
    return *found;
}

void Animation::Play(const std::string& name) {
    const int index = static_cast<int>(&Clip(name) - clips.data());
    // Asking for the clip that is already playing does not start it over.
    if (index == playing_) return;
    Stop();
    playing_ = index;
    fresh_ = true;
}

void Animation::Stop() {
    // Counted even when nothing is playing; `Play()` comes through here too, so a changed count
    // tells `Advance()` that its clip was stopped or replaced.
    ++takes_;
    if (IsPlaying()) clips[std::exchange(playing_, -1)].time = 0;
}

void Animation::Show(const AnimationClip& clip) const {
    const float time = clip.time;
    for (const AnimationClip::Track& track : clip.tracks) {
        WriteProperty(*(track.target ? track.target : Object()), track.property, track.keys.ChannelsAt(time));
    }
}

void Animation::Advance(float seconds) {
    if (!IsPlaying()) return;
    AnimationClip& clip = clips[playing_];
    const float step = seconds * clip.speed * speed_, length = clip.Length();
    if (step == 0) return;
    const int take = takes_;
    const float from = clip.time, unbounded = from + step, end = step > 0 ? length : 0;
    // The sign of the step lets one test serve both directions. Forwards in a clip of 0.4 s, 0.39
    // + 0.02 passes the end and is cut to 0.4; backwards, 0.01 - 0.02 is cut to 0.
    const bool atEnd = (unbounded - end) * std::copysign(1.0f, step) >= -clocks::kTolerance;
    const float to = clip.time = atEnd ? end : unbounded;
    const bool includeStart = std::exchange(fresh_, false);
    Show(clip);
    if (atEnd && take == takes_) {
        // Settled before the events, so that one at the very end can play this clip again.
        fresh_ = true;
        // The opposite end, for the next lap: 0 after playing forwards, the full length after
        // playing backwards. Without a loop, `Stop()` then sets it to 0.
        clip.time = length - end;
        if (!clip.loop) Stop();
    }
    for (const AnimationClip::Cue& cue : clip.events) {
        const bool passed = cue.time >= std::min(from, to) && cue.time <= std::max(from, to);
        // An event exactly at `from` was fired by the step that ended there. With steps 0.1 to 0.2
        // and 0.2 to 0.3, one at 0.2 fires in the first alone; a fresh start has no earlier step
        // and includes it.
        if (passed && (cue.time != from || includeStart)) cue.call.Invoke();
    }
}

void Animator::PlayAt(const std::string& state, float normalizedTime) {
    Play(state);
    AnimationClip& clip = Clip(state);
    // Set even when the state was already playing and `Play()` did nothing. A share of 0.5 in a
    // clip of 0.4 s gives 0.2.
    clip.time = Clamp01(normalizedTime) * clip.Length();
    Show(clip);
}

STRUCT(AnimationClip::Track, FIELDS(property, keys), OPTIONAL_FIELDS(target));
STRUCT(AnimationClip::Cue, FIELDS(time, call));
STRUCT(AnimationClip, FIELDS(name, tracks, events, loop));
COMPONENT(Animation, FIELDS(clips, playAutomatically, replayWhenAskedAgain), OPERATIONS(Play, PlayDefault, Stop));
COMPONENT(Animator, OPERATIONS(SetSpeed, SetTrigger));
