#pragma once

#include "engine/animation/property.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// A tween set in content. It is kept, and restarts when played by its id.
///
///     TweenAnimation: {id: open, property: Scale, from: 0.6, to: 1, duration: 0.3, ease: OutBack}
class TweenAnimation : public Component {
public:
    /// `Punch` and `Shake` move a position, angle or scale by `to` and come back.
    enum class Motion { To, By, Punch, Shake };

    std::string id;
    /// Its own object when unset.
    Ref<SceneObject> target;
    Property property = Property::Position;
    Motion motion = Motion::To;
    /// Shown as soon as it is played; when unset, the value that it finds the first time.
    std::optional<PropertyValue> from;
    PropertyValue to;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// Plays when it comes to life.
    bool autoPlay = false;
    Event<> onComplete;

    /// Made, paused, on first use and again after a kill.
    Tween GetTween();
    /// Makes its tween anew, so that it takes a new start value.
    void Rebuild();
    bool IsPlaying() const { return tween_.IsPlaying(); }

    /// Restarts every tween component of this object that has the id, and pauses the others that they would fight.
    void PlayById(const std::string& wanted);
    void Play() { GetTween().Play(); }
    void PlayForward() { GetTween().PlayForward(); }
    void PlayBackwards() { GetTween().PlayBackwards(); }
    void Restart();
    void Pause() { tween_.Pause(); }
    void Rewind() { tween_.Rewind(); }
    void Kill() { tween_.Kill(); }

private:
    void OnLoaded() override;
    void OnCreate() override;
    Ref<SceneObject> Moved() const { return target ? target : Object(); }
    Tween Build() const;

    Tween tween_;
};
