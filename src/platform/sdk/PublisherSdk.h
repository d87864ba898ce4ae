#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale {

enum class StoreProductType { Consumable };

/// A product as the game knows it.
struct StoreProduct {
    std::string_view sku;
    /// The list price in US dollars.
    float price = 0;
    StoreProductType type = StoreProductType::Consumable;
};

/// A product as the store offers it.
struct BankProductInfo {
    std::string sku;
    std::string localizedPrice;
    std::int64_t priceMicros = 0;
    std::string currencyCode;
};

struct ConsentSettings {
    std::string appId;
    std::string appSecret;
    bool denyUnderAged = true;
    bool withAdvertising = false;
    bool childProtection = true;
    std::string privacyAgreementFile;
};

struct PublisherServiceSettings {
    std::string appId;
    std::string appSecret;
    bool crashReporting = true;
    std::string platform;
    std::string attributionDeveloperKey;
};

/// The publisher's services: consent, identity and the store. Answers arrive on the main thread.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    /// Runs the age gate and the privacy agreement unless the player has passed them before, then calls one of the two.
    virtual void RequestConsent(const ConsentSettings& settings, std::function<void(bool withAdvertising)> accepted,
                                std::function<void()> failed) = 0;
    virtual void Start(const PublisherServiceSettings& settings) = 0;

    virtual void RequestOpenUDID(std::function<void(const std::string&)> received) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual std::string userId() const = 0;

    virtual void RequestProducts(std::span<const StoreProduct> catalogue,
                                 std::function<void(std::vector<BankProductInfo>)> received) = 0;

    /// Non-zero when the player has opted out of the sale of their personal data.
    virtual int ccpaPreference() const = 0;
    virtual void SetCcpaPreference(int preference) = 0;
    /// Whether the law where the player lives asks for that choice.
    virtual bool shouldShowCcpaButton() const = 0;

    /// The development self-check.
    virtual void CheckIntegration(std::function<void(const std::string&)> finished) = 0;
};

}  // namespace moonvale
