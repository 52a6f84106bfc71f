#pragma once

#include "engine/ui/graphic.h"

/// Small pictures that fly from anywhere in the object's rectangle. Lengths are local units; a `Vec2` range is
/// [least, most]. Hiding the object clears them.
class Particles : public Graphic {
public:
    Particles() { raycastTarget = false; }

    Sprite sprite;
    /// Each particle takes one of these; white when there are none.
    List<Color> colors;
    /// A second, while it plays.
    float rate = 20;
    /// At once, each time it is played.
    int burst = 0;
    Vec2 lifetime{1};
    Vec2 speed{100};
    /// Degrees counter-clockwise from the right, and how far to either side of that.
    float direction = 90;
    float spread = 20;
    /// Acceleration.
    Vec2 gravity;
    /// Of the picture's own size, and the factor that it has grown by at the end.
    Vec2 scale{1};
    float growth = 1;
    /// Degrees a second.
    Vec2 spin;
    bool fadeOut = true;
    bool playOnEnable = true;

    void Play();
    /// Those in flight fly on.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int Count() const { return particles_.Count(); }

    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age, lifetime, scale, spin;
    };

    void OnEnable() override;
    void OnDisable() override { particles_.clear(); }
    void OnUpdate() override;
    void Emit();

    List<Particle> particles_;
    float owed_ = 0;
    bool playing_ = false;
};
