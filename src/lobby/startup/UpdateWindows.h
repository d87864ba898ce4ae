#pragma once

#include "frame/common/Version.h"
#include "frame/windows/DialogWindow.h"

namespace moonvale {

/// Opens the game's page in the platform's store, which is the setting "STORE_PAGE_URL".
void OpenStorePage();

class UICriticalContentUpdatePanel final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Text content = Find<Text>("content");
    const Text buttonText = Find<Text>("storeButton");
    const Button storeButton = Find<Button>("storeButton");
    const Node closeButton = Find("closeButton");
};

/// Tells the player that the game, or one of its books, needs a newer version, and leads to the store.
class CriticalUpdateUIMediator final : public DialogMediator<UICriticalContentUpdatePanel> {
public:
    static constexpr std::string_view Name = "CriticalUpdateUIMediator";
    static constexpr std::string_view Resource = "UICriticalContentUpdatePanel";

    CriticalUpdateUIMediator(Facade& facade, std::shared_ptr<ViewType> view);

    /// Cannot be closed.
    void ShowForAppVersion(Version requiredVersion);
    void ShowForStoryVersion();

    bool CanCloseNow() const override { return canClose_; }

private:
    void Show(std::string_view message, bool canClose);
    void StoreButtonPressed();

    bool canClose_ = false;
};
inline constexpr Accessor<CriticalUpdateUIMediator> GetCriticalUpdateUIMediator;

class UINewVersionAvailablePanel final : public DialogWindow {
public:
    explicit UINewVersionAvailablePanel(Node node) : DialogWindow(std::move(node)) {
        Listen(Find<Button>("storeButton").clicked(), &OpenStorePage);
    }
};

class UINewVersionAvailablePanelMediator final : public ViewMediator<UINewVersionAvailablePanel> {
public:
    static constexpr std::string_view Name = "UINewVersionAvailablePanelMediator";
    static constexpr std::string_view Resource = "UINewVersionAvailablePanel";

    UINewVersionAvailablePanelMediator(Facade& facade, std::shared_ptr<ViewType> view)
        : ViewMediator(facade, Name, std::move(view)) {}
};
inline constexpr Accessor<UINewVersionAvailablePanelMediator> GetUINewVersionAvailablePanelMediator;

}  // namespace moonvale
