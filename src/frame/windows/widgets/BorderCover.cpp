/*
 * Creates a cover node among the scene's borders when enabled, recolours it on updates and
 * destroys it when disabled or destroyed itself.
 */
#include "frame/windows/widgets/BorderCover.h"

#include "platform/scene/Scene.h"

namespace moonvale {

BorderCover::~BorderCover() { OnDisable(); }

void BorderCover::OnEnable() {
    if (!cover_)
        cover_ = Node::Instantiate("BorderCover", Scene::borders());
    // A new cover has no colour from here yet, so the comparison in Update() must not skip it.
    shown_.reset();
    Update();
}

void BorderCover::OnDisable() {
    if (cover_)
        cover_.Destroy();
    cover_ = {};
}

void BorderCover::Update() {
    if (!cover_)
        return;
    Color color = node.GetColor("color");
    // Alphas multiply, starting with the node's own: 0.5 here and 0.5 on a parent leave a quarter.
    for (Node part = node; part; part = part.parent())
        color.a *= part.alpha();
    if (shown_ && shown_->r == color.r && shown_->g == color.g && shown_->b == color.b && shown_->a == color.a)
        return;
    shown_ = color;
    cover_.Set("color", color);
}

}  // namespace moonvale
