#pragma once

#include "backend/content/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// A conversation on the phone as two speech bubbles, of which only the speaker's shows.
class ProgramCallConverse final : public Component {
public:
    using Component::Component;

    /// The narrator has no bubble.
    void ShowMessage(CharacterType characterType, std::string_view message) const;

    const Text callerName = Find<Text>("callerName");

private:
    const Node heroine_ = Find("heroine");
    const Text heroineMessage_ = Find<Text>("heroineMessage");
    const Node caller_ = Find("caller");
    const Text callerMessage_ = Find<Text>("callerMessage");
};

}  // namespace moonvale
