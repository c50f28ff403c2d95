/*
 * Puts one material on a ship's renderers and remembers their own until `Lift` restores them.
 */
#include "battle/ship/Cloak.h"

#include "engine/render/MeshRenderer.h"

void Cloak::Outline(const Node& body, const Shared<Material>& outline) {
    // Without this, a second cloaking would store the first one's material as the ship's own.
    Lift();
    isOn = true;
    for (const Ref<MeshRenderer>& renderer : body.GetAllBelow<MeshRenderer>()) {
        Cover(renderer, outline);
    }
}

void Cloak::Conceal(const Node& ship, const Shared<Material>& hidden) {
    Lift();
    isOn = true;
    for (const Ref<Renderer>& renderer : ship.GetAllBelow<Renderer>()) {
        Cover(renderer, hidden);
    }
}

void Cloak::Lift() {
    isOn = false;
    for (auto& [renderer, materials] : std::exchange(ownMaterials, {})) {
        // The renderer may have been destroyed while the ship was cloaked.
        if (renderer) {
            renderer->Materials = std::move(materials);
        }
    }
}

void Cloak::Cover(const Ref<Renderer>& renderer, const Shared<Material>& material) {
    ownMaterials.emplace_back(renderer, std::exchange(renderer->Materials, {material}));
}
