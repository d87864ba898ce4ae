#include "server/PromoService.h"

namespace moonvale::server {

PromoService::PromoService(const std::filesystem::path& folder, const LiveSettings& live)
    : database_(folder / "promo.sqlite",
                "CREATE TABLE IF NOT EXISTS consumed (code TEXT PRIMARY KEY, requestId TEXT NOT NULL, payload TEXT NOT "
                "NULL)"),
      live_(live) {}

void PromoService::AddCalls(Calls& calls) {
    calls["/consumePromoCode"] = [this](const Form& form) { return Consume(form); };
}

Json PromoService::Consume(const Form& form) {
    const std::string& code = form["promoCode"];
    const std::string& requestId = form["_reqId"];
    if (requestId.empty())
        throw Refusal::BadRequest("The form field '_reqId' is empty");
    const std::scoped_lock lock(mutex_);

    if (const auto rows = database_.Run("SELECT requestId, payload FROM consumed WHERE code = ?", {code});
        !rows.empty()) {
        if (rows[0][0] != requestId)
            throw Refusal(409, "PRM_CODE_IS_CONSUMED", "The code has been used");
        return {{"payload", rows[0][1]}};
    }

    const Json codes = live_.Get("promoCodes", Json::object());
    if (!codes.contains(code))
        throw Refusal(404, "PRM_UNKNOWN_CODE", "There is no such code");
    const std::string payload = LiveSettings::AsText(codes[code]);
    database_.Run("INSERT INTO consumed VALUES (?, ?, ?)", {code, requestId, payload});
    return {{"payload", payload}};
}

}  // namespace moonvale::server
