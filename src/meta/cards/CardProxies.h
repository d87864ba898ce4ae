#pragma once

#include <map>

#include "backend/content/Assets.h"
#include "backend/content/Manifests.h"
#include "frame/hub/Proxy.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Which cards belong to which book, and the package that holds each.
class CardsMappingProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "CardsMappingProxy";

    explicit CardsMappingProxy(Facade& facade) : Proxy(facade, Name) {}

    static Checked<CardsMappingProxy> RegisterIfMissing(Facade& facade);

    void AddCardToBook(const std::string& fullId, const std::string& bookId, int bookInSeries,
                       const std::string& cardId);
    void AddCardsOf(const ChapterManifest& chapter);
    void ClearCache();

    /// In the order they were added.
    std::vector<std::string> GetBookCards(const std::string& fullId) const;
    /// Those that the player has come across. The book must be the one being played or previewed.
    std::vector<std::string> GetSeenBookCards(const std::string& fullId) const;
    std::optional<std::string> GetCardBundleName(const std::string& cardId) const;

private:
    std::map<std::string, std::vector<std::string>> mapping_;
    std::map<std::string, std::string> cardsBundleMapping_;
};
inline constexpr Accessor<CardsMappingProxy> GetCardsMappingProxy;

using CardAssetPtr = std::shared_ptr<const CardAsset>;

/// Fetches card packages and keeps their assets, so that no card is fetched or decoded twice.
class LoadedCardsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LoadedCardsProxy";

    explicit LoadedCardsProxy(Facade& facade) : Proxy(facade, Name) {}

    /// Never fails: after a failed fetch `LoadCard` gives null, and the next call fetches again.
    Task<> EnsureCardsLoaded(std::vector<std::string> cards);
    /// Null unless the card is cached or its package has been fetched.
    CardAssetPtr LoadCard(const std::string& cardId);
    void ClearCache() { cachedCards_.clear(); }

private:
    Task<> Fetch(std::vector<std::string> packages);

    /// Both by package name. A package without a readable card is cached as null.
    std::map<std::string, CardAssetPtr> cachedCards_;
    std::map<std::string, Task<>> activeLoadingTasks_;
};
inline constexpr Accessor<LoadedCardsProxy> GetLoadedCardsProxy;

}  // namespace moonvale
