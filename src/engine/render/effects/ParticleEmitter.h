#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSheet.h"

/// How a particle is turned: to the camera, flat on the sea, upright on its foot, or along its way.
enum class ParticleFacing { Camera, Flat, Upright, Motion };
REFLECT_ENUM(ParticleFacing, Camera, Flat, Upright, Motion);

/// Throws out small pictures: smoke, spray, fire, splinters. It plays from the beginning whenever it is shown.
///
/// A pair of numbers is a range, from which each particle draws its own value. Lengths follow the node's scale.
class ParticleEmitter : public Renderer {
public:
    ParticleEmitter() : Renderer("Particles") {}

    void Play();
    /// Emits no more; what is in the air lives on.
    void Stop() { isPlaying = false; }
    void Clear() { particles.clear(); }
    bool IsAlive() const { return isPlaying || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    std::optional<Sphere> Reach() const override;
    void AddTriangles(const View& view, TriangleList& list) const override;
    void OnAfterFrame() override;

    /// After `Delay` seconds come `Burst` particles at once, and then for `Duration` seconds, or for ever if it
    /// loops, `Rate` a second and `RatePerUnit` for each unit that the node moves.
    float Delay = 0;
    int Burst = 0;
    float Duration = 0;
    bool Loop = false;
    float Rate = 0;
    float RatePerUnit = 0;

    /// They are born within `Area` of the node along each of its axes, and leave at `Spread` degrees from `Direction`.
    Vec3 Area{0};
    Vec3 Direction{0, 1, 0};
    Vec2 Spread{0};
    Vec2 Speed{0};
    /// Downward, per second squared.
    float Gravity = 0;
    /// The speed falls to about a third within 1 / `Drag` seconds.
    float Drag = 0;
    /// Whether they move with the node instead of staying behind.
    bool Follow = false;

    Vec2 Lifetime{1};
    Vec2 Size{1};
    /// Over a particle's life, evenly spaced: factors of its size, and its colours.
    std::vector<float> Growth;
    std::vector<Color> Colors;
    ParticlePicture Picture;
    ParticleFacing Facing = ParticleFacing::Camera;
    /// Height over width.
    float Stretch = 1;
    /// In degrees, and degrees a second.
    Vec2 Angle{0, 360};
    Vec2 Spin{0};
    /// 1 adds light to what lies behind instead of covering it.
    float Glow = 0;
    /// They are drawn this much nearer to the camera, so that a blast inside a hull shows in front of it.
    float Nearer = 0;

private:
    REFLECT(ParticleEmitter, Renderer, OwnsNode(), Actions(Play, Stop),
            Fields(Delay, Burst, Duration, Loop, Rate, RatePerUnit, Area, Direction, Spread, Speed, Gravity, Drag,
                   Follow, Lifetime, Size, Growth, Colors, Picture, Facing, Stretch, Angle, Spin, Glow, Nearer));

    /// Only its birth is stored. Where it is now follows from its age, so a frame that is not drawn costs nothing.
    struct Particle {
        Vec3 Origin;
        Vec3 Velocity;
        float Birth;
        float Lifetime;
        float Size;
        float Angle;
        float Spin;
    };

    void OnEnable() override;
    int CountDue(float moved);
    void Emit(const Vec3& shift);
    Vec3 PositionOf(const Particle& particle, float age) const;
    /// Half of its width and half of its height, as vectors.
    std::pair<Vec3, Vec3> AxesOf(const Particle& particle, float age, const View& view) const;

    std::vector<Particle> particles;
    bool isPlaying = false;
    bool hasBurst = false;
    float playedAt = 0;
    float owed = 0;
    float scale = 1;
    std::optional<Vec3> lastPosition;
};
