#pragma once

#include "foundation/entities/world.h"
#include "foundation/streaming/components.h"
#include "foundation/streaming/records.h"

/// Has the current scene loaded and placed, its related scenes loaded, and all others released.
/// Entering publishes `StartEnterScene`; `SceneLoaded`, the old scene's `SceneReleased` and `SceneInstantiated`
/// follow a frame apart, and the screen changes in the frame of the second.
class SceneManagementSystem : public EntitySystem {
public:
    SceneManagementSystem();

    /// Does nothing while the lock is set, or without a scene.
    static void EnterScene(Ref<SceneInfo> scene);
    /// False for the current scene and for an unknown name, which is an error.
    static bool EnterScene(std::string_view name);
    static Ref<SceneInfo> CurrentScene();
    /// Enters it into the scene table. Throws when its name is taken.
    static void AddScene(Ref<SceneInfo> scene);
    /// While set, no scene is entered and a loaded one waits to be placed.
    static bool& SceneInstantiateLock();

private:
    void OnUpdate() override;
    void AdvanceCurrent(Ref<SceneInfo> scene);
    void ScheduleRoles(Entity current);
    void ScheduleRelease();
    void ScheduleStates();

    EntityQuery allScenes_ = EntityQuery::With<SceneDataCpn>();
    EntityQuery scenes_ = EntityQuery::With<SceneDataCpn, SceneStateCpn, AssetLoadingStateCpn, NameCpn>();
    /// The scene that was current when the roles were last given out.
    Entity rolesFor_;
};
