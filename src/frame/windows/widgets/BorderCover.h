#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace moonvale {

/// Gives the borders of a wide or tall screen the colour of its node, a shade that covers the whole canvas, as
/// faded as the node shows it: `Add<BorderCover>(Find("shade"))`. Without it the borders would stay bright beside a
/// dimmed or covered canvas.
class BorderCover final : public Component {
public:
    using Component::Component;
    ~BorderCover() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Node cover_;
    std::optional<Color> shown_;
};

}  // namespace moonvale
