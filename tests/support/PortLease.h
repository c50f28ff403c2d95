#pragma once

#include <filesystem>
#include <vector>

/// Ports for a test's servers that no other test on this machine holds while this one lives, in any worktree.
///
/// They lie below the range from which the kernel picks the local ports of outgoing links, so that no link of any
/// process can take one while its server is down for a restart. A lock file for each port, held until the lease goes
/// or the process ends, keeps two tests apart.
class PortLease {
public:
    explicit PortLease(int count);
    ~PortLease();
    PortLease(const PortLease&) = delete;
    PortLease& operator=(const PortLease&) = delete;

    const std::vector<int>& Ports() const { return ports; }

    /// The lowest port of the kernel's range for outgoing links.
    static int OutgoingRangeStart();

private:
    /// The port, if no other test holds it and nothing listens on it.
    bool TryTake(int port, const std::filesystem::path& folder);

    std::vector<int> ports;
    std::vector<int> locks;
};
