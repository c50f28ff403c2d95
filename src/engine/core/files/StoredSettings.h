#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Key-value settings that outlive the process. A value of another type than the one asked for counts as absent.
class StoredSettings {
public:
    /// Replaces what is in memory by the file's content. A damaged file is logged and set aside as "<file>.damaged".
    /// Until a file is opened, settings live in memory only.
    static void Open(const std::filesystem::path& file);

    /// Writes the file atomically if anything changed. The engine also does so when it shuts down.
    static bool Save();

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
};
