#pragma once

#include "frame/hub/Mediator.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "services/analytics/AnalyticsTopics.h"

namespace moonvale {

/// Turns the game's analytics notifications into events for up to three outside services. AnalyticsEvents.cpp is the
/// table of which notification becomes which event.
class AnalyticsMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "AnalyticsMediator";
    static constexpr std::string_view LogsChannel = "Analytics";
    static constexpr std::string_view DateTimeSerializedFormat = "yyyy-MM-dd";

    /// The services that an event goes to.
    struct Analytics {
        enum : int { SocialSdk = 1, Backend = 2, Attribution = 4 };
    };

    /// The facts about the player that an event carries before its own parameters.
    struct DefaultParameter {
        enum : int {
            None = 0,
            AppVersion = 1,
            RegistrationDate = 2,
            Language = 4,
            ProgressLevel = 8,
            Diamonds = 16,
            Keys = 32,
            PurchasedDiamonds = 64,
            FreeDiamonds = 128,
            PaymentStatus = 256,
            DeviceId = 512,
            Timestamp = 1024,
        };
    };

    explicit AnalyticsMediator(Facade& facade);

    /// A notification that cannot be handled is logged; the game goes on.
    void HandleNotification(const Notification& notification) override;

    /// An event that waits for the device id or the social network does not hold back later ones.
    Task<> SendEvent(std::string eventName, int analytics, int defaultParameters,
                     Json customParameters = Json::object());

    /// Adds `parameters` after those in `payload`. A name that is there already fails the event: a value silently
    /// replaced would be a wrong figure in every report built on it.
    static void AppendParameters(Json& payload, const Json& parameters);

    static std::string ApplicationPlatformString();
    static std::string TimestampString(const Facade& facade);
    static std::string DateString(const Facade& facade);
    static std::string GetStringFromDate(DateTime date) { return date.Format(DateTimeSerializedFormat); }
    static std::optional<DateTime> GetDateFromString(std::string_view text) {
        return DateTime::ParseExact(text, DateTimeSerializedFormat);
    }

private:
    void ObserveBooks();
    void ObserveChoicesAndSpending();
    void ObserveMetaGame();
    void ObserveShop();
    void ObserveOnboardingAndSession();

    /// One row of the table: `parameters` makes the event's own parameters from the body.
    template <class Body, class Parameters = std::nullptr_t>
    void Map(Topic<Body> topic, const char* eventName, int analytics, int defaultParameters,
             Parameters parameters = nullptr);
    /// The book and chapter being played; both null outside a chapter.
    Json CurrentChapter() const;

    Task<Json> CollectDefaultParameters(int mask);
    void UpdateBackendUserProperties() const;

    double choiceShownTimeSinceStartup_ = 0;
    CardWindowAnalyticsVO shownCard_;
};
inline constexpr Accessor<AnalyticsMediator> GetAnalyticsMediator;

}  // namespace moonvale
