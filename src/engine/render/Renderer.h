#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/render/View.h"
#include "engine/scene/Node.h"

#include <optional>

class Camera;
class Material;
class Mesh;
class TriangleList;

/// The base of everything that cameras draw. It is drawn while it runs, once with each of its materials.
class Renderer : public Component {
public:
    static const std::vector<Renderer*>& AllRunning();

    /// Its first material, as a copy that is this renderer's alone and may be changed.
    Shared<Material> OwnMaterial();

    /// Holds all that it draws, in the world; nothing if there is nothing to draw.
    virtual std::optional<Sphere> Reach() const = 0;
    /// It has either a mesh, or triangles in world space that it makes for each picture.
    virtual Mesh* GetMesh() const { return nullptr; }
    virtual void AddTriangles(const View&, TriangleList&) const {}

    /// Left empty, it gets the usual material of its kind when it is created.
    std::vector<Shared<Material>> Materials;
    /// Multiplies its colours. Unlike a material of its own, this costs no draw call.
    Color Tint;
    /// Among blended renderers of one queue the lower is drawn first, however far they are.
    int SortOrder = 0;
    /// Raised for each camera that sees it, before that camera draws anything.
    Signal<Camera&> AboutToBeDrawn;

protected:
    explicit Renderer(const char* usualMaterial) : usualMaterial(usualMaterial) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT(Renderer, Component, Fields(Materials, Tint, SortOrder));

    const char* usualMaterial;
    Shared<Material> ownMaterial;
};
