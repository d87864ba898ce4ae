#pragma once

#include "platform/sdk/PublisherSdk.h"

namespace moonvale {

/// Stands in for the publisher's services: asks for consent once, logs in by the device's id, and offers the catalogue
/// at its list prices.
class LocalPublisherSdk : public PublisherSdk {
public:
    /// The preference that remembers the consent.
    static constexpr std::string_view ConsentKey = "PublisherConsentAccepted";

    void RequestConsent(const ConsentSettings& settings, std::function<void(bool)> accepted,
                        std::function<void()> failed) override;
    void Start(const PublisherServiceSettings& settings) override;

    void RequestOpenUDID(std::function<void(const std::string&)> received) override;
    void SetUserId(const std::string& id) override { userId_ = id; }
    std::string userId() const override { return userId_; }

    void RequestProducts(std::span<const StoreProduct> catalogue,
                         std::function<void(std::vector<BankProductInfo>)> received) override;

    int ccpaPreference() const override;
    void SetCcpaPreference(int preference) override;
    /// The stand-in does not know where the player lives, so it offers the choice to everyone.
    bool shouldShowCcpaButton() const override { return true; }

    void CheckIntegration(std::function<void(const std::string&)> finished) override;

private:
    std::string startReport_ = "Not started";
    std::string userId_;
};

}  // namespace moonvale
