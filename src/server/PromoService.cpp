/*
 * Answers the promo code call: it looks for the code among those already used, and only then in
 * the live settings, which hold the grants. A grant is written down with the request's id before
 * it is answered. One mutex covers both steps, so two requests for the same code cannot both find
 * it unused.
 */
#include "server/PromoService.h"

#include "platform/text/LetterCase.h"

namespace moonvale::server {
namespace {

/// Codes are told apart without regard to letter case, in any script, however the live settings or the player spell
/// them.
std::string Canonical(std::string_view code) { return UpperCase(code); }

}  // namespace

PromoService::PromoService(const std::filesystem::path& folder, const LiveSettings& live)
    : database_(folder / "promo.sqlite",
                "CREATE TABLE IF NOT EXISTS consumed (code TEXT PRIMARY KEY, requestId TEXT NOT NULL, payload TEXT NOT "
                "NULL)"),
      live_(live) {}

void PromoService::AddCalls(Calls& calls) {
    calls["/consumePromoCode"] = [this](const Form& form) { return Consume(form); };
}

Json PromoService::Consume(const Form& form) {
    const std::string code = Canonical(form["promoCode"]);
    const std::string& requestId = form.Identifier("_reqId");
    const std::scoped_lock lock(mutex_);

    // Asked before the live settings, so a repeat gets the payload kept at first use even if the
    // settings have changed since.
    if (const auto rows = database_.Run("SELECT requestId, payload FROM consumed WHERE code = ?", {code});
        !rows.empty()) {
        if (rows[0][0] != requestId)
            throw Refusal(409, "PRM_CODE_IS_CONSUMED", "The code has been used");
        return {{"payload", rows[0][1]}};
    }

    const Json codes = live_.Get("promoCodes", Json::object());
    for (const auto& [known, grant] : codes.items()) {
        if (Canonical(known) != code)
            continue;
        // Kept as text, so that the first answer and a repeated one are the same.
        const std::string payload = LiveSettings::AsText(grant);
        database_.Run("INSERT INTO consumed VALUES (?, ?, ?)", {code, requestId, payload});
        return {{"payload", payload}};
    }
    throw Refusal(404, "PRM_UNKNOWN_CODE", "There is no such code");
}

}  // namespace moonvale::server
