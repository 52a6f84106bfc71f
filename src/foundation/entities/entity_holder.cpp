/*
 * Ties scene objects to entities. A holder creates the entity, records the pair in two per-run
 * maps that mirror each other, puts the name and the optional transform values on it, and then
 * initialises its object's entity components. The destructor takes the pair out of both maps and
 * destroys the entity, so a lookup finds an object only between those two moments.
 */
#include "foundation/entities/entity_holder.h"

#include "foundation/entities/name_component.h"

namespace {

struct HeldObjects {
    std::map<const SceneObject*, Entity> entities;
    std::map<Entity, Ref<SceneObject>> objects;
};

}  // namespace

// The entity and the manager are set before the virtual `Init()`, so an override can add its data
// straight away.
void GameObjectEntityComponent::Init(Entity ownEntity, EntityManager& ownManager) {
    entity = ownEntity;
    manager = &ownManager;
    Init();
}

void GameObjectEntityHolder::Init() {
    EntityManager& manager = EntityManager::Default();
    const Ref<SceneObject> object = Object();
    entity = manager.CreateEntity();
    held_ = object.Get();
    PerRun<HeldObjects>().entities[held_] = entity;
    PerRun<HeldObjects>().objects[entity] = object;

    object->SetName(ReplaceAll(object->Name(), "(Clone)", ""));
    manager.Add(entity, NameCpn{object->Name()});
    if (CopyTranslation) manager.Add(entity, Translation{object->Position()});
    if (CopyScale) manager.Add(entity, NonUniformScale{object->LocalScale()});
    // Comes last, so that a component finds the name and any copied transform already on the
    // entity.
    for (const auto& component : GetComponents<GameObjectEntityComponent>()) {
        Guarded([&] { component->Init(entity, manager); });
    }
}

// Not in OnDestroy: an object that was never shown has an entity too.
GameObjectEntityHolder::~GameObjectEntityHolder() {
    // Still null when `Init` never ran, in which case there is no entity to give back.
    if (!held_) return;
    PerRun<HeldObjects>().entities.erase(held_);
    PerRun<HeldObjects>().objects.erase(entity);
    EntityManager::Default().DestroyEntity(entity);
}

const std::map<const SceneObject*, Entity>& GameObjectEntityHolder::GameObjectEntityDic() {
    return PerRun<HeldObjects>().entities;
}

const std::map<Entity, Ref<SceneObject>>& GameObjectEntityHolder::EntityTransformDic() {
    return PerRun<HeldObjects>().objects;
}

Entity GameObjectEntityHolder::EntityOf(Ref<SceneObject> object) {
    const auto found = GameObjectEntityDic().find(object.Get());
    return found == GameObjectEntityDic().end() ? Entity() : found->second;
}

COMPONENT(GameObjectEntityHolder, FIELDS(CopyTranslation, CopyScale));
