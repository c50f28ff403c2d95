#pragma once

#include <cstdint>

// The forms in which values cross to and from a native library.

/// 1 or 0 going down; anything but 0 is true coming back.
using NativeBool = std::uint32_t;

/// UTF-8, valid during the call. Null is an absent text.
using NativeText = const char*;

/// UTF-8 from `malloc`, which the receiver frees. Null is an absent text.
using OwnedText = char*;

using NativeBytes = const char*;

/// Marks an entry point of one of our own libraries.
#define NATIVE_EXPORT extern "C" [[gnu::visibility("default")]]
