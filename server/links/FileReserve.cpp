#include "server/links/FileReserve.h"

#include <algorithm>
#include <fcntl.h>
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

/// Whether the kernel counts the open descriptors, or the free ones must be found instead.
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
    spares.fill(-1);
    Retake();
    CountBy(FileCount::AsTheKernelAllows);
}

FileReserve::~FileReserve() {
    Release();
}

void FileReserve::CountBy(FileCount counting) {
    countsByTheKernel = counting == FileCount::AsTheKernelAllows && KernelCountsOpen();
    uncounted = 0;
}

bool FileReserve::IsShort() {
    wasShort = LeavesTooFewFree();
    return wasShort;
}

bool FileReserve::LeavesTooFewFree() {
    if (isReleased) {
        return true;
    }
    if (countsByTheKernel) {
        return CountFree() <= keptFree;
    }
    if (uncounted > 0) {
        --uncounted;
        return false;
    }
    // A search copies each free descriptor that it finds and closes it: room for as many links as the reserve holds
    // files makes that about three of each for a link that goes uncounted. At full files it finds no more than the
    // reserve, and the next link is counted again.
    const size_t free = FindFree(keptFree + 1 + DescriptorsALink * keptFree);
    if (free <= keptFree) {
        return true;
    }
    uncounted = (free - keptFree - 1) / DescriptorsALink;
    return false;
}

size_t FileReserve::CountFree() const {
    if (!countsByTheKernel) {
        return FindFree(limit);
    }
    const size_t open = StatedOpen().value_or(limit);
    return open < limit ? limit - open : 0;
}

size_t FileReserve::FindFree(size_t enough) const {
    // Any open descriptor may be copied to the lowest free one at or above a number; the copy is closed at once.
    const auto held = std::ranges::find_if(spares, [](int spare) { return spare >= 0; });
    if (held == spares.end()) {
        return 0;
    }
    size_t found = 0;
    int from = 0;
    while (found < enough) {
        // Fails once none is free from there up to the limit.
        const int copy = fcntl(*held, F_DUPFD_CLOEXEC, from);
        if (copy < 0) {
            break;
        }
        close(copy);
        ++found;
        from = copy + 1;
    }
    return found;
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
    uncounted = 0;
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
