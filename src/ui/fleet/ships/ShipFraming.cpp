#include "ui/fleet/ships/ShipFraming.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <limits>

std::vector<Ref<MeshRenderer>> ShownMeshes(const Node& model) {
    std::vector<Ref<MeshRenderer>> shown = model.GetAllBelow<MeshRenderer>();
    std::erase_if(shown, [](const Ref<MeshRenderer>& renderer) {
        return !renderer->Model || !renderer->GetNode()->ActiveInScene();
    });
    return shown;
}

std::vector<Vec3> MeshPoints(const std::vector<Ref<MeshRenderer>>& meshes) {
    std::vector<Vec3> points;
    for (const Ref<MeshRenderer>& renderer : meshes) {
        const Mat4& place = renderer->GetNode()->WorldMatrix();
        for (const MeshVertex& vertex : renderer->Model->Data().Vertices) {
            points.emplace_back(place * Vec4(vertex.Position, 1));
        }
    }
    return points;
}

namespace {

/// Along one screen axis, a point at sideways offset s and distance z ahead shows at s / z, in units of the focal
/// length. Moving the camera by `side` sideways and `ahead` forward keeps it within [low, high] while
/// low (z - ahead) <= s - side <= high (z - ahead). The tightest of these bounds, without the moves, are kept here.
struct AxisFit {
    float low = 0;
    float high = 0;
    float leastFromHigh = std::numeric_limits<float>::max();  ///< min of s - low z
    float mostFromLow = std::numeric_limits<float>::lowest(); ///< max of s - high z

    void Add(float side, float z) {
        leastFromHigh = std::min(leastFromHigh, side - low * z);
        mostFromLow = std::max(mostFromLow, side - high * z);
    }
    /// The farthest forward that the camera may come and still have room for a sideways move.
    float MostAhead() const { return (leastFromHigh - mostFromLow) / (high - low); }
    /// The sideways move that centres the points, once the camera has moved `ahead`.
    float Centred(float ahead) const { return (mostFromLow + high * ahead + leastFromHigh + low * ahead) / 2; }
};

} // namespace

Vec3 MoveToFrame(const Camera& camera, const std::vector<Vec3>& points, const Bounds& room, float nearest) {
    const Vec2 screen(camera.PixelSize());
    const float focal = screen.y / camera.HeightAt(1);
    AxisFit across{.low = (room.Min.x - screen.x / 2) / focal, .high = (room.Max.x - screen.x / 2) / focal};
    AxisFit upward{.low = (room.Min.y - screen.y / 2) / focal, .high = (room.Max.y - screen.y / 2) / focal};
    if (points.empty() || camera.Orthographic || across.high <= across.low || upward.high <= upward.low) {
        return Vec3(0);
    }
    const Mat4 view = camera.ViewMatrix();
    for (const Vec3& point : points) {
        const Vec3 seen(view * Vec4(point, 1));
        across.Add(seen.x, seen.z);
        upward.Add(seen.y, seen.z);
    }
    const float ahead = std::min({across.MostAhead(), upward.MostAhead(), nearest});
    return {across.Centred(ahead), upward.Centred(ahead), ahead};
}
