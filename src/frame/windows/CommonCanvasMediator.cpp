#include "frame/windows/CommonCanvasMediator.h"

#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/RTLTextExtension.h"
#include "platform/scene/Scene.h"

namespace moonvale {

void UIRootScaler::Update() {
    if (const float inset = Scene::safeAreaTopInset(); node.GetNumber("topInset") != inset)
        node.Set("topInset", inset);
}

CommonCanvasMediator::CommonCanvasMediator(Facade& facade)
    : Mediator(facade, Name), canvas(Scene::interface()), rootRect(Node::Instantiate("UIRoot", canvas)) {
    rootRect.SetName("");
    Component::Attach<UIRootScaler>(rootRect);
    Text::SetKeyResolver([&facade](const Text& label, const std::string& key) {
        if (facade.HasProxy(LocalizationProxy::Name))
            SetText(label, ToLocalized(key, facade, true));
    });
}

}  // namespace moonvale
