#pragma once

#include "engine/core/Signal.h"

#include <string>

/// Asks the desktop to show things outside the game's window. Only a game with a window on a display reaches the
/// desktop; the signals are raised in any case.
class Desktop {
public:
    /// Opens an http or https address in the browser. Anything else is refused with a warning.
    static bool OpenPage(const std::string& address);

    /// Shows a message box, and waits until it is closed.
    static void Alert(const std::string& title, const std::string& message);

    static void Notify(const std::string& title, const std::string& message);

    static inline Signal<const std::string&> PageOpened;
    /// With the title and the message.
    static inline Signal<const std::string&, const std::string&> Alerted;
    static inline Signal<const std::string&, const std::string&> Notified;
};

/// Whether a text is an http or https address with no blank or control character in it.
bool IsWebAddress(std::string_view address);
