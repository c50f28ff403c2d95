/*
 * Renders the scene from a mirrored camera whenever the water's renderer is about to be drawn, and
 * hands the picture to the water's materials. Reflect poses the camera for the current viewer,
 * with the matrix helpers supplying the mirrored view and a near plane that lies along the water.
 * OmbrackRenderQueue is separate and only sets a drawing order.
 */
#include "assets/quality/OmbrackReflection.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Register.h"

#include <glm/gtc/matrix_access.hpp>

REGISTER(OmbrackReflection);
REGISTER(OmbrackRenderQueue);

namespace {

constexpr std::string_view ReflectionTexture = "_ReflectionTex";

// Shared by all mirrors, so that none is drawn within another.
bool insideRendering = false;

} // namespace

// Moves a point p to p - 2(n·p + d)n, which needs a unit normal. With the plane (0, 1, 0, -3), a
// point at height 5 lands at 1.
Mat4 OmbrackReflection::CalculateReflectionMatrix(Vec4 plane) {
    return Mat4(1) - 2.0f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

Mat4 OmbrackReflection::CalculateObliqueMatrix(Mat4 projection, Vec4 clipPlane) {
    // The corner of the far plane that lies on the clip plane's side, taken back into camera
    // space.
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(clipPlane.x), glm::sign(clipPlane.y), 1, 1);
    const Vec4 scaled = clipPlane * SafeDivide(2, glm::dot(clipPlane, farCorner));
    // The near plane is where the third and fourth rows add up to 0, so this row makes their sum
    // the scaled plane. The factor 2 keeps the corner above at depth 1.
    return glm::row(projection, 2, scaled - glm::row(projection, 3));
}

void OmbrackReflection::OnEnable() {
    Get<Renderer>()->AboutToBeDrawn.Join(this, &OmbrackReflection::Reflect);
}

void OmbrackReflection::OnDisable() {
    Get<Renderer>()->AboutToBeDrawn.Leave(this);
    if (reflectionCamera) {
        std::exchange(reflectionCamera, nullptr)->GetNode()->Destroy();
    }
}

void OmbrackReflection::Reflect(Camera& viewer) {
    // Rendering the mirror camera can bring another mirror here, which would otherwise start a
    // render of its own.
    if (insideRendering) {
        return;
    }
    CreateMirrorObjects();
    const Vec3 up = GetNode()->Up();
    // The mirror plane lies the offset above the surface: with water at height 0 and an offset of
    // 0.07, a viewer at 10 is mirrored to -9.86.
    const Mat4 mirror = CalculateReflectionMatrix({up, -glm::dot(up, GetNode()->Position()) - m_ClipPlaneOffset});
    Camera& camera = *reflectionCamera;
    camera.GetNode()->SetPosition(mirror * Vec4(viewer.GetNode()->Position(), 1));
    // Points are mirrored first and then seen through the viewer's own view.
    camera.OwnView = viewer.ViewMatrix() * mirror;
    camera.OwnProjection = CalculateObliqueMatrix(viewer.ProjectionMatrix(), CameraSpacePlane(*camera.OwnView));
    camera.Sees = viewer.Sees & m_ReflectLayers & ~LayerMask{"Water"};

    insideRendering = true;
    Contain(this, "the reflection", [&] { camera.Render(); });
    // Left set, this would stop every mirror from being drawn again.
    insideRendering = false;

    for (const Shared<Material>& material : Get<Renderer>()->Materials) {
        if (material->Has(ReflectionTexture)) {
            material->SetTexture(ReflectionTexture, camera.Target);
        }
    }
}

void OmbrackReflection::CreateMirrorObjects() {
    if (!reflectionCamera) {
        reflectionCamera = Node::Create("Reflection camera", GetNode())->Add<Camera>();
        reflectionCamera->SetEnabled(false);
        // The water's own colour already holds the sky.
        reflectionCamera->Behind = Backdrop::Solid;
        reflectionCamera->Background = Color::Clear;
    }
    // A size changed while running, as QualityWater does, takes effect at the next draw.
    if (!reflectionCamera->Target || m_TextureSize != m_OldReflectionTextureSize) {
        reflectionCamera->Target = Texture::Target(glm::ivec2(m_TextureSize));
        m_OldReflectionTextureSize = m_TextureSize;
    }
}

Vec4 OmbrackReflection::CameraSpacePlane(const Mat4& view) const {
    const Vec3 point = view * Vec4(GetNode()->Position() + GetNode()->Up() * m_ClipPlaneOffset, 1);
    // The 0 keeps the camera's position out of the direction.
    const Vec3 normal = Normalized(Vec3(view * Vec4(GetNode()->Up(), 0)));
    return {normal, -glm::dot(point, normal)};
}

void OmbrackRenderQueue::OnStart() {
    const Ref<Renderer> renderer = Get<Renderer>();
    if (renderer && renderQueueIndex >= 0) {
        renderer->Materials.at(0)->Queue = renderQueueIndex;
    }
}
