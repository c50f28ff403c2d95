#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <optional>

class Texture;

/// What a camera draws behind everything that it sees. `Keep` leaves the picture of the cameras before it.
enum class Backdrop { Sky, Solid, Keep };
REFLECT_ENUM(Backdrop, Sky, Solid, Keep);

/// Looks along its node's forward axis. Running cameras draw one over the other, lowest `Order` first.
class Camera : public Component {
public:
    /// The running camera that has `IsMain`, the latest if there are several; null if there is none.
    static Ref<Camera> Main();
    /// The running cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    /// x and y in screen pixels from the bottom left; z is the distance ahead, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    Ray SightThrough(Vec2 screenPoint) const;
    /// The size of the screen, or of `Target`.
    glm::ivec2 PixelSize() const;
    float Aspect() const;
    /// How much of the world fits from the bottom to the top of the picture, `distance` ahead.
    float HeightAt(float distance) const;

    /// From the world to a space whose z runs ahead, and from there to clip space.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Draws into `Target` now, even if disabled.
    void Render();

    bool IsMain = false;
    int Order = 0;
    LayerMask Sees = LayerMask::All();
    Backdrop Behind = Backdrop::Sky;
    Color Background = Color::Black;
    bool Orthographic = false;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// Half of the height that an orthographic camera sees.
    float HalfHeight = 5;
    float Near = 1;
    float Far = 4000;
    /// Drawn into instead of the screen.
    Shared<Texture> Target;
    /// These replace what the node and the fields above give. A mirroring view needs nothing more.
    std::optional<Mat4> OwnView;
    std::optional<Mat4> OwnProjection;

private:
    REFLECT(Camera, Component, OwnsNode(),
            Fields(IsMain, Order, Sees, Behind, Background, Orthographic, FieldOfView, HalfHeight, Near, Far));

    void OnEnable() override;
    void OnDisable() override;
};
