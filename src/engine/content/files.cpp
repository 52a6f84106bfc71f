/*
 * Finds, lists, reads and parses files across the content folders of the current run. Names stay
 * relative to those folders, and `Locate` settles which folder supplies a file: the first in the
 * list that has it. A key becomes a file name in `FileOfKey`, then text in `ReadFile`, then a tree
 * in `ContentNode::Parse`.
 */
#include "engine/content/files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/run.h"
#include "engine/core/text.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr std::string_view kLevelFile = "/level.yaml";

std::string RequireFileOfKey(std::string_view key) {
    const auto file = FileOfKey(key);
    if (!file) throw ContentError(Format("{}.yaml: no such file in the content", key));
    return *file;
}

}  // namespace

std::optional<std::string> Locate(std::string_view file) {
    for (const std::string& folder : Run::Current().Options().contentFolders) {
        std::error_code ignored;
        // The error code keeps a missing folder or file from throwing; the search just moves on.
        if (std::string path = Format("{}/{}", folder, file); fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

std::string ReadFile(std::string_view file) {
    std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
    if (!stream) throw ContentError(Format("{}: cannot be read", file));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

// Gathers names in a set, which sorts them and keeps a file found in several folders from being
// listed twice.
List<std::string> ListFiles(std::string_view folder, std::string_view ending) {
    std::set<std::string> files;
    for (const std::string& root : Run::Current().Options().contentFolders) {
        std::error_code missing;
        // With an error code, a root that lacks `folder` gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(Format("{}/{}", root, folder), missing)) {
            const std::string& path = entry.path().native();
            // Cuts off the root and its slash: `content/records/a.yaml` under the root `content`
            // becomes `records/a.yaml`.
            if (path.ends_with(ending) && entry.is_regular_file()) files.insert(path.substr(root.size() + 1));
        }
    }
    return {files.begin(), files.end()};
}

// `<key>.yaml` in any content folder wins over `<key>/level.yaml`, even one in an earlier folder.
std::optional<std::string> FileOfKey(std::string_view key) {
    for (const std::string& file : {Format("{}.yaml", key), Format("{}{}", key, kLevelFile)}) {
        if (Locate(file)) return file;
    }
    return std::nullopt;
}

List<std::string> ListLevelKeys(std::string_view folder) {
    List<std::string> keys = ListFiles(folder, kLevelFile);
    for (std::string& key : keys) key.resize(key.size() - kLevelFile.size());
    return keys;
}

ContentNode ParseKey(std::string_view key) {
    const std::string file = RequireFileOfKey(key);
    ContentNode node = ContentNode::Parse(ReadFile(file), file);
    if (node.IsNull()) node.Fail("the file holds nothing");
    return node;
}

ContentNode ParseHeader(std::string_view key) {
    const std::string file = RequireFileOfKey(key);
    const std::string yaml = ReadFile(file);
    // Only an `objects:` at the very start of a line, after a line break, ends the header. Without
    // one, `find` returns `npos` and the whole text is parsed.
    return ContentNode::Parse(yaml.substr(0, yaml.find("\nobjects:")), file);
}

std::string FindShippedFolder() {
    std::error_code unknown;
    // Climbs from the program to the root: for `/opt/game/bin/run` it tries `/opt/game/bin`,
    // `/opt/game`, `/opt` and `/`. An unreadable link leaves an empty path, which skips the loop
    // and throws.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", unknown); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "content", unknown)) return folder / "content";
    }
    throw std::runtime_error("the content folder is missing: put it beside the program, or start the game with ./play");
}

}  // namespace content

TextAsset TextAsset::FromContent(const ContentNode& node) {
    const std::string file = node.AsKey();
    // Checked before reading so that the fault points at the line that names the file.
    if (!content::Locate(file)) node.Fail(Format("there is no file '{}'", file));
    return {file, content::ReadFile(file)};
}
