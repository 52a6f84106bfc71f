#pragma once

#include <memory>
#include <string>

#include "engine/content/node.h"
#include "engine/scene/scene_object.h"

/// A tree of objects loaded from content, which never comes to life: `Instantiate` copies it into the scene.
/// As a field it takes a key. docs/content.md describes the format.
class Template {
public:
    Template() = default;

    /// Throws `ContentError`.
    static Template Load(const std::string& key);
    /// From a parsed file, whose root object is named `name` unless the file says otherwise.
    static Template Build(const ContentNode& file, const std::string& name);
    static Template FromContent(const ContentNode& node);
    /// Whether the file only makes sense through `use:`, with `args`.
    static bool NeedsArguments(const ContentNode& file);

    explicit operator bool() const { return root_ != nullptr; }
    /// Lives as long as this or a copy of it.
    Ref<SceneObject> Root() const { return root_.get(); }
    operator Ref<SceneObject>() const { return Root(); }

    /// Call this while the program starts: `key: value` on an object then stands for these components, of which
    /// the first takes the value.
    static bool AddShorthand(std::string key, List<std::string> components);

private:
    std::shared_ptr<SceneObject> root_;
};
