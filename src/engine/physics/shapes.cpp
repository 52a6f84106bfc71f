/*
 * Cuts a collider's outline into circles and convex polygons, and answers bounds, point and
 * overlap queries by asking the pieces one by one. The constructor turns the corners
 * counter-clockwise, cuts off triangles until a convex rest remains, and hands the polygons to
 * AddConvex, which drops those too thin. Each query takes the placement as an argument, so the
 * pieces stay in the outline's own coordinates.
 */
#include "engine/physics/shapes.h"

#include <box2d/b2_collision.h>

namespace {

/// Box2D cannot work with corners closer together, or pieces thinner, than this.
constexpr float kFinest = 2 * b2_linearSlop;

// Twice the signed area of the triangle, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const List<Vec2>& points) {
    float area = 0;
    for (int i = 2; i < points.Count(); ++i) area += Cross(points[0], points[i - 1], points[i]) / 2;
    return area;
}

// Wraps one step past either end: of 4 points, index -1 gives 3 and index 4 gives 0.
Vec2 Corner(const List<Vec2>& points, int index) { return points[(index + points.Count()) % points.Count()]; }

bool BulgesAt(const List<Vec2>& points, int i) {
    return Cross(Corner(points, i - 1), points[i], Corner(points, i + 1)) >= 0;
}

bool IsEar(const List<Vec2>& points, int i) {
    const Vec2 a = Corner(points, i - 1), b = points[i], c = Corner(points, i + 1);
    return BulgesAt(points, i) && std::ranges::none_of(points, [&](Vec2 p) {
               // A point on the edge blocks the ear too. Corners are told apart by value, so a
               // repeated point does not block its own ear.
               return p != a && p != b && p != c && Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
           });
}

}  // namespace

ConvexPieces::ConvexPieces(const Collider2D::Outline& outline) {
    if (outline.points.Count() == 1) {
        b2CircleShape circle;
        circle.m_p = {outline.points[0].x, outline.points[0].y};
        circle.m_radius = outline.radius;
        if (outline.radius > kFinest) pieces_.emplace_back(circle);
        return;
    }
    List<Vec2> points = outline.points;
    // BulgesAt and IsEar take a left turn as outward, so clockwise corners must be reversed first.
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    // Ears are cut off until the rest is convex and small enough.
    while (points.Count() > 3) {
        int bulges = 0, ear = -1;
        for (int i = 0; i < points.Count(); ++i) bulges += BulgesAt(points, i);
        if (bulges == points.Count() && bulges <= b2_maxPolygonVertices) break;
        for (int i = 0; i < points.Count() && ear < 0; ++i) ear = IsEar(points, i) ? i : -1;
        if (ear < 0) return;
        AddConvex({Corner(points, ear - 1), points[ear], Corner(points, ear + 1)});
        points.RemoveAt(ear);
    }
    AddConvex(points);
}

void ConvexPieces::AddConvex(const List<Vec2>& points) {
    float perimeter = 0;
    List<b2Vec2> corners;
    for (int i = 0; i < points.Count(); ++i) {
        perimeter += Distance(points[i], Corner(points, i + 1));
        corners.emplace_back(points[i].x, points[i].y);
    }
    // A strip of width w and length L has an area of w * L and a perimeter of about 2 * L, so this
    // asks for w above kFinest. The negated test also turns away NaN.
    if (corners.Count() < 3 || !(SignedArea(points) > kFinest * perimeter / 2)) return;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), corners.Count());
    pieces_.emplace_back(polygon);
}

const b2Shape& ConvexPieces::operator[](int index) const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, pieces_[index]);
}

b2AABB ConvexPieces::Bounds(const b2Transform& place) const {
    // Without pieces this stays a zero box at the origin, wherever the place is.
    b2AABB all{}, one{};
    for (int i = 0; i < Count(); ++i) {
        (*this)[i].ComputeAABB(i == 0 ? &all : &one, place, 0);
        if (i > 0) all.Combine(one);
    }
    return all;
}

bool ConvexPieces::Contains(const b2Transform& place, Vec2 point) const {
    for (int i = 0; i < Count(); ++i) {
        if ((*this)[i].TestPoint(place, {point.x, point.y})) return true;
    }
    return false;
}

bool ConvexPieces::Overlaps(const b2Transform& place, const ConvexPieces& other, const b2Transform& otherPlace) const {
    for (int i = 0; i < Count(); ++i) {
        for (int j = 0; j < other.Count(); ++j) {
            if (b2TestOverlap(&(*this)[i], 0, &other[j], 0, place, otherPlace)) return true;
        }
    }
    return false;
}
