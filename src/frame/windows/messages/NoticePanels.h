#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// Pops up a header and a description.
class ErrorPanel final : public Component {
public:
    static constexpr std::string_view Resource = "UIErrorPanel";

    using Component::Component;

    void FadeIn(std::string_view name, std::string_view message);
    void FadeOut();

private:
    const Text header_ = Find<Text>("header");
    const Text description_ = Find<Text>("description");
};

/// Slides a message in from the top and out again.
class AnimatedNotificationPanel final : public Component {
public:
    static constexpr std::string_view Resource = "UIAnimatedNotificationPanel";

    explicit AnimatedNotificationPanel(Node node);

    void FadeIn(std::string_view message);

private:
    const Node panel_ = Find("canvasGroup");
    const Text notificationMessage_ = Find<Text>("notificationMessage");
};

}  // namespace moonvale
