#pragma once

#include "platform/scene/Widgets.h"

namespace moonvale {

/// An image for art that comes as two sprites, one with the colour and one with the opacity.
class ImageAlphaSplit : public Image {
public:
    using Image::Image;

    /// Without a sprite the image is deactivated and keeps what it had.
    void SetSprites(const Sprite& sprite, const Sprite& alpha) const {
        SetActive(static_cast<bool>(sprite));
        if (sprite)
            SetSprite(sprite.WithAlpha(alpha));
    }

    void ClearMaterial() const { SetSprite({}); }
};

}  // namespace moonvale
