#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/content/node.h"
#include "engine/core/list.h"

/// The files of the run's content folders, named relative to them. Usable from any thread.
namespace content {

/// The file's full path, if a content folder holds it.
std::optional<std::string> Locate(std::string_view file);
/// Throws `ContentError` when it cannot be read.
std::string ReadFile(std::string_view file);
/// All files below `folder` ("" for everything) whose names end in `ending`, sorted.
List<std::string> ListFiles(std::string_view folder, std::string_view ending);

/// The YAML file of a key: "screens/home.yaml" for "screens/home", or a folder's "level.yaml".
std::optional<std::string> FileOfKey(std::string_view key);
/// The keys of the folders in `folder` that hold a "level.yaml", sorted: "levels/hungry_sheep".
List<std::string> ListLevelKeys(std::string_view folder);
ContentNode ParseKey(std::string_view key);
/// Only what stands before a file's `objects:` line: a level's texts, at a fraction of the cost.
ContentNode ParseHeader(std::string_view key);

/// The folder "content" in or above the folder of the running program. Throws when there is none.
std::string FindShippedFolder();

}  // namespace content

/// A text file as a field. Content names it with its ending: `tables/ranks.csv`.
struct TextAsset {
    std::string name;
    std::string text;

    static TextAsset FromContent(const ContentNode& node);
};
