/*
 * Runs a Box2D world in fixed steps over the scene's colliders and rigidbodies, and tells
 * components what touches what. Components join when they are created, and their entries go once
 * the references to them are empty. Step brings bodies and fixtures into line, lets Box2D solve,
 * copies the motion back, gathers the touching pairs and reports how they differ from those of the
 * step before. Bodies and shapes are kept between steps and compared with the scene, so that only
 * what has changed is built again.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <array>
#include <map>
#include <unordered_map>

#include "engine/content/reflection.h"
#include "engine/core/frame_steps.h"
#include "engine/core/run.h"
#include "engine/physics/shapes.h"

// The scene is the truth. Before each step Box2D is brought into line with it, and after the step it is told where
// the bodies went, so no component ever touches the world and everything may change inside a contact.
// Triggers never enter Box2D: they are tested here, against everything.

namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// A shape that has changed by less than this is not built again.
constexpr float kShapeTolerance = 1e-3f;
/// A touching body slower than this along an axis rests along it.
constexpr float kRestingSpeed = 5e-3f;

class ContactHandlers : public Component {
public:
    // Indexed by Contact cast to int, both when subscribing and when delivering.
    Event<Ref<Collider2D>> byKind[6];
};

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }

/// Where an object stands in the plane, without its scale.
struct Pose {
    Vec2 position;
    float degrees = 0;

    static Pose Of(const SceneObject& object) { return {object.Position(), object.EulerAngles().z}; }
    b2Transform Transform() const { return {ToBox(position), b2Rot(degrees * kRadiansPerDegree)}; }
    bool operator==(const Pose&) const = default;
};

// Takes the collider's points to world space and back into the pose's space. Scale, and the place
// of a child on its body, end up in the points, while the motion of the body itself drops out. A
// corner at (0.5, 0.5) on an object scaled by 2 becomes (1, 1) wherever that object stands, if the
// pose is its own.
Collider2D::Outline OutlineIn(const Pose& pose, const Collider2D& collider) {
    Collider2D::Outline outline = collider.Shape();
    const SceneObject& object = *collider.Object();
    const b2Transform place = pose.Transform();
    for (Vec2& point : outline.points) {
        const b2Vec2 local = b2MulT(place, ToBox(object.LocalToWorld(point + collider.offset)));
        point = {local.x, local.y};
    }
    const float across = Length(object.WorldMatrix()[0]), up = Length(object.WorldMatrix()[1]);
    // A circle stays a circle under uneven scale and takes the larger one: 0.5 scaled by 2 and 3
    // becomes 1.5. An axis scaled to nothing leaves no radius.
    outline.radius *= across * up == 0 ? 0 : std::max(across, up);
    return outline;
}

// The stored outline is replaced only when the shape is rebuilt, so slow changes add up until they
// pass the tolerance.
bool IsAlike(const Collider2D::Outline& a, const Collider2D::Outline& b) {
    return std::abs(a.radius - b.radius) < kShapeTolerance &&
           std::ranges::equal(a.points, b.points, [](Vec2 p, Vec2 q) { return Distance(p, q) < kShapeTolerance; });
}

class World {
public:
    // Only notes the collider; its body and fixtures follow in the next step. Serials start at 1
    // and are not reused.
    void Add(Ref<Collider2D> collider) { shapes_[++serials_].collider = collider; }
    void Add(Ref<Rigidbody2D> rigidbody) { rigidbodies_.push_back(rigidbody); }

    void Step() {
        if (shapes_.empty() && rigidbodies_.empty() && bodies_.empty()) return;
        // Made at the first step that has something to simulate. OverlapPoint does not need it.
        if (!world_) world_ = std::make_unique<b2World>(b2Vec2(0, -physics::kGravity));
        FollowScene();
        world_->Step(clocks::kFixedStep, kVelocityIterations, kPositionIterations);
        MoveScene();
        Report(FindTouching());
    }

    // Reads the scene as it stands now and not as of the last step, so it also finds triggers and
    // colliders that have not been stepped yet. The empty pose leaves the outlines in world space.
    // Results come in order of serial, the oldest first.
    List<Ref<Collider2D>> OverlapPoint(Vec2 point) const {
        List<Ref<Collider2D>> found;
        for (const auto& [serial, shape] : shapes_) {
            if (!shape.collider || !shape.collider->IsActiveAndEnabled()) continue;
            if (ConvexPieces(OutlineIn({}, *shape.collider)).Contains(Pose().Transform(), point))
                found.push_back(shape.collider);
        }
        return found;
    }

private:
    /// For an object that has a `Rigidbody2D`, or a collider and no body above it.
    struct Body {
        Ref<SceneObject> object;
        Ref<Rigidbody2D> rigidbody;
        b2Body* body = nullptr;
        /// As the scene and Box2D last agreed.
        Pose pose;
        // Cleared at the start of FollowScene and set by whoever needs the body; one left without
        // it is destroyed there.
        bool used = false;
        // Box2D works out the mass anew when fixtures or the body type change, so the rigidbody's
        // own mass must then be given again.
        bool needsMass = true;
    };
    struct Shape {
        Ref<Collider2D> collider;
        /// Null while it is off.
        Body* body = nullptr;
        // As last built, in the body's space.
        Collider2D::Outline outline;
        ConvexPieces pieces;
        bool isTrigger = false;
        // Stays empty for a trigger, whose pieces alone are used.
        List<b2Fixture*> fixtures;
    };
    /// Two serials, the lower first, and whether it is a trigger's contact.
    using Touching = std::tuple<int, int, bool>;

    Body& BodyFor(Ref<SceneObject> object, Ref<Rigidbody2D> rigidbody) {
        auto found = bodyOf_.find({object.Id().slot, object.Id().generation});
        if (found == bodyOf_.end()) {
            // The entry lives on the heap, so the pointer kept in bodyOf_ outlasts any growth of
            // the list.
            Body& made = *bodies_.emplace_back(std::make_unique<Body>());
            made.object = object;
            made.pose = Pose::Of(*object);
            b2BodyDef definition;
            definition.position = ToBox(made.pose.position);
            definition.angle = made.pose.degrees * kRadiansPerDegree;
            made.body = world_->CreateBody(&definition);
            found = bodyOf_.emplace(std::pair(object.Id().slot, object.Id().generation), &made).first;
        }
        Body& body = *found->second;
        // Several colliders may share a body; the first caller in a step brings it up to date and
        // the others just get it.
        if (!std::exchange(body.used, true)) Follow(body, rigidbody);
        return body;
    }

    static void Follow(Body& entry, Ref<Rigidbody2D> rigidbody) {
        b2Body& body = *entry.body;
        entry.rigidbody = rigidbody;
        // The pose is stored in any case, and Box2D is told only if it differs from the last
        // agreed one, which means that something other than MoveScene has moved the object. A
        // position that is not finite is not passed on.
        if (const Pose pose = Pose::Of(*entry.object);
            pose != std::exchange(entry.pose, pose) && ToBox(pose.position).IsValid()) {
            body.SetTransform(ToBox(pose.position), pose.degrees * kRadiansPerDegree);
            Wake(body);
        }
        const b2BodyType type = !rigidbody ? b2_staticBody : rigidbody->isKinematic ? b2_kinematicBody : b2_dynamicBody;
        if (body.GetType() != type) {
            // Comes before SetType, which destroys the contacts that Wake walks along.
            Wake(body);
            body.SetType(type);
            entry.needsMass = true;
        }
        if (!rigidbody) return;
        // Changing fixed rotation makes Box2D reset the mass, so that too calls for giving it
        // again.
        entry.needsMass |= body.IsFixedRotation() != rigidbody->freezeRotation || body.GetMass() != rigidbody->mass;
        // Box2D does not apply gravity to a sleeping body, and setting the scale does not wake it.
        if (body.GetGravityScale() != rigidbody->gravityScale) body.SetAwake(true);
        body.SetFixedRotation(rigidbody->freezeRotation);
        body.SetGravityScale(rigidbody->gravityScale);
        body.SetLinearDamping(rigidbody->linearDrag);
        body.SetAngularDamping(rigidbody->angularDrag);
        body.SetBullet(rigidbody->continuous);
    }

    /// Along with all that rest on it.
    static void Wake(b2Body& body) {
        body.SetAwake(true);
        // A sleeping neighbour would otherwise stay hanging where its support used to be.
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    }

    // Lets Box2D derive centre and inertia from the fixtures, then scales the inertia to the
    // wanted mass: a shape of mass 4 and inertia 2 that is given mass 6 gets inertia 3. Where the
    // fixtures yield no mass the inertia is 0, which avoids dividing by it.
    static void GiveMass(b2Body& body, float mass) {
        if (body.GetType() != b2_dynamicBody) return;
        body.ResetMassData();
        b2MassData data{};
        body.GetMassData(&data);
        data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
        data.mass = mass;
        body.SetMassData(&data);
    }

    // Finds the body and outline that the collider should have now, and rebuilds the fixtures if
    // either differs or it has become, or ceased to be, a trigger. A collider that is missing or
    // off has no body, which takes its fixtures away.
    void Follow(int serial, Shape& shape) {
        Body* body = nullptr;
        Collider2D::Outline outline;
        if (shape.collider && shape.collider->IsActiveAndEnabled()) {
            Ref<Rigidbody2D> rigidbody = shape.collider->Body();
            // Under a disabled rigidbody the collider counts as having none, and stands on a
            // static body of its own object.
            if (rigidbody && !rigidbody->IsActiveAndEnabled()) rigidbody = nullptr;
            body = &BodyFor(rigidbody ? rigidbody->Object() : shape.collider->Object(), rigidbody);
            // Needs the pose that BodyFor has just brought up to date.
            outline = OutlineIn(body->pose, *shape.collider);
        }
        if (body == shape.body &&
            (!body || (shape.isTrigger == shape.collider->isTrigger && IsAlike(outline, shape.outline))))
            return;

        // The old body still exists here, even if nobody uses it any more, because FollowScene
        // destroys bodies after all shapes have been followed. Waking comes first, while the
        // contacts are still there.
        for (b2Fixture* fixture : std::exchange(shape.fixtures, {})) {
            Wake(*shape.body->body);
            shape.body->body->DestroyFixture(fixture);
            shape.body->needsMass = true;
        }
        shape.body = body;
        shape.outline = outline;
        shape.pieces = body ? ConvexPieces(outline) : ConvexPieces();
        shape.isTrigger = body && shape.collider->isTrigger;
        // Box2D polygons are convex, so a concave outline becomes several fixtures. A trigger gets
        // none and is tested by its pieces in FindTouching.
        for (int i = 0; i < shape.pieces.Count() && !shape.isTrigger; ++i) {
            b2FixtureDef definition;
            // Box2D copies the shape, so it need not outlive this call.
            definition.shape = &shape.pieces[i];
            // Any equal density would do, as GiveMass scales the result to the rigidbody's mass.
            definition.density = 1;
            definition.friction = shape.collider->friction;
            definition.restitution = shape.collider->bounciness;
            // Lets FindTouching get from a Box2D contact back to the shape.
            definition.userData.pointer = serial;
            shape.fixtures.push_back(body->body->CreateFixture(&definition));
            body->body->SetAwake(true);
            body->needsMass = true;
        }
    }

    void FollowScene() {
        for (const auto& body : bodies_) body->used = false;
        rigidbodies_.RemoveMissing();
        for (const Ref<Rigidbody2D>& rigidbody : rigidbodies_) {
            // Gives a body to a rigidbody without colliders too, so that it moves. A disabled one
            // does not claim its body here.
            if (rigidbody->IsActiveAndEnabled()) BodyFor(rigidbody->Object(), rigidbody);
        }
        for (auto& [serial, shape] : shapes_) Follow(serial, shape);
        // Only after the loop above, which has taken the fixtures of missing colliders off their
        // bodies.
        std::erase_if(shapes_, [](const auto& entry) { return !entry.second.collider; });
        // Reads the entries it points to, so it must run before bodies_ frees them.
        std::erase_if(bodyOf_, [](const auto& entry) { return !entry.second->used; });
        for (const auto& body : bodies_) {
            if (!body->used) world_->DestroyBody(body->body);
        }
        std::erase_if(bodies_, [](const auto& body) { return !body->used; });
        for (const auto& body : bodies_) {
            if (!body->rigidbody) continue;
            // Waits until all shapes are in place, so the mass is set once however many fixtures
            // have changed.
            if (std::exchange(body->needsMass, false)) GiveMass(*body->body, body->rigidbody->mass);
            // The component's velocity is written at each step, which is how changes made by game
            // code and AddImpulse reach Box2D. A velocity other than zero wakes the body; zero
            // lets it sleep.
            body->body->SetLinearVelocity(ToBox(body->rigidbody->velocity));
            body->body->SetAngularVelocity(body->rigidbody->angularVelocity * kRadiansPerDegree);
        }
    }

    void MoveScene() {
        for (const auto& entry : bodies_) {
            if (!entry->rigidbody) continue;
            const b2Body& body = *entry->body;
            bool touches = false;
            for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
                touches |= edge->contact->IsTouching();
            // A tiny leftover speed would be written back in the next step and keep a resting body
            // awake for good. While touching, 0.003 becomes 0 and 0.02 stays; a body in free
            // flight keeps even the smallest speed.
            const auto settled = [&](float speed) { return touches && std::abs(speed) < kRestingSpeed ? 0 : speed; };
            entry->rigidbody->velocity = {settled(body.GetLinearVelocity().x), settled(body.GetLinearVelocity().y)};
            entry->rigidbody->angularVelocity = body.GetAngularVelocity() / kRadiansPerDegree;

            const bool standsStill = entry->rigidbody->isKinematic && entry->rigidbody->velocity == Vec2(0) &&
                                     body.GetAngularVelocity() == 0;
            // The object keeps its exact position when Box2D has not moved it.
            if (!body.IsAwake() || standsStill) continue;
            entry->object->SetPosition(Vec2(body.GetPosition().x, body.GetPosition().y));
            if (body.GetAngularVelocity() != 0)
                entry->object->Rotate(DeltaAngle(entry->pose.degrees, body.GetAngle() / kRadiansPerDegree));
            // Read back from the object instead of taken from Box2D, so that rounding on the way
            // does not look like a move in the next step.
            entry->pose = Pose::Of(*entry->object);
        }
    }

    List<Touching> FindTouching() const {
        List<Touching> touching;
        const auto add = [&](int a, int b, bool trigger) {
            // The lower serial goes first, so 7 with 3 and 3 with 7 are the same pair.
            touching.emplace_back(std::min(a, b), std::max(a, b), trigger);
        };
        const auto serialOf = [](b2Fixture* fixture) { return static_cast<int>(fixture->GetUserData().pointer); };
        for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
            // The list also holds pairs whose bounds alone overlap.
            if (contact->IsTouching()) add(serialOf(contact->GetFixtureA()), serialOf(contact->GetFixtureB()), false);
        }

        struct Placed {
            int serial;
            const Shape* shape;
            b2Transform place;
            b2AABB bounds;
        };
        std::vector<Placed> placed;
        for (const auto& [serial, shape] : shapes_) {
            // Also skips colliders that are off, which have no body to ask below.
            if (shape.pieces.Count() == 0) continue;
            const b2Transform& place = shape.body->body->GetTransform();
            placed.push_back({serial, &shape, place, shape.pieces.Bounds(place)});
        }
        // Sorted by left edge, the inner loop can stop early. For bounds from 0 to 2, one that
        // starts at 1 is tested and one that starts at 3 ends the loop, as all later ones start no
        // further left.
        std::ranges::sort(placed, {}, [](const Placed& one) { return one.bounds.lowerBound.x; });
        for (auto a = placed.begin(); a != placed.end(); ++a) {
            for (auto b = a + 1; b != placed.end() && b->bounds.lowerBound.x <= a->bounds.upperBound.x; ++b) {
                // Two solids are left to Box2D, and shapes on the same body do not trigger each
                // other. The bounds are compared first because testing the pieces costs more.
                const bool mayMeet = (a->shape->isTrigger || b->shape->isTrigger) && a->shape->body != b->shape->body &&
                                     b2TestOverlap(a->bounds, b->bounds);
                if (mayMeet && a->shape->pieces.Overlaps(a->place, b->shape->pieces, b->place))
                    add(a->serial, b->serial, true);
            }
        }
        // Shapes of several pieces can yield the same pair more than once, and Report relies on
        // sorted lists without duplicates.
        std::ranges::sort(touching);
        touching.erase(std::ranges::unique(touching).begin(), touching.end());
        return touching;
    }

    void Report(const List<Touching>& now) {
        enum Moment { kEnter, kStay, kExit };
        // A crowd of triggers meets in many pairs, and finding each one's handlers every time was most of a step.
        std::unordered_map<int, Receivers> receivers;
        const auto receiversOf = [&](int serial, const Collider2D& collider) -> const Receivers& {
            const auto found = receivers.find(serial);
            return found != receivers.end() ? found->second
                                            : receivers.emplace(serial, ReceiversOf(collider)).first->second;
        };
        const auto report = [&](const Touching& pair, Moment moment) {
            const auto& [first, second, trigger] = pair;
            const auto one = shapes_.find(first), other = shapes_.find(second);
            // A collider destroyed before this step has lost its entry, so its pairs end without
            // an exit.
            if (one == shapes_.end() || other == shapes_.end()) return;
            const Ref<Collider2D> a = one->second.collider, b = other->second.collider;
            // Relies on Contact listing enter, stay and exit in a row, for triggers as for
            // collisions; adding 2 to an enter gives the exit.
            const int kind = static_cast<int>(trigger ? Contact::TriggerEnter : Contact::CollisionEnter) + moment;
            // An earlier handler of this step may have switched one of them off.
            if (moment != kExit && !(a->IsActiveAndEnabled() && b->IsActiveAndEnabled())) return;
            Deliver(receiversOf(first, *a), kind, b);
            Deliver(receiversOf(second, *b), kind, a);
        };
        // Replaced before any handler runs, so the next step compares with this one even if an
        // exception cuts the reports short.
        const List<Touching> before = std::exchange(touching_, now);
        // Both are sorted, so one walk along each tells which pairs are new, still there or gone.
        const auto isIn = [](const List<Touching>& sorted) {
            // Each walker keeps its own place and only moves forward, so it must be asked about
            // pairs in ascending order.
            return [&sorted, next = sorted.begin()](const Touching& pair) mutable {
                while (next != sorted.end() && *next < pair) ++next;
                return next != sorted.end() && *next == pair;
            };
        };
        auto isNow = isIn(now), wasBefore = isIn(before);
        // Exits are sent before stays and enters. If (1, 2) and (1, 3) touched before and (1, 3)
        // and (2, 3) do now, then (1, 2) exits, (1, 3) stays and (2, 3) enters. The trigger flag
        // is part of the pair, so a solid that becomes a trigger gives a collision exit and a
        // trigger enter.
        for (const Touching& pair : before) {
            if (!isNow(pair)) report(pair, kExit);
        }
        for (const Touching& pair : now) report(pair, wasBefore(pair) ? kStay : kEnter);
    }

    /// The handlers on a collider's object and on its body's, when that is another.
    using Receivers = std::array<Ref<ContactHandlers>, 2>;

    static Receivers ReceiversOf(const Collider2D& collider) {
        const Ref<Rigidbody2D> body = collider.Body();
        // When the body is on the same object the second place stays empty, or its handlers would
        // be called twice.
        const bool hasOtherBody = body && body->Object() != collider.Object();
        return {collider.Object()->GetComponent<ContactHandlers>(),
                hasOtherBody ? body->Object()->GetComponent<ContactHandlers>() : nullptr};
    }

    static void Deliver(const Receivers& receivers, int kind, Ref<Collider2D> other) {
        for (const Ref<ContactHandlers>& handlers : receivers) {
            if (handlers) handlers->byKind[kind].Invoke(other);
        }
    }

    std::unique_ptr<b2World> world_;
    List<Ref<Rigidbody2D>> rigidbodies_;
    List<std::unique_ptr<Body>> bodies_;
    // Points to entries that bodies_ owns.
    std::map<std::pair<std::uint32_t, std::uint32_t>, Body*> bodyOf_;
    /// By serial, which gives every step the same order.
    std::map<int, Shape> shapes_;
    int serials_ = 0;
    // The pairs of the last step, sorted.
    List<Touching> touching_;
};

}  // namespace

void frame_steps::SimulatePhysics() {
    Guarded([] { PerRun<World>().Step(); });
}

List<Ref<Collider2D>> physics::OverlapPoint(Vec2 point) { return PerRun<World>().OverlapPoint(point); }

void Component::OnContact(Contact kind, Callback<Ref<Collider2D>> handler) {
    object_->GetOrAddComponent<ContactHandlers>()->byKind[static_cast<int>(kind)].Subscribe(this, std::move(handler));
}

void Rigidbody2D::OnCreate() { PerRun<World>().Add(Ref(this)); }
// Acts for a single fixed step, so a lasting push needs a call at each one.
void Rigidbody2D::AddForce(Vec2 force) { AddImpulse(force * clocks::kFixedStep); }

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // Changes only the component: an impulse of 6 on a mass of 2 adds 3, and Box2D hears of it in
    // the next FollowScene.
    if (!isKinematic) velocity += impulse / mass;
}

void Collider2D::OnCreate() { PerRun<World>().Add(Ref(this)); }

Collider2D::Outline BoxCollider2D::Shape() const {
    // Without a size of its own the box takes the object's rectangle. The corners are listed in
    // order around it, as an outline needs.
    const Rect box = size ? Rect::Around({}, *size) : Object()->LocalRect();
    return {{box.min, box.At({1, 0}), box.max, box.At({0, 1})}};
}

Collider2D::Outline CircleCollider2D::Shape() const {
    const Rect rect = Object()->LocalRect();
    // A circle is one point with a radius. A radius that is set centres it on the object's origin;
    // otherwise it is the largest that fits the rectangle, so 4 by 6 gives 2.
    if (radius) return {{Vec2(0)}, *radius};
    return {{rect.Center()}, std::min(rect.Size().x, rect.Size().y) / 2};
}

Collider2D::Outline PolygonCollider2D::Shape() const { return {points}; }

void PolygonCollider2D::OnLoaded() {
    // Fewer points enclose no area to build pieces from.
    if (points.Count() < 3) throw std::invalid_argument("a polygon needs at least three points");
}

COMPONENT(Rigidbody2D,
          FIELDS(isKinematic, velocity, angularVelocity, gravityScale, mass, linearDrag, angularDrag, freezeRotation,
                 continuous),
          OPERATIONS(SetKinematic, SetGravityScale, SetVelocity, AddForce, AddImpulse));
COMPONENT_BASE(Collider2D, FIELDS(isTrigger, offset, friction, bounciness), OPERATIONS(SetTrigger));
COMPONENT(BoxCollider2D, FIELDS(size));
COMPONENT(CircleCollider2D, FIELDS(radius));
COMPONENT(PolygonCollider2D, FIELDS(points));
