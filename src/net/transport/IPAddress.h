#pragma once

#include <optional>
#include <string>

/// An IPv4 or IPv6 address in its numeric text form.
struct IPAddress {
    std::string Text;

    /// The first address of a host name; a literal address resolves to itself. Blocks for the look-up.
    static std::optional<IPAddress> Resolve(const std::string& host);
};
