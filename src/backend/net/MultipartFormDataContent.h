#pragma once

#include <optional>

#include "platform/http/HttpRequest.h"

namespace moonvale {

/// The body of a call to the backend: text fields, in the order they are added. Calls chain.
class MultipartFormDataContent {
public:
    using Text = std::optional<std::string>;

    /// Throws `std::invalid_argument` for an absent name or value; an empty value is fine.
    MultipartFormDataContent& TextParameter(Text name, Text value);
    /// The value travels as a gzip stream.
    MultipartFormDataContent& TextParameterEncoded(Text name, Text value);
    MultipartFormDataContent& Add(const MultipartFormDataContent& other);

    // The fields that several services share.
    MultipartFormDataContent& ClientVersion(std::string version);
    MultipartFormDataContent& ClientVersion();
    /// Repeating a request under its earlier id lets the service recognise it.
    MultipartFormDataContent& RequestId(std::string guid);
    MultipartFormDataContent& RequestId();
    MultipartFormDataContent& DeviceId(std::string deviceId);
    MultipartFormDataContent& ClientBundles(std::string json);

    const std::vector<FormSection>& multipartFormSections() const { return sections_; }

private:
    std::vector<FormSection> sections_;
};

}  // namespace moonvale
