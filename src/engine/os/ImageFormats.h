#pragma once

// Picture files. The decoders are safe on bytes from outside, and throw FormatError for what is broken or too large;
// the caller knows the file's name. Any thread may call these.

#include "engine/os/Bitmap.h"

#include <filesystem>
#include <string>
#include <string_view>

/// No picture is wider or higher. A file's header is held to it before anything is decoded.
inline constexpr int MaxImageSide = 4096;
void CheckImageSize(std::int64_t width, std::int64_t height);

/// A PNG, a JPEG, or the first frame of a GIF.
Bitmap DecodeImage(std::string_view bytes);

/// Draws an SVG as large as fits width x height, keeping its aspect ratio. A side of 0 follows from the other; with
/// both 0 the drawing has its own size. Elements that the rasteriser would skip in silence (text, use, filter,
/// clipPath, mask) are errors.
Bitmap RasterizeSvg(std::string_view text, int width = 0, int height = 0);

std::string EncodePng(const Bitmap& picture);

/// Makes the missing folders. Returns whether the file was written.
bool SavePng(const Bitmap& picture, const std::filesystem::path& file);
