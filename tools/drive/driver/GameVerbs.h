#pragma once

#include <functional>

namespace moonvale {

class Application;
class Driver;

/// Teaches the driver the lines that know about the game, as opposed to those that only see the screen.
void AddGameVerbs(Driver& driver, std::function<Application&()> application);

}  // namespace moonvale
