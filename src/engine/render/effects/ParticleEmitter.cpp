/*
 * Emits particles over time and draws each as a quad. A particle stores just its starting values;
 * `PositionOf` and `AxesOf` work out place, size and turn from its age, so nothing is moved from
 * frame to frame. `OnAfterFrame` drops the expired ones, asks `CountDue` how many are owed and has
 * `Emit` add them. `Reach` and `AddTriangles` then read the list. Playing governs emission alone:
 * particles already out live on after it ends.
 */
#include "engine/render/effects/ParticleEmitter.h"

#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/render/Quality.h"
#include "engine/render/TriangleList.h"
#include "engine/render/effects/Ramp.h"
#include "engine/scene/Register.h"

REGISTER(ParticleEmitter);

namespace {

constexpr std::size_t MostParticles = 256;
/// A longer move within one frame is a jump, and leaves no particles.
constexpr float LongestMove = 50;
constexpr float ShareAtLowQuality = 0.6f;

/// Not the game's generator, so that the looks never change what happens.
float Draw(Vec2 range) {
    static RandomGenerator generator;
    return LerpUnclamped(range.x, range.y, generator.Value());
}

Vec3 DrawPointInBall() {
    // Throwing away points outside the ball keeps the spread even. About half of the cube's points
    // lie inside, so two tries are usual.
    while (true) {
        const Vec3 point = {Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

} // namespace

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    Clear();
    Play();
}

// Starts delay, burst and stream afresh but leaves living particles alone. Forgetting the last
// position keeps a move made in the meantime from leaving a trail.
void ParticleEmitter::Play() {
    isPlaying = true;
    hasBurst = false;
    playedAt = Time::Now();
    owed = 0;
    lastPosition.reset();
}

void ParticleEmitter::OnAfterFrame() {
    const float now = Time::Now();
    // Comes before the early return so that particles still expire when nothing is emitted, and
    // before the limit is checked so that their places are free.
    std::erase_if(particles, [now](const Particle& particle) { return now - particle.Birth >= particle.Lifetime; });
    if (!isPlaying || now - playedAt < Delay) {
        return;
    }
    const Vec3 position = GetNode()->Position();
    // The first frame after `Play` and its delay has no last position and counts as no move.
    Vec3 move = position - lastPosition.value_or(position);
    move = glm::length(move) <= LongestMove ? move : Vec3(0);
    lastPosition = position;

    const int count = CountDue(glm::length(move));
    // Particles beyond the limit are dropped, not owed to a later frame.
    for (int i = 0; i < count && particles.size() < MostParticles; ++i) {
        // Spreads the particles back along the move, so that a fast node leaves no clumps: four of
        // them lie at 0, 1/4, 1/2 and 3/4 of the way back. With a count of 0 the division is not
        // reached.
        Emit(-move * (static_cast<float>(i) / static_cast<float>(count)));
    }
    // Tested after emitting, so a burst still comes out when `Duration` is 0.
    isPlaying = Loop || now - playedAt < Delay + Duration;
}

int ParticleEmitter::CountDue(float moved) {
    const float share = Quality::Level() >= Quality::High ? 1 : ShareAtLowQuality;
    // The burst is due at the first call after `Play`. Rounding up keeps a thinned burst from
    // vanishing: 1 becomes 0.6 and then 1 again.
    const int burst = std::exchange(hasBurst, true) ? 0 : CeilToInt(static_cast<float>(Burst) * share);
    // A slow stream, such as one ring after another, would show gaps if it were thinned.
    constexpr float SlowestThinned = 4;
    owed += Rate * Time::Delta() * (Rate >= SlowestThinned ? share : 1) + RatePerUnit * moved * share;
    const int steady = FloorToInt(owed);
    // The fraction is carried over, so the rate holds at any frame rate: 30 a second at 60 frames
    // adds 0.5 a frame, one particle every second frame.
    owed -= static_cast<float>(steady);
    return burst + steady;
}

void ParticleEmitter::Emit(const Vec3& shift) {
    const Mat4& place = GetNode()->WorldMatrix();
    // Kept for gravity and for `Nearer`, which therefore follow the scale at the latest emission,
    // for older particles too. The first axis stands for all three.
    scale = glm::length(place[0]);
    // Read from the right: forward is tilted by a draw from `Spread`, rolled by a random angle
    // about the forward axis, and turned towards `Direction`, which fills a cone.
    const Vec3 aim =
        LookRotation(Direction) * FromEuler({0, 0, Draw({0, 360})}) * FromYaw(Draw(Spread)) * Axis::Forward;
    // The 0 in the fourth place leaves out the node's position. A following particle gets that
    // from `PositionOf` as the node moves, but keeps the rotation it was emitted with.
    const Vec3 offset = place * Vec4(DrawPointInBall() * Area, 0);
    particles.push_back({
        .Origin = Follow ? offset : Vec3(place[3]) + offset + shift,
        .Velocity = place * Vec4(aim * Draw(Speed), 0),
        .Birth = Time::Now(),
        .Lifetime = Draw(Lifetime),
        .Size = Draw(Size) * scale,
        .Angle = Draw(Angle) * DegToRad,
        .Spin = Draw(Spin) * DegToRad,
    });
}

Vec3 ParticleEmitter::PositionOf(const Particle& particle, float age) const {
    // This is the integral of a speed that decays as exp(-Drag * age), so the way nears 1 /
    // `Drag`: with a drag of 2, age 1 gives 0.43. Without drag the formula would divide by zero.
    // Gravity is not slowed by drag.
    const float travelled = Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
    const Vec3 origin = Follow ? GetNode()->Position() + particle.Origin : particle.Origin;
    return origin + particle.Velocity * travelled - Axis::Up * (Gravity * scale * age * age / 2);
}

std::optional<Sphere> ParticleEmitter::Reach() const {
    if (particles.empty()) {
        return std::nullopt;
    }
    // Centred on the node, so that the emitters of one effect are drawn in the order of its template.
    Sphere reach{.Centre = GetNode()->Position()};
    const float largest = (Growth.empty() ? 1 : std::ranges::max(Growth)) * std::max(Stretch, 1.0f);
    for (const Particle& particle : particles) {
        const float away = Distance(PositionOf(particle, Time::Now() - particle.Birth), reach.Centre);
        reach.Radius = std::max(reach.Radius, away + particle.Size * largest);
    }
    return reach;
}

std::pair<Vec3, Vec3> ParticleEmitter::AxesOf(const Particle& particle, float age, const View& view) const {
    const float half = particle.Size * RampAt(Growth, SafeDivide(age, particle.Lifetime), 1.0f) / 2;
    if (Facing == ParticleFacing::Upright) {
        // The right axis is levelled so that the quad stands straight however the camera tilts;
        // angle and spin play no part.
        return {Normalized(Flat(view.Right)) * half, Axis::Up * half * Stretch};
    }
    Vec2 top;
    if (Facing == ParticleFacing::Motion) {
        // The derivative of `PositionOf`; the two must change together, or particles will not
        // point along their path. Its parts along the view's axes give the direction on the
        // screen.
        const Vec3 velocity = particle.Velocity * std::exp(-Drag * age) - Axis::Up * Gravity * scale * age;
        top = Normalized(Vec2(glm::dot(velocity, view.Right), glm::dot(velocity, view.Up)));
    } else {
        const float angle = particle.Angle + particle.Spin * age;
        top = {std::sin(angle), std::cos(angle)};
    }
    const Vec3 right = Facing == ParticleFacing::Flat ? Axis::Right : view.Right;
    const Vec3 up = Facing == ParticleFacing::Flat ? Axis::Forward : view.Up;
    // Turns both axes so that `up` points along `top`. At 90 degrees `top` is (1, 0), so `up`
    // becomes the old right and `right` the old down. `Stretch` lengthens the quad along `top`
    // alone.
    return {(right * top.y - up * top.x) * half, (right * top.x + up * top.y) * half * Stretch};
}

void ParticleEmitter::AddTriangles(const View& view, TriangleList& list) const {
    list.SetTexture(ParticleSheet::GetTexture());
    // Clamped first, as a value outside 0 to 1 would not fit the byte.
    const auto glow = static_cast<std::uint8_t>(Clamp01(Glow) * 255);
    for (const Particle& particle : particles) {
        const float age = Time::Now() - particle.Birth;
        const auto [right, up] = AxesOf(particle, age, view);
        // Raises an upright quad by half its height, so that its foot stands at the particle's
        // position.
        Vec3 centre = PositionOf(particle, age) + (Facing == ParticleFacing::Upright ? up : Vec3(0));
        centre += Normalized(view.Eye - centre) * Nearer * scale;
        const glm::u8vec4 tint = ToVertexTint(RampAt(Colors, SafeDivide(age, particle.Lifetime), Color::White) * Tint);
        // The corners go round the rim, as `AddQuads` requires, and the upper ones take the
        // smaller v because v = 0 is the top row.
        const FlatVertex corners[] = {
            {.Position = centre - right + up, .Uv = Picture.Min, .Tint = tint, .Glow = glow},
            {.Position = centre + right + up, .Uv = {Picture.Max.x, Picture.Min.y}, .Tint = tint, .Glow = glow},
            {.Position = centre + right - up, .Uv = Picture.Max, .Tint = tint, .Glow = glow},
            {.Position = centre - right - up, .Uv = {Picture.Min.x, Picture.Max.y}, .Tint = tint, .Glow = glow},
        };
        list.AddQuads(corners);
    }
}
