#pragma once

#include "frame/windows/UIWindow.h"

namespace moonvale {

/// Types out the text of its node. The text is laid out once; typing only changes how much of it is drawn.
class TextWriter final : public Component {
public:
    using Component::Component;

    /// At the end it sends `TypingOrMotionEnded` and then runs `onComplete`.
    void EnableWriter(Callback onComplete = {});
    /// Stops typing and shows the whole text.
    void DisableWriter();
    /// Hides the whole text, typing or not.
    void ForceMakeTransparent(bool value);

    /// The text is read from right to left.
    bool rtl = false;

private:
    void Update() override;
    void Redraw() const;

    const Text text_{node};
    bool isEnabled_ = false;
    bool isForceTransparent_ = false;
    int totalCharacters_ = 0;
    int shownCharactersCount_ = 0;
    float tickTimer_ = 0;
    Callback onComplete_;
};

/// The stage behind all controls: a tap anywhere on it asks for the next line. A tap along the top or bottom edge also
/// brings hidden menus back.
class EmptyTapZone final : public Component {
public:
    explicit EmptyTapZone(Node node);
};

}  // namespace moonvale
