/*
 * Collects initiators as they are placed and runs their handlers in the next late update. The
 * queue belongs to the run and is emptied when a dispatcher is created or destroyed, so nothing
 * queued under one reaches the next.
 */
#include "foundation/startup/init_dispatcher.h"

#include "foundation/startup/posted_tasks.h"

namespace {

auto& Posted() { return PerRun<PostedTasks<Ref<MonoInitiator>>>(); }

}  // namespace

void MonoInitiator::OnPlaced() { MonoInitDispatcher::PostTask(this); }

void MonoInitiator::Init() {
    for (const Ref<IMonoInitHandler>& handler : GetComponents<IMonoInitHandler>()) {
        try {
            handler->Init();
        } catch (...) {
            logs::Error("{}", Name());
            logs::Error("{}", logs::Describe(std::current_exception()));
        }
    }
}

void MonoInitDispatcher::CheckInstance() {
    if (instance) return;
    Posted().TakeAll();
    instance = SceneObject::Create("MonoInitDispatcher")->AddComponent<MonoInitDispatcher>();
    instance->Object()->KeepAcrossScenes();
}

Ref<MonoInitDispatcher> MonoInitDispatcher::Instance() {
    CheckInstance();
    return instance;
}

void MonoInitDispatcher::PostTask(Ref<MonoInitiator> initiator) { Posted().Post(initiator); }

void MonoInitDispatcher::OnLateUpdate() {
    for (const Ref<MonoInitiator>& initiator : Posted().TakeAll()) {
        // An initiator can be destroyed between being placed and this step, or by the Init of one
        // before it in the same batch.
        if (!initiator || initiator->Object()->IsAwaitingDestruction()) continue;
        if (Scene::Current().TopLevelObjects().Count() > 1) initiator->Init();
    }
}

void MonoInitDispatcher::OnDestroy() { Posted().TakeAll(); }

COMPONENT(MonoInitiator);
