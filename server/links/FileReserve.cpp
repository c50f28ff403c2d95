#include "server/links/FileReserve.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Server {
namespace {

constexpr const char* OpenFolder = "/proc/self/fd";

/// The size that a stat of the folder of open descriptors gives, which is their number from Linux 6.2 on, and 0 before.
std::optional<size_t> StatedOpen() {
    struct stat folder{};
    if (stat(OpenFolder, &folder) != 0) {
        return std::nullopt;
    }
    return static_cast<size_t>(folder.st_size);
}

/// Whether the kernel counts the open descriptors, or the folder must be listed instead.
bool KernelCountsOpen() {
    static const bool counts = StatedOpen().value_or(0) > 0;
    return counts;
}

} // namespace

size_t FileReserve::OpenFileLimit() {
    constexpr rlim_t Unbounded = 1 << 20;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return Unbounded;
    }
    return std::min(limit.rlim_cur, Unbounded);
}

size_t FileReserve::KeptFreeUnder(size_t limit) {
    constexpr size_t Share = 16;
    return std::max(limit / Share, LeastKeptFree);
}

FileReserve::FileReserve() : limit(OpenFileLimit()), keptFree(KeptFreeUnder(limit)) {
    CountBy(FileCount::AsTheKernelAllows);
    spares.fill(-1);
    Retake();
}

FileReserve::~FileReserve() {
    Release();
}

void FileReserve::CountBy(FileCount counting) {
    countsByTheKernel = counting == FileCount::AsTheKernelAllows && KernelCountsOpen();
}

bool FileReserve::IsShort() {
    wasShort = LeavesTooFewFree();
    return wasShort;
}

bool FileReserve::LeavesTooFewFree() {
    if (isReleased) {
        return true;
    }
    const size_t open = CountOpen();
    const size_t free = open < limit ? limit - open : 0;
    // Counted at every link, listed where the kernel gives no count: a count skipped could let the free files fall
    // below the reserve unseen.
    return free <= keptFree;
}

size_t FileReserve::CountOpen() const {
    if (!countsByTheKernel) {
        return ListOpen();
    }
    return StatedOpen().value_or(limit);
}

size_t FileReserve::ListOpen() const {
    std::error_code fault;
    std::filesystem::directory_iterator entries(OpenFolder, fault);
    if (fault) {
        return limit;
    }
    size_t count = 0;
    for (const auto& entry : entries) {
        (void)entry;
        ++count;
    }
    // The listing's own.
    return count > 0 ? count - 1 : 0;
}

bool FileReserve::Release() {
    bool released = false;
    for (int& spare : spares) {
        if (spare >= 0) {
            close(spare);
            spare = -1;
            released = true;
        }
    }
    isReleased = isReleased || released;
    return released;
}

void FileReserve::Retake() {
    for (int& spare : spares) {
        if (spare < 0) {
            spare = open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
    isReleased = std::ranges::any_of(spares, [](int spare) { return spare < 0; });
}

} // namespace Server
