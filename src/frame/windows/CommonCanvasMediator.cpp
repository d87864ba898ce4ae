#include "frame/windows/CommonCanvasMediator.h"

#include "lobby/localization/LocalizedComponents.h"
#include "platform/scene/Scene.h"

namespace moonvale {

void UIRootScaler::Update() {
    if (const float inset = Scene::safeAreaTopInset(); node.GetNumber("topInset") != inset)
        node.Set("topInset", inset);
}

CommonCanvasMediator::CommonCanvasMediator(Facade& facade)
    : Mediator(facade, Name), canvas(Scene::interface()), rootRect(Node::Instantiate("UIRoot", canvas)) {
    Scene::SetBackdrop("SceneBackdrop");
    rootRect.SetName("");
    Component::Attach<UIRootScaler>(rootRect);
    LocalizedTextKey::Install(facade);
}

}  // namespace moonvale
