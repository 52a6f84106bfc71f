#pragma once

#include "foundation/entities/entity_manager.h"
#include "foundation/events/event_message.h"

/// A record that the entity systems work on. Its name is its identity: as an asset's key, in the scene table and
/// in the lists of groups.
class ScriptableObjectEntity : public Record {
public:
    /// The null entity until `InitEntity`.
    Entity entity;

    /// Does nothing the second time.
    void InitEntity(EntityManager& entities);

protected:
    virtual void InitEntityComponents() = 0;

    EntityManager* manager = nullptr;
};

/// Stands for the content file whose key is its name, which is in memory while a loaded group needs it.
class AddressableAsset : public ScriptableObjectEntity {
public:
    /// Loaded for the whole run.
    bool persistent = false;

    virtual int InstantiateOrder() const { return 0; }
    virtual void OnLoadToScene() {}
    virtual void OnDestroyFromScene() {}

protected:
    void InitEntityComponents() override;
    virtual void OnLoadToMemory(const EventMessage& message) = 0;
    virtual void OnReleaseFromMemory(const EventMessage& message) = 0;
};

/// An asset record that holds its asset.
template <class T>
class AddressableAssetT : public AddressableAsset {
public:
    /// None while it is not in memory, or when it is no `T`.
    Ref<T> Asset;

protected:
    void OnLoadToMemory(const EventMessage& message) override { Asset = message.passingObject.template As<T>(); }
    void OnReleaseFromMemory(const EventMessage&) override { Asset = nullptr; }
};

/// A template, of which the scenes that list it share one instance.
class AddressableAsset_Prefab : public AddressableAssetT<SceneObject> {
public:
    enum class PrefabRootType { Ui, Sprite };

    /// Set by `SceneRootScript`.
    static inline Ref<SceneObject> GameRoot;
    static inline Ref<SceneObject> UiRoot;

    PrefabRootType rootType = PrefabRootType::Ui;
    /// Higher ones are placed later, and so drawn on top.
    int sortingOrder = 0;
    /// Placed anew each time a scene is, where otherwise the instance would be kept.
    bool forceReset = false;
    /// The live instance, if any.
    Ref<SceneObject> go;

    int InstantiateOrder() const override { return sortingOrder; }
    void OnLoadToScene() override;
    void OnDestroyFromScene() override;

private:
    void OnLoadToMemory(const EventMessage& message) override;
    Ref<SceneObject> Root() const;
    void DestroyInstance();
};

/// A record file that sets itself up when it has been streamed in.
class ScriptableObject_Init : public Record {
public:
    virtual void Init() = 0;
};

/// Streams a `ScriptableObject_Init` in and initialises it.
class AddressableAsset_ScriptableObject_Init : public AddressableAssetT<ScriptableObject_Init> {
private:
    void OnLoadToMemory(const EventMessage& message) override;
};

/// Assets that are loaded and released together.
class AddressableAssetGroup : public ScriptableObjectEntity {
public:
    List<Ref<AddressableAsset>> childAssets;
    List<Ref<AddressableAssetGroup>> childGroups;

    /// Its own, then those of its groups; each once.
    List<Ref<AddressableAsset>> GetChildAssets() const;

protected:
    void InitEntityComponents() override;
};

/// What the player sees as one screen: a group whose templates are placed together.
class SceneInfo : public AddressableAssetGroup {
public:
    /// Kept in memory while this one is current, so that they open at once.
    List<Ref<SceneInfo>> relatedScenes;

    /// For a scene that learns its neighbours while the game starts. It counts from the next time it is entered.
    void SetRelatedScenes(List<Ref<SceneInfo>> scenes);
    /// Places its templates in their order. One's error is logged and the others go on.
    virtual void Instantiate();
    /// Takes out those of its templates that the current scene does not list.
    virtual void Destroy();

private:
    void InitEntityComponents() override;
};
