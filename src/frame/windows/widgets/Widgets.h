#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

// Small behaviours that a view adds to one of its parts: `Add<VersionTextCaption>(Find("version"));`
namespace moonvale {

/// Lets a button, or a group with a button in it, be tapped once each time it is shown. No screen here needs it: each
/// one-shot button belongs to a window that refuses a second tap by its own state, as the choices and the closet do.
class RaycastAutoOff final : public Component {
public:
    explicit RaycastAutoOff(Node node);

    void OnClick() const { node.SetBlocksTaps(false); }

private:
    void OnEnable() override { node.SetBlocksTaps(true); }
};
using ImageRaycastAutoOff = RaycastAutoOff;
using CanvasGroupRaycastAutoOff = RaycastAutoOff;

/// Ends the game. No screen of a phone game offers that; the game ends itself where it must, after deleting the
/// player's data or on a version that is no longer served.
class CloseApplicationButton final : public Component {
public:
    explicit CloseApplicationButton(Node node);
};

/// Makes `wobbler`, a `ClickWobbleEffect`, give way while this node is pressed.
class SimplePointerUpDownRelay final : public Component {
public:
    SimplePointerUpDownRelay(Node node, const Node& wobbler);
};

/// Gives its node one look while an input field is empty and another while it is not. The shared `TextField` shows
/// its own placeholder while empty, so that no field here needs one of these two.
class InputFieldIndicator : public Component {
public:
    InputFieldIndicator(Node node, InputField inputField, std::function<void(bool hasText)> show);

private:
    void OnEnable() override { show_(!inputField_.text().empty()); }

    InputField inputField_;
    std::function<void(bool)> show_;
};

class SetSpriteBasedOnInputField final : public InputFieldIndicator {
public:
    SetSpriteBasedOnInputField(Node targetImage, InputField inputField, Sprite disabledSprite, Sprite enabledSprite);
};

class SetTextColorBasedOnInputField final : public InputFieldIndicator {
public:
    SetTextColorBasedOnInputField(Node targetText, InputField inputField, Color disabledColor, Color enabledColor);
};

/// Keeps what the player typed when the on-screen keyboard is dismissed by a tap beside the field, which can take
/// back what it had not handed over yet: a change that comes while no keyboard shows is undone when editing ends.
class InputFieldTextSaver final : public Component {
public:
    explicit InputFieldTextSaver(Node field);

private:
    void OnEnable() override { currentValue_ = InputField(node).text(); }

    std::string currentValue_;
};

/// Keeps its node only on one platform. The one element that differs between platforms, the do-not-sell toggle, is
/// decided by the publisher's SDK instead (`HelpWindow`).
class RuntimePlatformEnabler final : public Component {
public:
    RuntimePlatformEnabler(Node node, RuntimePlatform enableOn) : Component(node) {
        node.SetActive(Device::platform() == enableOn);
    }
};

/// Shows `target` only while the top menu is not showing. The windows that open both in the lobby and in a chapter
/// carry their own copy of the balances, which they show by `TopMenuPanelMediator::IsActive` themselves.
class ShowInGameOnly final : public Component {
public:
    ShowInGameOnly(Node node, Node target) : Component(std::move(node)), target_(std::move(target)) {}

private:
    void OnEnable() override;

    Node target_;
};

/// One of two tabs. Its toggle is on while the other tab's panel shows. The closet's two tabs also change its list and
/// its preview, so `LookClosetWindow` switches them itself.
class TabView final : public Component {
public:
    struct Parts {
        Toggle toggleSlave;
        Node panel;
        Text caption;
        Color captuonColorOn;
        Color captuonColorOff;
    };

    TabView(Node toggle, Parts parts);

    void SwitchPanel(bool isOn) const;

private:
    Parts parts_;
};

/// Places a particle effect relative to the middle of the screen whenever it is shown. The particle effects here
/// are laid out in their windows' templates, which follow the screen already.
class ParticlePosition final : public Component {
public:
    ParticlePosition(Node particle, Vec2 correction) : Component(std::move(particle)), correction_(correction) {}

private:
    void OnEnable() override { node.SetWorldPosition(correction_); }

    Vec2 correction_;
};

/// A particle effect that activates itself when it is asked to play.
class ParticlesHelper : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;

    void Show(bool isShow) const { isShow ? ShowAndPlay() : Stop(); }
    void ShowAndPlay() const {
        SetActive(true);
        Play();
    }
};

class VersionTextCaption final : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { Text(node).SetText(Device::applicationVersion()); }
};

/// Drives one number of how a graphic is drawn, such as the cut-off of a dissolve, while it is enabled; disabled, the
/// graphic is drawn as it was before. The graphic is redrawn only when the number changes.
class UIShaderPropertyModifier final : public Component {
public:
    UIShaderPropertyModifier(Node graphic, std::string propertyName);

    float propertyValue() const { return propertyValue_; }
    void SetPropertyValue(float value);

private:
    void OnEnable() override { node.Set(propertyName_.c_str(), propertyValue_); }
    void OnDisable() override { node.Set(propertyName_.c_str(), baseValue_); }

    std::string propertyName_;
    float baseValue_;
    float propertyValue_;
};

/// Hands a tap to whatever lies at `point` outside `parent`. Returns the node that got it; empty when none did.
Node PassEvent(const Node& parent, Vec2 point);

}  // namespace moonvale
