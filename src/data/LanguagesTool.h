#pragma once

#include "engine/core/Signal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The font of each group of languages, as a fontconfig pattern.
struct LanguageFonts {
    std::string GameFont;
    std::string RFont;
    std::string HFont;
    std::string EFont;
    std::string XFont;
    std::string TFont;
    std::string CTFont;
};

/// Turns keys into the texts of the current language.
class LanguagesTool {
public:
    struct Language {
        std::string Name;
        /// What the language calls itself.
        std::string DisplayName;
    };

    /// The key's text, with each "#{i}" replaced by values[i]. Pass what a player wrote through Markup::Literal.
    static std::string ConvertKey(std::string_view key, const std::vector<std::string>& values = {});

    /// Converts the first "[[key]]" of a text and keeps what stands round it, up to a second pair of brackets.
    /// A text without a key is given back as it is.
    static std::string Compose(std::string_view text, const std::vector<std::string>& values = {});
    static bool HasKey(std::string_view text);

    /// One for each language table, in the order of the tables.
    static std::vector<Language> Languages();

    /// Is ignored until the app has handed down its fonts.
    static void ResetLanguage(std::string_view name);
    static void SetFonts(LanguageFonts value);

    static inline Signal<> OnLanguageChange;
    /// With each key that is asked for and has no text.
    static inline Signal<std::string_view> KeyMissing;
    /// Nothing until the first change of language.
    static inline std::optional<std::string> GameFont;
    static inline bool NeedChangeLineSpacing = false;

private:
    static std::string GetString(std::string_view key);

    static inline std::string languageName = "Chinese";
    static inline std::optional<LanguageFonts> fonts;
};
