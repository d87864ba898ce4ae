#pragma once

#include "frame/hub/Facade.h"
#include "platform/json/Record.h"
#include "platform/scene/Component.h"

namespace moonvale {

/// The payload of a "glimmerfen_promo_banners" broadcast.
struct GlimmerfenBannerConfigVO {
    std::string storeLinkAndroid;
    std::string storeLinkiOS;
    bool lobbyBannerEnabled = false;
    bool shopBannerEnabled = false;
    std::vector<std::string> languages;

    const std::string& GetPlatformLink() const { return storeLinkAndroid; }
};
BOOST_DESCRIBE_STRUCT(GlimmerfenBannerConfigVO, (),
                      (storeLinkAndroid, storeLinkiOS, lobbyBannerEnabled, shopBannerEnabled, languages))

/// A banner that leads to the store page of the maker's other game.
class GlimmerfenCrossPromoBanner final : public Component {
public:
    enum class Place { Lobby, Shop };

    explicit GlimmerfenCrossPromoBanner(Node banner);

    /// Shows the banner when a broadcast enables it for this place and the current language; says whether it does.
    bool Configure(const Facade& facade, Place place);

private:
    void OnPressed() const;

    std::string link_;
    std::string source_;
};

}  // namespace moonvale
