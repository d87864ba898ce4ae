#include "frame/windows/UIWindow.h"

#include "frame/windows/CommonCanvasMediator.h"
#include "frame/windows/WindowStack.h"

namespace moonvale {

void UIWindowMediator::Close(Callback onComplete) {
    Invoke(onComplete);
    SendNotification(OnWindowClosed, mediatorName());
}

void UIWindowMediator::OnRemove() {
    // A destroyed window left on the stack would swallow a back press and break the top menu's placement.
    if (const auto stack = GetCurrentClosableWindowStackProxy.IfRegistered(facade))
        while (stack->Contains(*this))
            stack->RemoveWindowFromStack(*this);
    SendNotification(RemoveWindow, mediatorName());
    SendNotification(RemoveHint, mediatorName());
    DestroyView();
}

Node WindowRoot(const Facade& facade) { return GetCommonCanvasMediator(facade)->rootRect; }

}  // namespace moonvale
