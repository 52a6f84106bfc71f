/*
 * Keeps followers at the world position of sources that they find by name. Init puts each linker
 * into the run's shared Links, as a source or as a pending follower, and asks for a pairing; Pass
 * then drops what was destroyed, pairs if asked, and moves the followers, in that order.
 */
#include "gameflow/tutorial/position_linker.h"

namespace {

using Followers = List<Ref<TransformWorldPositionLinker>>;

struct Link {
    Ref<SceneObject> source;
    Followers followers;
};

struct Links {
    /// In the order of registration.
    List<Link> linkMap;
    Followers pendingList;
    bool refresh = false;

    void DropDestroyed() {
        pendingList.RemoveMissing();
        for (Link& link : linkMap) {
            link.followers.RemoveMissing();
            // One that is being replaced in this frame must let go now, while its successor's pairing is due.
            if (link.source && !link.source->IsAwaitingDestruction()) continue;
            link.source = nullptr;
            // The flag is cleared because Pair removes every pending follower that is marked as
            // linked, and this one would be lost without a new source.
            for (const auto& follower : link.followers) pendingList.emplace_back(follower)->linked = false;
        }
        std::erase_if(linkMap, [](const Link& link) { return !link.source; });
    }

    // Reads the name of each source, so DropDestroyed has to run first. Of two sources with the
    // same name the one registered earlier wins. A follower without a match stays pending until
    // another registration asks for a pairing.
    void Pair() {
        for (const auto& follower : pendingList) {
            const auto link =
                std::ranges::find(linkMap, follower->sourceName, [](const Link& one) { return one.source->Name(); });
            if (link != linkMap.end()) link->followers.emplace_back(follower)->linked = true;
        }
        std::erase_if(pendingList, [](const auto& follower) { return follower->linked; });
    }

    void Pass() {
        DropDestroyed();
        if (std::exchange(refresh, false)) Pair();
        for (const Link& link : linkMap) {
            for (const auto& follower : link.followers) follower->Object()->SetPosition(link.source->Position());
        }
    }
};

}  // namespace

void TransformWorldPositionLinker::init() {
    timers::EveryFrame(
        Owner::Run(), [] { PerRun<Links>().Pass(); }, FramePhase::End);
}

void TransformWorldPositionLinker::AddLinkSource(Ref<SceneObject> source) {
    PerRun<Links>().linkMap.push_back({source});
    PerRun<Links>().refresh = true;
}

void TransformWorldPositionLinker::Init() {
    if (isSource) return AddLinkSource(Object());
    PerRun<Links>().pendingList.push_back(this);
    PerRun<Links>().refresh = true;
}

void TransformWorldPositionLinker::OnCreate() {
    if (!isSource && sourceName.empty()) sourceName = Name();
}

COMPONENT(TransformWorldPositionLinker, FIELDS(sourceName, isSource));
