#pragma once

#include "foundation/startup/init_dispatcher.h"

/// Glues a follower to a source of another template, by the source's name. Followers are paired in a frame in which
/// any linker registers, and then moved at the end of every frame, enabled or not. Needs a `MonoInitiator`.
class TransformWorldPositionLinker : public Component, public IMonoInitHandler {
public:
    bool isSource = false;
    /// A follower's own name when left empty.
    std::string sourceName;
    bool linked = false;

    /// Starts the pairing and following, once in a run.
    static void init();
    static void AddLinkSource(Ref<SceneObject> source);

    void Init() override;

private:
    void OnCreate() override;
};
