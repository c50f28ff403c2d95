/*
 * Runs a frame from start to end. DrawFrame raises Collecting, on which others submit their
 * triangle lists, then draws the cameras that have a target, those of the screen, and the
 * overlays, and spends a little time on warming shaders. The submissions are borrowed pointers
 * that last for one frame and are shared by all its cameras. What needs the context lives in
 * State, which exists between Start and Stop; its presence is what IsStarted reports and what the
 * drawing functions check first.
 */
#include "engine/render/Graphics.h"

#include "engine/core/StableSort.h"
#include "engine/os/Bitmap.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/CameraGray.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/render/gpu/CameraPass.h"
#include "engine/render/gpu/Pipeline.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>

namespace {

struct Submission {
    // The order matters: DrawSubmissions sorts by it, so that lists for one camera come after
    // those in the world.
    enum class Space { World, Camera, Overlay };

    // Borrowed: whoever submitted the list keeps it alive and unchanged until the frame is done.
    const TriangleList* List = nullptr;
    Space In = Space::Overlay;
    int Order = 0;
    Ref<Camera> For = nullptr;
    Layer On = {};
    bool HiddenBySolids = false;
};

// Outside State, since Statistics may be asked for when nothing is started. The pipeline holds on
// to it and counts into it.
DrawStatistics statistics;

struct State {
    Pipeline Pipe{statistics};
    SmoothSurface Smooth;
    Shared<Texture> ScreenCopy;
};

std::unique_ptr<State> state;
std::vector<Submission> submissions;
/// Last first.
std::vector<Shared<Material>> warming;

/// Of a frame, so that it is drawn in time. Building the code for one shader can take as long.
constexpr std::chrono::milliseconds WarmingPerFrame{8};

/// A texture with the picture of `surface`, which stays the one that is drawn to.
const Shared<Texture>& CopyOf(const Surface& surface) {
    Shared<Texture>& copy = state->ScreenCopy;
    if (!copy || copy->Size() != surface.Size) {
        copy = Texture::Target(surface.Size);
    }
    CopySurface(surface, copy->AsSurface());
    return copy;
}

void DrawSubmissions(Camera& camera, const View& view) {
    std::vector<Submission> seen;
    std::ranges::copy_if(submissions, std::back_inserter(seen), [&](const Submission& each) {
        // An overlay has no camera in For, so it fails the second test and is left to
        // DrawOverlays.
        return each.In == Submission::Space::World ? camera.Sees.Has(each.On) : each.For == &camera;
    });
    StableSortBy(seen, [&](const Submission& each) {
        // The fourth column of the matrix is the list's position, so a whole list is sorted by its
        // origin. Lists for one camera get 0 and keep the order of submission among equals.
        const float distance = each.In == Submission::Space::World ? view.DistanceAhead(each.List->ToWorld[3]) : 0;
        // The sign turns the ascending sort round: distances of 10 and 50 become -10 and -50, and
        // the farther list is drawn first.
        return std::tuple(each.In, each.Order, -distance);
    });
    for (const Submission& each : seen) {
        state->Pipe.DrawList(*each.List, each.HiddenBySolids);
    }
}

bool IsGreyed(const Camera& camera) {
    return std::ranges::any_of(camera.GetNode()->RawComponents(), [](const auto& component) {
        return dynamic_cast<const CameraGray*>(component.get()) != nullptr && component->IsRunning();
    });
}

void DrawCamera(Camera& camera, const Surface& surface) {
    const View view(camera);
    CameraPass pass(camera, view);
    statistics.Culled += pass.CulledCount();
    state->Pipe.SetGreyness(IsGreyed(camera) ? 1 : 0);
    pass.Draw(state->Pipe, surface);
    DrawSubmissions(camera, view);
    // Back to 0 before the image effects, and so that neither the next camera nor the overlays
    // come out grey.
    state->Pipe.SetGreyness(0);
    for (const auto& component : camera.GetNode()->RawComponents()) {
        const auto* effect = dynamic_cast<const ImageEffect*>(component.get());
        if (effect != nullptr && effect->IsRunning() && effect->Look) {
            // The copy is taken anew for each effect, so an effect works on the picture that the
            // one before it left. Their order is that of the components on the node.
            state->Pipe.DrawOverAll(*effect->Look, CopyOf(surface));
        }
    }
}

void DrawOverlays(const Surface& surface) {
    const Vec2 size(surface.Size);
    // One unit is one pixel, with the origin at the bottom left. The depth reaches a full width
    // either way, which leaves room for lists that are not flat.
    state->Pipe.Begin(surface, View(Mat4(1), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.x, size.x), size.y));
    // Sorts the shared list in place. Nothing after this needs the order of submission, as the
    // cameras are done and DrawFrame empties the list next.
    StableSortBy(submissions, &Submission::Order);
    for (const Submission& each : submissions) {
        if (each.In == Submission::Space::Overlay) {
            state->Pipe.DrawList(*each.List, false);
        }
    }
}

void DrawCameras(const Surface& surface) {
    bool isCovered = false;
    for (const Ref<Camera>& camera : Camera::All()) {
        // Those with a target have had their turn in DrawFrame.
        if (!camera || camera->Target) {
            continue;
        }
        // The exchange runs for each camera but gives false for the first alone. That one has no
        // earlier picture to keep, so black is laid down for it.
        if (!std::exchange(isCovered, true) && camera->Behind == Backdrop::Keep) {
            Pipeline::Clear(surface, Color::Black);
        }
        Contain(camera.Get(), "drawing", [&] { DrawCamera(*camera, surface); });
    }
    if (!isCovered) {
        Pipeline::Clear(surface, Color::Black);
    }
}

