#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"

/// A template or record file being loaded in the background. Loads end in the order they were asked for, never
/// in the frame of the request; without a window, always in the next one. Dropping the last copy releases it.
class AssetHandle {
public:
    AssetHandle() = default;
    /// The reason why a key fails is logged, once in a run.
    static AssetHandle Load(std::string key);

    bool IsDone() const;
    bool HasFailed() const;
    /// 0..1
    float Progress() const;
    /// A template's root `SceneObject`, which lives until it is released, or a `Record`.
    Ref<Tracked> Result() const;
    void Release() { load_.reset(); }

private:
    friend struct AssetQueue;
    struct State;
    std::shared_ptr<State> load_;
};
