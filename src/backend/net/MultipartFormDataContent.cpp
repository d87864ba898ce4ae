/*
 * Gathers form fields into one ordered list that becomes the body of a POST. A field enters
 * through TextParameter, which rejects absent texts, or is copied from another form by Add; the
 * helpers for shared fields merely fix the name.
 */
#include "backend/net/MultipartFormDataContent.h"

#include "backend/net/GZip.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"

namespace moonvale {

MultipartFormDataContent& MultipartFormDataContent::TextParameter(Text name, Text value) {
    if (!name)
        throw std::invalid_argument("Parameter name cannot be NULL");
    if (!value)
        throw std::invalid_argument("Parameter value cannot be NULL; Parameter name is " + *name);
    sections_.push_back({std::move(*name), std::move(*value)});
    return *this;
}

MultipartFormDataContent& MultipartFormDataContent::TextParameterEncoded(Text name, Text value) {
    // Appending first keeps the check for absent texts in one place; the section just added is
    // then compressed and marked as binary.
    TextParameter(std::move(name), std::move(value));
    sections_.back().data = GZip::Compress(sections_.back().data);
    sections_.back().isBinary = true;
    return *this;
}

MultipartFormDataContent& MultipartFormDataContent::Add(const MultipartFormDataContent& other) {
    // The temporary copy makes adding a form to itself work: growing `sections_` would otherwise
    // invalidate the range being read.
    std::ranges::copy(std::vector(other.sections_), std::back_inserter(sections_));
    return *this;
}

MultipartFormDataContent& MultipartFormDataContent::ClientVersion(std::string version) {
    return TextParameter("_clientVersion", std::move(version));
}

MultipartFormDataContent& MultipartFormDataContent::ClientVersion() {
    return ClientVersion("Android|" + Device::applicationVersion());
}

MultipartFormDataContent& MultipartFormDataContent::RequestId(std::string guid) {
    return TextParameter("_reqId", std::move(guid));
}

// Draws a new id per call; a form kept for another attempt keeps its id.
MultipartFormDataContent& MultipartFormDataContent::RequestId() { return RequestId(NewGuid()); }

MultipartFormDataContent& MultipartFormDataContent::DeviceId(std::string deviceId) {
    return TextParameter("deviceId", std::move(deviceId));
}

MultipartFormDataContent& MultipartFormDataContent::ClientBundles(std::string json) {
    return TextParameter("clientBundles", std::move(json));
}

}  // namespace moonvale
