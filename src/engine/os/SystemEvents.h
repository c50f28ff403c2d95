#pragma once

#include "engine/os/InputEvent.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

/// What one of the system's events means as input, if anything.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, SDL_Window& window);

/// How many pixels make one of the system's units of length; 2 on a dense display.
float PixelsPerUnit(SDL_Window& window);
