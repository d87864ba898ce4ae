/*
 * Splits the connection error window into a view, which finds its parts and raises itself to the
 * top, and a mediator, which carries one retry callback from Show() to Reload().
 */
#pragma once

#include "frame/windows/DialogWindow.h"

namespace moonvale {

class ConnectionErrorWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    void FadeIn();

    const Text errorText = Find<Text>("errorText");
    const Button reload = Find<Button>("reload");
    const Button contactSupport = Find<Button>("contactSupport");

private:
    Routine PutOnTopNextFrame();
};

/// Tells the player that loading failed, and offers to try again or to write to support.
class ConnectionErrorWindowMediator final : public WindowMediator<ConnectionErrorWindow> {
public:
    static constexpr std::string_view Name = "ConnectionErrorWindowMediator";
    static constexpr std::string_view Resource = "UIConnectionErrorWindow";

    ConnectionErrorWindowMediator(Facade& facade, std::shared_ptr<ConnectionErrorWindow> window);

    void Show(bool isSsl, Callback onReload);
    void Reload();
    // Leaves onReload_ in place, so closing alone neither runs nor drops the retry.
    void Close(Callback onComplete = {}) override;

private:
    // Holds the retry of the latest Show() only; Reload() takes it out before running it.
    Callback onReload_;
};
inline constexpr Accessor<ConnectionErrorWindowMediator> GetConnectionErrorWindowMediator;

}  // namespace moonvale
