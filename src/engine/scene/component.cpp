/*
 * Switches a component through the scene and keeps its routines' subscriptions, so that they can
 * be cancelled together.
 */
#include "engine/scene/component.h"

#include "engine/content/reflection.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Scene::Current().Reconcile(*this);
}

Subscription Component::StartRoutine(Routine routine) {
    if (!object_->IsActiveInHierarchy()) return {};
    std::erase_if(routines_, [](const Subscription& life) { return !life.IsActive(); });
    // Listed before it starts, because the first stretch runs at once and may itself call
    // StopAllRoutines.
    const Subscription life = routines_.emplace_back(this);
    std::move(routine).Start(life);
    return life;
}

void Component::StopAllRoutines() {
    for (const Subscription& life : routines_) life.Cancel();
    routines_.clear();
}

COMPONENT_BASE(Component, OPERATIONS(SetEnabled));
