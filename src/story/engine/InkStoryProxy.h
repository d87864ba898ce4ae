#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/hub/Proxy.h"
#include "ink/Story.h"
#include "story/closet/PlayerOverallDataVO.h"

namespace moonvale {

/// The running chapter's ink story, and the link between its variables and the player's record of the book.
class InkStoryProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "InkStoryProxy";
    static constexpr std::string_view PlayerNameVariable = "player_name";

    InkStoryProxy(Facade& facade, ink::Story story) : Proxy(facade, Name), story_(std::move(story)) {}

    ink::Story& story() { return story_; }
    /// The next line without the white space around it. A script still running at `deadline` fails as an endless loop.
    std::string ContinueAndTrim(std::chrono::steady_clock::time_point deadline);

    /// The state at the last point that the chapter can be resumed from.
    const std::string& savableStateJson() const { return savableStateJson_; }
    /// The player's look at that point.
    const WornLookVO& savableLook() const { return savableLook_; }
    void UpdateSavableState();
    void SetSavableState(std::string json, WornLookVO look) {
        savableStateJson_ = std::move(json);
        savableLook_ = std::move(look);
    }
    /// Throws, and changes nothing, when the state does not load.
    void ReplaceStoryStateWith(std::string_view json) { story_.LoadState(json); }

    /// For text from outside the script, which is stored guarded (TypedText.h). Logs an error when the story has no
    /// such variable.
    void SetVariable(std::string_view name, std::string_view value);
    /// None when the story has no such variable.
    std::optional<std::string> GetVariableText(std::string_view name) const;

    /// Copies the variables of the player's record into the story, then starts observing.
    void ApplyCustomVariables();
    /// From now on every change of a variable is written to the player's record.
    void ObserveVariablesState();
    void Clear();

private:
    ink::Story story_;
    std::string savableStateJson_;
    WornLookVO savableLook_;
    bool alreadyObserving_ = false;
};
inline constexpr Accessor<InkStoryProxy> GetInkStoryProxy;

}  // namespace moonvale
