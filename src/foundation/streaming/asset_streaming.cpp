/*
 * Loads and releases assets according to which groups use them. A group with a load tag enters
 * itself in the user list of each of its assets, and a release takes it out again. Assets are
 * advanced after the groups, so they react to a changed user list in the same update. Asset
 * handles are held in assetsHandlerDic while an asset is Loading or Loaded, and listeners hear of
 * the outcome through the broker.
 */
#include "foundation/streaming/asset_streaming.h"

void AddressableSystem::OnUpdate() {
    for (const Entity group : groupsToLoad_.Entities()) LoadGroup(group);
    for (const Entity group : groupsToRelease_.Entities()) ReleaseGroup(group);
    for (const Entity asset : assets_.Entities()) AdvanceAsset(asset);

    ScheduleCompletion<RelatedEntityBuffer_1, ProgressCpn, AssetLoadingStateCpn>(allAssets_.Entities());
    Schedule(groupsInDoubt_.Entities(), [this](Entity group) { DropOlderTag(group); });
    ScheduleCompletion<RelatedEntityBuffer_1, ProgressCpn, AssetLoadingStateCpn>(allGroups_.Entities());
}

// Takes one step per update, and the tag stays until the group is found Loaded. A group in Error
// therefore goes back to Unloaded and claims its assets again in the update after.
void AddressableSystem::LoadGroup(Entity group) {
    LoadState& state = manager.Get<AssetLoadingStateCpn>(group).state;
    switch (state) {
        case LoadState::Unloaded: state = ClaimAssets(group); break;
        case LoadState::Loading: state = MeasureProgress(group); break;
        case LoadState::Loaded: commands.Remove<LoadTag>(group); break;
        case LoadState::Error: state = LoadState::Unloaded; break;
    }
}

LoadState AddressableSystem::ClaimAssets(Entity group) {
    for (const Entity asset : manager.Get<RelatedEntityBuffer_1>(group)) {
        auto* users = manager.Find<RelatedEntityBuffer_1>(asset);
        if (!users) return LoadState::Error;
        // Claims made before an error stay in place, so the check keeps a retry from entering the
        // group twice.
        if (!users->Contains(group)) users->push_back(group);
    }
    return LoadState::Loading;
}

LoadState AddressableSystem::MeasureProgress(Entity group) {
    const auto& assets = manager.Get<RelatedEntityBuffer_1>(group);
    float sum = 0;
    bool allLoaded = true;
    for (const Entity asset : assets) {
        if (!manager.Has<AssetLoadingStateCpn, ProgressCpn>(asset)) return LoadState::Error;
        const bool loaded = manager.Get<AssetLoadingStateCpn>(asset).state == LoadState::Loaded;
        sum += loaded ? 1 : manager.Get<ProgressCpn>(asset).progress;
        allLoaded &= loaded;
    }
    // A loaded asset counts as 1: with one loaded, one at 0.5 and one at 0 the group is at 0.5. A
    // group without assets is Loaded at once, and the choice of 1 avoids dividing by zero.
    manager.Get<ProgressCpn>(group).progress = allLoaded ? 1 : sum / assets.Count();
    return allLoaded ? LoadState::Loaded : LoadState::Loading;
}

void AddressableSystem::ReleaseGroup(Entity group) {
    LoadState& state = manager.Get<AssetLoadingStateCpn>(group).state;
    if (state == LoadState::Unloaded) return commands.Remove<ReleaseTag>(group);
    for (const Entity asset : manager.Get<RelatedEntityBuffer_1>(group)) {
        // Only this group's claim goes. An asset used by two groups stays loaded until the second
        // one lets go.
        if (auto* users = manager.Find<RelatedEntityBuffer_1>(asset)) users->Remove(group);
    }
    state = LoadState::Unloaded;
}

void AddressableSystem::DropOlderTag(Entity group) {
    // The later request wins, and on equal times the load does.
    if (manager.Get<ReleaseTag>(group).addTime > manager.Get<LoadTag>(group).addTime) {
        commands.Remove<LoadTag>(group);
    } else {
        commands.Remove<ReleaseTag>(group);
    }
}

void AddressableSystem::AdvanceAsset(Entity asset) {
    LoadState& state = manager.Get<AssetLoadingStateCpn>(asset).state;
    const bool needed =
        manager.Get<AddressableAssetDataCpn>(asset).persistent || !manager.Get<RelatedEntityBuffer_1>(asset).empty();
    switch (state) {
        case LoadState::Unloaded:
            if (!needed) break;
            assetsHandlerDic[asset] = AssetHandle::Load(manager.Get<NameCpn>(asset).name.ToString());
            state = LoadState::Loading;
            break;
        // A load that nobody needs any more is dropped midway.
        case LoadState::Loading: needed ? FollowLoad(asset) : ReleaseAsset(asset, LoadState::Unloaded); break;
        case LoadState::Loaded:
            if (!needed) ReleaseAsset(asset, LoadState::Unloaded);
            break;
        // A failed asset that is still needed is loaded again, one update after this reset.
        case LoadState::Error: state = LoadState::Unloaded; break;
    }
}

void AddressableSystem::FollowLoad(Entity asset) {
    const AssetHandle& load = assetsHandlerDic.at(asset);
    // ReleaseAsset erases the handle that load refers to, so load must not be used after it.
    if (load.HasFailed()) return ReleaseAsset(asset, LoadState::Error);
    manager.Get<ProgressCpn>(asset).progress = load.Progress();
    if (!load.IsDone()) return;
    manager.Get<AssetLoadingStateCpn>(asset).state = LoadState::Loaded;
    Announce(EventMessage::EventType::AssetsLoaded, asset, load.Result());
}

// Failed and abandoned loads end here too, so AssetsReleased can arrive without an AssetsLoaded
// before it.
void AddressableSystem::ReleaseAsset(Entity asset, LoadState state) {
    assetsHandlerDic.erase(asset);
    manager.Get<ProgressCpn>(asset).progress = 0;
    manager.Get<AssetLoadingStateCpn>(asset).state = state;
    Announce(EventMessage::EventType::AssetsReleased, asset);
}

void AddressableSystem::Announce(EventMessage::EventType type, Entity asset, Ref<Tracked> loaded) {
    broker::Publish(EventMessage{.type = type,
                                 .senderName = manager.Get<NameCpn>(asset).name.ToString(),
                                 .senderEntity = asset,
                                 .passingObject = loaded});
}
