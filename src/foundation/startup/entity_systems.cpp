#include "foundation/startup/entity_systems.h"

#include "foundation/entities/timer_system.h"
#include "foundation/streaming/asset_streaming.h"
#include "foundation/streaming/related_entity_search.h"
#include "foundation/streaming/scene_management.h"

void StartEntitySystems() {
    // Each works on what the one before it has found in the same frame.
    World& world = World::Default();
    world.AddSystem(std::make_unique<RelatedEntitySearchSystem>());
    world.AddSystem(std::make_unique<AddressableSystem>());
    world.AddSystem(std::make_unique<SceneManagementSystem>());
    world.AddSystem(std::make_unique<TimerSystem>());
}
