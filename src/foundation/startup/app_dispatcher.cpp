/*
 * Queues actions for the main thread and relays focus changes. The queue and the event belong to
 * the run, not to the component, so the static methods reach them without an instance.
 */
#include "foundation/startup/app_dispatcher.h"

#include "foundation/startup/posted_tasks.h"

namespace {

struct Shared {
    PostedTasks<Action> postTasks;
    Event<bool> onApplicationFocus;
};

}  // namespace

void AppDispatcher::CheckInstance() {
    if (!instance) instance = SceneObject::Create("AppDispatcher")->AddComponent<AppDispatcher>();
}

Ref<AppDispatcher> AppDispatcher::Instance() {
    CheckInstance();
    return instance;
}

void AppDispatcher::PostTask(Action action) { PerRun<Shared>().postTasks.Post(std::move(action)); }

Event<bool>& AppDispatcher::OnAppFocusChange() { return PerRun<Shared>().onApplicationFocus; }

void AppDispatcher::OnCreate() {
    Object()->KeepAcrossScenes();
    Event<bool>& changed = OnAppFocusChange();
    Run::Current().focusChanged.Subscribe(this, [&changed](bool hasFocus) { changed.Invoke(hasFocus); });
}

void AppDispatcher::OnUpdate() {
    // TakeAll empties the queue before the first action runs, so an action can post another
    // without changing the list being walked.
    for (const Action& action : PerRun<Shared>().postTasks.TakeAll()) Guarded(action);
}

void AppDispatcher::OnDestroy() { PerRun<Shared>().postTasks.TakeAll(); }
