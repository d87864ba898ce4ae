/*
 * Maps cards to books and packages, then fetches and decodes the packages on demand.
 * CardsMappingProxy is filled from chapter manifests, and LoadedCardsProxy asks it for a card's
 * package name before doing anything else, so a card that was never registered is skipped. Callers
 * first await EnsureCardsLoaded and then take the asset from LoadCard, which starts no fetch
 * itself.
 */
#include "meta/cards/CardProxies.h"

#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "frame/common/CollectionExtensions.h"
#include "frame/common/StringExtensions.h"
#include "frame/common/Tolva.h"
#include "story/economy/PremiumContentSaveDataProxy.h"

namespace moonvale {
namespace {

constexpr std::string_view Channel = "Cards";

// Turns a failed read into null and a warning, so that LoadCard can handle it like any other card
// it cannot show.
std::shared_ptr<CardAsset> ReadCard(const AssetBundle& package) {
    try {
        return package.LoadAsset<CardAsset>();
    } catch (const std::exception& exception) {
        Tolva::LogWarning(exception.what(), Channel);
        return nullptr;
    }
}

}  // namespace

Checked<CardsMappingProxy> CardsMappingProxy::RegisterIfMissing(Facade& facade) {
    if (!facade.HasProxy(Name))
        facade.Register<CardsMappingProxy>();
    return GetCardsMappingProxy(facade);
}

// Adding the same card to a book again leaves its list unchanged, but the package name is
// overwritten. A card id listed by two books therefore resolves to the package of the book added
// last.
void CardsMappingProxy::AddCardToBook(const std::string& fullId, const std::string& bookId, int bookInSeries,
                                      const std::string& cardId) {
    AddIfNotPresent(mapping_[fullId], cardId);
    cardsBundleMapping_[cardId] = PackageNames::Card(bookId, bookInSeries, cardId);
}

void CardsMappingProxy::AddCardsOf(const ChapterManifest& chapter) {
    for (const std::string& card : chapter.cards)
        AddCardToBook(chapter.GetFullId(), chapter.bookId, chapter.bookInSeries, card);
}

void CardsMappingProxy::ClearCache() {
    mapping_.clear();
    cardsBundleMapping_.clear();
}

std::vector<std::string> CardsMappingProxy::GetBookCards(const std::string& fullId) const {
    const auto found = mapping_.find(fullId);
    return found == mapping_.end() ? std::vector<std::string>() : found->second;
}

// Filters a copy, so the mapping keeps the unseen cards too.
std::vector<std::string> CardsMappingProxy::GetSeenBookCards(const std::string& fullId) const {
    auto cards = GetBookCards(fullId);
    const auto premiumContent = GetPremiumContentSaveDataProxy(facade);
    std::erase_if(cards, [&](const std::string& card) { return !premiumContent->IsCardAlreadySeen(card); });
    return cards;
}

std::optional<std::string> CardsMappingProxy::GetCardBundleName(const std::string& cardId) const {
    const auto found = cardsBundleMapping_.find(cardId);
    return found == cardsBundleMapping_.end() ? std::nullopt : std::optional(found->second);
}

// Sorts the cards into three groups: unknown or cached ones need nothing, those being fetched are
// waited for, and the rest go into one joint fetch. With A cached, B in flight and C new, it
// fetches only C and waits for B and C.
Task<> LoadedCardsProxy::EnsureCardsLoaded(std::vector<std::string> cards) {
    std::vector<Task<>> fetches;
    std::vector<std::string> missing;
    for (const std::string& card : cards) {
        const auto package = GetCardsMappingProxy(facade)->GetCardBundleName(card);
        if (!package || cachedCards_.contains(*package))
            continue;
        if (const auto running = activeLoadingTasks_.find(*package); running != activeLoadingTasks_.end())
            fetches.push_back(running->second);
        else
            AddIfNotPresent(missing, *package);
    }

    if (!missing.empty()) {
        const Task<> fetch = fetches.emplace_back(Fetch(missing));
        // A fetch of packages that are open already is over before it can be recorded.
        if (!fetch.done())
            for (const std::string& package : missing)
                activeLoadingTasks_[package] = fetch;
    }
    co_await WhenAll(std::move(fetches));
}

Task<> LoadedCardsProxy::Fetch(std::vector<std::string> packages) {
    try {
        co_await GetRuntimeAssetManagementHelperProxy(facade)->EnsureLatestVersions(packages);
    } catch (const std::exception&) {
        std::string warning =
            "Couldn't ensure latest version for cards bundles. Showing whatever was in cache. Requested bundles:\n";
        for (const std::string& package : packages)
            warning += package + "\n";
        Tolva::LogWarning(warning, Channel);
    }
    // Runs after success and failure alike. An entry left behind would make later calls wait on a
    // finished task instead of fetching again.
    for (const std::string& package : packages)
        activeLoadingTasks_.erase(package);
}

CardAssetPtr LoadedCardsProxy::LoadCard(const std::string& cardId) {
    const auto packageName = GetCardsMappingProxy(facade)->GetCardBundleName(cardId);
    if (!packageName)
        return nullptr;
    // A cached null counts as a hit, so an unreadable card is not decoded again until ClearCache.
    if (const auto cached = cachedCards_.find(*packageName); cached != cachedCards_.end())
        return cached->second;

    // A package that is not available returns null without being cached, which leaves a later
    // fetch free to succeed.
    const ScopedAssetBundle package(GetRuntimeAssetManagementHelperProxy(facade)->GetAssetBundleOrNull(*packageName));
    if (!package)
        return nullptr;
    const std::string id(Trim(cardId));
    const auto card = ReadCard(*package);
    if (card)
        card->id = id;
    else
        Tolva::LogError("Card " + id + " not found in bundle " + *packageName, Channel);
    return cachedCards_[*packageName] = card;
}

}  // namespace moonvale
