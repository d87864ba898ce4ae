/*
 * Leads the publisher's SDK through a chain of steps: consent, start, user id, product list. Each
 * step begins in the callback of the one before, so a step that does not answer holds back the
 * rest. Progress shows in the flags of the splash proxy and in productsAlreadyLoaded_, which
 * Initialize resets. A refused consent sends CloseApplication instead of going on, and the
 * integration check stands outside the chain.
 */
#include "lobby/startup/TrelkControllerMediator.h"

#include "frame/hub/AppTopics.h"
#include "lobby/startup/CurrentSplashLoadingProgressProxy.h"
#include "platform/device/Device.h"
#include "shop/catalogue/BankItemsProxy.h"
#include "shop/catalogue/StoreCatalogue.h"

namespace moonvale {
namespace {

std::string AppSecret() { return Device::Setting("PUBLISHER_APP_SECRET"); }

}  // namespace

// May be called again: the flags fall back to false and the whole chain repeats, while the bank
// proxy is registered only if it is absent. That proxy has to exist before the products arrive,
// because OnProductsReceived writes into it.
void TrelkControllerMediator::Initialize() {
    productsAlreadyLoaded_ = false;
    if (!facade.HasProxy(BankItemsProxy::Name))
        facade.Register<BankItemsProxy>();

    // The flags are cleared before the consent request. If they were cleared after it, a callback
    // that came at once could have its progress wiped out.
    const auto splash = GetCurrentSplashLoadingProgressProxy(facade);
    splash->SetTrelkInitialzed(false);
    splash->SetTrelkLoggedIn(false);
    splash->SetStoreDataLoaded(false);

    sdk_->RequestConsent({.appId = std::string(AppId),
                          .appSecret = AppSecret(),
                          .denyUnderAged = true,
                          .withAdvertising = false,
                          .childProtection = true,
                          .privacyAgreementFile = "GDPR/quorvell_gdpr.html"},
                         Guard([this](bool) { OnUserHasAcceptedGDPR(); }),
                         Guard([this] { SendNotification(CloseApplication); }));
}

void TrelkControllerMediator::OnUserHasAcceptedGDPR() {
    sdk_->Start({.appId = std::string(AppId),
                 .appSecret = AppSecret(),
                 .crashReporting = true,
                 .platform = "Android",
                 .attributionDeveloperKey = Device::Setting("ATTRIBUTION_DEVELOPER_KEY")});
    GetCurrentSplashLoadingProgressProxy(facade)->SetTrelkInitialzed(true);
    sdk_->RequestOpenUDID(Guard([this](const std::string& udid) { OnOpenUDIDReceived(udid); }));
}

void TrelkControllerMediator::OnOpenUDIDReceived(const std::string& udid) {
    sdk_->SetUserId(udid);
    // The id is read back to find out whether the SDK took it. On a mismatch the chain ends here:
    // the login and store flags stay false and no products are requested.
    if (sdk_->userId() != udid) {
        Tolva::LogError("[Trelk] Troubles logging in to Trelk", TrelkLogChannel);
        SendNotification(Trelk_SomethingWentWrong, "Troubles logging in");
        return;
    }
    // Set before the notification, so that a listener of Trelk_LoggedIn finds the flag already
    // true.
    GetCurrentSplashLoadingProgressProxy(facade)->SetTrelkLoggedIn(true);
    SendNotification(Trelk_LoggedIn);
    RequestProducts();
}

void TrelkControllerMediator::RequestProducts() {
    sdk_->RequestProducts(StoreCatalogue(), Guard([this](std::vector<BankProductInfo> products) {
                              OnProductsReceived(std::move(products));
                          }));
}

void TrelkControllerMediator::OnProductsReceived(std::vector<BankProductInfo> products) {
    // The products are stored first, then the flags are set, then the notification goes out.
    // Whoever reacts to a flag or to Trelk_ServicesInitialized can thus read the new list.
    GetBankItemsProxy(facade)->ReplaceBankProducts(std::move(products));
    productsAlreadyLoaded_ = true;
    GetCurrentSplashLoadingProgressProxy(facade)->SetStoreDataLoaded(true);
    SendNotification(Trelk_ServicesInitialized);
}

Task<std::string> TrelkControllerMediator::CheckIntegrationAsync() const {
    const CompletionSource<std::string> result;
    // The callback holds its own copy of the completion source and does not capture this, so the
    // answer may come after the method has returned.
    sdk_->CheckIntegration([result](const std::string& text) { result.TrySetResult(text); });
    return result.task();
}

}  // namespace moonvale
