#pragma once

#include "platform/native/NativeLibrary.h"
#include "platform/native/NativeTypes.h"

#include <cstdlib>
#include <memory>
#include <optional>

template <class Signature>
class EntryPoint;

/// A function of a native library, looked up when it is first called. A failed lookup throws NativeError, and is tried
/// again at the next call. A `std::string` goes down as a text, and an `OwnedText` comes back as an optional string.
template <class Result, class... Parameters>
class EntryPoint<Result(Parameters...)> {
public:
    constexpr EntryPoint(NativeLibrary& library, const char* name) : library(library), name(name) {}

    auto operator()(const auto&... arguments) {
        if (function == nullptr) {
            function = reinterpret_cast<decltype(function)>(library.Require(name));
        }
        if constexpr (std::is_same_v<Result, OwnedText>) {
            const std::unique_ptr<char, decltype(&std::free)> text(function(Lowered(arguments)...), &std::free);
            return text ? std::optional<std::string>(text.get()) : std::nullopt;
        } else {
            return function(Lowered(arguments)...);
        }
    }

    /// Whether the library has it.
    bool Exists() const { return library.Find(name) != nullptr; }

private:
    static NativeText Lowered(const std::string& text) { return text.c_str(); }
    static const auto& Lowered(const auto& plain) { return plain; }

    NativeLibrary& library;
    const char* name;
    Result (*function)(Parameters...) = nullptr;
};
