#pragma once

#include "engine/core/strings/TextForm.h"

/// How a rectangle comes by its width or its height. Written "320", "auto", "fill" or "50%".
struct Extent {
    enum class Rule {
        /// `Value` canvas units.
        Fixed,
        /// As much as its text, picture or children need.
        Auto,
        /// All of the parent, or along a row or column an equal share of what the others leave.
        Fill,
        /// `Value` times the parent's.
        Share,
    };

    Rule How = Rule::Auto;
    float Value = 0;

    bool operator==(const Extent&) const = default;
};

/// A width and a height; a single one stands for both.
struct Extents {
    Extent Width;
    Extent Height;
};

template <>
struct TextForm<Extent> {
    static Extent Read(std::string_view text);
};

template <>
struct TextForm<Extents> {
    static Extents Read(std::string_view text);
};
