#pragma once

#include <map>

#include "foundation/entities/entity_manager.h"
#include "foundation/startup/init_dispatcher.h"

/// Where the object was in the world when it got its entity.
struct Translation {
    Vec3 value;
};

/// The object's local scale when it got its entity.
struct NonUniformScale {
    Vec3 value;
};

/// A component whose data lives on the entity of its object's `GameObjectEntityHolder`.
class GameObjectEntityComponent : public Component {
public:
    void Init(Entity ownEntity, EntityManager& ownManager);

protected:
    virtual void Init() = 0;

    Entity entity;
    EntityManager* manager = nullptr;
};

/// Gives its object an entity of the same name for as long as it lives. Needs a `MonoInitiator` beside it.
class GameObjectEntityHolder : public Component, public IMonoInitHandler {
public:
    bool CopyTranslation = false;
    bool CopyScale = false;
    /// The null entity until `Init`.
    Entity entity;

    ~GameObjectEntityHolder() override;
    void Init() override;

    /// Every held object.
    static const std::map<const SceneObject*, Entity>& GameObjectEntityDic();
    static const std::map<Entity, Ref<SceneObject>>& EntityTransformDic();
    /// The null entity for an object that is not held.
    static Entity EntityOf(Ref<SceneObject> object);

private:
    /// Only a key: the object is half gone when this component is.
    const SceneObject* held_ = nullptr;
};
