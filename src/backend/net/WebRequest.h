#pragma once

#include "backend/net/MultipartFormDataContent.h"
#include "platform/packages/AssetBundle.h"
#include "platform/packages/PackageCache.h"

namespace moonvale {

/// One attempt at one URL. Letting go of it releases it.
class IWebRequest : public Owner {
public:
    virtual const std::string& url() const = 0;
    /// Progress, status, error, headers and body.
    virtual const HttpState& state() const = 0;
    /// Whether the answer is a package rather than text.
    virtual bool isPackageRequest() const = 0;
    /// The opened package of a package request that has succeeded.
    virtual AssetBundlePtr GetAssetBundle() const = 0;

    virtual Task<> SendWebRequest() = 0;
    virtual void Abort() = 0;

    /// In seconds; 0 for none. Set it before sending.
    int timeout = 0;
};

using WebRequestPtr = std::shared_ptr<IWebRequest>;

struct WebRequest {
    static WebRequestPtr Get(std::string url);
    static WebRequestPtr Head(std::string url);
    static WebRequestPtr Post(std::string url, std::vector<FormSection> formSections);

    /// Opens the version from the cache (status 0), or downloads it into the cache. A download that is not exactly
    /// that version is a network error. With an empty `url` only the cache is asked.
    static WebRequestPtr GetAssetBundle(std::string url, CachedAssetBundle version);
    /// The same for a package that lies in a file.
    static WebRequestPtr GetAssetBundleFromFile(std::string path, CachedAssetBundle version);
};

class IWebRequestFactory {
public:
    virtual ~IWebRequestFactory() = default;

    virtual WebRequestPtr CreateSimpleWebRequest(const std::string& url) = 0;
    virtual WebRequestPtr CreateAssetBundleWebRequest(const std::string& bundleUrl,
                                                      const CachedAssetBundle& version) = 0;
    virtual WebRequestPtr CreateWebRequestWithFormData(const std::string& requestUrl,
                                                       const MultipartFormDataContent& content) = 0;
};

class WebRequestFactory : public IWebRequestFactory {
public:
    WebRequestPtr CreateSimpleWebRequest(const std::string& url) override { return WebRequest::Get(url); }
    WebRequestPtr CreateAssetBundleWebRequest(const std::string& bundleUrl, const CachedAssetBundle& version) override {
        return WebRequest::GetAssetBundle(bundleUrl, version);
    }
    WebRequestPtr CreateWebRequestWithFormData(const std::string& requestUrl,
                                               const MultipartFormDataContent& content) override {
        return WebRequest::Post(requestUrl, content.multipartFormSections());
    }
};

}  // namespace moonvale
