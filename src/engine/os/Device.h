#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Facts about the machine, and where the program keeps its files on it.
class Device {
public:
    /// The host name.
    static std::string Name();
    static std::string Model();
    static std::string OperatingSystem();
    static std::string Processor();
    static int ProcessorMegahertz();
    static int ProcessorCount();
    static int MemoryMegabytes();
    static float DotsPerInch();

    /// Whether the way to the internet leads through a mobile modem.
    static bool UsesMobileData();

    /// From the locale: "zh" and "CN". Either is empty if the locale does not say.
    static std::string Language();
    static std::string Country();

    /// 32 hexadecimal digits, drawn at first use and kept in the data folder: each data folder is one device.
    static std::string UniqueId();

    /// $XDG_DATA_HOME/<program>, or the same under ~/.local/share.
    static std::filesystem::path DefaultDataFolder(std::string_view program);

    /// Where this run keeps what outlives it. The engine sets it when it starts.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
};
