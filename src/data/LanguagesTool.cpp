/*
 * Looks up texts in the config table named after the current language and fills their numbered
 * placeholders. ConvertKey and Compose both reach GetString, which reports a missing key, while
 * Languages reads each table directly. The current language, the fonts and the chosen font are
 * static state shared by the whole program. SetFonts has to come before ResetLanguage, which
 * derives the font from what was handed in.
 */
#include "data/LanguagesTool.h"

#include "config/CfgMgr.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Parse.h"

#include <map>

namespace {

constexpr std::string_view TablePrefix = "languages_";

// Pairs a language with the LanguageFonts field that holds its font. A language absent from here
// uses GameFont and keeps the normal line spacing.
const std::map<std::string_view, std::string LanguageFonts::*> OwnFonts{
    {"Japanese", &LanguageFonts::RFont},
    {"Korean", &LanguageFonts::HFont},
    {"Russian", &LanguageFonts::EFont},
    {"Spanish", &LanguageFonts::XFont},
    {"Portuguese", &LanguageFonts::XFont},
    {"French", &LanguageFonts::XFont},
    {"Turkish", &LanguageFonts::XFont},
    {"Thai", &LanguageFonts::TFont},
    {"ChineseTraditional", &LanguageFonts::CTFont},
};

std::string TextIn(const std::string& language, std::string_view key) {
    const CfgMgr::Value value = CfgMgr::GetConfigValue(std::string(TablePrefix) + language, key, language);
    const auto* text = std::get_if<std::string>(&value);
    // A value that is not a string counts as missing too, and GetString recognises it by this same
    // marker.
    return text != nullptr ? *text : std::string(CfgMgr::MissingKey);
}

// In one pass, so that a value which looks like a placeholder is left alone.
std::string FillIn(std::string_view text, const std::vector<std::string>& values) {
    constexpr std::string_view Opening = "#{";
    std::string filled;
    // With "a#{0}b" and the value "x", "a" is copied, "0}b" remains, index 0 gives "x", and "b" is
    // appended after the loop.
    for (auto open = text.find(Opening); open != std::string_view::npos; open = text.find(Opening)) {
        filled += text.substr(0, open);
        text.remove_prefix(open + Opening.size());
        const auto close = text.find('}');
        // Without a closing brace this parses the whole rest, so the test for npos below still has
        // to reject it.
        const auto index = TryParse<std::size_t>(text.substr(0, close));
        if (close != std::string_view::npos && index && *index < values.size()) {
            filled += values[*index];
            text.remove_prefix(close + 1);
        } else {
            // Only the opening is copied and the scan goes on behind it, so "#{7}" with a single
            // value comes out unchanged.
            filled += Opening;
        }
    }
    return filled.append(text);
}

} // namespace

std::string LanguagesTool::ConvertKey(std::string_view key, const std::vector<std::string>& values) {
    return FillIn(GetString(key), values);
}

std::string LanguagesTool::Compose(std::string_view text, const std::vector<std::string>& values) {
    if (!HasKey(text)) {
        return std::string(text);
    }
    // HasKey has made sure of a second piece. "a[[k]]b" splits into "a" and "k]]b", then into "k"
    // and "b".
    const auto around = Split(text, "[[");
    const auto keyAndTail = Split(around.at(1), "]]");
    return around[0] + ConvertKey(keyAndTail[0], values) + (keyAndTail.size() > 1 ? keyAndTail[1] : "");
}

bool LanguagesTool::HasKey(std::string_view text) {
    // The search for the closing pair starts at the opening one, so "]]a[[" has no key. Without an
    // opening pair it starts at npos and finds nothing.
    return text.find("]]", text.find("[[")) != std::string_view::npos;
}

std::vector<LanguagesTool::Language> LanguagesTool::Languages() {
    std::vector<Language> languages;
    for (const std::string& table : CfgMgr::TableNames()) {
        if (table.starts_with(TablePrefix)) {
            const std::string name = table.substr(TablePrefix.size());
            // Read from the language's own table, not the current one, and without raising
            // KeyMissing.
            languages.push_back({name, TextIn(name, "language_name")});
        }
    }
    return languages;
}

void LanguagesTool::ResetLanguage(std::string_view name) {
    if (!fonts) {
        return;
    }
    languageName = name;
    const auto own = OwnFonts.find(name);
    NeedChangeLineSpacing = own != OwnFonts.end();
    GameFont = NeedChangeLineSpacing ? (*fonts).*(own->second) : fonts->GameFont;
    // Raised last, so that listeners already see the new language, font and spacing.
    OnLanguageChange.Raise();
}

void LanguagesTool::SetFonts(LanguageFonts value) {
    fonts = std::move(value);
}

std::string LanguagesTool::GetString(std::string_view key) {
    std::string text = TextIn(languageName, key);
    // The marker itself is still returned, so a missing text shows up as that marker.
    if (text == CfgMgr::MissingKey) {
        Log::Warning("there is no text for the key \"{}\"", key);
        KeyMissing.Raise(key);
    }
    return text;
}
