#pragma once

#include "platform/json/Json.h"

namespace moonvale {

struct BroadcastNames {
    static constexpr std::string_view AdInterstitialConfig = "ad_interstitial_config";
    static constexpr std::string_view GlimmerfenPromo = "glimmerfen_promo";
    static constexpr std::string_view PiggyBank = "piggy_bank";
    static constexpr std::string_view GlimmerfenPromoBanners = "glimmerfen_promo_banners";
    static constexpr std::string_view StarterPack = "starter_pack";
};

/// A switch or setting that the maker publishes to all players.
struct KelDtoBroadcast {
    std::string type;
    std::string id;
    /// The JSON of the type's own record.
    std::string payload;
    /// The dates are only shown; nothing filters by them.
    std::string startDate;
    std::string finishDate;

    std::string ToString() const;

    /// False, after an error in the log, when the payload does not parse. An empty payload parses to no record.
    template <class T>
    bool TryParsePayload(std::optional<T>& result) const {
        try {
            result = payload.empty() ? std::nullopt : FromJsonText<std::optional<T>>(payload);
            return true;
        } catch (const JsonError& failure) {
            LogUnparsablePayload(failure);
            result.reset();
            return false;
        }
    }

private:
    void LogUnparsablePayload(const JsonError& failure) const;
};
BOOST_DESCRIBE_STRUCT(KelDtoBroadcast, (), (type, id, payload, startDate, finishDate))

struct WbcClientBroadcastList {
    std::vector<KelDtoBroadcast> broadcasts;
};
BOOST_DESCRIBE_STRUCT(WbcClientBroadcastList, (), (broadcasts))

/// The payload of a message to the player.
struct KelDtoMessageBroadcast {
    std::string title;
    std::string message;
    std::string button_name;
    std::string icon_name;
    std::string background_name;
    std::string action_name;
    std::string action_arg;

    bool HasAction() const { return !action_name.empty(); }
};
BOOST_DESCRIBE_STRUCT(KelDtoMessageBroadcast, (),
                      (title, message, button_name, icon_name, background_name, action_name, action_arg))

/// The payload of a "BroadcastsFlags" broadcast.
struct FlagsBroadcastVO {
    std::string type;
    bool value = false;
};
BOOST_DESCRIBE_STRUCT(FlagsBroadcastVO, (), (type, value))

}  // namespace moonvale
