/*
 * Adds the script lines that make the in-process services fail or drop off the network. Each line
 * asks `application` for the services only when it runs, so the verbs can be added before an
 * application exists.
 */
#include "driver/FaultVerbs.h"

#include "app/Application.h"
#include "driver/Driver.h"

namespace moonvale {

void AddFaultVerbs(Driver& driver, const std::function<Application&()>& application) {
    const auto faults = [application]() -> server::Faults& { return application().backend().localServices().faults(); };

    driver.AddVerb("fault KIND [PATH] ...", "makes the local services fail (docs/services.md); 'fault clear' ends all",
                   [faults](const std::string& fault) {
                       fault == "clear" ? faults().Clear() : faults().Add(server::Fault::Parse(fault));
                   });
    driver.AddVerb("server down|up", "takes the local services off the network, or brings them back",
                   [faults](const std::string& state) {
                       // Checked first because the comparison below would take a misspelt word
                       // such as `dwon` for up.
                       if (state != "down" && state != "up")
                           throw std::invalid_argument("expected down or up");
                       faults().SetDown(state == "down");
                   });
}

}  // namespace moonvale
