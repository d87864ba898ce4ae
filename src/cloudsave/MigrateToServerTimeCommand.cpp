/*
 * Moves stored dates from the device's clock to the server's. MigrateToServerTimeIfNeeded decides
 * whether to send the notification and then records in the metadata that server time is in use;
 * the command adjusts the last ad view, the promo code requests and the key restoration start, and
 * saves each proxy.
 */
#include "cloudsave/MigrateToServerTimeCommand.h"

#include <fmt/format.h>

#include "backend/config/TimeServerProxy.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "frame/common/Tolva.h"
#include "services/support/PromoCodesProxy.h"
#include "shop/ads/AdsShowSaveDataProxy.h"
#include "story/economy/KeysRestorationProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {

void MigrateToServerTimeCommand::Execute(const Notification&) {
    const auto ads = GetAdsShowSaveDataProxy(facade);
    if (const auto today = GetTimeServerProxy(facade)->GetDateNow().date();
        ads->adsShowData().GetLastViewUtcDateTime() > today) {
        ads->adsShowData().UpdateLastViewUtcDate(today);
        ads->Save();
    }

    // Both clocks are read once, so that every date below is moved by the same offset.
    const DateTime serverUtc = GetTimeServerProxy(facade)->GetUtcDateNow(), deviceUtc = GetDeviceTimeUtc();

    const auto promoCodes = GetPromoCodesProxy(facade);
    for (auto& [code, request] : promoCodes->data.cachedGuidsMap)
        request.created = GetTimeAfterMigration(request.created, serverUtc, deviceUtc);
    promoCodes->Save();

    const auto keys = GetKeysRestorationProxy(facade);
    keys->data.SetStartedRestoringTime(GetTimeAfterMigration(keys->data.startedRestoringTime(), serverUtc, deviceUtc));
    keys->Save();
}

// With the device at 15:00 and the server at 12:00 the offset is 3 hours: 14:00 becomes 11:00,
// while 16:00 would become 13:00 and is capped at 12:00. With the device at 10:00 instead, 9:00
// stays 9:00.
DateTime MigrateToServerTimeCommand::GetTimeAfterMigration(DateTime oldTimeUtc, DateTime serverTimeUtc,
                                                           DateTime deviceTimeUtc) {
    // The zero date means that no time was set, and it must stay recognisable as such.
    if (oldTimeUtc == DateTime())
        return oldTimeUtc;
    const TimeSpan offset = deviceTimeUtc - serverTimeUtc;
    // Subtracting an offset larger than the date itself would go below the zero date.
    if (oldTimeUtc - DateTime() < offset) {
        Tolva::LogError(
            fmt::format("Trying to substract {} from non default date {}", offset.ToString(), oldTimeUtc.ToString()));
        return oldTimeUtc;
    }
    const DateTime shifted = oldTimeUtc - offset;
    if (shifted >= serverTimeUtc)
        return serverTimeUtc;
    return serverTimeUtc < deviceTimeUtc ? shifted : oldTimeUtc;
}

DateTime MigrateToServerTimeCommand::GetDeviceTimeUtc() const { return Device::UtcNow(); }

void MigrateToServerTimeIfNeeded(Facade& facade) {
    const auto metadata = GetGameStateMetadataProxy(facade);
    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    try {
        // A first launch has no older dates to move, so it is only marked.
        if (!player->playerData().isFirstLaunch) {
            if (metadata->data.isUsedServerTime)
                return;
            facade.SendNotification(MigrateToServerTime);
        }
        // Set after the notification, so an exception there leaves the flag unset and the next
        // start tries again.
        metadata->data.isUsedServerTime = true;
        metadata->Save();
    } catch (const std::exception& failure) {
        Tolva::LogError(
            fmt::format("MigrateToServerTimeIfNeeded Exception. Following objects are not null:\nfacade: True\n"
                        "gameStateMetadataProxy: {0}\ngameStateMetadataProxy.proxyData: {0}\n"
                        "playerPlaythroughProgressProxy: {1}\nplayerPlaythroughProgressProxy.playerData: {1}\n\n{2}",
                        metadata ? "True" : "False", player ? "True" : "False", failure.what()));
        throw;
    }
}

}  // namespace moonvale
