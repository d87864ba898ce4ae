/*
 * Creates the root node for the windows and sets up what they share: the backdrop, the localized
 * texts and the theme values of the controls. UIRootScaler then keeps the node's top inset equal
 * to that of the screen's safe area.
 */
#include "frame/windows/CommonCanvasMediator.h"

#include "frame/windows/AnimationSettings.h"
#include "frame/windows/CommonClosableWindow.h"
#include "lobby/localization/LocalizedComponents.h"
#include "platform/scene/Scene.h"

namespace moonvale {

void UIRootScaler::Update() {
    // Sets the property only when the inset has changed, not on each update.
    if (const float inset = Scene::safeAreaTopInset(); node.GetNumber("topInset") != inset)
        node.Set("topInset", inset);
}

CommonCanvasMediator::CommonCanvasMediator(Facade& facade)
    : Mediator(facade, Name), canvas(Scene::interface()), rootRect(Node::Instantiate("UIRoot", canvas)) {
    Scene::SetBackdrop("SceneBackdrop");
    rootRect.SetName("");
    Component::Attach<UIRootScaler>(rootRect);
    LocalizedTextKey::Install(facade);
    // The shared controls animate by the game's settings, not by numbers of their own.
    Scene::SetThemeValue("buttonPressScale", animSettings.buttonPressScale);
    Scene::SetThemeValue("buttonScaleDuration", animSettings.buttonScaleDuration);
    Scene::SetThemeValue("buttonEaseValue", animSettings.buttonEaseValue);
    Scene::SetThemeValue("swichDuration", CommonClosableWindow::settings.swichDuration);
}

}  // namespace moonvale
