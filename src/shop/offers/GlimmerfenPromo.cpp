/*
 * Finds a promo broadcast that suits the player, shows its window and saves what was shown and
 * pressed. NeedToShowWindow leaves the broadcast's id and link in pending_, and ShowWindow uses
 * them up, so the first must return true before the second is called. The mediator asks the proxy
 * to show the window when the lobby opens, and reports back when a button is pressed.
 */
#include "shop/offers/GlimmerfenPromo.h"

#include "backend/config/BroadcastsProxy.h"
#include "cloudsave/PartialDistributionProxy.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "lobby/books/UILobbyWindow.h"
#include "lobby/localization/LocalizationProxy.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {

// Takes the first broadcast that is not consumed, parses, lists the current language and passes
// the distribution check. An unusable one is logged and passed over, so a later one can still be
// chosen; it is not marked as consumed and is examined again on the next call.
bool GlimmerfenPromoProxy::NeedToShowWindow() {
    const auto language = GetLocalizationProxy(facade)->GetCurrentLanguageCode();
    const auto isCurrentLanguage = [&](const std::string& code) { return EqualsIgnoreCase(code, language); };
    for (const auto& broadcast : GetBroadcastsProxy(facade)->GetBroadcasts(BroadcastNames::GlimmerfenPromo)) {
        if (Contains(data.consumedBroadcasts, broadcast.id))
            continue;
        std::optional<GlimmerfenPromoConfigVO> config;
        if (!broadcast.TryParsePayload(config) || (config && config->languages.empty())) {
            Tolva::LogWarning("Couldn't parse payload as glimmerfen promo config:\n" + broadcast.payload);
        } else if (!config) {
            Tolva::LogWarning("The glimmerfen promo broadcast " + broadcast.id + " has an empty payload");
        } else if (std::ranges::any_of(config->languages, isCurrentLanguage) &&
                   GetPartialDistributionProxy(facade)->IsActiveWithDistribution(GetDistributionKey(broadcast.id),
                                                                                 config->distribution)) {
            pending_ = {broadcast.id, config->storeLinkAndroid};
            return true;
        }
    }
    return false;
}

void GlimmerfenPromoProxy::ShowWindow() {
    if (!pending_)
        return Tolva::LogError("Call show only after NeedToShowWindow returned true");
    GetUIGlimmerfenPromoWindowMediator(facade)->Show(pending_->url);
    // The id is stored on showing, not on a button press, so the broadcast is not offered again
    // however the player leaves the window.
    data.consumedBroadcasts.push_back(pending_->broadcastId);
    Save();
    pending_.reset();
}

void GlimmerfenPromoProxy::SetPromoWindowViewed() {
    data.buttonClicked = true;
    Save();
}

UIGlimmerfenPromoWindowMediator::UIGlimmerfenPromoWindowMediator(Facade& facade,
                                                                 std::shared_ptr<UIGlimmerfenPromoWindow> view)
    : DialogMediator(facade, Name, std::move(view)) {
    Observe(OpenWindow, [&facade](const std::string& name) {
        // The proxy supplies the link and calls back into Show; with no broadcast pending it logs
        // an error instead.
        if (name == LobbyWindowMediator::Name)
            GetGlimmerfenPromoProxy(facade)->ShowWindow();
    });
    Listen(window->confirmButton.clicked(), [this] { Confirm(); });
    Listen(window->closeButton.clicked(), [&facade] { GetGlimmerfenPromoProxy(facade)->SetPromoWindowViewed(); });
}

void UIGlimmerfenPromoWindowMediator::Show(std::string url) {
    url_ = std::move(url);
    ShowDialog();
    confirmPressed_ = false;
    SendNotification(GlimmerfenPromoWindowShown);
}

void UIGlimmerfenPromoWindowMediator::Confirm() {
    // Set before BackAreaPressed goes out, so that a Close that follows from it sees the
    // confirmation and does not report a decline.
    confirmPressed_ = true;
    Device::OpenUrl(url_);
    GetGlimmerfenPromoProxy(facade)->SetPromoWindowViewed();
    SendNotification(GlimmerfenPromoLinkOpened);
    SendNotification(BackAreaPressed);
}

void UIGlimmerfenPromoWindowMediator::Close(Callback onComplete) {
    DialogMediator::Close(std::move(onComplete));
    if (!confirmPressed_)
        SendNotification(GlimmerfenPromoWindowDeclined);
}

}  // namespace moonvale
