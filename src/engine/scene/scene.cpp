/*
 * Keeps the run's tree of objects and takes components through their life. Load and Instantiate
 * copy a template, hang the copy in the tree and announce it: OnPlaced goes to the components
 * first, then Reconcile brings the active ones to life. Components that begin to run wait in
 * unstarted_ until StartComponents moves them to stepping_, the list that RunStep walks. Destroyed
 * objects wait in doomed_ until DestroyDoomed takes them out of the tree.
 */
#include "engine/scene/scene.h"

#include "engine/content/types.h"
#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"

// The root is made active by hand, because Reconcile derives activity from the parent and the root
// has none.
Scene::Scene() : root_(new SceneObject("")) { root_->isSceneRoot_ = root_->activeInHierarchy_ = true; }

Scene& Scene::Current() { return PerRun<Scene>(); }

void Scene::Load(Ref<SceneObject> sceneTemplate) {
    // Copied first, so that an exception here leaves the present scene as it was.
    const std::unique_ptr<SceneObject> copy = Copy(*sceneTemplate);
    for (const auto& object : root_->children_) {
        // Destroy only queues the object, so the old ones still stand in the tree while the new
        // ones come to life.
        if (!object->kept_) object->Destroy();
    }
    // A snapshot, because Detach takes each child out of the list that would otherwise be walked.
    const List<Ref<SceneObject>> placed = copy->Children();
    for (const Ref<SceneObject>& object : placed) root_->Adopt(object->Detach());
    Announce(placed);
}

List<Ref<SceneObject>> Scene::AllObjects() const {
    List<Ref<SceneObject>> all = root_->Subtree();
    all.RemoveAt(0);
    return all;
}

Ref<SceneObject> Scene::Find(std::string_view name) const {
    for (const Ref<SceneObject>& object : AllObjects()) {
        if (object->name_ == name && object->activeInHierarchy_ && !object->IsAwaitingDestruction()) return object;
    }
    return {};
}

std::unique_ptr<SceneObject> Scene::Copy(SceneObject& original) {
    CopyMap copies;
    List<std::pair<Component*, Component*>> components;
    const auto copyTree = [&](auto& self, SceneObject& from) -> std::unique_ptr<SceneObject> {
        std::unique_ptr<SceneObject> to(new SceneObject(from.name_));
        copies.Add(from, *to);
        const auto copyMembers = [&](auto... members) { (((*to).*members = from.*members), ...); };
        using O = SceneObject;
        // active_ is copied but activeInHierarchy_ is not: Reconcile works that out from the
        // parent the copy is given.
        copyMembers(&O::position_, &O::scale_, &O::angles_, &O::rotation_, &O::anchorMin_, &O::anchorMax_, &O::pivot_,
                    &O::sizeDelta_, &O::size_, &O::anchorPoint_, &O::active_);
        for (const auto& component : from.components_) {
            // Without a type there is nothing to make the copy from, so components that content
            // cannot name are left out.
            if (!component->type_) continue;
            Component& copy = to->Attach(component->type_->MakeAs<Component>(), component->type_);
            copy.enabled_ = component->enabled_;
            copies.Add(*component, copy);
            components.emplace_back(component.get(), &copy);
        }
        for (const auto& child : from.children_) {
            if (!child->doomed_) to->children_.emplace_back(self(self, *child))->parent_ = to.get();
        }
        return to;
    };
    std::unique_ptr<SceneObject> copy = copyTree(copyTree, original);
    // Fields come last, when the map holds every copied object and component, since a field may
    // refer to one further on in the tree.
    for (const auto& [from, to] : components) types::CopyFields(*to, *from, copies);
    return copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> copy = Scene::Copy(*original);
    copy->SetName(copy->Name() + "(Clone)");
    return Scene::Current().Place(std::move(copy), parent);
}

Ref<SceneObject> Scene::Place(std::unique_ptr<SceneObject> object, Ref<SceneObject> parent) {
    const Ref<SceneObject> placed = &(parent ? *parent : *root_).Adopt(std::move(object));
    Announce({placed});
    return placed;
}

void Scene::Announce(const List<Ref<SceneObject>>& placed) {
    // Gathered before any callback, since OnPlaced may add objects or components and so change the
    // lists walked here.
    List<Component*> components;
    for (const Ref<SceneObject>& top : placed) {
        for (const Ref<SceneObject>& object : top->Subtree()) {
            for (const auto& component : object->components_) components.push_back(component.get());
        }
    }
    for (Component* component : components) Call(*component, &Component::OnPlaced);
    Reconcile(placed);
}

