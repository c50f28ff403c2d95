#pragma once

#include <string>

/// The system's own toast, which on a desktop is a notification.
class MemoryCString {
public:
    static void showAsToast(const std::string& text);
};
