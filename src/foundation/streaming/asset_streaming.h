#pragma once

#include <map>

#include "foundation/entities/world.h"
#include "foundation/events/event_message.h"
#include "foundation/streaming/components.h"

/// Follows the request tags on groups: an asset is loaded while a group needs it or it is persistent, and each
/// arrival and departure is published. A load that fails is tried again for as long as the asset is needed.
class AddressableSystem : public EntitySystem {
private:
    using LoadTag = AddressableAssetGroupNeedLoadTag;
    using ReleaseTag = AddressableAssetGroupNeedReleaseTag;

    void OnUpdate() override;

    void LoadGroup(Entity group);
    LoadState ClaimAssets(Entity group);
    LoadState MeasureProgress(Entity group);
    void ReleaseGroup(Entity group);
    void DropOlderTag(Entity group);

    void AdvanceAsset(Entity asset);
    void FollowLoad(Entity asset);
    void ReleaseAsset(Entity asset, LoadState state);
    void Announce(EventMessage::EventType type, Entity asset, Ref<Tracked> loaded = {});

    /// Those that this system has completed, and that have `More` too.
    template <class... More>
    static EntityQuery Complete() {
        return EntityQuery::With<RelatedEntityBuffer_1, ProgressCpn, AssetLoadingStateCpn, More...>();
    }

    EntityQuery allAssets_ = EntityQuery::With<AddressableAssetDataCpn>();
    EntityQuery allGroups_ = EntityQuery::With<AddressableAssetGroupDataCpn>();
    EntityQuery assets_ = Complete<AddressableAssetDataCpn, NameCpn>();
    EntityQuery groupsToLoad_ = Complete<LoadTag>().Without<ReleaseTag>();
    EntityQuery groupsToRelease_ = Complete<ReleaseTag>().Without<LoadTag>();
    EntityQuery groupsInDoubt_ = EntityQuery::With<LoadTag, ReleaseTag>();
    std::map<Entity, AssetHandle> assetsHandlerDic;
};
