#pragma once

#include "frame/hub/Proxy.h"

namespace moonvale {

/// Registered while the story waits for something on the stage; its data names what that is.
class SomethingIsBlockingFurtherProgressProxy final : public DataProxy<std::string> {
public:
    static constexpr std::string_view Name = "SomethingIsBlockingFurtherProgress";

    SomethingIsBlockingFurtherProgressProxy(Facade& facade, std::string_view blockingKey)
        : DataProxy(facade, Name, std::string(blockingKey)) {}
};
inline constexpr Accessor<SomethingIsBlockingFurtherProgressProxy> GetSomethingIsBlockingFurtherProgressProxy;

/// Registered while the shop is open; the story stands still meanwhile.
class ShopOpenedMetaProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "ShopOpenedMetaProxy";

    explicit ShopOpenedMetaProxy(Facade& facade) : Proxy(facade, Name) {}
};
inline constexpr Accessor<ShopOpenedMetaProxy> GetShopOpenedMetaProxy;

/// Registered while the player's own closet is open; the story stands still meanwhile.
class UserClosetIsOpenedMetaProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "UserClosetIsOpenedMetaProxy";

    explicit UserClosetIsOpenedMetaProxy(Facade& facade) : Proxy(facade, Name) {}
};
inline constexpr Accessor<UserClosetIsOpenedMetaProxy> GetUserClosetIsOpenedMetaProxy;

inline void SetStoryIsBlockedBySomethingProxy(Facade& facade, std::string_view blockingKey) {
    facade.Register<SomethingIsBlockingFurtherProgressProxy>(blockingKey);
}

inline void UnblockStoryProxy(Facade& facade) { facade.RemoveProxy(SomethingIsBlockingFurtherProgressProxy::Name); }

inline std::optional<std::string> GetStoryBlockedReasonOrNull(const Facade& facade) {
    const auto marker = GetSomethingIsBlockingFurtherProgressProxy.IfRegistered(facade);
    return marker ? std::optional(marker->data) : std::nullopt;
}

}  // namespace moonvale
