#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "player/player.h"
#include "player/scratch_folder.h"

/// A bare run with an empty canvas, on the shipped content under a scratch folder for the test's own files.
/// An error in the log that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override;

    /// Places the objects of a YAML list, written as under a level's `objects:`, and returns their parent.
    Ref<SceneObject> Place(const std::string& objects);
    /// The first object of that name on the canvas, shown or not.
    Ref<SceneObject> Get(std::string_view name) const;
    template <class T>
    Ref<T> Get(std::string_view name) const {
        return Get(name)->Require<T>();
    }

    logs::Capture log;
    ScratchFolder files;
    std::optional<::Run> run{RunOptions{.contentFolders = {files.Path(), content::FindShippedFolder()}}};
    Ref<SceneObject> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->Object();
    Player player;
};
