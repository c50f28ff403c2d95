#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

/// The local adapter's files. Other clients and people edit them too, so nothing here throws on what it finds.
class Store {
public:
    static std::optional<std::string> Read(const Path& file);

    /// An empty object if the file is missing or holds no JSON object.
    static Json ReadJson(const Path& file);

    /// Readable by the owner only, and never seen half written. Makes the missing folders.
    static bool Write(const Path& file, std::string_view bytes);
    static bool WriteJson(const Path& file, const Json& value) { return Write(file, ToText(value)); }
    static bool Remove(const Path& file);

    /// The ".json" files of a folder, sorted by name.
    static std::vector<Path> List(const Path& folder);

    static std::string ToText(const Json& value);

    /// Empty, or 0, if the member is missing or of another kind.
    static std::string TextOf(const Json& object, const char* key);
    static int NumberOf(const Json& object, const char* key);

    /// Any text as a file name that cannot leave its folder.
    static std::string NameFor(std::string_view text);

    /// A file name that is new, and sorts after the earlier ones.
    static std::string FreshName();

    /// Hexadecimal, and unguessable.
    static std::string RandomText(size_t bytes);
};
