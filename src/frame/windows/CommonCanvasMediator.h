#pragma once

#include "frame/hub/Mediator.h"
#include "platform/scene/Component.h"

namespace moonvale {

/// Keeps its node, the root of all windows, inside the screen's safe area.
class UIRootScaler final : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { Update(); }
    void Update() override;
};

/// Holds the root under which every window is created.
class CommonCanvasMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "CommonCanvasMediator";

    explicit CommonCanvasMediator(Facade& facade);

    const Node canvas;
    const Node rootRect;
};
inline constexpr Accessor<CommonCanvasMediator> GetCommonCanvasMediator;

}  // namespace moonvale
