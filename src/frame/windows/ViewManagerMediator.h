#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// Keeps one full-screen window current, and closes it before the next one opens.
class ViewManagerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "ViewManagerMediator";

    explicit ViewManagerMediator(Facade& facade);

    std::optional<std::string> CurrentMediatorName() const;

private:
    void Open(std::string_view name, const std::any& data);

    std::shared_ptr<UIWindowMediator> current_;
};
inline constexpr Accessor<ViewManagerMediator> GetViewManagerMediator;

}  // namespace moonvale
