#pragma once

#include "backend/content/Assets.h"
#include "platform/scene/Component.h"
#include "story/stage/StageSettings.h"

namespace moonvale {

/// An authoring aid: tries a set of `DialogSettings` out on the dialogue box of a `CharacterSlot`.
class DialogLayout final : public Component {
public:
    DialogLayout(Node dialoguePanel, CharacterType type) : Component(std::move(dialoguePanel)), type_(type) {}

    void ApplySettings(const DialogSettings& settings) const;

private:
    CharacterType type_;
};

}  // namespace moonvale
