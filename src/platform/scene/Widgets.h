#pragma once

#include <functional>

#include "platform/Signal.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Markup.h"

namespace moonvale {

/// Base of the typed handles. Each stands for a node of the named item type, or one that holds such an item.
class Widget : public Node {
public:
    Widget() = default;
    explicit Widget(const Node& node) : Node(node) {}
};

/// A `RichText`; for a control such as a button, its label.
class Text : public Widget {
public:
    using Widget::Widget;

    std::string text() const;
    /// The text is markup: pass what a player typed through `EscapeMarkup`.
    void SetText(std::string_view markup) const;
    void SetArrangedText(std::string_view markup, TextArranger arranger) const;
    /// Shows the text of a localization key, now and whenever the language changes.
    void SetKey(std::string_view key) const;
    void SetColor(Color color) const;
    bool overflows() const;

    int characterCount() const;
    /// Shows only the first `count` characters, or all without a value.
    void Reveal(std::optional<int> count, bool fromRight = false) const;
    /// Whether the label keeps the picture of its text in memory, beside the texture that shows it.
    bool isPictureHeld() const;

    /// Installs what fills the labels that have a `key`, and runs it on those that exist.
    static void SetKeyResolver(std::function<void(const Text&, const std::string& key)> resolver);
    /// Fills the labels again, and sets the theme's `language` and `rightToLeft`.
    static void SetLanguage(std::string_view code, bool isRightToLeft);
    /// For the platform's own code: a label has been given a key.
    void ResolveKey() const;
};

/// A `Picture`.
class Image : public Widget {
public:
    using Widget::Widget;

    Sprite sprite() const;
    /// An empty sprite shows nothing.
    void SetSprite(const Sprite& sprite) const;
    /// The pixels of `sprite` decoded off the main thread at the size this image would draw it.
    Task<Sprite> DecodeAsDrawn(const Sprite& sprite) const;
    /// Shows a drawing that is built into the game, by the name of its .svg file.
    void SetSource(std::string_view name) const;
    /// Multiplies the picture's colours. Each change redraws the picture, so darken a large one with a plate above it.
    void SetTint(Color tint) const;
};

/// A `TapArea`. Points are on the canvas. Only the topmost area under the pointer hears of it.
class Button : public Widget {
public:
    using Widget::Widget;

    Signal<>& clicked() const;
    /// `clicked`, with the place.
    Signal<Vec2>& tapped() const;
    Signal<Vec2>& pressed() const;
    Signal<Vec2>& dragged() const;
    Signal<Vec2>& released() const;

    /// Whether the node itself is one, as opposed to a scroll view or a text field.
    bool isTapArea() const;
    /// Acts as if it had been tapped at `point`.
    void Click(Vec2 point) const;
};

/// A `TapArea` with `checkable: true`.
class Toggle : public Button {
public:
    using Button::Button;

    bool isOn() const;
    /// Does not emit `toggled`, which is for the player's taps.
    void SetIsOn(bool isOn) const;
    Signal<bool>& toggled() const;
};

/// Anything with a `value` from 0 to 1; a `TapArea` with `slidable: true` lets the player drag it.
class Slider : public Button {
public:
    using Button::Button;

    float value() const;
    /// Does not emit `slid`, which is for the player's drags.
    void SetValue(float value) const;
    Signal<float>& slid() const;
};

/// A `TextInput` or a `TextEdit`.
class InputField : public Widget {
public:
    using Widget::Widget;

    std::string text() const;
    void SetText(std::string_view text) const;
    void Focus() const;
    /// Every change of the text, by the player or by `SetText`.
    Signal<std::string>& edited() const;
    /// The enter key.
    Signal<>& submitted() const;
    /// The enter key, or the field losing the focus, as when the player taps beside it.
    Signal<>& editingEnded() const;
};

/// A `Flickable`.
class ScrollView : public Widget {
public:
    using Widget::Widget;

    /// From 0 to 1 on each axis: x is 0 at the left end, y is 1 at the top.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position) const;
    /// Whether a `ScrollList` is a row that reads right to left, so that its first item stands at its right end.
    bool startsAtRight() const;
    /// Scrolls a `ScrollList` to its first item: the top of a column, or the end of a row where its reading starts.
    void ScrollToStart() const;
    /// Scrolls as little as shows all of `child`.
    void ScrollIntoView(const Node& child) const;

    /// The nearest scroll view above `node`; empty when there is none.
    static ScrollView Around(const Node& node);
};

/// A `Particles` item. It emits while it is playing and active.
class ParticleSystem : public Widget {
public:
    using Widget::Widget;

    /// Emits a picture from a package instead of a built-in drawing.
    void SetSprite(const Sprite& sprite) const;
    void Play() const;
    /// The particles in the air live out their time.
    void Stop() const;
    void Emit(int count) const;
};

}  // namespace moonvale
