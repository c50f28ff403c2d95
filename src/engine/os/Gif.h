#pragma once

#include "engine/os/Bitmap.h"

#include <string_view>

/// The first frame of a GIF; throws FormatError. SDL_image's decoder corrupts the heap on some damaged files, and
/// avatars come from anywhere, so this format is read here.
Bitmap DecodeGif(std::string_view bytes);
