#include "tests/support/PortLease.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// What Linux uses when the range cannot be read.
constexpr int UsualOutgoingRangeStart = 32768;
/// The leases come from this many ports below the outgoing range.
constexpr int Band = 12000;
/// Neighbouring process ids start far apart, so that they seldom try the same ports.
constexpr int Spread = 37;

/// Whether a server could listen there now. A port that another program listens on, or that a link still uses, is not.
bool CanListenOn(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    // As the server's acceptor does, so that links of an earlier test in their closing wait do not count.
    const int yes = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool isFree = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return isFree;
}

std::filesystem::path LockFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "skarnell-ports";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all, std::filesystem::perm_options::add);
    return folder;
}

} // namespace

int PortLease::OutgoingRangeStart() {
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int start = 0;
    return range >> start && start > 1024 ? start : UsualOutgoingRangeStart;
}

PortLease::PortLease(int count) {
    const int end = OutgoingRangeStart();
    const int first = std::max(1024, end - Band);
    const int size = end - first;
    const std::filesystem::path folder = LockFolder();
    const int offset = static_cast<int>((static_cast<long>(getpid()) * Spread) % size);
    for (int tried = 0; tried < size && std::ssize(ports) < count; ++tried) {
        TryTake(first + (offset + tried) % size, folder);
    }
    if (std::ssize(ports) < count) {
        throw std::runtime_error(fmt::format("No {} free ports below {} for the test's servers", count, end));
    }
}

PortLease::~PortLease() {
    for (const int lock : locks) {
        close(lock);
    }
}

bool PortLease::TryTake(int port, const std::filesystem::path& folder) {
    const std::string path = (folder / fmt::format("{}.lock", port)).string();
    const int lock = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0) {
        return false;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 || !CanListenOn(port)) {
        close(lock);
        return false;
    }
    ports.push_back(port);
    locks.push_back(lock);
    return true;
}
