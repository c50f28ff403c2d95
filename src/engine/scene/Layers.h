#pragma once

#include "engine/core/strings/TextForm.h"

#include <cstdint>

/// The named group that a node belongs to, by which cameras choose what they see. There can be 32.
class Layer {
public:
    /// "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    int Index() const { return index; }
    bool operator==(const Layer&) const = default;

private:
    int index = 0;
};

/// A set of layers.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : bits(1U << layer.Index()) {}
    LayerMask(std::initializer_list<std::string_view> names);

    static LayerMask All() { return ~LayerMask(); }

    bool Has(Layer layer) const { return (bits >> layer.Index() & 1) != 0; }
    std::uint32_t Bits() const { return bits; }

    LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    LayerMask operator~() const { return FromBits(~bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

template <>
struct TextForm<Layer> {
    static Layer Read(std::string_view text) { return Layer(text); }
};

/// Names separated by blanks; "all" is every layer, and a leading minus takes one out: "all -UI".
template <>
struct TextForm<LayerMask> {
    static LayerMask Read(std::string_view text);
};
