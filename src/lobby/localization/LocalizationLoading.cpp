/*
 * Settles which language the game runs in and loads its texts. InitializeLocalization starts from
 * the player's record, downloads the list of languages, checks the choice against the system
 * language and downloads the texts for the result. If a step of this fails, the built-in texts
 * take over, the texts on screen are refreshed and the error is passed on to the caller. The
 * FromResources methods are a second route that needs no download and keeps its own list and
 * asset.
 */
#include <fmt/format.h>

#include "backend/content/CacheCommands.h"
#include "backend/content/PackageNames.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "frame/common/CollectionExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/LocalizedComponents.h"
#include "platform/packages/Resources.h"
#include "platform/sdk/CrashReporter.h"
#include "story/economy/PlayerPlaythroughProgressProxy.h"

namespace moonvale {
namespace {

// The exclusion file is optional; without it the list stays as the manifest gives it. Only the
// android codes are taken out.
std::vector<std::string> LanguagesWithoutExcluded(std::string_view manifestText) {
    auto languages = FromJsonText<AvailableLanguagesManifest>(manifestText).languages;
    if (const auto text = Resources::LoadText("excluded_languages")) {
        const auto excluded = FromJsonText<ExcludedLanguagesVO>(*text).android;
        std::erase_if(languages, [&](const auto& code) { return Contains(excluded, code); });
    }
    return languages;
}

std::string RequireBuiltIn(const std::string& name) {
    auto text = Resources::LoadText(name);
    if (!text)
        throw MissingObject("the built-in file " + name);
    return std::move(*text);
}

// An empty code, or one without a built-in file, falls back to English. That file has to exist,
// since RequireBuiltIn throws if it does not.
LocalizationLanguageAsset LoadBuiltInTexts(const std::string& code) {
    const auto text = code.empty() ? std::nullopt : Resources::LoadText("LanguageBundles/" + code);
    return FromJsonText<LocalizationLanguageAsset>(text ? *text : RequireBuiltIn("LanguageBundles/en"));
}

// Tips may be missing, unlike texts: if even the English file is absent, the list is empty and
// start-up goes on.
std::vector<std::string> LoadTips(const std::string& code) {
    auto text = Resources::LoadText("LanguageTips/" + code);
    if (!text) {
        Tolva::LogWarning("No file with tips for language " + code + ". Trying to get file for default language en");
        text = Resources::LoadText("LanguageTips/en");
    }
    if (!text) {
        Tolva::LogError("No available files with tips!");
        return {};
    }
    return FromJsonText<LocalizationLanguageTips>(*text).tips;
}

}  // namespace

Task<> LocalizationProxy::InitializeLocalization(std::function<void(const std::string&)> onLanguageResolved) {
    const auto player = GetPlayerPlaythroughProgressProxy(facade);
    const bool chosenManually = !player->GetCurrentLanguage().empty();
    // The player's own choice comes first, then the language of the last session, then the
    // system's. With no choice, a last language of "fr" and a system language of "de", this starts
    // from "fr".
    currentLanguage_ = chosenManually ? player->GetCurrentLanguage() : player->GetLastOpenedLanguage();
    if (currentLanguage_.empty())
        currentLanguage_ = systemLanguageCode_;
    isInitializedCurrentLanguage_ = true;

    std::string resolved;
    // Kept instead of rethrown in the handler, so that the built-in texts are in place and the
    // screen is refreshed before the caller learns of the failure.
    std::exception_ptr failure;
    try {
        const std::string listName = PackageNames::AvailableLanguages;
        availableLanguages_ = LanguagesWithoutExcluded(co_await DownloadText(listName, listName));
        resolved = ResolveLanguagesConflictsAndGetCurrentLanguage(chosenManually);
        // Recorded and announced before the texts are downloaded, so both happen even if that
        // download fails. If the list itself cannot be loaded, neither does.
        player->SetLastOpenedLanguage(resolved);
        if (onLanguageResolved)
            onLanguageResolved(resolved);
        tips_ = LoadTips(resolved);
        localizedLanguage_ = FromJsonText<LocalizationLanguageAsset>(
            co_await DownloadText(PackageNames::Localization(resolved), resolved));
    } catch (const std::exception& exception) {
        failure = std::current_exception();
        Tolva::LogError(fmt::format("{}\n------", exception.what()));
        CrashReporter::LogException(exception);
        availableLanguages_ = availableLanguagesFromResources();
        resolved = GetCurrentLanguageCode();
        localizedLanguage_ = LoadBuiltInTexts(resolved);
    }
    EngineLog::Write(LogLevel::Message,
                     fmt::format("System language: {}\nCurrent language: {}\nInitialized language: {}",
                                 systemLanguageCode_, currentLanguage_, resolved));
    LocalizedTextComponent::RefreshForLanguage(resolved);
    if (failure)
        std::rethrow_exception(failure);
}

Task<std::string> LocalizationProxy::DownloadText(std::string packageName, std::string assetName) const {
    const ScopedAssetBundle package(
        co_await GetRuntimeAssetManagementHelperProxy(facade)->LoadAndReturnBundle(packageName));
    // The text is read while the scoped package is still held.
    co_return package->LoadText(assetName);
}

// Returns the language to load and drops cached packages that no longer fit. Say the system gives
// "de" and the target is "en". If that switch is not allowed, the result is "de", the others leave
// the cache and a manual choice is erased. If it is allowed, the result is "en", and the others
// leave the cache only when the player did not choose "en" by hand.
std::string LocalizationProxy::ResolveLanguagesConflictsAndGetCurrentLanguage(bool chosenManually) {
    auto system = GetSuitableLanguageOrDefault(systemLanguageCode_, availableLanguages_);
    auto target = GetCurrentLanguageCode();
    if (target == system)
        return target;

    if (!LocalizationUtililty::IsLanguageAvailableToSwitchFrom(system, target)) {
        DeleteCachedLanguagesExcept(system);
        if (chosenManually)
            ChangeCurrentLanguage("");
        // Set after ChangeCurrentLanguage(""), so the member ends up with the system language and
        // not the blank one.
        currentLanguage_ = system;
        return system;
    }
    if (!chosenManually)
        DeleteCachedLanguagesExcept(target);
    return target;
}

// Goes through availableLanguages_, which has to be filled first; a language missing from that
// list keeps its packages.
void LocalizationProxy::DeleteCachedLanguagesExcept(const std::string& kept) const {
    for (const auto& code : availableLanguages_)
        if (code != kept)
            SendNotification(DeleteLocalizedBundlesFromCache, code);
}

// Read from the built-in file on first use and kept, so later calls return the same list.
const std::vector<std::string>& LocalizationProxy::availableLanguagesFromResources() {
    if (!availableLanguagesFromResources_)
        availableLanguagesFromResources_ =
            LanguagesWithoutExcluded(RequireBuiltIn("LanguageBundles/available_languages"));
    return *availableLanguagesFromResources_;
}

std::string LocalizationProxy::GetCurrentLanguageCodeFromResources() {
    const auto& builtIn = availableLanguagesFromResources();
    const auto system = GetSuitableLanguageOrDefault(systemLanguageCode_, builtIn);
    const auto target = GetSuitableLanguageOrDefault(currentLanguage_, builtIn);
    // Before the player's record is read, as when start-up fails at once, no language has been chosen yet.
    const bool isChosen = !currentLanguage_.empty();
    return isChosen && LocalizationUtililty::IsLanguageAvailableToSwitchFrom(system, target) ? currentLanguage_
                                                                                             : system;
}

// The asset is loaded on the first call, in the language that applies at that moment, and reused
// as long as it is held.
std::string LocalizationProxy::InitAndGetLocalizedStringFromResource(std::string_view key) {
    if (!languageFromResources_)
        languageFromResources_ = LoadBuiltInTexts(GetCurrentLanguageCodeFromResources());
    return GetLocalizedStringFromResource(key);
}

}  // namespace moonvale
