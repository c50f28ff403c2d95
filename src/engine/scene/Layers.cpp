/*
 * Gives a layer name an index when it is first used, and builds masks from names by setting the
 * bits at those indices.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int MostLayers = 32;

// A deque, because Name() hands out references that must survive later additions at the end.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A name not found gives the list's size, so 32 means that the list is full and lacks this
    // name.
    if (index == MostLayers) {
        throw FormatError("there are too many layers");
    }
    if (index == std::ssize(names)) {
        names.emplace_back(name);
    }
}

const std::string& Layer::Name() const {
    return Names().at(index);
}

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        *this = *this | Layer(name);
    }
}

LayerMask TextForm<LayerMask>::Read(std::string_view text) {
    LayerMask mask;
    for (const std::string& word : Words(text)) {
        // Words apply from left to right: "all -UI" lacks UI, but "-UI all" has it.
        if (word == "all") {
            mask = LayerMask::All();
        } else if (word.starts_with('-')) {
            mask = mask & ~LayerMask(Layer(word.substr(1)));
        } else {
            mask = mask | Layer(word);
        }
    }
    return mask;
}
