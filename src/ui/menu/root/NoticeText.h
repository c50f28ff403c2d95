#pragma once

#include <string>
#include <vector>

struct MyNotice;

/// What the banner says for a pushed notice.
struct NoticeText {
    /// Is empty for a kind that has no text, and for a notice that makes no sense.
    static NoticeText Of(const MyNotice& notice);

    std::string Key;
    std::vector<std::string> Params;
};
