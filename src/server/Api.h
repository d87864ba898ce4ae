#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "server/JsonText.h"

namespace moonvale::server {

using Json = nlohmann::ordered_json;

/// The services' time in Unix milliseconds. It is read on the server's threads.
using Clock = std::function<std::int64_t()>;

/// Thrown by a call to refuse a request. The client gets the status and an error record with the code.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}

    static Refusal BadRequest(const std::string& message) { return {400, "BAD_REQUEST", message}; }
    static Refusal NotFound(const std::string& message) { return {404, "NOT_FOUND", message}; }
    static Refusal TooLarge(const std::string& message) { return {413, "TOO_LARGE", message}; }

    int status;
    std::string code;
};

/// What a form field may hold, in bytes. A field is refused as it is read once it passes its bound, so the rest is
/// never kept.
inline constexpr std::size_t MaxFieldSize = 256;
/// The fields that may hold more than `MaxFieldSize`, with their bounds.
inline constexpr std::size_t MaxStateBytes = 4 << 20, MaxBundleListBytes = 1 << 20, MaxConsumedIdsBytes = 64 << 10;

inline std::size_t MaxSizeOfField(std::string_view name) {
    if (name == "state")
        return MaxStateBytes;
    if (name == "clientBundles")
        return MaxBundleListBytes;
    if (name == "consumedIds")
        return MaxConsumedIdsBytes;
    return MaxFieldSize;
}

/// The text fields of a posted multipart form.
struct Form {
    std::map<std::string, std::string> fields;

    /// The value of a required field; a request without it is refused.
    const std::string& operator[](const std::string& name) const {
        const auto field = fields.find(name);
        if (field == fields.end())
            throw Refusal::BadRequest("The form field '" + name + "' is missing");
        return field->second;
    }

    /// A required field that names something, such as a request or a device: neither empty nor longer than 256
    /// bytes.
    const std::string& Identifier(const std::string& name) const {
        const std::string& value = (*this)[name];
        if (value.empty())
            throw Refusal::BadRequest("The form field '" + name + "' is empty");
        if (value.size() > MaxIdentifierLength)
            throw Refusal::TooLarge("The form field '" + name + "' is longer than 256 bytes");
        return value;
    }

    /// A required field that holds JSON within `limits`: nested too deep it is refused as malformed, with too many
    /// values as too large.
    Json Parse(const std::string& name, const JsonLimits& limits) const {
        JsonFault fault = JsonFault::None;
        std::optional<Json> value = ParseJson((*this)[name], limits, &fault);
        if (fault == JsonFault::TooMany)
            throw Refusal::TooLarge("The form field '" + name + "' holds too many values");
        if (fault == JsonFault::TooDeep)
            throw Refusal::BadRequest("The form field '" + name + "' is nested too deep");
        if (!value)
            throw Refusal::BadRequest("The form field '" + name + "' is not JSON");
        return std::move(*value);
    }

    static constexpr std::size_t MaxIdentifierLength = 256;
};

/// The POST calls of all services by path. A service joins by adding its own. Calls run on the threads of the
/// services, side by side, so each service guards its own data; they run only for forms that carry "_clientVersion".
using Calls = std::map<std::string, std::function<Json(const Form&)>>;

}  // namespace moonvale::server
