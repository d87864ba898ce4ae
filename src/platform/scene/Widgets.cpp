/*
 * Typed handles pass each call on to a toolkit item, mostly one looked up by type at or below the
 * node, and keep nothing of their own, so the search runs anew each time. Signals come from the
 * state of the item found. Labels with a `key` share one resolver: a new key, resolver or language
 * ends in `ResolveKey`. Scroll positions are worked out from the laid-out content and view sizes.
 */
#include "platform/scene/Widgets.h"

#include "platform/scene/NodeState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/items/Particles.h"
#include "platform/scene/items/Picture.h"
#include "platform/scene/items/TapArea.h"
#include "platform/text/TextItem.h"

namespace moonvale {
namespace {

std::function<void(const Text&, const std::string&)> keyResolver;

/// The node's own item when it has the type, else the nearest one below it.
QQuickItem& ItemOfType(const Node& node, std::initializer_list<const char*> types) {
    // Searches breadth first, so a shallower match wins over a deeper one. The list grows during
    // the loop, which is why it is walked by index.
    QList<QQuickItem*> queue{&node.item()};
    for (qsizetype next = 0; next < queue.size(); ++next) {
        if (std::ranges::any_of(types, [&](const char* type) { return queue[next]->inherits(type); }))
            return *queue[next];
        queue.append(queue[next]->childItems());
    }
    // Only the first type is named, so a missing editor is reported as `QQuickTextInput` although
    // a `QQuickTextEdit` would do too.
    throw MissingObject(std::string(*types.begin()) + " in " + node.path());
}

template <class Item>
Item& As(const Node& node) {
    return static_cast<Item&>(ItemOfType(node, {Item::staticMetaObject.className()}));
}

NodeState& TapState(const Node& node) { return NodeState::Of(As<TapArea>(node)); }
Node Editor(const Node& node) { return Node(&ItemOfType(node, {"QQuickTextInput", "QQuickTextEdit"})); }
Node Flickable(const Node& node) { return Node(&ItemOfType(node, {"QQuickFlickable"})); }

// How far the content can move on each axis: 900 wide in a view of 600 gives 300, and content that
// fits gives 0. The layout comes first because the sizes are read from its result.
Vec2 ScrollRange(const Node& flickable) {
    flickable.LayOutNow();
    return {std::max(0.f, flickable.GetNumber("contentWidth") - flickable.size().x),
            std::max(0.f, flickable.GetNumber("contentHeight") - flickable.size().y)};
}

void ResolveKeysBelow(QQuickItem& item) {
    if (qobject_cast<TextItem*>(&item))
        Text(Node(&item)).ResolveKey();
    for (auto* child : item.childItems())
        ResolveKeysBelow(*child);
}

}  // namespace

std::string Text::text() const { return As<TextItem>(*this).text().toStdString(); }
void Text::SetText(std::string_view markup) const { As<TextItem>(*this).setText(ToQString(markup)); }

void Text::SetArrangedText(std::string_view markup, TextArranger arranger) const {
    As<TextItem>(*this).SetArrangedText(ToQString(markup), std::move(arranger));
}

// The key is stored on the label first, because `ResolveKey` and later walks over the canvas read
// it back from there. An empty key leaves the text as it was.
void Text::SetKey(std::string_view key) const {
    As<TextItem>(*this).setProperty("key", ToQString(key));
    ResolveKey();
}

bool Text::isPictureHeld() const { return As<TextItem>(*this).isPictureHeld(); }
void Text::SetColor(Color color) const { Node(&As<TextItem>(*this)).Set("color", color); }
bool Text::overflows() const { return As<TextItem>(*this).overflows(); }
int Text::characterCount() const { return As<TextItem>(*this).characterCount(); }
void Text::Reveal(std::optional<int> count, bool fromRight) const { As<TextItem>(*this).Reveal(count, fromRight); }

void Text::SetKeyResolver(std::function<void(const Text&, const std::string&)> resolver) {
    keyResolver = std::move(resolver);
    if (Scene::exists())
        ResolveKeysBelow(Scene::canvas().item());
}

void Text::SetLanguage(std::string_view code, bool isRightToLeft) {
    // Without a scene the call has no effect and is not remembered, so it has to come after the
    // scene is made.
    if (!Scene::exists())
        return;
    // The theme changes before the labels are filled, so the resolver runs with the new language
    // already set.
    Templates::SetLanguage(ToQString(code), isRightToLeft);
    ResolveKeysBelow(Scene::canvas().item());
}

void Text::ResolveKey() const {
    auto& label = As<TextItem>(*this);
    if (const auto key = label.property("key").toString(); keyResolver && !key.isEmpty())
        keyResolver(Text(Node(&label)), key.toStdString());
}

Sprite Image::sprite() const { return As<Picture>(*this).sprite(); }
void Image::SetSprite(const Sprite& sprite) const { As<Picture>(*this).SetSprite(sprite); }
Task<Sprite> Image::DecodeAsDrawn(const Sprite& sprite) const { return As<Picture>(*this).DecodeAsDrawn(sprite); }
void Image::SetSource(std::string_view name) const { As<Picture>(*this).SetSource(ToQString(name)); }
void Image::SetTint(Color tint) const { Node(&As<Picture>(*this)).Set("tint", tint); }

Signal<>& Button::clicked() const { return TapState(*this).clicked; }
Signal<Vec2>& Button::tapped() const { return TapState(*this).tapped; }
Signal<Vec2>& Button::pressed() const { return TapState(*this).pressed; }
Signal<Vec2>& Button::dragged() const { return TapState(*this).dragged; }
Signal<Vec2>& Button::released() const { return TapState(*this).released; }
// Checks the node alone, whereas `Click` and the signals also accept a tap area below it.
bool Button::isTapArea() const { return qobject_cast<TapArea*>(&item()) != nullptr; }
void Button::Click(Vec2 point) const { As<TapArea>(*this).Click(point); }

bool Toggle::isOn() const { return As<TapArea>(*this).property("checked").toBool(); }
void Toggle::SetIsOn(bool isOn) const { As<TapArea>(*this).setProperty("checked", isOn); }
Signal<bool>& Toggle::toggled() const { return TapState(*this).toggled; }

// Read from the handle's own node without a search, so that node must have the `value` itself,
// while `slid` may come from a tap area below it.
float Slider::value() const { return GetNumber("value"); }
void Slider::SetValue(float value) const { Set("value", std::clamp(value, 0.f, 1.f)); }
Signal<float>& Slider::slid() const { return TapState(*this).slid; }

std::string InputField::text() const { return Editor(*this).GetText("text"); }
void InputField::SetText(std::string_view text) const { Editor(*this).Set("text", std::string(text)); }
void InputField::Focus() const { Editor(*this).item().forceActiveFocus(); }
Signal<std::string>& InputField::edited() const { return Editor(*this).state().edited; }
Signal<>& InputField::submitted() const { return Editor(*this).state().submitted; }
Signal<>& InputField::editingEnded() const { return Editor(*this).state().editingEnded; }

Vec2 ScrollView::normalizedPosition() const {
    const auto view = Flickable(*this);
    const auto range = ScrollRange(view);
    // The content's offset grows downwards but y here grows upwards, hence the 1 minus: an offset
    // of 75 in a range of 300 gives 0.75. An axis that cannot scroll reports its left or top end
    // instead of dividing by nought.
    return {range.x > 0 ? view.GetNumber("contentX") / range.x : 0,
            range.y > 0 ? 1 - view.GetNumber("contentY") / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) const {
    const auto view = Flickable(*this);
    const auto range = ScrollRange(view);
    view.Set("contentX", position.x * range.x);
    view.Set("contentY", (1 - position.y) * range.y);
}

bool ScrollView::startsAtRight() const { return Flickable(*this).GetFlag("startsAtRight"); }

void ScrollView::ScrollToStart() const { SetNormalizedPosition({startsAtRight() ? 1.F : 0.F, 1}); }

void ScrollView::ScrollIntoView(const Node& child) const {
    const auto view = Flickable(*this);
    // Lays the view out, so it has to come before the child's box is measured.
    const auto range = ScrollRange(view);
    // Measured in its parent, so that a child popping in at a scale of nought is brought fully into view.
    const QQuickItem& item = child.item();
    const auto box = item.parentItem()->mapRectToItem(&view.item(), QRectF(item.position(), item.size()));
    const auto scroll = [&](const char* property, double from, double to, double extent, float most) {
        // The box is relative to the view. In a view 600 high, a box from 550 to 650 shifts by 50,
        // and one wholly inside by nothing. A box too tall to fit, from 100 to 900, shifts by 100
        // and not 300, so that its start stays in sight.
        if (const double shift = from < 0 ? from : std::min(from, std::max(0.0, to - extent)); shift != 0)
            view.Set(property, std::clamp(view.GetNumber(property) + static_cast<float>(shift), 0.f, most));
    };
    scroll("contentX", box.left(), box.right(), view.size().x, range.x);
    scroll("contentY", box.top(), box.bottom(), view.size().y, range.y);
}

// Starts at the parent, so a scroll view passed in finds the one around it, not itself.
ScrollView ScrollView::Around(const Node& node) {
    auto* item = node.item().parentItem();
    while (item && !item->inherits("QQuickFlickable"))
        item = item->parentItem();
    return ScrollView(Node(item));
}

void ParticleSystem::SetSprite(const Sprite& sprite) const { As<Particles>(*this).SetSprite(sprite); }
void ParticleSystem::Play() const { As<Particles>(*this).Play(); }
void ParticleSystem::Stop() const { As<Particles>(*this).setProperty("playing", false); }
void ParticleSystem::Emit(int count) const { As<Particles>(*this).Emit(count); }

}  // namespace moonvale
