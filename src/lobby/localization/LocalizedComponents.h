#pragma once

#include <string_view>

namespace moonvale {

class Facade;

/// A label with a `key` shows that key's text in the current language, in upper case when it has `capitalize`.
struct LocalizedTextKey {
    /// Holds for every label from now on; `facade` must outlive them.
    static void Install(const Facade& facade);
};

/// How the templates follow the language. A label adapts its own alignment, font and spacing to its text's script;
/// rows that mirror their layout, and styles that a language cannot show, are bound to the theme's language.
struct LocalizedTextComponent {
    /// To be called whenever the language or its texts have changed.
    static void RefreshForLanguage(std::string_view code);
};

}  // namespace moonvale
