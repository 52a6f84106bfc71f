#include "foundation/streaming/records.h"

#include "foundation/streaming/components.h"
#include "foundation/streaming/scene_management.h"

namespace {

template <class Buffer, class T>
Buffer NamesOf(const List<Ref<T>>& records) {
    Buffer names;
    for (const Ref<T>& record : records) names.emplace_back(record->Name());
    return names;
}

/// `group` and all groups below it, depth first and each once, even if they list each other.
void CollectGroups(const AddressableAssetGroup* group, List<const AddressableAssetGroup*>& groups) {
    if (groups.Contains(group)) return;
    groups.push_back(group);
    for (const Ref<AddressableAssetGroup>& child : group->childGroups) CollectGroups(&*child, groups);
}

}  // namespace

void ScriptableObjectEntity::InitEntity(EntityManager& entities) {
    if (entity) return;
    manager = &entities;
    entity = manager->CreateEntity();
    manager->Add(entity, NameCpn{Name()});
    InitEntityComponents();
}

void AddressableAsset::InitEntityComponents() {
    manager->Add(entity, AddressableAssetDataCpn{persistent});
    broker::Subscribe<EventMessage>(this, [this](const EventMessage& message) {
        if (message.senderEntity != entity) return;
        if (message.type == EventMessage::EventType::AssetsLoaded) OnLoadToMemory(message);
        if (message.type == EventMessage::EventType::AssetsReleased) OnReleaseFromMemory(message);
    });
}

void AddressableAsset_Prefab::OnLoadToMemory(const EventMessage& message) {
    AddressableAssetT::OnLoadToMemory(message);
    if (persistent) Instantiate(Asset);
}

void AddressableAsset_Prefab::OnLoadToScene() {
    if (forceReset) DestroyInstance();
    if (go) return go->SetAsLastSibling();
    go = Instantiate(Asset, Root());
}

void AddressableAsset_Prefab::OnDestroyFromScene() {
    const Ref<SceneInfo> current = SceneManagementSystem::CurrentScene();
    if (!current || !current->GetChildAssets().Contains(this)) DestroyInstance();
}

Ref<SceneObject> AddressableAsset_Prefab::Root() const {
    switch (rootType) {
        case PrefabRootType::Ui: return UiRoot;
        case PrefabRootType::Sprite: return GameRoot;
    }
    throw std::out_of_range("rootType");
}

void AddressableAsset_Prefab::DestroyInstance() {
    if (go) std::exchange(go, nullptr)->Destroy();
}

void AddressableAsset_ScriptableObject_Init::OnLoadToMemory(const EventMessage& message) {
    AddressableAssetT::OnLoadToMemory(message);
    Asset->Init();
}

List<Ref<AddressableAsset>> AddressableAssetGroup::GetChildAssets() const {
    List<const AddressableAssetGroup*> groups;
    CollectGroups(this, groups);
    List<Ref<AddressableAsset>> assets;
    for (const auto* group : groups) std::ranges::copy(group->childAssets, std::back_inserter(assets));
    assets.RemoveDuplicates();
    return assets;
}

void AddressableAssetGroup::InitEntityComponents() {
    manager->Add<AddressableAssetGroupDataCpn>(entity);
    manager->Add(entity, NamesOf<RelatedEntityNameBuffer_1>(GetChildAssets()));
}

void SceneInfo::InitEntityComponents() {
    AddressableAssetGroup::InitEntityComponents();
    manager->Add<SceneDataCpn>(entity);
    manager->Add(entity, NamesOf<RelatedEntityNameBuffer_2>(relatedScenes));
}

void SceneInfo::SetRelatedScenes(List<Ref<SceneInfo>> scenes) {
    relatedScenes = std::move(scenes);
    if (!entity) return;
    auto& related = manager->Get<RelatedEntityBuffer_2>(entity);
    related.clear();
    for (const Ref<SceneInfo>& scene : relatedScenes) related.push_back(scene->entity);
}

void SceneInfo::Instantiate() {
    List<Ref<AddressableAsset>> assets = GetChildAssets();
    std::ranges::stable_sort(assets, {}, [](const Ref<AddressableAsset>& asset) { return asset->InstantiateOrder(); });
    for (const Ref<AddressableAsset>& asset : assets) {
        try {
            asset->OnLoadToScene();
        } catch (...) {
            logs::Error("{}", asset->Name());
            logs::Error("{}", logs::Describe(std::current_exception()));
        }
    }
}

void SceneInfo::Destroy() {
    for (const Ref<AddressableAsset>& asset : GetChildAssets()) Guarded([&] { asset->OnDestroyFromScene(); });
}

/// Says where the templates of a scene are placed.
class SceneRootScript : public Component {
public:
    Ref<SceneObject> GameRoot;
    Ref<SceneObject> UiRoot;

private:
    void OnCreate() override {
        AddressableAsset_Prefab::GameRoot = GameRoot;
        AddressableAsset_Prefab::UiRoot = UiRoot;
    }
};
COMPONENT(SceneRootScript, FIELDS(GameRoot, UiRoot));

RECORD_BASE(AddressableAsset, FIELDS(persistent));
ENUM(AddressableAsset_Prefab::PrefabRootType, Ui, Sprite);
RECORD(AddressableAsset_Prefab, FIELDS(rootType, sortingOrder, forceReset));
RECORD(AddressableAsset_ScriptableObject_Init);
RECORD(AddressableAssetGroup, FIELDS(childAssets, childGroups));
RECORD(SceneInfo, FIELDS(relatedScenes));
