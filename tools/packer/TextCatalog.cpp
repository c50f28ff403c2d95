/*
 * Collects keyed texts from files and from direct calls, and turns them into the language table.
 * AddFile cuts each line into cells and hands key and text to Add, where both routes meet the same
 * checks. Each text is kept with the place that first gave it, so that a conflict can name both
 * places.
 */
#include "tools/packer/TextCatalog.h"

#include "engine/core/Errors.h"
#include "engine/core/strings/Strings.h"

#include <fmt/format.h>

namespace {

constexpr std::size_t CellsInLine = 3;

/// Cuts a line at its bars, trims the cells and then resolves their escapes.
std::vector<std::string> Cells(std::string_view line, std::string_view where) {
    static const std::map<char, char> escapes{{'n', '\n'}, {'s', ' '}, {'b', '|'}, {'\\', '\\'}};
    std::vector<std::string> cells;
    // The order matters: an escaped bar does not cut the line, and an escaped blank at the edge of
    // a cell outlives the trimming. So a\bb gives the one cell a|b.
    for (const std::string& piece : Split(line, '|')) {
        const std::string_view written = Trim(piece);
        std::string& cell = cells.emplace_back();
        for (std::size_t at = 0; at < written.size(); ++at) {
            // An escape takes two characters, so the index moves on once more inside the loop. A
            // backslash that ends the cell has no partner and throws.
            if (written[at] != '\\') {
                cell += written[at];
            } else if (++at < written.size() && escapes.contains(written[at])) {
                cell += escapes.at(written[at]);
            } else {
                throw ContentError(where, R"(the escapes are \n, \s (a blank), \b (a bar) and \\)");
            }
        }
    }
    return cells;
}

} // namespace

void TextCatalog::AddFile(std::string_view fileName, std::string_view contents) {
    int number = 0;
    for (const std::string& line : Split(contents, '\n')) {
        const std::string where = fmt::format("{}:{}", fileName, ++number);
        if (Trim(line).empty() || Trim(line).starts_with('#')) {
            continue;
        }
        const auto cells = Cells(line, where);
        // The gloss must be filled in but is not stored. An empty text passes.
        if (cells.size() != CellsInLine || cells.back().empty()) {
            throw ContentError(where, "expected: key | text | English gloss");
        }
        Add(cells[0], cells[1], where);
    }
}

void TextCatalog::Add(const std::string& key, const std::string& text, const std::string& where) {
    if (key.empty() || key.find_first_of("[] \t") != std::string::npos) {
        throw ContentError(where, fmt::format("\"{}\" is no key: write it without brackets and blanks", key));
    }
    // Decoding and encoding again gives the same bytes only if they were well formed.
    if (EncodeUtf8(DecodeUtf8(key + text)) != key + text) {
        throw ContentError(where, "the text is not UTF-8");
    }
    // try_emplace leaves an existing entry alone, so known is the first text given for the key, or
    // the one just added.
    const Text& known = texts.try_emplace(key, Text{text, where}).first->second;
    if (known.Chinese != text) {
        throw ContentError(where, fmt::format("{} is already \"{}\" at {}", key, known.Chinese, known.Where));
    }
}

std::unique_ptr<Config::languages_Chinese> TextCatalog::ToTable() const {
    auto table = std::make_unique<Config::languages_Chinese>();
    for (const auto& [key, text] : texts) {
        auto* row = table->add_records();
        row->set_key(key);
        row->set_chinese(text.Chinese);
    }
    return table;
}