/// Before the frame's first draw, so that no upload waits for the rasteriser to finish draws that read the texture.
void UploadSubmittedPictures() {
    for (const Submission& each : submissions) {
        for (const TriangleList::Batch& batch : each.List->Batches()) {
            if (batch.Picture) {
                batch.Picture->Upload();
            }
        }
    }
}

/// After the frame, which has left what the shaders read in place.
void WarmSome() {
    const auto began = std::chrono::steady_clock::now();
    // The time is looked at between materials, so one slow shader can overrun the limit, but no
    // other is begun after it.
    while (!warming.empty() && std::chrono::steady_clock::now() - began < WarmingPerFrame) {
        const Shared<Material> material = std::move(warming.back());
        // Taken off the queue before the work, so that a material whose shader fails is not tried
        // again after each frame.
        warming.pop_back();
        state->Pipe.Warm(*material);
    }
}

void DrawFrame(const Surface& screen, bool isSmooth) {
    statistics = {};
    // Drops whatever was submitted since the last frame, whose pointers may no longer hold. This
    // is why lists must be submitted while Collecting is raised.
    submissions.clear();
    Graphics::Collecting.Raise();
    UploadSubmittedPictures();
    // Before the cameras of the screen, so that a material there can show this frame's picture of
    // a target.
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && camera->Target) {
            Contain(camera.Get(), "drawing", [&] { camera->Render(); });
        }
    }
    if (isSmooth) {
        Surface smooth = state->Smooth.Prepare(screen.Size);
        smooth.IsTexture = screen.IsTexture;
        DrawCameras(smooth);
        // Samples can only be resolved into the same format, and the window's is not ours to choose.
        CopySurface(CopyOf(smooth)->AsSurface(), screen);
    } else {
        DrawCameras(screen);
    }
    // Straight onto the screen, after the smoothed picture has been copied there: overlays take no
    // part in the smoothing.
    DrawOverlays(screen);
    // As a display's swap would: the rasteriser works on the frame while this thread waits for the next, and the
    // next frame's uploads find no draw of this one still queued.
    state->Pipe.HandOver();
    submissions.clear();
    WarmSome();
}

} // namespace

void Graphics::Start() {
    // Before State is made, whose members are GPU objects or own some; Stop goes the other way
    // round and destroys them while the context still counts as there.
    GpuObject::BeginContext();
    state = std::make_unique<State>();
}

void Graphics::Stop() {
    state.reset();
    statistics = {};
    GpuObject::EndContext();
}

std::string Graphics::DeviceName() {
    return IsStarted() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "";
}

std::string Graphics::DeviceVersion() {
    return IsStarted() ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : "";
}

bool Graphics::IsStarted() {
    return state != nullptr;
}

void Graphics::SubmitOverlay(const TriangleList& list, int order) {
    submissions.push_back({.List = &list, .In = Submission::Space::Overlay, .Order = order});
}

void Graphics::SubmitToCamera(const TriangleList& list, const Ref<Camera>& camera, int order) {
    submissions.push_back({.List = &list, .In = Submission::Space::Camera, .Order = order, .For = camera});
}

void Graphics::SubmitToWorld(const TriangleList& list, Layer layer, int order, bool hiddenBySolids) {
    submissions.push_back(
        {.List = &list, .In = Submission::Space::World, .Order = order, .On = layer, .HiddenBySolids = hiddenBySolids});
}

void Graphics::WarmUp(std::span<const Shared<Material>> materials) {
    const auto isAlike = [](const Material& one, const Material& other) {
        // Just what tells the shaders apart here: materials that differ in colours, textures or
        // queue share one entry.
        return one.Program == other.Program && one.Blended == other.Blended && one.OnTop == other.OnTop;
    };
    for (const Shared<Material>& material : materials) {
        if (std::ranges::none_of(warming, [&](const auto& queued) { return isAlike(*queued, *material); })) {
            // Put in at the front and taken from the back, so what was asked for first is made
            // first: after A and B the queue is B, A, and WarmSome takes A.
            warming.insert(warming.begin(), material);
        }
    }
}

void Graphics::StopWarmingUp() {
    warming.clear();
}

void Graphics::Draw() {
    if (IsStarted()) {
        // A window without a size counts as one pixel. The smooth path needs at least High quality
        // and a device that is not a software one.
        DrawFrame({.Size = glm::max(Window::Size(), 1)},
                  Quality::Level() >= Quality::High && !state->Pipe.IsSoftware());
    }
}

Bitmap Graphics::Capture() {
    const Shared<Texture> picture = Texture::Target(Window::Size());
    if (IsStarted()) {
        // A whole frame of its own: it raises Collecting again, and Statistics then tells of this
        // frame.
        DrawFrame(picture->AsSurface(), true);
    }
    return picture->Read();
}

void Graphics::Finish() {
    if (IsStarted()) {
        glFinish();
    }
}

const DrawStatistics& Graphics::Statistics() {
    return statistics;
}

void Graphics::DrawIntoTarget(Camera& camera) {
    if (IsStarted()) {
        // The camera must have a target. The world and camera lists submitted at that moment are
        // drawn too, and the costs are added to the current statistics.
        DrawCamera(camera, camera.Target->AsSurface());
    }
}
