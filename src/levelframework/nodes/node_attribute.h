#pragma once

#include <string_view>

/// Labels a part of an older node for a scene editor's menus, as its class's `kTag`. The game never reads it.
struct NodeAttribute {
    enum class NodeType { Setup, Check, Action };

    const NodeType nodeType;
    const std::string_view NodeName;
};

/// The same for a part of a `NodeController_Ex`.
struct NodeAttribute_Ex {
    using NodeType = NodeAttribute::NodeType;

    const NodeType nodeType;
    const std::string_view NodeName;
};