// Nothing is deleted before the end of the frame, so plain pointers are safe across the callbacks here.
void Scene::Reconcile(const List<Ref<SceneObject>>& objects) {
    List<SceneObject*> shown;
    List<Component*> affected;
    const auto spread = [&](auto& self, SceneObject& object) -> void {
        const bool active = object.active_ && object.parent_ && object.parent_->activeInHierarchy_;
        // An unchanged object ends the walk, because those below depend on it only through this
        // flag. Hiding the parent of an already hidden object thus does not touch that object's
        // components.
        if (active == object.activeInHierarchy_) return;
        object.activeInHierarchy_ = active;
        if (active) shown.push_back(&object);
        for (const auto& component : object.components_) {
            affected.push_back(component.get());
            if (!active) component->StopAllRoutines();
        }
        for (const auto& child : object.children_) self(self, *child);
    };
    for (const Ref<SceneObject>& object : objects) spread(spread, *object);

    // A listener that is added while things come to life has seen this showing already.
    std::erase_if(shown, [](const SceneObject* object) { return object->shown.IsEmpty(); });
    // Two passes, so that each OnCreate of the group has run before the first OnEnable, which may
    // then rely on its neighbours.
    for (Component* component : affected) BringToLife(*component);
    for (Component* component : affected) Reconcile(*component);
    for (const SceneObject* object : shown) {
        // A callback above may have hidden the object again.
        if (object->activeInHierarchy_) object->shown.Invoke();
    }
}

void Scene::BringToLife(Component& component) {
    // The flag is set before the call, so a Reconcile from inside OnCreate does not create the
    // component twice.
    if (!std::exchange(component.created_, true)) Call(component, &Component::OnCreate);
}

void Scene::Reconcile(Component& component) {
    const bool running = component.created_ && component.enabled_ && component.object_->activeInHierarchy_;
    // Stores the new state before the callback and stops if nothing changed: enabling a component
    // on a hidden object goes from false to false and calls nothing.
    if (running == std::exchange(component.running_, running)) return;
    if (running && !component.started_) unstarted_.push_back(&component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

// An exception is logged and ends here, so one failing component does not keep the others from
// their turn.
void Scene::Call(Component& component, void (Component::*call)()) {
    try {
        (component.*call)();
    } catch (...) {
        logs::Error("{} on {}: {}", TypeName(typeid(component)), component.object_->Path(),
                    logs::Describe(std::current_exception()));
    }
}

void Scene::StartComponents() {
    // OnStart may bring further components to life, and these start in the same call.
    while (!unstarted_.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
            // One that is not running is dropped, and Reconcile queues it again when it next runs.
            // One switched off and on before this step is listed twice, and started_ lets it
            // through once.
            if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
            stepping_.push_back(component);
            Call(*component, &Component::OnStart);
        }
    }
}

void Scene::RunStep(Component::Step step, void (Component::*call)()) {
    for (const Ref<Component>& component : stepping_) {
        // running_ is read just before each call, so a component disabled by an earlier one misses
        // this same step.
        if (component && component->running_ && (component->steps_ & step)) Call(*component, call);
    }
}

void Scene::DestroyDoomed() {
    // OnDisable and OnDestroy may doom more objects, which form the next batch.
    while (!doomed_.empty()) {
        const List<Ref<SceneObject>> batch = std::exchange(doomed_, {});
        for (const Ref<SceneObject>& top : batch) {
            // An object queued during the previous batch may have been deleted along with its
            // parent.
            if (!top) continue;
            // Hiding comes first, so that OnDisable precedes OnDestroy.
            top->SetActive(false);
            for (const Ref<SceneObject>& object : top->Subtree()) {
                for (const Ref<Component>& component : object->GetComponents<Component>()) {
                    // Clearing created_ gives one OnDestroy even when an object and its parent are
                    // both in the batch, and none to a component that never came to life.
                    if (std::exchange(component->created_, false)) Call(*component, &Component::OnDestroy);
                }
            }
        }
        // Dropping what Detach returns deletes the subtree. It waits until the batch's callbacks
        // are done, so that they can still reach one another.
        for (const Ref<SceneObject>& top : batch) {
            if (top) top->Detach();
        }
    }
    std::erase_if(stepping_, [](const Ref<Component>& component) { return !component || component->steps_ == 0; });
}

void frame_steps::StartComponents() { Scene::Current().StartComponents(); }
void frame_steps::FixedUpdateComponents() { Scene::Current().FixedUpdate(); }
void frame_steps::UpdateComponents() { Scene::Current().Update(); }
void frame_steps::LateUpdateComponents() { Scene::Current().LateUpdate(); }
void frame_steps::DestroyDoomed() { Scene::Current().DestroyDoomed(); }

void frame_steps::DestroyEverything() {
    // Kept objects go too, unlike in Load.
    for (const Ref<SceneObject>& object : Scene::Current().TopLevelObjects()) object->Destroy();
    DestroyDoomed();
}
