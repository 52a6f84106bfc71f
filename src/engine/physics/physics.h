#pragma once

#include "engine/scene/component.h"

/// Delivered after the physics step to both sides, with the other collider. Stay comes in every step after the one
/// that brought Enter. Switching a collider off sends Exit; destroying it does not.
enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// Makes the colliders on and below its object one body. Setting the object's position or angle carries the body
/// along. Everything here may be changed at any time, also inside a contact. Units are the world's, and seconds.
class Rigidbody2D : public Component {
public:
    /// A kinematic body is moved only by its velocity and by code.
    bool isKinematic = false;
    Vec2 velocity;
    /// Degrees a second.
    float angularVelocity = 0;
    float gravityScale = 1;
    float mass = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;
    /// For something fast that must not pass through other bodies.
    bool continuous = false;

    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    void SetGravityScale(float scale) { gravityScale = scale; }
    void SetVelocity(Vec2 value) { velocity = value; }
    /// Pushes for one physics step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

private:
    void OnCreate() override;
};

/// A shape that follows its object's transform, scale included; sizes are local units. It belongs to the nearest
/// body on or above its object, and without one it stands still.
class Collider2D : public Component {
public:
    /// A trigger stops nothing, and reports every other collider that overlaps it, whatever their bodies.
    bool isTrigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;

    void SetTrigger(bool trigger) { isTrigger = trigger; }
    Ref<Rigidbody2D> Body() const { return Object()->GetComponentInParent<Rigidbody2D>(); }

    /// In local units: a circle is one point and a radius.
    struct Outline {
        List<Vec2> points;
        float radius = 0;
    };
    virtual Outline Shape() const = 0;

private:
    void OnCreate() override;
};

class BoxCollider2D : public Collider2D {
public:
    /// The object's rectangle when unset.
    std::optional<Vec2> size;

    Outline Shape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    /// The largest circle in the object's rectangle when unset.
    std::optional<float> radius;

    Outline Shape() const override;
};

/// Any outline that does not cross itself.
class PolygonCollider2D : public Collider2D {
public:
    List<Vec2> points;

    Outline Shape() const override;

private:
    void OnLoaded() override;
};

namespace physics {

inline constexpr float kGravity = 9.81f;

/// The working colliders at a point of the world, oldest first.
List<Ref<Collider2D>> OverlapPoint(Vec2 point);

}  // namespace physics
