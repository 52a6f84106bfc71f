#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"

/// The run's one tree of objects, and the keeper of their life cycle.
class Scene {
public:
    Scene();
    static Scene& Current();

    /// Destroys the top-level objects that are not kept, and puts the template's children in their place.
    void Load(Ref<SceneObject> sceneTemplate);
    List<Ref<SceneObject>> TopLevelObjects() const { return root_->Children(); }
    /// Every object, parents first.
    List<Ref<SceneObject>> AllObjects() const;
    /// The first active object of that name that does not await destruction, or none.
    Ref<SceneObject> Find(std::string_view name) const;

    // The frame's steps, called by the run.
    void StartComponents();
    void FixedUpdate() { RunStep(Component::kFixedUpdate, &Component::OnFixedUpdate); }
    void Update() { RunStep(Component::kUpdate, &Component::OnUpdate); }
    void LateUpdate() { RunStep(Component::kLateUpdate, &Component::OnLateUpdate); }
    void DestroyDoomed();

private:
    friend class Component;
    friend class Composition;
    friend class SceneObject;
    friend Ref<SceneObject> Instantiate(Ref<SceneObject>, Ref<SceneObject>);

    static std::unique_ptr<SceneObject> Copy(SceneObject& original);
    Ref<SceneObject> Place(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent);
    void Announce(const List<Ref<SceneObject>>& placed);
    /// Makes what follows from the active and enabled flags happen.
    void Reconcile(SceneObject& object) { Reconcile(List<Ref<SceneObject>>{&object}); }
    void Reconcile(const List<Ref<SceneObject>>& objects);
    void Reconcile(Component& component);
    void BringToLife(Component& component);
    void RunStep(Component::Step step, void (Component::*call)());
    static void Call(Component& component, void (Component::*call)());

    std::unique_ptr<SceneObject> root_;
    List<Ref<Component>> unstarted_;
    List<Ref<Component>> stepping_;
    List<Ref<SceneObject>> doomed_;
};
