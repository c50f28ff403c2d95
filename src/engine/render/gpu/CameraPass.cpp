#include "engine/render/gpu/CameraPass.h"

#include "engine/core/StableSort.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/gpu/Pipeline.h"

#include <algorithm>

namespace {

/// Radii in the picture, in pixels.
constexpr float SmallestDrawn = 0.7f;
constexpr float SmallestWithDetail = 42;
constexpr float SmallestWithDetailAtLowQuality = 90;

constexpr int SkyTriangles = 4;
/// Up to this size, copying a mesh's corners costs less than a call of its own.
constexpr int MostTrianglesOfSmallMesh = 600;

/// Numbers things in the order in which they first come, which unlike their addresses is the same in every run.
class Ranks {
public:
    std::ptrdiff_t Of(const void* thing) {
        const auto rank = std::ranges::find(seen, thing) - seen.begin();
        if (rank == std::ssize(seen)) {
            seen.push_back(thing);
        }
        return rank;
    }

private:
    std::vector<const void*> seen;
};

} // namespace

CameraPass::CameraPass(Camera& camera, const View& view) : camera(camera), view(view) {
    const std::vector<Ref<Renderer>> visible = FindVisible();
    for (const Ref<Renderer>& renderer : visible) {
        if (renderer && renderer->AboutToBeDrawn.HasListeners()) {
            renderer->AboutToBeDrawn.Raise(camera);
        }
    }
    for (const Ref<Renderer>& renderer : visible) {
        if (renderer) {
            AddItems(*renderer);
        }
    }
    Sort();
}

void CameraPass::Draw(Pipeline& pipeline, const Surface& surface) const {
    const Environment& environment = Environment::Current();
    const bool showsSky = camera.Behind == Backdrop::Sky;
    if (camera.Behind != Backdrop::Keep) {
        Pipeline::Clear(surface, pipeline.Shown(showsSky ? environment.FogColor : camera.Background));
    } else if (!items.empty()) {
        Pipeline::Clear(surface, std::nullopt);
    }
    pipeline.Begin(surface, view);

    const auto firstIn = [this](int queue) {
        return std::ranges::partition_point(items, [queue](const Item& item) { return item.Look->Queue < queue; });
    };
    const auto firstSolid = firstIn(Material::SolidQueue);
    const auto firstBlended = firstIn(Material::SkyQueue);
    // The sea has few corners and many pixels, which are shaded while the corners of the solids are worked out.
    if (firstSolid != items.begin()) {
        DrawItems(pipeline, {items.begin(), firstSolid});
        pipeline.HandOver();
    }
    DrawItems(pipeline, {firstSolid, firstBlended});
    if (showsSky && environment.Sky) {
        pipeline.DrawBare(*environment.Sky, SkyTriangles);
    }
    DrawItems(pipeline, {firstBlended, items.end()});
}

std::vector<Ref<Renderer>> CameraPass::FindVisible() {
    std::vector<Ref<Renderer>> visible;
    for (Renderer* renderer : Renderer::AllRunning()) {
        if (!camera.Sees.Has(renderer->GetNode()->GetLayer())) {
            continue;
        }
        const std::optional<Sphere> reach = renderer->Reach();
        if (reach && view.MaySee(*reach) && view.PixelRadius(*reach) >= SmallestDrawn) {
            visible.emplace_back(renderer);
        } else if (reach) {
            ++culled;
        }
    }
    return visible;
}

void CameraPass::AddItems(const Renderer& renderer) {
    const Sphere reach = renderer.Reach().value_or(Sphere());
    const float smallest = Quality::Level() >= Quality::High ? SmallestWithDetail : SmallestWithDetailAtLowQuality;
    const float pixels = view.PixelRadius(reach);
    const bool withDetail = pixels >= smallest;
    Mesh* shape = renderer.GetMesh();
    if (shape != nullptr) {
        shape = &shape->AtPixelRadius(pixels * ClearOfFog(reach));
    }
    for (const Shared<Material>& material : renderer.Materials) {
        if (material && !material->Hidden) {
            items.push_back(
                {.Source = &renderer,
                 .Look = material,
                 .Shape = shape,
                 .WithDetail = withDetail,
                 .IsSmall = shape != nullptr && shape->IndexCount(withDetail) <= MostTrianglesOfSmallMesh * 3,
                 .Distance = view.DistanceAhead(reach.Centre)});
        }
    }
}

