#pragma once

#include "platform/device/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Widgets.h"

// Small behaviours that a view adds to one of its parts: `Add<VersionTextCaption>(Find("version"));`
namespace moonvale {

/// Lets a button, or a group with a button in it, be tapped once each time it is shown.
class RaycastAutoOff final : public Component {
public:
    explicit RaycastAutoOff(Node node);

    void OnClick() const { node.SetBlocksTaps(false); }

private:
    void OnEnable() override { node.SetBlocksTaps(true); }
};
using ImageRaycastAutoOff = RaycastAutoOff;
using CanvasGroupRaycastAutoOff = RaycastAutoOff;

class CloseApplicationButton final : public Component {
public:
    explicit CloseApplicationButton(Node node);
};

/// Makes `wobbler`, a `ClickWobbleEffect`, give way while this node is pressed.
class SimplePointerUpDownRelay final : public Component {
public:
    SimplePointerUpDownRelay(Node node, const Node& wobbler);
};

/// Gives its node one look while an input field is empty and another while it is not.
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

/// Keeps its node only on one platform.
class RuntimePlatformEnabler final : public Component {
public:
    RuntimePlatformEnabler(Node node, RuntimePlatform enableOn) : Component(node) {
        node.SetActive(Device::platform() == enableOn);
    }
};

/// Shows `target` only while the top menu is not showing.
class ShowInGameOnly final : public Component {
public:
    ShowInGameOnly(Node node, Node target) : Component(std::move(node)), target_(std::move(target)) {}

private:
    void OnEnable() override;

    Node target_;
};

/// One of two tabs. Its toggle is on while the other tab's panel shows.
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

/// Places a particle effect relative to the middle of the screen whenever it is shown.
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

/// Hands a tap to whatever lies at `point` outside `parent`. Returns the node that got it; empty when none did.
Node PassEvent(const Node& parent, Vec2 point);

}  // namespace moonvale
