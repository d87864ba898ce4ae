/*
 * Builds the diagnostic text of a notification and the error for a body of the wrong type.
 */
#include "frame/hub/Notification.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>
#include <stdexcept>

namespace moonvale {

std::string Notification::ToString() const {
    // Without a body the text function is null too, so the body is tested first.
    return fmt::format("Notification Name: {}\nBody:{}\nType:{}", name_, body_ ? bodyText_(body_) : "null",
                       type_.empty() ? "null" : type_);
}

std::string Notification::TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

// Also reached when there is no body, since its type then counts as void.
void Notification::ThrowWrongBody(const std::type_info& wanted) const {
    throw std::invalid_argument(fmt::format("The body of the notification '{}' must be an object of type'{}'", name_,
                                            boost::core::demangle(wanted.name())));
}

}  // namespace moonvale
