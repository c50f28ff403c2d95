#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Camera;
class Texture;

/// Makes the flat water on its node mirror the scene: before a camera draws it, the scene is drawn once more from
/// below the surface into the "_ReflectionTex" of the water's materials.
class OmbrackReflection : public Component {
public:
    /// The plane is its unit normal and its distance term.
    static Mat4 CalculateReflectionMatrix(Vec4 plane);

    /// The projection with its near plane replaced by one given in the camera's space.
    static Mat4 CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane);

    int m_TextureSize = 256;

private:
    REFLECT(OmbrackReflection, Component, Fields(m_TextureSize, m_ClipPlaneOffset, m_ReflectLayers));

    void OnEnable() override;
    void OnDisable() override;

    void Reflect(Camera& viewer);
    void CreateMirrorObjects();
    Vec4 CameraSpacePlane(const Mat4& view) const;

    /// How far above the surface the mirror cuts things off.
    float m_ClipPlaneOffset = 0.07f;
    LayerMask m_ReflectLayers = LayerMask::All();
    /// One serves all viewers, since it is posed anew for each.
    Ref<Camera> reflectionCamera;
    int m_OldReflectionTextureSize = 0;
};

/// Sets the place of its renderer's material in the drawing order.
class OmbrackRenderQueue : public Component {
    REFLECT(OmbrackRenderQueue, Component, Fields(renderQueueIndex));

    void OnStart() override;

    /// Below 0 the material keeps its own.
    int renderQueueIndex = -1;
};
