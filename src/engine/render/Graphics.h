#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/scene/Layers.h"

#include <span>

class Bitmap;
class Camera;
class Material;
class TriangleList;

/// What one drawn frame cost.
struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Renderers that lay outside a camera's view.
    int Culled = 0;
};

/// Draws the frame: every running camera in its order, then the overlays.
///
/// Until `Start` there is no context: everything else in this folder still works, and nothing is drawn.
class Graphics {
public:
    /// Call once the window is open, and `Stop` before it closes.
    static void Start();
    static void Stop();
    static bool IsStarted();

    /// As the driver names itself; empty while not started.
    static std::string DeviceName();
    static std::string DeviceVersion();

    /// Raised at the start of each drawn frame: the moment to call the `Submit` functions.
    /// A list is not copied, and must stay as it is until the frame has been drawn.
    static inline Signal<> Collecting;

    /// In screen pixels from the bottom left, drawn over every camera, lowest `order` first.
    static void SubmitOverlay(const TriangleList& list, int order);
    /// In world space, drawn by `camera` alone, over all else that it sees, lowest `order` first.
    static void SubmitToCamera(const TriangleList& list, const Ref<Camera>& camera, int order);
    /// In world space, drawn after the renderers by each camera that sees `layer`: lowest `order` first, and then
    /// from far to near. With `hiddenBySolids` it goes behind hulls and land.
    static void SubmitToWorld(const TriangleList& list, Layer layer, int order, bool hiddenBySolids);

    /// Makes the shaders of these materials ready a few at a time after the frames that are drawn, so that the first
    /// frame that shows them is not late.
    static void WarmUp(std::span<const Shared<Material>> materials);
    /// Drops those that are not ready yet.
    static void StopWarmingUp();

    /// Draws the frame into the window's back buffer.
    static void Draw();
    /// Draws the frame, with smooth edges whatever the quality, and gives its picture: blank without a context.
    static Bitmap Capture();
    /// Returns once the picture is really done; for measuring.
    static void Finish();
    static const DrawStatistics& Statistics();

    /// For `Camera::Render`.
    static void DrawIntoTarget(Camera& camera);
};
