#pragma once

#include "frame/persistence/StorageFileProxy.h"
#include "frame/windows/DialogWindow.h"
#include "platform/scene/Widgets.h"

namespace moonvale {

/// The payload of a "glimmerfen_promo" broadcast.
struct GlimmerfenPromoConfigVO {
    std::string storeLinkAndroid;
    std::string storeLinkiOS;
    /// The share of players that see the window, from 0 to 1.
    float distribution = 0;
    std::vector<std::string> languages;
};
MOONVALE_RECORD(GlimmerfenPromoConfigVO, storeLinkAndroid, storeLinkiOS, (distribution, AmountUpTo(1)), languages)

struct GlimmerfenPromoVO {
    /// The player has left the window by one of its buttons.
    bool buttonClicked = false;
    std::vector<std::string> consumedBroadcasts;
};
BOOST_DESCRIBE_STRUCT(GlimmerfenPromoVO, (), (buttonClicked, consumedBroadcasts))

/// Decides when the window that advertises the maker's other game shows: once for each broadcast.
class GlimmerfenPromoProxy final : public StorageFileProxy<GlimmerfenPromoVO> {
public:
    static constexpr std::string_view Name = "GlimmerfenPromoProxy";

    explicit GlimmerfenPromoProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    /// Remembers the broadcast that it finds, for `ShowWindow`.
    bool NeedToShowWindow();
    void ShowWindow();
    void SetPromoWindowViewed();
    static std::string GetDistributionKey(const std::string& id) { return "glimmerfen_promo:" + id; }

private:
    struct Pending {
        std::string broadcastId;
        std::string url;
    };

    std::filesystem::path GetFilePath() const override { return GetPath("gfcrssprm"); }

    std::optional<Pending> pending_;
};
inline constexpr Accessor<GlimmerfenPromoProxy> GetGlimmerfenPromoProxy;

class UIGlimmerfenPromoWindow final : public DialogWindow {
public:
    using DialogWindow::DialogWindow;

    const Button confirmButton = Find<Button>("confirmButton");
    const Button closeButton = Find<Button>("closeButton");
};

/// Opens together with the lobby.
class UIGlimmerfenPromoWindowMediator final : public DialogMediator<UIGlimmerfenPromoWindow> {
public:
    static constexpr std::string_view Name = "UIGlimmerfenPromoWindowMediator";
    static constexpr std::string_view Resource = "UIGlimmerfenPromoWindow";

    UIGlimmerfenPromoWindowMediator(Facade& facade, std::shared_ptr<UIGlimmerfenPromoWindow> view);

    void Show(std::string url);
    void Close(Callback onComplete = {}) override;

private:
    void Confirm();

    std::string url_;
    bool confirmPressed_ = false;
};
inline constexpr Accessor<UIGlimmerfenPromoWindowMediator> GetUIGlimmerfenPromoWindowMediator;

}  // namespace moonvale
