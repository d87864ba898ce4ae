#pragma once

#include <functional>

#include "frame/hub/Command.h"
#include "story/engine/InkStoryStateProxy.h"

namespace moonvale {

/// Lifts the block that `cmdName` put on the story and asks for the next line. It does nothing once something else
/// holds the story, such as the choices that were published right after that command's line.
void ContinueStoryAfter(Facade& facade, std::string_view cmdName);

/// A copy of the record that an "InkStoryStateChanged..." notification carries. Throws when it is of another kind.
template <class Record>
Record GetCmdDataVO(const Notification& notification) {
    return std::get<Record>(notification.body(InkStoryStateChanged<Record>).currentStateData.value().record);
}

/// Answers one kind of script line. The story stays blocked until the command calls `ContinueStory`.
template <class Record>
class StoryCommand : public Command<InkStoryStateChanged<Record>> {
public:
    using Command<InkStoryStateChanged<Record>>::Command;

    void Execute(const Notification& notification) final { Run(GetCmdDataVO<Record>(notification)); }

protected:
    virtual void Run(const Record& data) = 0;

    void ContinueStory() { ContinueStoryAfter(this->facade, Record::CmdName); }
    /// `ContinueStory` for the end of an animation; it does nothing if the chapter has been left by then.
    std::function<void()> Continuation() {
        return this->Guard([this] { ContinueStory(); });
    }
};

}  // namespace moonvale
