#pragma once

#include "engine/render/Renderer.h"

/// Draws a mesh where its node is. Those that share mesh and material cost one draw call together.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer("Solid") {}

    std::optional<Sphere> Reach() const override;
    Mesh* GetMesh() const override { return Model.Get(); }

    Shared<Mesh> Model;

private:
    REFLECT(MeshRenderer, Renderer, OwnsNode(), Fields(Model));
};
