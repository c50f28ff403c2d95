/*
 * Uses SDL's clipboard while a window is on display, and otherwise a string held by this process.
 */
#include "engine/os/Clipboard.h"

#include "engine/os/Window.h"

#include <SDL.h>

namespace {

std::string ownText;

} // namespace

std::string Clipboard::Text() {
    if (!Window::IsOnDisplay()) {
        return ownText;
    }
    char* held = SDL_GetClipboardText();
    // Copied because SDL allocated the text and needs it back through SDL_free.
    std::string text = held;
    SDL_free(held);
    return text;
}

void Clipboard::SetText(const std::string& text) {
    ownText = text;
    if (Window::IsOnDisplay()) {
        SDL_SetClipboardText(text.c_str());
    }
}
