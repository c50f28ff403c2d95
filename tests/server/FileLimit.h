#pragma once

#include "server/links/FileReserve.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>

namespace Server {

/// Names the way of counting in a test's name and in its failures.
inline void PrintTo(FileCount counting, std::ostream* out) {
    *out << (counting == FileCount::AsOnOlderKernels ? "AsOnOlderKernels" : "AsTheKernelAllows");
}

} // namespace Server

/// How the servers of this run count their open files: as on kernels before Linux 6.2 where SKARNELL_FILE_COUNT is
/// "older", and else as the kernel allows. So the whole suite can take either path on any kernel.
inline Server::FileCount FileCountOfTheRun() {
    const char* asked = std::getenv("SKARNELL_FILE_COUNT");
    const bool isOlder = asked != nullptr && std::string_view(asked) == "older";
    return isOlder ? Server::FileCount::AsOnOlderKernels : Server::FileCount::AsTheKernelAllows;
}

/// The descriptors that this process holds open, as a listing of its own finds them: a server's in it, and the other
/// ends of its links, alike.
inline size_t ListedOpenFiles() {
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    // Less the listing's own.
    return static_cast<size_t>(std::ranges::distance(entries)) - 1;
}

/// Whether this kernel gives the number of a process's open descriptors, as the size of their folder.
inline bool KernelGivesTheOpenCount() {
    struct stat folder{};
    return stat("/proc/self/fd", &folder) == 0 && folder.st_size > 0;
}

/// Sets the process's soft limit of open files, as far as its hard limit lets it.
inline void SetFileLimit(rlim_t files) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::min(files, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// While it stands, the process may open so many files, as far as its hard limit lets it; it puts the limit back after.
/// Both ends of a link in this process count, and a server started meanwhile reads the limit as it starts.
class FileLimit {
public:
    explicit FileLimit(rlim_t files) {
        getrlimit(RLIMIT_NOFILE, &before);
        SetFileLimit(files);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &before); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

    rlim_t Hard() const { return before.rlim_max; }

private:
    rlimit before{};
};
