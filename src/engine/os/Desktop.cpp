/*
 * Opens pages and shows messages by way of the desktop, but first raises an event for each
 * request. Without a window on display the event is all that happens. Pages and notifications go
 * to helper programs, alerts to SDL.
 */
#include "engine/os/Desktop.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/os/Window.h"

#include <SDL.h>
#include <algorithm>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

/// Starts one of the desktop's helper programs, without a shell and without waiting for it.
bool StartHelper(std::vector<std::string> command) {
    // The arguments point into `command`, which is a copy of its own because posix_spawnp takes
    // writable strings, ended by a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_t helper = 0;
    if (posix_spawnp(&helper, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("{} cannot be started", command[0]);
        return false;
    }
    // A child that has ended stays in the process table until it is waited for, so a detached
    // thread does that without holding up the caller.
    std::thread([helper] { waitpid(helper, nullptr, 0); }).detach();
    return true;
}

} // namespace

bool Desktop::OpenPage(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("A page was not opened, because its address is not http or https");
        return false;
    }
    PageOpened.Raise(address);
    // Without a display the event counts as success. Otherwise true means that the helper started,
    // not that a page appeared.
    return !Window::IsOnDisplay() || StartHelper({"xdg-open", address});
}

void Desktop::Alert(const std::string& title, const std::string& message) {
    Alerted.Raise(title, message);
    if (Window::IsOnDisplay()) {
        // Blocks the calling thread until the user closes the box.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), SDL_GL_GetCurrentWindow());
    }
}

void Desktop::Notify(const std::string& title, const std::string& message) {
    Notified.Raise(title, message);
    if (Window::IsOnDisplay()) {
        // The "--" ends the options, so a title that begins with a dash is still taken as text.
        StartHelper({"notify-send", "--", title, message});
    }
}

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    // Taken as unsigned, the bytes of UTF-8 letters are above 127; as negative numbers they would
    // count as blanks.
    const bool hasBlank = std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == '\x7F'; });
    return !hasBlank && (lower.starts_with("http://") || lower.starts_with("https://"));
}
