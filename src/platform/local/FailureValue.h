#pragma once

#include "platform/native/NativeTypes.h"

#include <type_traits>

/// What an entry point returns that a local library does not carry out: null, false, -1, or nothing.
template <class Result>
Result FailureValue() {
    if constexpr (std::is_pointer_v<Result> || std::is_same_v<Result, NativeBool>) {
        return {};
    } else if constexpr (!std::is_void_v<Result>) {
        return -1;
    }
}
