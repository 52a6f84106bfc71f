#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <variant>

#include "engine/physics/physics.h"

/// An outline cut into the convex pieces that Box2D works with. One without area has none.
class ConvexPieces {
public:
    ConvexPieces() = default;
    explicit ConvexPieces(const Collider2D::Outline& outline);

    int Count() const { return pieces_.Count(); }
    const b2Shape& operator[](int index) const;
    b2AABB Bounds(const b2Transform& place) const;
    bool Contains(const b2Transform& place, Vec2 point) const;
    bool Overlaps(const b2Transform& place, const ConvexPieces& other, const b2Transform& otherPlace) const;

private:
    void AddConvex(const List<Vec2>& points);

    List<std::variant<b2CircleShape, b2PolygonShape>> pieces_;
};
