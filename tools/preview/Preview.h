#pragma once

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

#include <optional>

struct PreviewOptions {
    std::string Template;
    std::string Scene;
    std::filesystem::path Output;
    glm::ivec2 Size{1280, 720};
    float Seconds = 1;
    std::optional<Vec3> Eye;
    Vec3 Target{0};
    /// Paths of nodes.
    std::vector<std::string> Shown;
    std::vector<std::string> Hidden;
};

/// Sets a scene or a template up without a display, and records it as a picture or a clip.
class Preview {
public:
    /// Throws std::runtime_error if something named in the options does not exist.
    explicit Preview(const PreviewOptions& options);

    void SavePicture();
    void SaveClip();

private:
    void PlaceTemplate();
    void PlaceCamera() const;
    void RunFrame();
    int FrameCount() const;

    PreviewOptions options;
    Engine engine;
};
