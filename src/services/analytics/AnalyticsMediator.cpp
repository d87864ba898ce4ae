/*
 * Builds each analytics event and hands it to the chosen services. The constructor registers the
 * observers, HandleNotification runs them and logs what they throw, and the observers call
 * SendEvent. SendEvent collects the default parameters that the mask asks for, appends the event's
 * own, and then converts the payload to suit each service. Collecting can suspend until the device
 * id is ready, so an event may leave after one that was raised later.
 */
#include "services/analytics/AnalyticsMediator.h"

#include <fmt/format.h>

#include "backend/config/TimeServerProxy.h"
#include "cloudsave/GameStateMetadataProxy.h"
#include "cloudsave/ServerProfileHelperProxy.h"
#include "frame/common/Tolva.h"
#include "lobby/books/LobbyBookProxies.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/CrashReporter.h"
#include "services/analytics/SocialSdkMediator.h"
#include "story/economy/PlayerMonetaryDataProxy.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

/// The back-end platform takes only texts and nulls.
Json AsText(const Json& value) {
    // 2.5 becomes "2.5", 7 becomes "7" and true becomes "True"; texts and nulls pass through
    // unchanged.
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number_float())
        return fmt::format("{}", value.get<double>());
    return value.is_number() ? Json(value.dump()) : value;
}

// Works on its own copy, so SendEvent can convert the same payload differently for each service.
Json WithEachValue(Json payload, Json (*convert)(const Json&)) {
    for (auto& value : payload)
        value = convert(value);
    return payload;
}

}  // namespace

AnalyticsMediator::AnalyticsMediator(Facade& facade) : Mediator(facade, Name) {
    ObserveBooks();
    ObserveChoicesAndSpending();
    ObserveMetaGame();
    ObserveShop();
    ObserveOnboardingAndSession();
}

void AnalyticsMediator::HandleNotification(const Notification& notification) {
    // Covers what is thrown while the observers run, such as a repeated parameter name in Joined.
    // That event is dropped, and the exception does not reach the sender of the notification.
    try {
        Mediator::HandleNotification(notification);
    } catch (const std::exception& failure) {
        Tolva::LogError(fmt::format("Troubles logging an event: {} : {}", notification.name(), failure.what()),
                        LogsChannel);
        CrashReporter::LogException(failure);
    }
}

// As a coroutine this can go on after its caller has returned. The parameters are therefore taken
// by value, and the mediator must outlive the events still under way.
Task<> AnalyticsMediator::SendEvent(std::string eventName, int analytics, int defaultParameters,
                                    Json customParameters) {
    auto payload = co_await CollectDefaultParameters(defaultParameters);
    // Runs before the first service is called, so a clash with a default name stops the event for
    // all of them instead of leaving it half sent.
    AppendParameters(payload, customParameters);

    if (analytics & Analytics::Backend) {
        UpdateBackendUserProperties();
        CirraneAnalytics::LogEvent(eventName, WithEachValue(payload, AsText));
    }
    if (analytics & Analytics::Attribution)
        AttributionAnalytics::LogEvent(eventName, payload);
    // Stands last because it is the one service call that is awaited; placed earlier, it would
    // hold the other two back. Nulls go out here as empty texts.
    if (analytics & Analytics::SocialSdk)
        co_await GetSocialSdkMediator(facade)->LogAppEvent(eventName, {}, WithEachValue(payload, [](const Json& value) {
                                                               return value.is_null() ? Json("") : value;
                                                           }));
}

void AnalyticsMediator::AppendParameters(Json& payload, const Json& parameters) {
    for (const auto& [name, value] : parameters.items()) {
        // Adding {b, a} to a payload that has a puts b in before a throws, so the payload must not
        // be used after a failure.
        if (payload.contains(name))
            throw std::invalid_argument(
                fmt::format("An event parameter with the same name was already added: {0}", name));
        payload[name] = value;
    }
}

