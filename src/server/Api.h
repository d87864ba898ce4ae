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

    /// A required field that holds JSON.
    Json Parse(const std::string& name) const {
        std::optional<Json> value = ParseJson((*this)[name]);
        if (!value)
            throw Refusal::BadRequest("The form field '" + name + "' is not JSON");
        return std::move(*value);
    }
};

/// The POST calls of all services by path. A service joins by adding its own. Calls run on the threads of the
/// services, side by side, so each service guards its own data; they run only for forms that carry "_clientVersion".
using Calls = std::map<std::string, std::function<Json(const Form&)>>;

}  // namespace moonvale::server
