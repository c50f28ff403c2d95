#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/gpu/Surface.h"

class Pipeline;

/// One camera's picture: finds the renderers in view, orders them, and draws them in as few calls as it can.
class CameraPass {
public:
    CameraPass(Camera& camera, const View& view);

    void Draw(Pipeline& pipeline, const Surface& surface) const;
    int CulledCount() const { return culled; }

private:
    /// One renderer with one of its materials.
    struct Item {
        const Renderer* Source;
        Shared<Material> Look;
        Mesh* Shape;
        bool WithDetail;
        /// Small enough to be copied into a call with other meshes of its material.
        bool IsSmall;
        float Distance;
    };

    std::vector<Ref<Renderer>> FindVisible();
    void AddItems(const Renderer& renderer);
    float ClearOfFog(const Sphere& reach) const;
    void Sort();
    void DrawItems(Pipeline& pipeline, std::span<const Item> rest) const;
    /// These draw as many of the first items as go together, and give their number.
    static std::size_t DrawMeshes(Pipeline& pipeline, std::span<const Item> rest);
    static std::size_t DrawSmallMeshes(Pipeline& pipeline, std::span<const Item> rest);
    std::size_t DrawTriangles(Pipeline& pipeline, std::span<const Item> rest) const;

    Camera& camera;
    const View& view;
    std::vector<Item> items;
    int culled = 0;
};
