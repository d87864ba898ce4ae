#pragma once

#include "frame/hub/Facade.h"

namespace moonvale {

/// What the game does when a notification is sent. One instance answers every notification of its name.
class SimpleCommand : public Notifier {
public:
    using Notifier::Notifier;

    virtual std::string_view executeOnNotification() const = 0;
    virtual void Execute(const Notification& notification) = 0;
};

/// The command that answers `topic`: `class CloseApplicationCommand final : public Command<CloseApplication>`.
/// `Base` is for families of commands that share code.
template <const auto& topic, class Base = SimpleCommand>
class Command : public Base {
public:
    using Base::Base;

    std::string_view executeOnNotification() const override { return topic.name; }

protected:
    static decltype(auto) Body(const Notification& notification) { return notification.body(topic); }
};

/// Runs its sub-commands in order, with the same instances every time. A subclass adds them in its constructor.
class MacroCommand : public SimpleCommand {
public:
    using SimpleCommand::SimpleCommand;

    void Execute(const Notification& notification) override {
        for (size_t index = 0; index < subCommands_.size(); ++index)
            subCommands_[index]->Execute(notification);
    }

protected:
    template <class T>
    void AddSubCommand() {
        subCommands_.push_back(std::make_shared<T>(facade));
    }

private:
    std::vector<std::shared_ptr<SimpleCommand>> subCommands_;
};

}  // namespace moonvale
