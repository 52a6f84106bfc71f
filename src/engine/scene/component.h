#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/events/subscription.h"
#include "engine/scene/scene_object.h"
#include "engine/time/routine.h"

class Collider2D;
class PointerEvent;
class Composition;
struct TypeInfo;
enum class Contact;
enum class Pointer;

/// A behaviour on a scene object, declared to content with `COMPONENT`. Its constructor must do nothing but
/// set members: templates hold components that never come to life.
class Component : public Tracked {
public:
    Ref<SceneObject> Object() const { return object_; }
    const std::string& Name() const { return object_->Name(); }
    template <class T>
    Ref<T> GetComponent() const {
        return object_->GetComponent<T>();
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return object_->GetComponents<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return running_; }

    /// Runs it at once up to its first wait. It ends when the object is hidden, and does not start on a hidden one.
    Subscription StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Handles a kind of pointer event on this object (or on a child that does not), while active and enabled.
    void OnPointer(Pointer kind, Callback<const PointerEvent&> handler);
    /// Handles a kind of contact of this object's colliders, or of those that belong to its body.
    void OnContact(Contact kind, Callback<Ref<Collider2D>> handler);

protected:
    /// While content loads, once every field of the file is set. Throw to reject the values.
    virtual void OnLoaded() {}
    /// When its instance has been placed in the scene, active or not, before anything comes to life.
    virtual void OnPlaced() {}
    /// Comes to life: once, when its object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame step.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() { steps_ &= ~kFixedUpdate; }
    virtual void OnUpdate() { steps_ &= ~kUpdate; }
    /// The end-of-frame step, after tweens.
    virtual void OnLateUpdate() { steps_ &= ~kLateUpdate; }
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it ever came to life.
    virtual void OnDestroy() {}

private:
    friend class Composition;
    friend class Scene;
    friend class SceneObject;
    friend class TemplateBuilder;

    /// The steps that it may have: one that it does not override strikes itself off.
    enum Step { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    /// How it shapes the picture on the screen.
    virtual void Compose(Composition&) {}

    Ref<SceneObject> object_;
    /// Null for one that code has added and that content cannot name.
    const TypeInfo* type_ = nullptr;
    List<Subscription> routines_;
    int steps_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};
