#include "foundation/streaming/scene_management.h"

#include <map>

namespace {

using EventType = EventMessage::EventType;

struct Scenes {
    Ref<SceneInfo> currentScene;
    std::map<std::string, Ref<SceneInfo>, std::less<>> sceneDic;
    bool instantiateLock = false;
};

Ref<SceneInfo> FindScene(std::string_view name) {
    const auto& table = PerRun<Scenes>().sceneDic;
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

EventMessage MessageOf(EventType type, Ref<SceneInfo> scene) {
    return {.type = type, .senderName = scene->Name(), .senderEntity = scene->entity, .sender = scene};
}

SceneState& StateOf(Ref<SceneInfo> scene) { return EntityManager::Default().Get<SceneStateCpn>(scene->entity).state; }

void Place(Ref<SceneInfo> scene) {
    if (scene != SceneManagementSystem::CurrentScene()) {
        // Left before it was shown: placed now, nothing would take it out again.
        if (StateOf(scene) == SceneState::Instantiated) StateOf(scene) = SceneState::Loaded;
        return;
    }
    scene->Instantiate();
    timers::AfterFrames(scene, 1, [scene] { broker::Publish(MessageOf(EventType::SceneInstantiated, scene)); });
}

void OnSceneLoaded(const EventMessage& message) {
    const Ref<SceneInfo> scene = message.sender.As<SceneInfo>();
    if (!scene) return;
    StateOf(scene) = SceneState::Instantiated;
    timers::When(
        scene, [] { return !SceneManagementSystem::SceneInstantiateLock(); }, [scene] { Place(scene); });
}

void OnSceneReleased(const EventMessage& message) {
    if (const Ref<SceneInfo> scene = FindScene(message.senderName)) scene->Destroy();
}

SceneState StateFollowing(LoadState load, SceneState state) {
    switch (load) {
        case LoadState::Unloaded: return SceneState::Unloaded;
        case LoadState::Loading: return SceneState::Loading;
        case LoadState::Loaded: return state == SceneState::Instantiated ? state : SceneState::Loaded;
        case LoadState::Error: break;
    }
    return state;
}

}  // namespace

SceneManagementSystem::SceneManagementSystem() {
    // Put off until the jobs, which use the scene states too, have finished.
    broker::SubscribeOnMainThread<EventMessage>(
        Owner::Run(), [](const EventMessage& message) { return message.type == EventType::SceneLoaded; },
        OnSceneLoaded);
    EventMessage::Subscribe(Owner::Run(), EventType::SceneReleased, OnSceneReleased);
}

void SceneManagementSystem::EnterScene(Ref<SceneInfo> scene) {
    if (SceneInstantiateLock() || !scene) return;
    if (scene != CurrentScene()) {
        const auto* known = EntityManager::Default().Find<SceneStateCpn>(scene->entity);
        EventMessage message = MessageOf(EventType::StartEnterScene, scene);
        message.passingBool = known && known->state >= SceneState::Loaded;
        broker::Publish(message);
    }
    PerRun<Scenes>().currentScene = scene;
    if (!scene->entity) logs::Error("{}", scene->Name());
}

bool SceneManagementSystem::EnterScene(std::string_view name) {
    if (CurrentScene() && CurrentScene()->Name() == name) return false;
    const Ref<SceneInfo> scene = FindScene(name);
    if (!scene) {
        logs::Error("进入场景失败\n未找到场景：{}", name);
        return false;
    }
    EnterScene(scene);
    return true;
}

Ref<SceneInfo> SceneManagementSystem::CurrentScene() { return PerRun<Scenes>().currentScene; }

void SceneManagementSystem::AddScene(Ref<SceneInfo> scene) {
    if (!PerRun<Scenes>().sceneDic.emplace(scene->Name(), scene).second) {
        throw std::invalid_argument(Format("there already is a scene '{}'", scene->Name()));
    }
}

bool& SceneManagementSystem::SceneInstantiateLock() { return PerRun<Scenes>().instantiateLock; }

void SceneManagementSystem::OnUpdate() {
    const Ref<SceneInfo> current = CurrentScene();
    if (current && manager.Has<RelatedEntityBuffer_2, SceneStateCpn, AssetLoadingStateCpn>(current->entity)) {
        AdvanceCurrent(current);
    }
    ScheduleCompletion<RelatedEntityBuffer_2, SceneStateCpn>(allScenes_.Entities());
    ScheduleStates();
}

void SceneManagementSystem::AdvanceCurrent(Ref<SceneInfo> scene) {
    const Entity entity = scene->entity;
    switch (StateOf(scene)) {
        case SceneState::Unloaded: commands.Add(entity, AddressableAssetGroupNeedLoadTag{{}, clocks::Time()}); break;
        case SceneState::Loading: break;
        case SceneState::Loaded:
            // One that was entered just as it was being released has to load again.
            if (manager.Has<AddressableAssetGroupNeedReleaseTag>(entity)) break;
            broker::Publish(MessageOf(EventType::SceneLoaded, scene));
            ScheduleRoles(entity);
            break;
        case SceneState::Instantiated: rolesFor_ == entity ? ScheduleRelease() : ScheduleRoles(entity); break;
    }
}

void SceneManagementSystem::ScheduleRoles(Entity current) {
    rolesFor_ = current;
    const List<Entity> related = manager.Get<RelatedEntityBuffer_2>(current);
    Schedule(allScenes_.Entities(), [this, current, related](Entity scene) {
        manager.Get<SceneDataCpn>(scene) = {.isCurrentScene = scene == current,
                                            .isCurrentRelatedScene = scene != current && related.Contains(scene)};
    });
}

void SceneManagementSystem::ScheduleRelease() {
    const auto isOutOfPlace = [this](Entity scene) {
        const auto& role = manager.Get<SceneDataCpn>(scene);
        const SceneState state = manager.Get<SceneStateCpn>(scene).state;
        if (role.isCurrentScene) return false;
        return state == SceneState::Instantiated || role.isCurrentRelatedScene == (state == SceneState::Unloaded);
    };
    ScheduleWhere(scenes_.Entities(), isOutOfPlace, [this, now = clocks::Time()](Entity scene) {
        SceneState& state = manager.Get<SceneStateCpn>(scene).state;
        if (state == SceneState::Instantiated) {
            broker::Publish(EventMessage{.type = EventType::SceneReleased,
                                         .senderName = manager.Get<NameCpn>(scene).name.ToString(),
                                         .senderEntity = scene});
            state = SceneState::Loaded;
        }
        if (!manager.Get<SceneDataCpn>(scene).isCurrentRelatedScene) {
            commands.Add(scene, AddressableAssetGroupNeedReleaseTag{{}, now});
        } else if (state == SceneState::Unloaded) {
            commands.Add(scene, AddressableAssetGroupNeedLoadTag{{}, now});
        }
    });
}

void SceneManagementSystem::ScheduleStates() {
    const auto due = [this](Entity scene) {
        return StateFollowing(manager.Get<AssetLoadingStateCpn>(scene).state, manager.Get<SceneStateCpn>(scene).state);
    };
    ScheduleWhere(
        scenes_.Entities(), [&](Entity scene) { return due(scene) != manager.Get<SceneStateCpn>(scene).state; },
        [this, due](Entity scene) { manager.Get<SceneStateCpn>(scene).state = due(scene); });
}
