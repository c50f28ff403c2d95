#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Rich text: `<color=#rrggbb>`, `<size=40>`, their closing tags, and literal runs in which tags mean nothing.
namespace Markup {

/// One character and the look that the tags around it give it.
struct Character {
    char32_t Code = 0;
    /// 0 for the size of the whole text.
    float Size = 0;
    /// 0xRRGGBBAA; none for the colour of the whole text.
    std::optional<uint32_t> Rgba;
};

/// Wraps what a player wrote, so that it shows as typed wherever it is put in a text.
std::string Literal(std::string_view text);

/// The text as it shows, without tags and without the marks around literal runs.
std::string Plain(std::string_view text);

/// Runs the text through `rewrite`, which sees each tag and each literal run as one character that is no letter.
/// It may drop those from the end, but must not reorder them.
std::string RewriteWords(std::string_view text, const std::function<std::string(std::string_view)>& rewrite);

/// Anything that is not a well-formed tag is ordinary text.
std::vector<Character> Read(std::string_view text, bool withTags = true);

} // namespace Markup
