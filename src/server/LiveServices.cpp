#include "server/LiveServices.h"

#include <algorithm>
#include <memory>
#include <set>

namespace moonvale::server {
namespace {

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
    if (Json message = live.Get("messageToClient"); !message.is_null())
        document["messageToClient"] = std::move(message);
    return document;
}

Json RemoteConfigValues(const LiveSettings& live) {
    Json values = live.Get("remoteConfig", Json::object());
    for (Json& value : values)
        value = LiveSettings::AsText(value);
    return {{"values", values}};
}

void AddBroadcastCalls(Calls& calls, const LiveSettings& live) {
    const auto consumedByToken = std::make_shared<std::map<std::string, std::set<std::string>>>();

    calls["/getBroadcasts"] = [&live](const Form&) { return BroadcastList(live.Get("broadcasts")); };
    calls["/getPersonalizedMessages"] = [&live, consumedByToken](const Form& form) {
        return BroadcastList(live.Get("personalizedMessages"), (*consumedByToken)[form["orvToken"]]);
    };
    calls["/consumeMessageOrBroadcastId"] = [consumedByToken](const Form& form) {
        const Json ids = form.Parse("consumedIds");
        if (!ids.is_array() || !std::ranges::all_of(ids, &Json::is_string))
            throw Refusal::BadRequest("'consumedIds' is not a list of texts");
        (*consumedByToken)[form["orvToken"]].merge(ids.get<std::set<std::string>>());
        return Json::object();
    };
}

}  // namespace moonvale::server
