/*
 * Connects labels to the localization: a resolver turns their keys into texts, and a refresh hands
 * the scene's texts the new language and its direction.
 */
#include "lobby/localization/LocalizedComponents.h"

#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/RTLTextExtension.h"

namespace moonvale {

void LocalizedTextKey::Install(const Facade& facade) {
    Text::SetKeyResolver([&facade](const Text& label, const std::string& key) {
        // Until the proxy is registered, the resolver leaves the label untouched.
        if (!facade.HasProxy(LocalizationProxy::Name))
            return;
        const auto text = ToLocalized(key, facade, true);
        // A result equal to its key is not upper-cased, so the key stays recognizable on screen.
        SetText(label, label.GetFlag("capitalize") && text != key ? ToUpper(text) : text);
    });
}

void LocalizedTextComponent::RefreshForLanguage(std::string_view code) {
    Text::SetLanguage(code, LocalizationUtililty::IsLanguageRtl(code));
}

}  // namespace moonvale
