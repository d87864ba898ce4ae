#pragma once

#include <map>

#include "backend/content/Manifests.h"
#include "frame/windows/UIWindow.h"
#include "lobby/books/CoverArt.h"

namespace moonvale {

/// Whether the shelf shows its head, where the offer icons of the sidebar stand; sent whenever that changes.
inline constexpr Topic<bool> LobbyShelfHeadInView{"LobbyShelfHeadInView"};

/// One book on the shelf. A tap opens its preview.
class LobbyBookCoverTemplate final : public Component {
public:
    LobbyBookCoverTemplate(Node cover, LocalizedBookManifest book);

    const LocalizedBookManifest manifest;
    CoverArt& art = Add<CoverArt>(Find("art"));
};

/// The full-screen list of covers.
class UILobbyWindow final : public UIWindow {
public:
    using UIWindow::UIWindow;

    /// Appends a cover, named after the book's full id.
    Node AddBook(const LocalizedBookManifest& book, const Sprite& sprite);
    void UpdateCover(const LocalizedBookManifest& book, const Sprite& sprite) const;

    Signal<bool> onViewEnabled;
    /// True while the shelf shows its head (the title and the banners), false once the player has scrolled past it.
    Signal<bool> headInViewChanged;
    const ScrollView verticalScroll = Find<ScrollView>("verticalScroll");

    bool isHeadInView() const { return isHeadInView_; }

private:
    void OnEnable() override;
    void OnDisable() override { onViewEnabled.Emit(false); }
    void Update() override;

    const Node verticalScrollContent_ = Find("verticalScroll/content");
    std::map<std::string, std::shared_ptr<LobbyBookCoverTemplate>> instantiatedCovers_;
    bool isHeadInView_ = true;
};

/// Keeps the covers current, and brings the lobby's button panels along whenever the lobby appears.
class LobbyWindowMediator final : public WindowMediator<UILobbyWindow> {
public:
    static constexpr std::string_view Name = "LobbyWindowMediator";
    static constexpr std::string_view Resource = "UILobby";

    LobbyWindowMediator(Facade& facade, std::shared_ptr<ViewType> view);

    void Open(const std::any& data) override;
    void Close(Callback onComplete = {}) override;

private:
    void InitializeBanners();
    void OnViewEnabled(bool isEnabled) const;
    void SetControlsVisibility(bool isVisible) const;
};
inline constexpr Accessor<LobbyWindowMediator> GetLobbyWindowMediator;

}  // namespace moonvale
