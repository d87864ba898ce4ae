/*
 * Collects small behaviours that are attached to nodes. Most of them connect a listener in the
 * constructor and then react to clicks, presses, edits or toggles by changing a node or sending a
 * notification. PassEvent() stands apart as a free function that hands a tap to whatever lies at a
 * point.
 */
#include "frame/windows/widgets/Widgets.h"

#include "frame/hub/AppTopics.h"
#include "frame/hub/Facade.h"
#include "platform/scene/Scene.h"

namespace moonvale {

RaycastAutoOff::RaycastAutoOff(Node node) : Component(node) {
    Listen(Button(node).clicked(), [this] { OnClick(); });
}

CloseApplicationButton::CloseApplicationButton(Node node) : Component(node) {
    Listen(Button(node).clicked(), [] { Facade::GetInstance().SendNotification(CloseApplication); });
}

SimplePointerUpDownRelay::SimplePointerUpDownRelay(Node node, const Node& wobbler) : Component(node) {
    const auto relay = [wobbler](bool isPressed) {
        // The wobbler is optional; without one, presses and releases are ignored.
        if (wobbler)
            wobbler.Set("isPressRelayed", isPressed);
    };
    Listen(Button(node).pressed(), [relay](Vec2) { relay(true); });
    Listen(Button(node).released(), [relay](Vec2) { relay(false); });
}

InputFieldIndicator::InputFieldIndicator(Node node, InputField inputField, std::function<void(bool)> show)
    : Component(std::move(node)), inputField_(std::move(inputField)), show_(std::move(show)) {
    // Runs on edits only, so the look before the first edit is whatever the target already has.
    Listen(inputField_.edited(), [this](const std::string& text) { show_(!text.empty()); });
}

InputFieldTextSaver::InputFieldTextSaver(Node field) : Component(std::move(field)) {
    Listen(InputField(node).edited(), [this](const std::string& text) {
        // With an on-screen keyboard, a changed text counts only while that keyboard is visible. A
        // change that comes once it is hidden is not saved, and the end of editing puts the saved
        // text back.
        if (!Device::hasOnScreenKeyboard() || Device::isOnScreenKeyboardVisible() || text == currentValue_)
            currentValue_ = text;
    });
    Listen(InputField(node).editingEnded(), [this] { InputField(node).SetText(currentValue_); });
}

// The target is copied rather than moved into the base, because the lambda beside it needs it too
// and the order in which arguments are evaluated is not fixed.
SetSpriteBasedOnInputField::SetSpriteBasedOnInputField(Node targetImage, InputField inputField, Sprite disabledSprite,
                                                       Sprite enabledSprite)
    : InputFieldIndicator(targetImage, std::move(inputField), [=](bool hasText) {
          Image(targetImage).SetSprite(hasText ? enabledSprite : disabledSprite);
      }) {}

SetTextColorBasedOnInputField::SetTextColorBasedOnInputField(Node targetText, InputField inputField,
                                                             Color disabledColor, Color enabledColor)
    : InputFieldIndicator(targetText, std::move(inputField),
                          [=](bool hasText) { Text(targetText).SetColor(hasText ? enabledColor : disabledColor); }) {}

void ShowInGameOnly::OnEnable() {
    // Without a top menu in the scene the target keeps its state.
    if (const auto topMenu = Scene::interface().TryFind("UITopMenu"))
        target_.SetActive(!topMenu.active());
}

TabView::TabView(Node toggle, Parts parts) : Component(toggle), parts_(std::move(parts)) {
    Listen(Toggle(toggle).toggled(), [this](bool isOn) { SwitchPanel(isOn); });
    // Brings panel and caption in line with the toggle's initial state, before any toggling.
    SwitchPanel(Toggle(toggle).isOn());
}

void TabView::SwitchPanel(bool isOn) const {
    parts_.panel.SetActive(!isOn);
    parts_.caption.SetColor(isOn ? parts_.captuonColorOff : parts_.captuonColorOn);
    // Keeps the slave opposite to this toggle, and also ends the exchange between two tabs that
    // are each other's slaves: A goes on, B is on and is set off, then B's view finds A on,
    // already its opposite, and stops.
    if (parts_.toggleSlave.isOn() == isOn) {
        parts_.toggleSlave.SetIsOn(!isOn);
        parts_.toggleSlave.toggled().Emit(!isOn);
    }
}

// The name is needed to read baseValue_, which then seeds propertyValue_, so the members have to
// be declared in that order.
UIShaderPropertyModifier::UIShaderPropertyModifier(Node graphic, std::string propertyName)
    : Component(std::move(graphic)),
      propertyName_(std::move(propertyName)),
      baseValue_(node.GetNumber(propertyName_.c_str())),
      propertyValue_(baseValue_) {}

void UIShaderPropertyModifier::SetPropertyValue(float value) {
    if (value == propertyValue_)
        return;
    propertyValue_ = value;
    if (node.active())
        node.Set(propertyName_.c_str(), propertyValue_);
}

// Returns the node that took the tap, or an empty one if nothing was hit or the hit is no tap
// area.
Node PassEvent(const Node& parent, Vec2 point) {
    const Button hit(Scene::Raycast(point, parent));
    if (!hit || !hit.isTapArea())
        return {};
    hit.Click(point);
    return hit;
}

}  // namespace moonvale
