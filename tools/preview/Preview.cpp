/*
 * Sets up a scene, a template or both in an offscreen engine, then steps it at a fixed rate and
 * captures what it shows. The constructor does the setting up: the scene first, then the template,
 * the camera, and last the nodes to show or hide. SavePicture and SaveClip both advance time
 * through RunFrame, which moves the clock and the engine by the same step.
 */
#include "tools/preview/Preview.h"

#include "data/LanguagesTool.h"
#include "engine/core/time/Clock.h"
#include "engine/os/ImageFormats.h"
#include "engine/os/video/VideoWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace {

constexpr int FramesPerSecond = 30;
constexpr float FrameLength = 1.0f / FramesPerSecond;

/// Off the bow of a hull that lies at the origin.
const Vec3 UsualEye{22, 14, 22};

// Passes a found object through, so that a lookup can be used in the same expression and a missing
// one throws with its name.
template <class T>
Ref<T> Required(const Ref<T>& found, const std::string& name) {
    if (!found) {
        throw std::runtime_error("There is no " + name);
    }
    return found;
}

/// Finds hidden nodes too, which Scenes::Find does not.
Ref<Node> FindAnywhere(const std::string& path) {
    // "Hull/Mast/Flag" is searched for as Hull at any depth, and then as Mast/Flag below it.
    // Without a slash the whole path is the first name.
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const Ref<Node>& top : Scenes::TopNodes()) {
        if (const Ref<Node> start = top->Name() == first ? top : top->FindDeep(first)) {
            // The first node with the right name decides. If the rest of the path is not below it,
            // this throws without trying other top nodes.
            return Required(slash == std::string::npos ? start : start->Find(path.substr(slash + 1)), "node " + path);
        }
    }
    throw std::runtime_error("There is no node " + path);
}

} // namespace

Preview::Preview(const PreviewOptions& options)
    : options(options), engine({.Mode = EngineMode::Offscreen, .Size = options.Size}) {
    // Set before anything is loaded, so that texts are composed from the start.
    Text::Translate = [](const std::string& text) { return LanguagesTool::Compose(text); };
    if (!options.Scene.empty()) {
        Required(Templates::LoadScene(options.Scene), "scene " + options.Scene);
        Scenes::Load(options.Scene);
        // Comes on top of the frames that FrameCount gives.
        RunFrame();
    }
    if (!options.Template.empty()) {
        PlaceTemplate();
    }
    PlaceCamera();
    for (const std::string& path : options.Shown) {
        FindAnywhere(path)->SetActive(true);
    }
    // Runs after the showing, so a node named in both lists ends up hidden.
    for (const std::string& path : options.Hidden) {
        FindAnywhere(path)->SetActive(false);
    }
}

void Preview::PlaceTemplate() {
    const Ref<Node> original = Required(Templates::Load(options.Template), "template " + options.Template);
    // A template whose root has a Rect but no Canvas gets one as its parent. Others are placed
    // without a parent.
    const bool needsCanvas = original->Get<Rect>() && !original->Get<Canvas>();
    const Ref<Node> canvas = needsCanvas ? Templates::Parse("<Canvas/>", "preview.xml")->Instantiate() : nullptr;
    original->Instantiate(canvas)->SetActive(true);
}

void Preview::PlaceCamera() const {
    const bool needsCamera = Camera::All().empty();
    if (needsCamera) {
        Node::Create("PreviewCamera")->Add<Camera>()->IsMain = true;
    }
    // A scene's own camera stays where it is unless an eye is given. A target alone does not turn
    // it.
    if (needsCamera || options.Eye) {
        Node* eye = Required(Camera::Main(), "main camera")->GetNode();
        eye->SetPosition(options.Eye.value_or(UsualEye));
        eye->LookAt(options.Target);
    }
}

void Preview::RunFrame() {
    Clock::Advance(FrameLength);
    engine.RunFrame(FrameLength);
}

int Preview::FrameCount() const {
    // At least one frame, so there is something to capture: 2.5 seconds give 75 frames, and 0.01
    // would round to 0.
    return std::max(RoundToInt(options.Seconds * FramesPerSecond), 1);
}

void Preview::SavePicture() {
    // All frames run, but only the last is captured.
    for (int frame = 0; frame < FrameCount(); ++frame) {
        RunFrame();
    }
    if (!SavePng(Graphics::Capture(), options.Output)) {
        throw std::runtime_error("The picture cannot be written");
    }
}

void Preview::SaveClip() {
    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(options.Output).parent_path());
    VideoWriter clip(options.Output, options.Size.x, options.Size.y, FramesPerSecond);
    for (int frame = 0; frame < FrameCount(); ++frame) {
        RunFrame();
        clip.Add(Graphics::Capture());
    }
    clip.Finish();
}
