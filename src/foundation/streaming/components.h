#pragma once

#include "foundation/entities/entity_manager.h"
#include "foundation/entities/name_component.h"

// What the entities of asset, group and scene records carry. A scene is a group too.

enum class LoadState { Unloaded, Loading, Loaded, Error };
enum class SceneState { Unloaded, Loading, Loaded, Instantiated };

struct AddressableAssetDataCpn {
    bool persistent = false;
};

struct AddressableAssetGroupDataCpn {};

/// The group is wanted in memory, since `addTime` seconds into the run.
struct AddressableAssetGroupNeedLoadTag : LastingComponent {
    double addTime = 0;
};

/// The group is no longer wanted, since `addTime` seconds into the run.
struct AddressableAssetGroupNeedReleaseTag : LastingComponent {
    double addTime = 0;
};

struct SceneDataCpn {
    bool isCurrentScene = false;
    bool isCurrentRelatedScene = false;
};

struct ProgressCpn {
    /// 0..1
    float progress = 0;
};

struct AssetLoadingStateCpn {
    LoadState state = LoadState::Unloaded;
};

struct SceneStateCpn {
    SceneState state = SceneState::Unloaded;
};

struct YAxisPositionCpn {
    float yPos = 0;
};

struct YAxisOrderSortingCpn {
    int order = 0;
};

/// A group's assets that have not been found yet.
struct RelatedEntityNameBuffer_1 : List<FixedString128> {};
/// On a group, its assets; on an asset, the groups that need it now.
struct RelatedEntityBuffer_1 : List<Entity> {};
/// A scene's related scenes that have not been found yet.
struct RelatedEntityNameBuffer_2 : List<FixedString128> {};
struct RelatedEntityBuffer_2 : List<Entity> {};
