/*
 * Sets up a banner from the first broadcast of its kind and opens the configured link on a tap.
 * Configure has to come first, since it stores the link and the source that a tap uses.
 */
#include "shop/offers/GlimmerfenCrossPromoBanner.h"

#include "backend/config/BroadcastsProxy.h"
#include "frame/common/CollectionExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "platform/device/Device.h"
#include "platform/scene/Widgets.h"
#include "services/analytics/AnalyticsTopics.h"
#include "shop/offers/BroadcastPayload.h"

namespace moonvale {

GlimmerfenCrossPromoBanner::GlimmerfenCrossPromoBanner(Node banner) : Component(std::move(banner)) {
    Listen(Button(node).clicked(), [this] { OnPressed(); });
}

bool GlimmerfenCrossPromoBanner::Configure(const Facade& facade, Place place) {
    // Hiding first means that each early return below leaves the banner hidden, even if an earlier
    // call had shown it.
    node.SetActive(false);
    const auto broadcasts = GetBroadcastsProxy(facade)->GetBroadcasts(BroadcastNames::GlimmerfenPromoBanners);
    if (broadcasts.empty())
        return false;
    // Later broadcasts are not tried when the first is refused. An empty language list is refused
    // because it could match no player.
    const auto config = ReadOfferPayload<GlimmerfenBannerConfigVO>(
        broadcasts.front(), [](const auto& banners) { return !banners.languages.empty(); });
    if (!config)
        return false;

    link_ = config->GetPlatformLink();
    source_ = place == Place::Lobby ? "lobby" : "shop";
    const bool isShown = (place == Place::Lobby ? config->lobbyBannerEnabled : config->shopBannerEnabled) &&
                         Contains(config->languages, GetLocalizationProxy(facade)->GetCurrentLanguageCode());
    node.SetActive(isShown);
    return isShown;
}

void GlimmerfenCrossPromoBanner::OnPressed() const {
    // Configure does not test the link, so a tap without one is logged and neither reported nor
    // opened.
    if (link_.empty())
        return Tolva::LogError("Cross promo banner link is empty");
    Facade::GetInstance().SendNotification(GlimmerfenCrossPromoBannerClick, source_);
    Device::OpenUrl(link_);
}

}  // namespace moonvale
