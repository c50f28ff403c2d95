#pragma once

#include <string>

/// The desktop's clipboard. Without a window it is one of this process alone.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};
