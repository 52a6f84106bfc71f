/*
 * Keeps a list of particles in the object's local units: updating moves them, emits new ones and
 * drops the expired, and painting works out size, turn and tint from their age. Playing only
 * governs emission, so particles in flight finish after a stop.
 */
#include "engine/ui/particles.h"

#include "engine/content/reflection.h"
#include "engine/core/rng.h"
#include "engine/drawing/painter.h"
#include "engine/time/clocks.h"

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::Play() {
    playing_ = true;
    for (int i = 0; i < burst; ++i) Emit();
}

void Particles::Emit() {
    const auto within = [](Vec2 range) { return rng::Float(range.x, range.y); };
    particles_.push_back({
        .position = Object()->LocalRect().At({rng::Float(0, 1), rng::Float(0, 1)}),
        .velocity = Rotated({1, 0}, direction + rng::Float(-spread, spread)),
        .color = colors.empty() ? Color() : rng::Pick(colors),
        .age = 0,
        .lifetime = within(lifetime),
        .scale = within(scale),
        .spin = within(spin),
    });
    // The velocity was a unit vector until here, so the speed becomes its length.
    particles_.back().velocity *= within(speed);
}

void Particles::OnUpdate() {
    const float seconds = clocks::Delta();
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    if (playing_) {
        // The fraction left over is carried on: 20 a second at 60 frames a second owes a third per
        // frame, so about one frame in three emits.
        for (owed_ += rate * seconds; owed_ >= 1; --owed_) Emit();
    }
    // Whatever stays is younger than its lifetime, which keeps `lived` below 1 when painting.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Paint(Painter& painter) const {
    for (const Particle& particle : particles_) {
        const float lived = particle.age / particle.lifetime, size = particle.scale * Lerp(1.0f, growth, lived);
        Painter::Corners corners = Painter::CornersOf(Rect::Around({}, sprite->Size() * size));
        for (Vec2& corner : corners) corner = particle.position + Rotated(corner, particle.spin * particle.age);
        const Color own = particle.color;
        const Color tint{own.r * color.r, own.g * color.g, own.b * color.b,
                         own.a * color.a * (fadeOut ? 1 - lived * lived : 1)};
        painter.Draw(sprite, corners, Painter::CornersOf({Vec2(0), Vec2(1)}), tint, scale.y);
    }
}

COMPONENT(Particles,
          FIELDS(sprite, colors, rate, burst, lifetime, speed, direction, spread, gravity, scale, growth, spin, fadeOut,
                 playOnEnable),
          OPERATIONS(Play, Stop));
