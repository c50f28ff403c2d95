/*
 * Turns rich text into characters that each carry their own size and colour, and guards or
 * rewrites such text without harming its tags. `Read` and `RewriteWords` both walk the decoded
 * text and ask `OpenTags` whether a `<` begins a tag, so they agree on what is a tag and what is
 * ordinary text. Private marks around a literal run switch that question off; `Literal` puts them
 * in, and `Read` takes them out again.
 */
#include "engine/text/Markup.h"

#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Unicode keeps these for a program's internal use.
constexpr char32_t LiteralBegin = 0xFDD0;
constexpr char32_t LiteralEnd = 0xFDD1;
// Takes the place of one tag or literal run while words are rewritten. `Literal` strips the three
// marks as one range, so they must stay next to each other, with this one last.
constexpr char32_t StandIn = 0xFDD2;
// Counts both brackets. It also bounds the search for `>` after a stray `<`.
constexpr size_t LongestTag = 24;
constexpr uint32_t LargestSize = 300;

constexpr std::array<std::pair<std::string_view, uint32_t>, 9> NamedColors = {{
    {"white", 0xFFFFFFFF},
    {"black", 0x000000FF},
    {"red", 0xFF0000FF},
    {"green", 0x008000FF},
    {"lime", 0x00FF00FF},
    {"blue", 0x0000FFFF},
    {"yellow", 0xFFFF00FF},
    {"orange", 0xFFA500FF},
    {"grey", 0x808080FF},
}};

// The whole of `digits` must be a number that fits: an empty text, "40px" and an overflow all give
// none.
std::optional<uint32_t> ReadNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<uint32_t> ReadColor(std::string_view value) {
    for (const auto& [name, rgba] : NamedColors) {
        if (name == value) {
            return rgba;
        }
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) {
        return std::nullopt;
    }
    // Six digits get a full alpha: #ff8000 is read as 0xFF8000 and becomes 0xFF8000FF. Eight
    // digits already hold theirs.
    const auto number = ReadNumber(value.substr(1), 16);
    return number && value.size() == 7 ? (*number << 8) | 0xFF : number;
}

/// The tags that are open at one place in a text.
class OpenTags {
public:
    /// Applies the tag that `rest` starts with and gives its length, or 0 if it is none.
    size_t Take(std::u32string_view rest) {
        const size_t close = rest.substr(0, LongestTag).find(U'>');
        if (close == std::u32string_view::npos) {
            return 0;
        }
        // Case and quotes do not matter: `<COLOR="Red">` is applied as `color=red`.
        std::string tag = ToLower(EncodeUtf8(rest.substr(1, close - 1)));
        std::erase(tag, '"');
        return Apply(tag) ? close + 1 : 0;
    }

    Markup::Character Styled(char32_t code) const {
        return {code, sizes.empty() ? 0 : sizes.back(), colors.empty() ? std::nullopt : std::optional(colors.back())};
    }

private:
    bool Apply(std::string_view tag) {
        // Without a `=`, `find` gives npos, the sum wraps to 0 and this is the whole tag; it is
        // then not used, as both prefixes below contain a `=`.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "/color") {
            return Close(colors);
        }
        if (tag == "/size") {
            return Close(sizes);
        }
        if (const auto color = tag.starts_with("color=") ? ReadColor(value) : std::nullopt) {
            colors.push_back(*color);
            return true;
        }
        if (const auto size = tag.starts_with("size=") ? ReadNumber(value, 10) : std::nullopt) {
            // At least 1, because a size of 0 stands for the size of the whole text.
            sizes.push_back(static_cast<float>(std::clamp(*size, 1U, LargestSize)));
            return true;
        }
        return false;
    }

    // A closing tag with nothing to close is refused, and so shows as ordinary text. Colours and
    // sizes have a stack each, so their tags may overlap without being nested.
    static bool Close(auto& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    std::vector<uint32_t> colors;
    std::vector<float> sizes;
};

} // namespace

std::string Markup::Literal(std::string_view text) {
    std::u32string codes = DecodeUtf8(text);
    // Marks inside the text are dropped first, so that the run ends at the mark added below and
    // nowhere sooner.
    std::erase_if(codes, [](char32_t code) { return code >= LiteralBegin && code <= StandIn; });
    return EncodeUtf8(LiteralBegin + codes + LiteralEnd);
}

std::string Markup::Plain(std::string_view text) {
    std::u32string codes;
    for (const Character& character : Read(text)) {
        codes += character.Code;
    }
    return EncodeUtf8(codes);
}

std::string Markup::RewriteWords(std::string_view text, const std::function<std::string(std::string_view)>& rewrite) {
    const std::u32string codes = DecodeUtf8(text);
    std::u32string words;
    std::vector<std::u32string_view> spared;
    OpenTags tags;
    for (std::u32string_view rest = codes; !rest.empty();) {
        size_t length = rest.front() == U'<' ? tags.Take(rest) : 0;
        if (rest.front() == LiteralBegin) {
            // A run that is never closed reaches to the end of the text: `find` gives npos, which
            // the minimum turns into the last index.
            length = std::min(rest.find(LiteralEnd), rest.size() - 1) + 1;
        }
        if (length > 0) {
            spared.push_back(rest.substr(0, length));
        }
        words += length > 0 ? StandIn : rest.front();
        rest.remove_prefix(std::max<size_t>(length, 1));
    }
    std::u32string rewritten;
    auto next = spared.begin();
    for (const char32_t code : DecodeUtf8(rewrite(EncodeUtf8(words)))) {
        rewritten += code == StandIn && next != spared.end() ? *next++ : std::u32string_view(&code, 1);
    }
    return EncodeUtf8(rewritten);
}

std::vector<Markup::Character> Markup::Read(std::string_view text, bool withTags) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<Character> characters;
    characters.reserve(codes.size());
    OpenTags tags;
    bool literal = false;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (code == LiteralBegin || code == LiteralEnd) {
            literal = code == LiteralBegin;
            continue;
        }
        const bool mayBeTag = code == U'<' && withTags && !literal;
        // A length of 0 means no tag, and the `<` is kept as a character. Otherwise the loop's own
        // step passes the last character of the tag.
        if (const size_t length = mayBeTag ? tags.Take(std::u32string_view(codes).substr(i)) : 0) {
            i += length - 1;
        } else if (code != U'\r') {
            characters.push_back(tags.Styled(code));
        }
    }
    return characters;
}
