/*
 * Turns the handlers a mediator has declared into the list of names it observes, and runs the
 * matching ones in order of declaration.
 */
#include "frame/hub/Mediator.h"

#include <algorithm>

namespace moonvale {

std::vector<std::string_view> Mediator::ListNotificationInterests() const {
    std::vector<std::string_view> names;
    // Each name is listed once: with two handlers under two observers, one notification would run
    // four.
    for (const auto& [name, handler] : interests_)
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
    return names;
}

void Mediator::HandleNotification(const Notification& notification) {
    for (const auto& [name, handler] : interests_)
        if (name == notification.name())
            handler(notification);
}

}  // namespace moonvale
