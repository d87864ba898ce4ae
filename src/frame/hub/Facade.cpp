/*
 * Creates the one hub on first use and keeps it for the life of the process, and passes command
 * registration on to the controller.
 */
#include "frame/hub/Facade.h"

#include "frame/hub/Command.h"

namespace moonvale {
namespace {

Facade* instance = nullptr;

}  // namespace

Facade& Facade::GetInstance() {
    if (!instance)
        instance = new Facade;
    return *instance;
}

bool Facade::HasInstance() { return instance != nullptr; }

void Facade::RegisterCommand(std::shared_ptr<SimpleCommand> command) {
    // Read before the call, because the pointer is moved from in the same argument list.
    const auto name = command->executeOnNotification();
    controller_.RegisterCommand(name, std::move(command));
}

void Facade::RemoveCommand(const SimpleCommand& command) { controller_.RemoveCommand(command.executeOnNotification()); }

void Facade::Clear() {
    model_.RemoveAll();
    view_.RemoveAll();
    controller_.RemoveAll();
}

}  // namespace moonvale
