#pragma once

#include "config/config.pb.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Gathers the texts of all features into the one language table. A fault throws ContentError.
class TextCatalog {
public:
    /// Reads lines of the form `key | text | English gloss`.
    void AddFile(std::string_view fileName, std::string_view contents);

    /// A key may be given twice only with the same text.
    void Add(const std::string& key, const std::string& text, const std::string& where);

    /// Sorted by key.
    std::unique_ptr<Config::languages_Chinese> ToTable() const;

private:
    struct Text {
        std::string Chinese;
        std::string Where;
    };

    std::map<std::string, Text> texts;
};
