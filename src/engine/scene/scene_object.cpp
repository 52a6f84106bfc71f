/*
 * Implements a node of the scene tree: its children and components, its transform, and the
 * rectangle that anchors fit to the parent. A parent owns its children, so a move is a Detach
 * followed by an Adopt, which links the child, marks it moved and refits its rectangle. Transform
 * setters mark the subtree as moved, and WorldMatrix rebuilds its cached matrix when next read.
 * Changes of activity or parent end in Scene::Reconcile, which runs the callbacks that follow.
 */
#include "engine/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "engine/content/reflection.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace {

// Makes a scale fit to divide by: (2, 0, 1) becomes (2, 1, 1).
Vec3 WithoutZeros(Vec3 scale) {
    return {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y, scale.z == 0 ? 1 : scale.z};
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return Scene::Current().Place(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

std::string SceneObject::Path() const { return Parent() ? parent_->Path() + "/" + name_ : name_; }

void SceneObject::SetActive(bool active) {
    // Showing what already shows only notifies askedAgain. Under a hidden parent the flag is
    // stored, and takes effect once the parent shows.
    if (active && active_ && activeInHierarchy_) return askedAgain.Invoke();
    active_ = active;
    Scene::Current().Reconcile(*this);
}

void SceneObject::Destroy() {
    if (!IsInScene()) throw std::logic_error(Format("the template {} cannot be destroyed", name_));
    // Queued once, however often it is called. The object stays in the tree until DestroyDoomed.
    if (!std::exchange(doomed_, true)) Scene::Current().doomed_.push_back(this);
}

bool SceneObject::IsAwaitingDestruction() const { return doomed_ || (parent_ && parent_->IsAwaitingDestruction()); }

void SceneObject::KeepAcrossScenes() {
    kept_ = true;
    // Load looks at kept_ on top-level objects alone, so a kept one has to become top-level.
    if (Parent()) SetParent(nullptr);
}

bool SceneObject::IsInScene() const { return parent_ ? parent_->IsInScene() : isSceneRoot_; }

// Hides the scene's root: a top-level object has parent_ set but reports no parent.
Ref<SceneObject> SceneObject::Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPlace) {
    SceneObject& next = parent ? *parent : *Scene::Current().root_;
    // IsChildOf counts an object as its own child, so this refuses the object itself as well as
    // anything below it, either of which would close a loop.
    if (!IsInScene() || !next.IsInScene() || next.IsChildOf(this)) {
        throw std::logic_error(Format("{} cannot go under {}", Path(), next.Path()));
    }
    if (&next == parent_) return;
    // Read before Detach, because the world values depend on the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const Vec2 size = size_;
    next.Adopt(Detach());
    if (keepWorldPlace) {
        // Adopt has just fitted the rectangle to the new parent, so the old size has to be put
        // back.
        SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        // World scale is a product down the chain: a world scale of 6 under a parent of 2 needs a
        // local 3.
        SetLocalScale(scale / WithoutZeros(next.WorldScale()));
    }
    // The new parent may differ from the old in being shown or hidden.
    Scene::Current().Reconcile(*this);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children_.emplace_back(std::move(child));
    // The parent must be set before FitToAnchors, which measures the parent's rectangle.
    adopted.parent_ = this;
    adopted.MarkMoved();
    adopted.FitToAnchors();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent, and reads the index while parent_ is still set. Ownership passes to the
    // caller, so ignoring the result deletes the subtree.
    const int index = SiblingIndex();
    return std::exchange(parent_, nullptr)->children_.RemoveAt(index);
}

bool SceneObject::IsChildOf(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

List<Ref<SceneObject>> SceneObject::Children() const {
    List<Ref<SceneObject>> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_) {
        // The first child with the name decides: for "a/b", if that a has no b, a later sibling
        // also named a is not tried. Hidden children are found too.
        if (child->doomed_ || child->name_ != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return {};
}

List<Ref<SceneObject>> SceneObject::Subtree() {
    List<Ref<SceneObject>> all;
    const auto visit = [&all](auto& self, SceneObject& object) -> void {
        all.push_back(&object);
        for (const auto& child : object.children_) self(self, *child);
    };
    visit(visit, *this);
    return all;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto self = siblings.RemoveAt(SiblingIndex());
    // Clamped after the removal, so the count is the last place: among 3 siblings, any index above
    // 2 becomes 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, siblings.Count()), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type) {
    component->object_ = this;
    component->type_ = type;
    return *components_.emplace_back(std::move(component));
}

void SceneObject::AddLiveComponent(std::unique_ptr<Component> component, const std::type_info& type) {
    Component& added = Attach(std::move(component), types::Find(type));
    // On a template the component is only attached, and no callback runs.
    if (!IsInScene()) return;
    Guarded([&] { added.OnPlaced(); });
    if (!activeInHierarchy_) return;
    // The same order as for a placed tree: OnPlaced, OnCreate, then OnEnable if it is enabled.
    Scene::Current().BringToLife(added);
    Scene::Current().Reconcile(added);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Format("{} has no {}", Path(), TypeName(type)));
}

void SceneObject::MarkMoved() {
    if (std::exchange(moved_, true)) return;  // then so is everything below
    for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::SetLocalPosition(Vec3 position) {
    position_ = position;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    // Setting the present position does nothing, so rounding in the conversion cannot make the
    // object drift.
    if (position != Position()) SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    MarkMoved();
}

// Multiplies axis by axis and ignores rotation, so it is only approximate for a turned object
// under an unevenly scaled parent.
Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    // The angles are kept beside the quaternion, so that EulerAngles can return them without
    // converting back.
    angles_ = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
    rotation_ = FromEuler(angles_);
    MarkMoved();
}

bool SceneObject::IsTurnedOnlyInPlane() const {
    return angles_.x == 0 && angles_.y == 0 && (!parent_ || parent_->IsTurnedOnlyInPlane());
}

// Under parents that turn only in the plane the angles simply add up, and so read back as they were set.
Vec3 SceneObject::EulerAngles() const {
    if (!parent_ || parent_->Rotation() == Quat()) return angles_;
    // For example, 45 degrees under a parent at 30 reads as 75.
    if (IsTurnedOnlyInPlane()) return {0, 0, WrapAngle(parent_->EulerAngles().z + angles_.z)};
    return ToEuler(Rotation());
}

void SceneObject::SetEulerAngles(Vec3 degrees) {
    // Under an unturned parent local and world angles agree, so they are stored without a detour
    // through a quaternion.
    if (!parent_ || parent_->Rotation() == Quat()) return SetLocalEulerAngles(degrees);
    SetRotation(FromEuler(degrees));
}

Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void SceneObject::SetRotation(Quat rotation) {
    if (rotation != Rotation()) SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

const glm::mat4x3& SceneObject::WorldMatrix() const {
    if (!moved_) return world_;
    const glm::mat3 turn = glm::mat3_cast(rotation_);
    // Three columns for the turned and scaled axes, then the position. A z scale of 0 counts as 1,
    // so that things scaled only in x and y keep their depth.
    world_ = {turn[0] * scale_.x, turn[1] * scale_.y, turn[2] * (scale_.z == 0 ? 1 : scale_.z), position_};
    if (parent_) {
        // Reading the parent first also clears its moved_. No object is thus up to date below one
        // that is not, which is what lets MarkMoved stop early.
        const glm::mat4x3& above = parent_->WorldMatrix();
        for (int i = 0; i < 4; ++i)
            world_[i] = above[0] * world_[i].x + above[1] * world_[i].y + above[2] * world_[i].z;
        // Only the position column takes the parent's translation, as the axes are directions.
        world_[3] += above[3];
    }
    moved_ = false;
    return world_;
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = parent_ ? parent_->WorldToLocal(point) : point;
    // Undoes the steps of WorldMatrix in reverse: at position 5 with scale 2, an unturned object
    // maps 9 to (9 - 5) / 2 = 2.
    return Inverse(rotation_) * (inParent - position_) / WithoutZeros(scale_);
}

std::optional<Vec2> SceneObject::ScreenToLocal(Vec2 screenPoint) const {
    constexpr float kFlat = 1e-10f;
    const glm::mat4x3& m = WorldMatrix();
    const float area = m[0].x * m[1].y - m[0].y * m[1].x;
    // The axes span no area on the screen when the object is seen edge-on or scaled to nothing,
    // and then no single local point fits.
    if (std::abs(area) < kFlat) return std::nullopt;
    const Vec2 offset = Camera::ScreenToWorld(screenPoint) - m[3];
    // Solves offset = x * m[0] + y * m[1] in the screen's plane. With axes (2,0) and (0,3) the
    // area is 6, and the offset (4,6) gives (12, 12) / 6 = (2, 2).
    return Vec2(offset.x * m[1].y - offset.y * m[1].x, offset.y * m[0].x - offset.x * m[0].y) / area;
}

std::optional<Vec3> SceneObject::ScreenToWorld(Vec2 screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    if (!local) return std::nullopt;
    // x and y come from the screen, and the depth from where the point meets the object's plane.
    return Camera::ScreenToWorld(screenPoint, LocalToWorld(*local).z);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    FitToAnchors();
}

void SceneObject::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    FitToAnchors();
    // The children are refitted here because FitToAnchors goes on to them only when the size
    // changes.
    for (const auto& child : children_) child->FitToAnchors();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    FitToAnchors();
}

void SceneObject::FitToAnchors() {
    const Rect outer = parent_ ? parent_->LocalRect() : Rect{};
    const Rect span{outer.At(anchorMin_), outer.At(anchorMax_)};
    if (const Vec2 point = span.At(pivot_); point != anchorPoint_) {
        // Keeps the anchored position while the anchor point shifts: anchored at 10, with the
        // point moving from 50 to 80, the new position is 90.
        SetLocalPosition(AnchoredPosition() + point);
        anchorPoint_ = point;
    }
    // Anchors at 0 and 1 in a parent 200 wide, with a size delta of -20, give 180. An unchanged
    // size ends the descent.
    if (const Vec2 size = span.Size() + sizeDelta_; size != size_) {
        size_ = size;
        for (const auto& child : children_) child->FitToAnchors();
    }
}

Rect SceneObject::WorldBounds() const {
    const Rect rect = LocalRect();
    const Vec2 first = LocalToWorld(rect.min);
    // All four corners are needed, since a turned rectangle can reach its extremes at any of them.
    return Rect{first, first}
        .Including(LocalToWorld(rect.At({1, 0})))
        .Including(LocalToWorld(rect.At({0, 1})))
        .Including(LocalToWorld(rect.max));
}

COMPONENT_BASE(SceneObject, OPERATIONS(SetActive, Destroy, SetAsFirstSibling, SetAsLastSibling, SetScale, SetLocalScale,
                                       SetLocalX, SetLocalY, SetLocalAngle, Rotate));