/// A cell of a coarse mesh that the fog has half taken shows half as much, so it may be twice as large.
float CameraPass::ClearOfFog(const Sphere& reach) const {
    const float nearest = glm::distance(reach.Centre, view.Eye) - reach.Radius;
    return 1 - Environment::Current().FogAt(nearest);
}

/// Solids, and what lies flat on them, are grouped by material, then size, then mesh. The rest goes from far to near.
void CameraPass::Sort() {
    using Key = std::tuple<int, int, float, std::ptrdiff_t, bool, std::ptrdiff_t, bool>;
    Ranks looks;
    Ranks shapes;
    StableSortBy(items, [&](const Item& item) {
        const int queue = item.Look->Queue;
        if (queue >= Material::BlendedQueue) {
            return Key(queue, item.Source->SortOrder, -item.Distance, 0, false, 0, false);
        }
        return Key(queue, item.Source->SortOrder, 0, looks.Of(item.Look.Get()), !item.IsSmall, shapes.Of(item.Shape),
                   item.WithDetail);
    });
}

void CameraPass::DrawItems(Pipeline& pipeline, std::span<const Item> rest) const {
    while (!rest.empty()) {
        std::size_t drawn = 0;
        if (rest.front().Shape == nullptr) {
            drawn = DrawTriangles(pipeline, rest);
        } else if (rest.front().IsSmall) {
            drawn = DrawSmallMeshes(pipeline, rest);
        } else {
            drawn = DrawMeshes(pipeline, rest);
        }
        rest = rest.subspan(drawn);
    }
}

std::size_t CameraPass::DrawMeshes(Pipeline& pipeline, std::span<const Item> rest) {
    const Item& first = rest.front();
    std::vector<Pipeline::Placement> copies;
    for (const Item& item : rest) {
        if (item.Shape != first.Shape || item.Look != first.Look || item.WithDetail != first.WithDetail) {
            break;
        }
        copies.emplace_back(item.Source->GetNode()->WorldMatrix(), item.Source->Tint);
    }
    pipeline.DrawMesh(*first.Shape, first.WithDetail, *first.Look, copies);
    return copies.size();
}

/// Copies of one small mesh are drawn as instances; small meshes of several kinds that follow one another with one
/// material are copied into one call, which keeps their order.
std::size_t CameraPass::DrawSmallMeshes(Pipeline& pipeline, std::span<const Item> rest) {
    const Item& first = rest.front();
    std::size_t count = 0;
    bool isMixed = false;
    for (; count < rest.size() && rest[count].IsSmall && rest[count].Look == first.Look; ++count) {
        isMixed = isMixed || rest[count].Shape != first.Shape || rest[count].WithDetail != first.WithDetail;
    }
    if (!isMixed) {
        return DrawMeshes(pipeline, rest);
    }
    std::vector<Pipeline::Part> parts;
    parts.reserve(count);
    for (const Item& item : rest.first(count)) {
        parts.push_back({item.Shape, item.WithDetail, {item.Source->GetNode()->WorldMatrix(), item.Source->Tint}});
    }
    pipeline.DrawParts(*first.Look, parts);
    return count;
}

std::size_t CameraPass::DrawTriangles(Pipeline& pipeline, std::span<const Item> rest) const {
    static TriangleList list;
    list.Clear();
    std::size_t count = 0;
    for (; count < rest.size() && rest[count].Shape == nullptr; ++count) {
        list.SetMaterial(rest[count].Look);
        list.SetTexture(nullptr);
        rest[count].Source->AddTriangles(view, list);
    }
    pipeline.DrawList(list, true);
    return count;
}
