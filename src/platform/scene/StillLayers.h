#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace moonvale {

/// Keeps the rest of the screen from being drawn again while one part of it moves on its own, as an animation that
/// loops until the player acts. A window on a display draws all of itself every frame; while this is held, each still
/// part beside the moving one, and beside each of its ancestors, is drawn once into a texture of its own and then shown
/// from it, so that a frame draws those few textures and the moving part. A still part that changes all the same is
/// drawn into its texture again. In software, where a frame draws only what changed, it does nothing, unless asked to
/// draw each still picture that the frame would shift by part of a pixel or scale once at the window's own pixels, so
/// that a frame copies it.
///
/// A part holds a texture only where it shows anything, and is left as it is when it is a single plain item, since a
/// texture would cost as much to show as the item does.
class StillLayers {
public:
    /// In software: whether the still pictures are drawn in place. That pays where the loop redraws much of the screen
    /// over pictures that lie off the whole pixels, as a character's do, and holds another copy of each such picture.
    enum class Pictures { AsTheyAre, DrawnInPlace };

    StillLayers();
    explicit StillLayers(const Node& moving, Pictures pictures = Pictures::AsTheyAre);
    ~StillLayers();
    StillLayers(StillLayers&&) noexcept;
    StillLayers& operator=(StillLayers&&) noexcept;

    /// How many still parts are drawn from a texture of their own, or in software how many still pictures in place.
    int count() const;
    /// How many still parts the screen shows from a texture, whoever holds them.
    static int shownTextures();
    /// Whether the item is one that shows a still part's texture: the game's own code does not see these.
    static bool ShowsATexture(const QQuickItem& item);

private:
    class Cache;
    class Holder;
    std::unique_ptr<Cache> cache_;
    std::unique_ptr<Holder> holder_;
};

}  // namespace moonvale
