#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

/// What a player can see and reach on the canvas.
namespace moonvale::screen {

/// Active, and neither faded out nor shrunk away.
bool IsVisible(const Node& node);

/// The visible node with that path of names, the topmost if there are several; empty when there is none. A path may
/// skip levels, and "name#2" is the second of that name.
Node FindVisible(std::string_view path);

/// The texts that show in and below a node, joined by " | ".
std::string TextOf(const Node& node);

/// A point where a tap reaches the node, if there is one.
std::optional<Vec2> ReachablePoint(const Node& node);

/// Everything that a tap can reach now.
std::vector<Node> Tappable();

/// The labels that show, in drawing order.
std::vector<Node> VisibleLabels();

/// The labels whose text is cut off or is a raw key.
std::vector<Node> BadLabels();

/// The visible named nodes with their texts, one a line.
std::string Tree();

}  // namespace moonvale::screen
