#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's built-in files. Names are relative to the content folder: "sprites/ui/panel.svg".
class Content {
public:
    /// $SKARNELL_CONTENT, or else the nearest folder "content" beside or above the executable.
    static const std::filesystem::path& Root();

    static bool Exists(std::string_view name);

    /// Nothing if the file is missing or the name leads out of the content folder.
    static std::optional<std::string> Read(std::string_view name);

    /// The files with that extension in and below a folder, sorted, without the folder and the extension:
    /// List("sprites", ".svg") gives "ui/panel".
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};
