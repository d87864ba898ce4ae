#pragma once

#include <memory>

#include "frame/hub/Mediator.h"
#include "platform/async/Task.h"
#include "platform/sdk/PublisherSdk.h"

namespace moonvale {

/// The game's one adapter to the publisher's services: consent, then the SDK's start, the login and the store's product
/// list, each with its splash flag.
class TrelkControllerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "TrelkControllerMediator";
    static constexpr std::string_view TrelkLogChannel = "Trelk";
    static constexpr std::string_view AppId = "486";

    TrelkControllerMediator(Facade& facade, std::shared_ptr<PublisherSdk> sdk)
        : Mediator(facade, Name), sdk_(std::move(sdk)) {}

    void Initialize();
    void RequestProducts();
    bool productsAlreadyLoaded() const { return productsAlreadyLoaded_; }

    /// The SDK's self-check, for the development tools.
    Task<std::string> CheckIntegrationAsync() const;

    PublisherSdk& sdk() const { return *sdk_; }

private:
    void OnUserHasAcceptedGDPR();
    void OnOpenUDIDReceived(const std::string& udid);
    void OnProductsReceived(std::vector<BankProductInfo> products);

    std::shared_ptr<PublisherSdk> sdk_;
    bool productsAlreadyLoaded_ = false;
};
inline constexpr Accessor<TrelkControllerMediator> GetTrelkControllerMediator;

}  // namespace moonvale
