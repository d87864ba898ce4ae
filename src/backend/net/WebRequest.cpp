/*
 * Implements single attempts at a URL, for text and for content packages. A text request merely
 * forwards to its HTTP request. A package request looks in the cache first, then reads a file or
 * downloads, and unpacks and stores the bytes in the background. Its own `outcome_` decides when
 * it is done, so that whoever polls state() does not see success before the package is open. Abort
 * may come during any of these steps, which is why `outcome_` is checked again after awaiting.
 */
#include "backend/net/WebRequest.h"

#include "frame/common/Tolva.h"
#include "platform/device/Files.h"

namespace moonvale {
namespace {

using Method = HttpRequest::Method;

class TextRequest final : public IWebRequest {
public:
    TextRequest(Method method, std::string url, std::vector<FormSection> form = {})
        : http_(method, std::move(url), std::move(form)) {}

    const std::string& url() const override { return http_.url(); }
    const HttpState& state() const override { return http_.state(); }
    bool isPackageRequest() const override { return false; }
    AssetBundlePtr GetAssetBundle() const override { return nullptr; }
    Task<> SendWebRequest() override { return http_.Send(timeout); }
    void Abort() override { http_.Abort(); }

private:
    HttpRequest http_;
};

class PackageRequest final : public IWebRequest {
public:
    enum class Source { Network, File };

    PackageRequest(Source source, std::string url, CachedAssetBundle version)
        : source_(source),
          http_(Method::Get, std::move(url), {}, PackageArchive::MaxUnpackedBytes),
          version_(std::move(version)) {}

    const std::string& url() const override { return http_.url(); }
    /// A finished download is not done until it has been checked.
    const HttpState& state() const override {
        // Between the end of the transfer and the end of unpacking, `outcome_` is returned with
        // `isDone` still false, which keeps pollers waiting.
        return outcome_.isDone || http_.state().isDone ? outcome_ : http_.state();
    }
    bool isPackageRequest() const override { return true; }
    AssetBundlePtr GetAssetBundle() const override { return bundle_; }

    Task<> SendWebRequest() override {
        try {
            const Opened opened = co_await Obtain();
            // An abort or a failed transfer has already settled the outcome, and must not be
            // overwritten by a late package.
            if (outcome_.isDone)
                co_return;
            if (!opened.isCached)
                Tolva::LogWarning("The package " + version_.name + " could not be cached", LogChannels::Bundles);
            // The package is set before `isDone`, so whoever sees the request done can take it.
            bundle_ = opened.bundle;
            outcome_.isDone = true;
        } catch (const std::exception& failure) {
            if (!outcome_.isDone)
                outcome_.Fail(failure.what());
        }
    }

    void Abort() override {
        // Settled here because a cache lookup or unpacking under way has no transfer to abort; its
        // result is dropped later.
        if (!outcome_.isDone)
            outcome_.Fail(HttpState::Aborted);
        http_.Abort();
    }

private:
    struct Opened {
        std::shared_ptr<AssetBundle> bundle;
        bool isCached = true;
    };

    static Opened Accept(const PackageCache& cache, const CachedAssetBundle& version, std::string_view bytes) {
        // Unpacking comes first: bytes it rejects throw, and so do not reach the cache. A failed
        // store still yields a usable package.
        auto bundle = std::make_shared<AssetBundle>(version.name, version.Unpack(bytes));
        return {std::move(bundle), cache.Store(version, bytes)};
    }

    Task<Opened> Obtain() {
        const PackageCache cache;
        // The lambda holds copies, so the background work touches no member of this request.
        const auto cached = co_await RunInBackground([cache, version = version_] {
            auto assets = cache.Open(version);
            return assets ? std::make_shared<AssetBundle>(version.name, std::move(*assets)) : nullptr;
        });
        // Nothing is written to `outcome_` for a cached package, so its response code stays 0.
        if (cached || outcome_.isDone)
            co_return Opened{cached};
        if (url().empty())
            throw DamagedPackage("The package " + version_.name + " is not in the cache");
        if (source_ == Source::File)
            co_return co_await RunInBackground(
                [cache, version = version_, path = url()] { return Accept(cache, version, ReadFile(path)); });

        co_await http_.Send(timeout);
        outcome_ = http_.state();
        // The body moves out, so the packed bytes do not stay in `outcome_` after unpacking.
        std::string bytes = std::exchange(outcome_.body, {});
        if (!outcome_.isSuccess())
            co_return Opened{};
        // The transfer succeeded, but the request is reopened until the bytes have been unpacked.
        outcome_.isDone = false;
        co_return co_await RunInBackground(
            [cache, version = version_, bytes = std::move(bytes)] { return Accept(cache, version, bytes); });
    }

    Source source_;
    HttpRequest http_;
    CachedAssetBundle version_;
    HttpState outcome_;
    AssetBundlePtr bundle_;
};

}  // namespace

WebRequestPtr WebRequest::Get(std::string url) { return std::make_shared<TextRequest>(Method::Get, std::move(url)); }

WebRequestPtr WebRequest::Head(std::string url) { return std::make_shared<TextRequest>(Method::Head, std::move(url)); }

WebRequestPtr WebRequest::Post(std::string url, std::vector<FormSection> formSections) {
    return std::make_shared<TextRequest>(Method::Post, std::move(url), std::move(formSections));
}

WebRequestPtr WebRequest::GetAssetBundle(std::string url, CachedAssetBundle version) {
    return std::make_shared<PackageRequest>(PackageRequest::Source::Network, std::move(url), std::move(version));
}

WebRequestPtr WebRequest::GetAssetBundleFromFile(std::string path, CachedAssetBundle version) {
    return std::make_shared<PackageRequest>(PackageRequest::Source::File, std::move(path), std::move(version));
}

}  // namespace moonvale
