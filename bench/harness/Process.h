#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// A program that a benchmark runs beside itself, in a temporary folder of its own. Both go with this object.
class Process {
public:
    Process();
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Its working folder.
    const std::filesystem::path& Folder() const { return folder; }

    /// The program's path, and its arguments.
    void Start(std::vector<std::string> command);

    /// Nothing while it runs.
    std::optional<int> ExitCode();

    /// The most memory that it has had resident.
    double PeakMegabytes() const;

private:
    std::filesystem::path folder;
    pid_t id = 0;
    std::optional<int> exitCode;
};
