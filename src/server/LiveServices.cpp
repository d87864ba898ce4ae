/*
 * Turns the live settings into the answers of the configuration, remote configuration and message
 * services. Settings are fetched anew for each answer, so an edit shows in the next one. The
 * message calls also share a table of consumed ids by token: consuming adds to it, and listing
 * personalized messages leaves those ids out. That table lives in memory only, behind a mutex.
 */
#include "server/LiveServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>

namespace moonvale::server {
namespace {

// Each field becomes text, so an id given as the number 7 matches a consumed "7", and a missing
// field becomes "". Entries that are null, as when the setting is absent, give an empty list.
Json BroadcastList(const Json& entries, const std::set<std::string>& consumed = {}) {
    Json list = Json::array();
    for (const Json& entry : entries) {
        Json broadcast;
        for (const char* key : {"type", "id", "payload", "startDate", "finishDate"})
            broadcast[key] = LiveSettings::AsText(entry.value(key, Json("")));
        if (!consumed.contains(broadcast["id"]))
            list.push_back(std::move(broadcast));
    }
    return {{"broadcasts", list}};
}

}  // namespace

// `root` must not end in a slash, as the content paths are appended to it with their own.
Json ConfigurationDocument(const LiveSettings& live, const std::string& root, std::int64_t now) {
    Json document{{"bundleApiServer", root},
                  {"bundleCloudRoot", root + "/content"},
                  {"bundleCloudRootAlt", root + "/content-alt"},
                  {"promoApiServer", root},
                  {"syncApiServer", root},
                  {"wbcApiServer", root},
                  {"testerLogServer", ""},
                  {"syncApiServerPeriodSec", live.Get("syncApiServerPeriodSec", 10)},
                  {"timestamp", now},
                  {"countryCode", live.Get("countryCode", "US")}};
    // The key is left out altogether when no message is set, instead of being sent as null.
    if (Json message = live.Get("messageToClient"); !message.is_null())
        document["messageToClient"] = std::move(message);
    return document;
}

Json RemoteConfigValues(const LiveSettings& live) {
    Json values = live.Get("remoteConfig", Json::object());
    // Changes a copy, not the kept settings: 5 becomes "5" and {"a":true} becomes its JSON as one
    // text.
    for (Json& value : values)
        value = LiveSettings::AsText(value);
    return {{"values", values}};
}

void AddBroadcastCalls(Calls& calls, const LiveSettings& live) {
    // Only the ids of messages are kept, so a token holds no more than the live settings list, and the tokens held are
    // bounded too: forgetting one shows its messages again, as a restart of the services does.
    static constexpr std::size_t MaxTokens = 10'000, MaxTokenLength = 256;
    struct Consumed {
        std::mutex mutex;
        std::map<std::string, std::set<std::string>> byToken;
    };
    // Both message calls hold a share of this, so it lasts as long as either of them.
    const auto consumed = std::make_shared<Consumed>();

    calls["/getBroadcasts"] = [&live](const Form&) { return BroadcastList(live.Get("broadcasts")); };
    calls["/getPersonalizedMessages"] = [&live, consumed](const Form& form) {
        // Read before locking, so that the file is not read while other calls wait.
        const Json messages = live.Get("personalizedMessages");
        const std::scoped_lock lock(consumed->mutex);
        // A lookup that adds nothing: merely listing messages takes up no place among the tokens.
        const auto token = consumed->byToken.find(form["orvToken"]);
        return BroadcastList(messages, token == consumed->byToken.end() ? std::set<std::string>() : token->second);
    };
    calls["/consumeMessageOrBroadcastId"] = [&live, consumed](const Form& form) {
        // The list itself counts as one value, so 10,000 ids fit; the depth of 1 rules out
        // anything nested.
        const Json ids = form.Parse("consumedIds", {.depth = 1, .values = 1 + 10'000});
        if (!ids.is_array() || !std::ranges::all_of(ids, &Json::is_string))
            throw Refusal::BadRequest("'consumedIds' is not a list of texts");
        const auto sent = ids.get<std::set<std::string>>();
        std::set<std::string> known;
        // Listed without the consumed ids, so consuming a message twice is harmless. Ids that
        // match no current message are dropped silently.
        const Json messages = BroadcastList(live.Get("personalizedMessages"));
        for (const Json& message : messages["broadcasts"])
            if (sent.contains(message["id"]))
                known.insert(message["id"].get<std::string>());

        const std::string& token = form["orvToken"];
        if (token.size() > MaxTokenLength)
            throw Refusal::TooLarge(fmt::format("'orvToken' is longer than {} bytes", MaxTokenLength));
        // Returns before the table is touched, so a token gets an entry only with at least one
        // known id.
        if (known.empty())
            return Json::object();
        const std::scoped_lock lock(consumed->mutex);
        // Makes room only for a new token. The one forgotten is the first in the map's order of
        // keys, not the oldest.
        if (consumed->byToken.size() >= MaxTokens && !consumed->byToken.contains(token))
            consumed->byToken.erase(consumed->byToken.begin());
        consumed->byToken[token].merge(known);
        return Json::object();
    };
}

}  // namespace moonvale::server
