/*
 * Switches between windows on request: two topics lead into one open path, which closes the
 * current window first and opens the next from that close's callback.
 */
#include "frame/windows/ViewManagerMediator.h"

#include "frame/common/Tolva.h"

namespace moonvale {

ViewManagerMediator::ViewManagerMediator(Facade& facade) : Mediator(facade, Name) {
    Observe(OpenWindow, [this](const std::string& name) { Open(name, {}); });
    Observe(OpenWithData, [this](const std::any& data, std::string_view name) { Open(name, data); });
    Observe(RemoveWindow, [this](const std::string& name) {
        // A removal of another window leaves the current one in place.
        if (name == CurrentMediatorName())
            current_.reset();
    });
}

std::optional<std::string> ViewManagerMediator::CurrentMediatorName() const {
    return current_ ? std::optional(current_->mediatorName()) : std::nullopt;
}

void ViewManagerMediator::Open(std::string_view name, const std::any& data) {
    const auto window = std::dynamic_pointer_cast<UIWindowMediator>(facade.GetMediator<Mediator>(name).shared());
    if (!window)
        return Tolva::LogError("Cannot find " + std::string(name) + " to open");

    // Until the previous window runs this callback, that window still counts as current.
    auto open = Guard([this, window, data] {
        current_ = window;
        window->Open(data);
        SendNotification(OnWindowOpened, window->mediatorName());
    });
    // Asked for again while current, a window is not closed, only opened again with the new data.
    if (const auto previous = current_; previous && previous != window)
        previous->Close(open);
    else
        open();
}

}  // namespace moonvale
