#pragma once

#include <algorithm>
#include <sys/resource.h>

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
