#pragma once

#include <functional>
#include <optional>

#include "frame/hub/Proxy.h"
#include "lobby/localization/LocalizationLanguageAsset.h"
#include "lobby/localization/LocalizationUtililty.h"
#include "platform/async/Task.h"

namespace moonvale {

/// Chooses the language and answers text lookups, from the downloaded texts and from the smaller copy that is built
/// into the game. A text that is missing comes back empty.
class LocalizationProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "LocalizationProxy";

    /// `systemLanguage` is the device's language by its English name, such as "German".
    LocalizationProxy(Facade& facade, std::string_view systemLanguage);

    /// Runs on every start-up; `onLanguageResolved` gets the code. When a download fails, the built-in texts take over
    /// and the failure is thrown on.
    Task<> InitializeLocalization(std::function<void(const std::string&)> onLanguageResolved);
    /// Stores the player's choice; an empty code forgets it.
    void ChangeCurrentLanguage(const std::string& code);

    /// From the first start-up on, the built-in texts are those of the player's language.
    bool isInitializedCurrentLanguage() const { return isInitializedCurrentLanguage_; }
    void ResetCurrentLanguageInitialization() { isInitializedCurrentLanguage_ = false; }

    std::string GetCurrentLanguageCode() const;
    const std::string& GetSystemLanguageCode() const { return systemLanguageCode_; }
    static std::string GetFallbackLanguageCode() { return std::string(LocalizationUtililty::DefaultLanguageCode); }
    bool IsCurrentLanguageRtl() const { return LocalizationUtililty::IsLanguageRtl(GetCurrentLanguageCode()); }

    const std::vector<std::string>& availableLanguages() const { return availableLanguages_; }
    bool IsLanguageAvailable(std::string_view code) const;
    bool IsLanguageAvailableToSwitchTo(std::string_view target) const;
    bool IsLanguageSwitchAvailable() const;
    bool ShouldShowChangeLanguageHelpPopup() const;

    /// From the newer of the two sources.
    std::string GetLocalizedStringOrEmpty(std::string_view key, bool ignoreWarning = false) const;
    std::string GetLocalizedStringIgnoringSource(std::string_view key, bool ignoreWarning = false) const;
    std::string GetLocalizedStringFromResource(std::string_view key) const;
    /// Loads the built-in texts if need be, so it answers before anything has been downloaded.
    std::string InitAndGetLocalizedStringFromResource(std::string_view key);
    std::string GetCurrentLanguageCodeFromResources();

    /// For the loading screens.
    const std::vector<std::string>& localizedTips() const { return tips_; }

private:
    static std::string GetSuitableLanguageOrDefault(const std::string& language,
                                                    const std::vector<std::string>& available);

    Task<std::string> DownloadText(std::string packageName, std::string assetName) const;
    std::string ResolveLanguagesConflictsAndGetCurrentLanguage(bool chosenManually);
    void DeleteCachedLanguagesExcept(const std::string& kept) const;
    const std::vector<std::string>& availableLanguagesFromResources();

    std::string systemLanguageCode_;
    /// May name a language that is not available.
    std::string currentLanguage_;
    bool isInitializedCurrentLanguage_ = false;
    std::vector<std::string> availableLanguages_;
    std::optional<std::vector<std::string>> availableLanguagesFromResources_;
    std::optional<LocalizationLanguageAsset> localizedLanguage_;
    std::optional<LocalizationLanguageAsset> languageFromResources_;
    std::vector<std::string> tips_;
};
inline constexpr Accessor<LocalizationProxy> GetLocalizationProxy;

}  // namespace moonvale
