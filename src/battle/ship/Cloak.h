#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Material;
class Renderer;

/// Swaps the materials of an invisible ship, and gives them back.
class Cloak {
public:
    /// Draws the models below `body` in the outline by which its team still sees it.
    void Outline(const Node& body, const Shared<Material>& outline);

    /// Draws everything below `ship` in `hidden`.
    void Conceal(const Node& ship, const Shared<Material>& hidden);

    void Lift();
    bool IsOn() const { return isOn; }

private:
    void Cover(const Ref<Renderer>& renderer, const Shared<Material>& material);

    std::vector<std::pair<Ref<Renderer>, std::vector<Shared<Material>>>> ownMaterials;
    bool isOn = false;
};
