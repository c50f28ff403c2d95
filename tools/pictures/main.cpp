// Draws the sprites that show models, as content/pictures.xml lists them, into content/sprites.

#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/core/strings/Xml.h"
#include "engine/os/ImageFormats.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tools/pictures/Cutout.h"

namespace {

/// The drawing is this many times as large as the picture, which smooths its edges.
constexpr int Oversampling = 4;

/// One sprite of an entry: "#" in its attributes stands for the number.
struct Picture {
    // With the number 3, "ship_#" becomes "ship_3". Attributes read straight from Entry do not get
    // this replacement.
    std::string Get(std::string_view attribute) const {
        return ReplaceAll(Entry.Get(attribute), "#", std::to_string(Number));
    }

    // Only a reference, so the element must outlive the picture.
    const XmlElement& Entry;
    int Number;
};

// Gives the node to draw: a bare mesh with one material, or an instance of a template if the entry
// names one. The template wins over model and material.
Ref<Node> MakeSubject(const Picture& picture) {
    if (picture.Entry.Find("template") == nullptr) {
        const Ref<MeshRenderer> renderer = Node::Create()->Add<MeshRenderer>();
        renderer->Model = Mesh::Get(picture.Get("model"));
        renderer->Materials = {Material::Get(picture.Get("material"))};
        return renderer->GetNode();
    }
    const Ref<Node> subject = Templates::Load(picture.Get("template"))->Instantiate();
    for (const std::string& name : Words(picture.Entry.Get("hide", std::string()))) {
        subject->FindDeep(name)->SetActive(false);
    }
    return subject;
}

/// Round the origin, holding all of the subject's meshes.
float RadiusOf(const Node& subject) {
    float radius = 0;
    for (const Ref<MeshRenderer>& renderer : subject.GetAllBelow<MeshRenderer>()) {
        if (const std::optional<Sphere> reach = renderer->Reach(); reach && renderer->IsRunning()) {
            // The farthest point of a sphere from the origin is its centre's distance plus its
            // radius: a centre at (3, 4, 0) with radius 2 reaches 7. Without a running renderer
            // the result stays 0.
            radius = std::max(radius, glm::length(reach->Centre) + reach->Radius);
        }
    }
    return radius;
}

Bitmap Draw(const Picture& picture, glm::ivec2 size) {
    // The subject is made and measured first, since the camera's place and the height of its view
    // both follow from the radius.
    const float radius = RadiusOf(*MakeSubject(picture));
    const Quat heading = FromEuler(picture.Entry.Get<Vec3>("view"));
    const Ref<Node> eye = Node::Create();
    eye->SetRotation(heading);
    // Steps back from the origin against the line of sight, by twice the radius, so the whole
    // subject lies ahead. The view is orthographic, so the distance does not change its size.
    eye->SetPosition(heading * Axis::Forward * -2.0f * radius);
    if (picture.Entry.Find("above") != nullptr) {
        // Raises the view by at least its own half height when "above" is 0 or more, which puts
        // the origin at the lower edge or beneath it.
        eye->Move(eye->Up() * (radius + picture.Entry.Get<float>("above")));
    }
    // Turned along with the camera, so the light falls from the same side of the picture whatever
    // the view.
    eye->Add<Environment>()->SunDirection = heading * Vec3(0.45f, 0.55f, -0.7f);

    const Ref<Camera> camera = eye->Add<Camera>();
    camera->Orthographic = true;
    camera->HalfHeight = radius;
    camera->Behind = Backdrop::Solid;
    // The cutout finds the subject by its opacity, so the ground has to be clear.
    camera->Background = Color::Clear;
    // A square, measured by the width alone: 96x64 is drawn at 384x384. The cutout trims and fits
    // it to the real size later.
    camera->Target = Texture::Target(glm::ivec2(size.x * Oversampling));
    camera->Render();
    return camera->Target->Read();
}

void Make(const Picture& picture) {
    const glm::ivec2 size = picture.Entry.Get<Vec2>("size");
    const Bitmap cutout = MakeCutout(Draw(picture, size), size, picture.Entry.Get<float>("outline"));
    // Removes the subject and the camera, which would else appear in or disturb the next picture.
    // The cutout is a finished bitmap by now.
    Scenes::Clear();
    const std::filesystem::path file = Content::Root() / "sprites" / (picture.Get("sprite") + ".png");
    if (!SavePng(cutout, file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fmt::print("{}\n", file.string());
}

void MakeAll(std::string_view wanted) {
    for (const XmlElement& entry : XmlElement::Load("pictures.xml").Children) {
        entry.AllowOnly(
            {"sprite", "from", "to", "template", "hide", "model", "material", "view", "above", "size", "outline"});
        // Both ends default to 1, so an entry with neither makes one picture. If "from" is greater
        // than "to", it makes none.
        for (int number = entry.Get("from", 1); number <= entry.Get("to", 1); ++number) {
            const Picture picture{entry, number};
            // Compared after the number is filled in, so "ship_2" picks ship_2 and also ship_20,
            // but not ship_3.
            if (Contains(picture.Get("sprite"), wanted)) {
                Make(picture);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    if (argc > 2 || wanted.starts_with('-')) {
        fmt::print("Usage: skarnell-pictures [part of a sprite's name]\n");
        return wanted == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    try {
        // Not used by name, but it has to live for as long as the pictures are being drawn.
        const Engine engine({.Mode = EngineMode::Offscreen});
        MakeAll(wanted);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