Task<Json> AnalyticsMediator::CollectDefaultParameters(int mask) {
    using Parameter = DefaultParameter;
    auto payload = Json::object();
    // With the bit set but no source, the name is sent with a null; with the bit clear, it is
    // absent. std::invoke lets `read` be either a data member or a member function.
    const auto add = [&](int bit, const char* name, const auto& source, auto read) {
        if (mask & bit)
            payload[name] = source ? Json(std::invoke(read, *source)) : Json();
    };

    if (mask & Parameter::AppVersion)
        payload["version"] = Device::applicationVersion();
    if (mask & Parameter::Language)
        payload["language"] = Device::systemLanguageName();
    if (mask & Parameter::Timestamp)
        payload["timestamp"] = TimestampString(facade);

    const auto progress = GetPlayerPlaythroughProgressProxy.IfRegistered(facade);
    const auto* player = progress ? &progress->playerData() : nullptr;
    add(Parameter::RegistrationDate, "registration_Date", player, &PlayerPlaythroughProgressVO::firstOpenDate);
    add(Parameter::ProgressLevel, "progress_Level", player, &PlayerPlaythroughProgressVO::totalChaptersPlayed);
    add(Parameter::PaymentStatus, "payment_Status", player, &PlayerPlaythroughProgressVO::hasBoughtSomething);

    if (mask & Parameter::DeviceId) {
        const auto profile = GetServerProfileHelperProxy(facade);
        // Only events that ask for the device id wait here. The wallet is read after the wait and
        // the player's progress before it, so the two can come from different moments.
        co_await profile->deviceIdInitializationTask();
        payload["device_id"] = profile->DeviceId();
    }

    const auto wallet = GetPlayerMonetaryDataProxy.IfRegistered(facade);
    add(Parameter::Diamonds, "diamonds", wallet, &PlayerMonetaryDataProxy::totalDiamonds);
    add(Parameter::Keys, "keys", wallet, &PlayerMonetaryDataProxy::keys);
    add(Parameter::PurchasedDiamonds, "purchased_Diamonds", wallet, &PlayerMonetaryDataProxy::purchasedDiamonds);
    add(Parameter::FreeDiamonds, "free_Diamonds", wallet, &PlayerMonetaryDataProxy::freeDiamonds);
    co_return payload;
}

// Runs before each back-end event, so the user properties are up to date when it is logged. The
// progress proxy is fetched directly here and not through IfRegistered, as it is for the default
// parameters.
void AnalyticsMediator::UpdateBackendUserProperties() const {
    const auto& player = GetPlayerPlaythroughProgressProxy(facade)->playerData();
    const auto books = GetLoadedLobbyBooksProxy.IfRegistered(facade);
    const auto metadata = GetGameStateMetadataProxy.IfRegistered(facade);
    // The -1 for started books means that the lobby books proxy is not registered, as distinct
    // from 0 books started.
    const Json properties{
        {"progress_level", player.totalChaptersPlayed},
        {"paid_amount", ToJson(player.totalMoneySpent)},
        {"reg_date", player.firstOpenDate},
        {"ads_watched", player.adsWatchedSuccesfully},
        {"books_started", books ? books->GetStartedBooksAmount() : -1},
        {"paid_times", player.paidTimes},
        {"diamonds_spent", player.diamondsSpent},
        {"platform", ApplicationPlatformString()},
        {"is_developer", metadata ? Json(metadata->data.isDeveloper) : Json()},
    };
    for (const auto& [name, value] : properties.items())
        CirraneAnalytics::SetUserProperty(name, AsText(value));
}

std::string AnalyticsMediator::ApplicationPlatformString() { return Device::platformName(); }

std::string AnalyticsMediator::TimestampString(const Facade& facade) {
    return GetTimeServerProxy(facade)->GetDateNow().Format("yyyy-MM-dd-HH:mm:ss");
}

// Gives the date in the same format that GetDateFromString parses.
std::string AnalyticsMediator::DateString(const Facade& facade) {
    return GetStringFromDate(GetTimeServerProxy(facade)->GetDateNow());
}

}  // namespace moonvale
