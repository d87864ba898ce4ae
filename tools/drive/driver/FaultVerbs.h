#pragma once

#include <functional>

namespace moonvale {

class Application;
class Driver;

/// The lines that make the in-process services fail.
void AddFaultVerbs(Driver& driver, const std::function<Application&()>& application);

}  // namespace moonvale
