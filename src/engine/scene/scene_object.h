#pragma once

#include <glm/mat4x3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/list.h"
#include "engine/events/event.h"

class Component;
struct TypeInfo;

/// A thing in the scene: a name, a place in the tree, a 3D transform, a rectangle and components.
/// Under a canvas local units are pixels of the 720×1280 screen, and world units are 100 of them.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object; at the top level without a parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top down, for messages.
    std::string Path() const;

    // Life

    /// Its own flag, whatever its parents'.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame, for its children too.
    void Destroy();
    bool IsAwaitingDestruction() const;
    /// Moves it to the top level, where `Scene::Load` leaves it alone.
    void KeepAcrossScenes();
    /// False for the objects of a template, which never come to life.
    bool IsInScene() const;
    /// Each time it becomes active in the hierarchy.
    Event<> shown;
    /// Each time `SetActive(true)` finds it shown already, as when a remark is said again while it is up.
    Event<> askedAgain;

    // Tree

    /// Empty at the top level.
    Ref<SceneObject> Parent() const;
    /// Becomes the last child. Keeps its place in the world, or else its local values.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPlace = true);
    /// True for itself too.
    bool IsChildOf(Ref<SceneObject> ancestor) const;
    int ChildCount() const { return children_.Count(); }
    Ref<SceneObject> Child(int index) const { return children_[index].get(); }
    List<Ref<SceneObject>> Children() const;
    /// A child by name, or one further down by a path such as "Door/Knob"; empty when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    /// Itself and all below it, parents first.
    List<Ref<SceneObject>> Subtree();
    /// Later siblings are drawn on top.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components. `T` may be a base class or an interface.

    /// Empty when there is none.
    template <class T>
    Ref<T> GetComponent() const;
    /// Throws when there is none.
    template <class T>
    Ref<T> Require() const;
    template <class T>
    List<Ref<T>> GetComponents() const;
    /// On itself and below, hidden objects included.
    template <class T>
    List<Ref<T>> GetComponentsInChildren();
    /// On itself or the nearest object above.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// It comes to life inside this call if the object is active.
    template <class T>
    Ref<T> AddComponent();
    template <class T>
    Ref<T> GetOrAddComponent();

    // Transform. A setter that takes a `Vec2` leaves z alone.

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
    void SetLocalX(float x) { SetLocalPosition(Vec2(x, position_.y)); }
    void SetLocalY(float y) { SetLocalPosition(Vec2(position_.x, y)); }
    /// In the world.
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    /// The same in x and y.
    void SetScale(float scale) { SetLocalScale({scale, scale, scale_.z}); }
    /// The product of the scales from the top down.
    Vec3 WorldScale() const;

    /// Degrees in 0..360.
    Vec3 LocalEulerAngles() const { return angles_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// The turn in the screen's plane, counter-clockwise; setting it clears the other two angles.
    float LocalAngle() const { return angles_.z; }
    void SetLocalAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }
    /// Turns it further in the screen's plane.
    void Rotate(float degrees) { SetLocalEulerAngles(angles_ + Vec3(0, 0, degrees)); }
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation) { SetLocalEulerAngles(ToEuler(rotation)); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// Its own axes as world directions.
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    const glm::mat4x3& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 LocalToWorld(Vec2 point) const { return LocalToWorld(Vec3(point, 0)); }
    /// A scale of 0 counts as 1.
    Vec3 WorldToLocal(Vec3 point) const;
    /// The point of its own plane that lies under a point of the screen; none when it is flat or edge-on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// The same point, in the world.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint) const;

    // Rectangle. Anchors and pivot are shares: (0, 0) is bottom left, (1, 1) top right.

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta_ + size - size_); }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    void SetAnchors(Vec2 min, Vec2 max);
    /// Whether its size follows its parent's.
    bool IsStretched() const { return anchorMin_ != anchorMax_; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return Vec2(position_) - anchorPoint_; }
    void SetAnchoredPosition(Vec2 position) { SetLocalPosition(anchorPoint_ + position); }
    /// In its own space.
    Rect LocalRect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    /// The upright box around it, in the world.
    Rect WorldBounds() const;

private:
    friend class Composition;
    friend class Scene;
    friend class TemplateBuilder;

    explicit SceneObject(std::string name);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component, const TypeInfo* type);
    void AddLiveComponent(std::unique_ptr<Component> component, const std::type_info& type);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void MarkMoved();
    /// Follows the parent's rectangle, keeping the anchored position.
    void FitToAnchors();
    bool IsTurnedOnlyInPlane() const;

    std::string name_;
    SceneObject* parent_ = nullptr;
    List<std::unique_ptr<SceneObject>> children_;
    List<std::unique_ptr<Component>> components_;

    Vec3 position_;
    Vec3 scale_{1};
    Vec3 angles_;
    Quat rotation_;
    mutable glm::mat4x3 world_;
    mutable bool moved_ = true;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 sizeDelta_, size_, anchorPoint_;

    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    bool doomed_ = false;
    bool kept_ = false;
};

/// Copies a template or an object of the scene, keeping its local values. References inside the copy lead to
/// the copy's own objects, and "(Clone)" is appended to its name.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (const Ref<T> found = Ref(component.get()).template As<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::Require() const {
    const Ref<T> found = GetComponent<T>();
    if (!found) ThrowMissing(typeid(T));
    return found;
}

template <class T>
List<Ref<T>> SceneObject::GetComponents() const {
    List<Ref<T>> all;
    for (const auto& component : components_) {
        if (const Ref<T> found = Ref(component.get()).template As<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
List<Ref<T>> SceneObject::GetComponentsInChildren() {
    List<Ref<T>> all;
    for (const Ref<SceneObject>& object : Subtree()) {
        for (const Ref<T>& found : object->GetComponents<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (const Ref<T> found = object->GetComponent<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::AddComponent() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    AddLiveComponent(std::move(component), typeid(T));
    return added;
}

template <class T>
Ref<T> SceneObject::GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
}
