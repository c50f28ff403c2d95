#pragma once

#include <string>

/// The account that is logged in on the publisher's platform. Its keys and token are secrets: never log them.
struct MorvaneInfo {
    /// The values of `platform_type`.
    enum { NoPlatform = -1, Messenger = 1, Im = 2, Guest = 5, Apple = 7 };

    void Clear() { *this = {.platform_type = NoPlatform}; }

    std::string open_id{};
    std::string open_key{};
    std::string name{};
    std::string avatar{};
    int platform_type = 0;
    std::string pf{};
    std::string pf_key{};
    std::string access_token{};
};
