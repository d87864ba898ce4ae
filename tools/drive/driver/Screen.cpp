/*
 * Answers what shows on the canvas and where a tap would land. Nearly everything rests on one walk
 * from a root down through the nodes that show, which lists them in drawing order; searches,
 * labels and tappable nodes are filters over that list. Reach is tested separately with raycasts,
 * since a node that shows may still be covered.
 */
#include "driver/Screen.h"

#include <fmt/format.h>

#include "platform/scene/HeadlessWindow.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Widgets.h"

namespace moonvale::screen {
namespace {

// Looks at the node's own values only; parents are left to the callers. The product hides a node
// flattened on either axis, and `abs` keeps a mirrored one: a scale of (-1, 1) still shows.
bool Shows(const Node& node) {
    return node.activeInHierarchy() && node.alpha() > 0.05f && std::abs(node.scale().x * node.scale().y) > 0.001f;
}

/// `root` and what shows below it, in drawing order.
void Collect(const Node& root, std::vector<Node>& nodes) {
    // Stopping here drops the whole subtree, so a child of a faded panel is not listed even if its
    // own alpha is 1.
    if (!Shows(root))
        return;
    nodes.push_back(root);
    for (const auto& child : root.children())
        Collect(child, nodes);
}

template <class Predicate>
std::vector<Node> VisibleWhere(const Node& root, Predicate predicate) {
    std::vector<Node> nodes;
    Collect(root, nodes);
    std::erase_if(nodes, std::not_fn(predicate));
    return nodes;
}

// Takes one step of the path and searches for the rest below each match. For "Shop/buy#2" it finds
// the nodes named "Shop", then takes the second visible "buy" anywhere below one of them.
Node FindBelow(const Node& root, std::string_view path) {
    const auto slash = path.find('/');
    const auto step = path.substr(0, slash);
    const auto hash = step.find('#');
    auto matches =
        VisibleWhere(root, [&](const Node& node) { return node != root && node.name() == step.substr(0, hash); });
    if (hash != step.npos) {
        const size_t ordinal = std::stoul(std::string(step.substr(hash + 1)));
        // Ordinals start at 1. For "#0" the unsigned subtraction wraps to a huge number, so it
        // finds nothing, as does an ordinal past the end.
        matches = ordinal - 1 < matches.size() ? std::vector{matches[ordinal - 1]} : std::vector<Node>{};
    } else if (root == Scene::canvas()) {
        // What is drawn last lies on top, so the reversed list tries the topmost match first.
        std::ranges::reverse(matches);
    }
    // A match without the rest of the path below it gives way to the next one.
    for (const auto& match : matches)
        if (const auto found = slash == path.npos ? match : FindBelow(match, path.substr(slash + 1)))
            return found;
    return {};
}

void Describe(const Node& node, int depth, std::string& tree) {
    if (!Shows(node))
        return;
    // Depth grows only when a line is written, so the children of a nameless node without text
    // move up to its level.
    const auto text = HeadlessWindow::TextOf(node).value_or("");
    if (!node.name().empty() || !text.empty())
        tree += fmt::format("{:{}}{}{}{}\n", "", 2 * depth++, node.name(),
                            HeadlessWindow::CatchesTaps(node) ? " *" : "", text.empty() ? "" : " \"" + text + '"');
    for (const auto& child : node.children())
        Describe(child, depth, tree);
}

}  // namespace

bool IsVisible(const Node& node) {
    return node && Shows(node) && (node == Scene::canvas() || IsVisible(node.parent()));
}

Node FindVisible(std::string_view path) { return FindBelow(Scene::canvas(), path); }

std::string TextOf(const Node& node) {
    std::string texts;
    for (const auto& part : VisibleWhere(node, [](const Node&) { return true; }))
        if (const auto text = HeadlessWindow::TextOf(part); text && !text->empty())
            texts += (texts.empty() ? "" : " | ") + *text;
    return texts;
}

// Tries the centre first, then points towards the edges, for nodes that are partly covered. In a
// node 200 wide, 0.48 is 96 from the centre, just 4 inside the edge.
std::optional<Vec2> ReachablePoint(const Node& node) {
    const auto bounds = node.worldBounds();
    for (const Vec2 part : {Vec2{}, {0, -0.35f}, {0, 0.35f}, {-0.48f, 0}, {0.48f, 0}, {0, -0.48f}}) {
        const auto point = bounds.center + bounds.size * part;
        const auto hit = Scene::Raycast(point);
        // A label or a picture is tapped through the button it lies on.
        if (hit && (hit == node || (!HeadlessWindow::CatchesTaps(node) && (hit.IsWithin(node) || node.IsWithin(hit)))))
            return point;
    }
    return std::nullopt;
}

std::vector<Node> Tappable() {
    return VisibleWhere(Scene::canvas(),
                        [](const Node& node) { return HeadlessWindow::CatchesTaps(node) && ReachablePoint(node); });
}

std::vector<Node> VisibleLabels() { return VisibleWhere(Scene::canvas(), HeadlessWindow::IsLabel); }

std::vector<Node> BadLabels() {
    auto labels = VisibleLabels();
    std::erase_if(labels, [](const Node& node) {
        const Text label(node);
        const auto text = label.text();
        // A raw key is a `#` followed by a lower-case letter: "#play" is reported, while "#1" and
        // a lone "#" are not.
        return !label.overflows() &&
               !(text.size() > 1 && text[0] == '#' && std::islower(static_cast<unsigned char>(text[1])));
    });
    return labels;
}

std::string Tree() {
    std::string tree;
    Describe(Scene::canvas(), 0, tree);
    return tree;
}

}  // namespace moonvale::screen
