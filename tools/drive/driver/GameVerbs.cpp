#include "driver/GameVerbs.h"

#include "app/Application.h"
#include "driver/Driver.h"

namespace moonvale {

void AddGameVerbs(Driver& /*driver*/, std::function<Application&()> /*application*/) {}

}  // namespace moonvale
