/*
 * Keeps a component's per-frame update, its routines and its enable and disable hooks in step with
 * whether its node is active in the scene.
 */
#include "platform/scene/Component.h"

#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/NodeState.h"

namespace moonvale {

const std::vector<std::shared_ptr<Component>>& Component::AllOf(const Node& node) { return node.state().components(); }

void Component::AttachToNode() { node.state().AddComponent(SharedAs(this)); }

void Component::FollowNode() {
    // A held subscription marks the component as enabled, so a repeated notice without a change
    // does nothing.
    if (node.activeInHierarchy() == (frames_ != nullptr))
        return;
    if (frames_) {
        frames_.reset();
        StopAllRoutines();
        RunGuarded([this] { OnDisable(); });
    } else {
        frames_ = FrameLoop::updated().Connect([this] { RunGuarded([this] { Update(); }); });
        RunGuarded([this] { OnEnable(); });
    }
}

void Component::Detach() {
    frames_.reset();
    StopAllRoutines();
    End();
}

}  // namespace moonvale
