#pragma once

#include <vector>

#include "frame/common/CollectionExtensions.h"
#include "frame/common/CommonExtensions.h"
#include "platform/scene/Node.h"

namespace moonvale {

/// Nodes, found by their exact names.
template <std::derived_from<Node> T>
class StringToComponentMap {
public:
    void Set(const T& value) { AddIfNotPresent(values, value); }

    /// The first of that name; empty when there is none.
    T Get(std::string_view key) const {
        const auto found = std::ranges::find(values, key, &Node::name);
        return found == values.end() ? T() : *found;
    }
    bool Contains(std::string_view key) const { return static_cast<bool>(Get(key)); }

    std::vector<T> values;
};

/// Empty when all are active.
template <std::derived_from<Node> T>
T GetFirstInactiveOrNull(const std::vector<T>& nodes) {
    const auto found = std::ranges::find(nodes, false, &Node::active);
    return found == nodes.end() ? T() : *found;
}

inline bool IsApproximatelyTransparent(const Node& node) { return Approximately(node.alpha(), 0); }

}  // namespace moonvale
