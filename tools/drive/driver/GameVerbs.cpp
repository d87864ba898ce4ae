/*
 * Gathers the verbs that know the game into one call and adds `read` to them; `application` is
 * only passed on here, never called, so it need not be ready yet.
 */
#include "driver/GameVerbs.h"

#include "app/Application.h"
#include "driver/Driver.h"
#include "driver/FaultVerbs.h"
#include "driver/LanguageVerbs.h"
#include "driver/ReadVerb.h"
#include "driver/ShopVerbs.h"

namespace moonvale {

void AddGameVerbs(Driver& driver, std::function<Application&()> application) {
    AddFaultVerbs(driver, application);
    AddShopVerbs(driver);
    AddLanguageVerbs(driver);
    driver.AddVerb("read [TEXT]",
                   "taps through dialogue until something else waits for the player, or up to the line with TEXT",
                   [&driver](auto& text) { ReadStory(driver, text); });
}

}  // namespace moonvale
