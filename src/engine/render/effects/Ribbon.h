#pragma once

#include "engine/render/Renderer.h"

/// Which way a ribbon's face looks: at the camera, up from the sea, or along its node's z axis.
enum class RibbonFacing { Camera, Up, Forward };
REFLECT_ENUM(RibbonFacing, Camera, Up, Forward);

/// The base of lines and trails: a strip through points. Its v runs across it, and its u along it.
class Ribbon : public Renderer {
public:
    std::optional<Sphere> Reach() const override;
    void AddTriangles(const View& view, TriangleList& list) const override;

    /// From its beginning to its end, evenly spaced.
    std::vector<float> Widths = {1};
    std::vector<Color> Colors;
    RibbonFacing Facing = RibbonFacing::Camera;

protected:
    struct Joint {
        Vec3 Position;
        /// From 0 to 1: where it reads `Widths` and `Colors`.
        float Along;
        float U;
    };

    using Renderer::Renderer;

    /// In the world.
    virtual std::vector<Joint> Joints() const = 0;

private:
    REFLECT(Ribbon, Renderer, Fields(Widths, Colors, Facing));

    Vec3 NormalAt(const Vec3& position, const View& view) const;
};
