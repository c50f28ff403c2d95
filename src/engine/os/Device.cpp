/*
 * Answers questions about the machine from Linux system files, uname, the environment and SDL,
 * with a fallback for most facts when the source is silent. Two variables outlive a call: the data
 * folder, and the id that belongs to it. SetDataFolder changes both together, so it has to run
 * before UniqueId if the id is to last beyond this run.
 */
#include "engine/os/Device.h"

#include "engine/core/files/Files.h"
#include "engine/core/maths/Math.h"
#include "engine/core/strings/Strings.h"
#include "engine/os/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <fstream>
#include <random>
#include <sys/utsname.h>

namespace {

constexpr float UsualDotsPerInch = 96;
constexpr std::size_t IdLength = 32;

std::filesystem::path dataFolder;
std::string uniqueId;

/// The rest of the first line of a system file that begins with a key, without separator and quotes.
std::string SystemFact(const char* file, std::string_view key, std::string_view fallback) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The search starts behind the key, so "cpu MHz : 2400.000" gives "2400.000". On a line
        // shorter than the key, or one with no value, it finds nothing and the next line is tried.
        // With an empty key the first line that holds a value counts.
        const std::size_t start = line.find_first_not_of(" \t:=\"", key.size());
        if (line.starts_with(key) && start != std::string::npos) {
            return line.substr(start, line.find_last_not_of(" \"") + 1 - start);
        }
    }
    return std::string(fallback);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// "zh_CN.UTF-8" gives "zh" and "CN".
std::pair<std::string, std::string> Locale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Environment(variable);
        // Encoding and modifier are cut off first. A value without an underscore, such as "C",
        // gives no pair and leaves the question to the next variable.
        const std::vector<std::string> names = Split(value.substr(0, value.find_first_of(".@")), '_');
        if (names.size() == 2) {
            return {names[0], names[1]};
        }
    }
    return {};
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// Not from the game's generator, which tests seed alike in every process.
std::string NewId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace

std::string Device::Name() {
    return Kernel().nodename;
}

std::string Device::Model() {
    return SystemFact("/sys/class/dmi/id/product_name", "", "PC");
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {}", SystemFact("/etc/os-release", "PRETTY_NAME", kernel.sysname), kernel.machine);
}

std::string Device::Processor() {
    return SystemFact("/proc/cpuinfo", "model name", Kernel().machine);
}

int Device::ProcessorMegahertz() {
    return RoundToInt(std::strtod(SystemFact("/proc/cpuinfo", "cpu MHz", "0").c_str(), nullptr));
}

int Device::ProcessorCount() {
    return SDL_GetCPUCount();
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

float Device::DotsPerInch() {
    float dots = 0;
    // A failed call or a density of 0 counts as unknown, and gives the usual 96.
    const bool isKnown = Window::IsOnDisplay() && SDL_GetDisplayDPI(0, &dots, nullptr, nullptr) == 0 && dots > 0;
    return isKnown ? dots : UsualDotsPerInch;
}

bool Device::UsesMobileData() {
    std::ifstream routes("/proc/net/route");
    for (std::string line; std::getline(routes, line);) {
        const std::vector<std::string> columns = Words(line);
        // The second column is the destination in hexadecimal, and all zeros mark the default
        // route. The first such line decides.
        if (columns.size() > 1 && columns[1] == "00000000") {
            return columns[0].starts_with("ww"); // The system's prefix for wide-area wireless interfaces.
        }
    }
    return false;
}

std::string Device::Language() {
    return Locale().first;
}

std::string Device::Country() {
    return Locale().second;
}

std::string Device::UniqueId() {
    const std::filesystem::path file = dataFolder / "device-id";
    if (uniqueId.empty() && !dataFolder.empty()) {
        uniqueId = Trim(Files::Read(file).value_or(""));
    }
    // A missing or cut file fails this test, and a new id replaces it. Without a data folder the
    // id lives in memory only.
    if (uniqueId.size() != IdLength) {
        uniqueId = NewId();
        if (!dataFolder.empty()) {
            Files::Write(file, uniqueId, Files::Access::OwnerOnly);
        }
    }
    return uniqueId;
}

std::filesystem::path Device::DefaultDataFolder(std::string_view program) {
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as none.
    return (chosen.is_absolute() ? chosen : std::filesystem::path(Environment("HOME")) / ".local/share") / program;
}

const std::filesystem::path& Device::DataFolder() {
    return dataFolder;
}

void Device::SetDataFolder(const std::filesystem::path& folder) {
    dataFolder = folder;
    // The id belongs to the old folder; the next UniqueId reads or draws the one for the new
    // folder.
    uniqueId.clear();
}
