#pragma once

#include "backend/content/Assets.h"
#include "frame/windows/NodeLookups.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"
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

/// Lists that an author's tools keep of a scene's parts; the story reads none of them.
struct LayoutSetup {
    std::vector<Checked<DialogLayout>> dialogs;
};
using ViewsMap = StringToComponentMap<Node>;
using SpritesMap = StringToComponentMap<Image>;

}  // namespace moonvale
