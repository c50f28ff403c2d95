#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

#include <variant>

class Material;
class Sprite;

/// Loads the game's templates, sprites and materials by path, after giving a downloaded script the chance to supply
/// its own. A path has no extension; one that names nothing gives null.
class Resources {
public:
    using Supplied = std::variant<std::monostate, Ref<Node>, Shared<Sprite>, Shared<Material>>;

    /// A template of content/templates, such as "Scenes/PromptDialog". Headless, it is stripped of what draws.
    static Ref<Node> Load(std::string_view path);

    /// A sprite of content/sprites, such as "CrewCards/gunner".
    static Shared<Sprite> LoadSprite(std::string_view path);
    static Shared<Material> LoadMaterial(std::string_view path);

    /// Gives the template in the next frame.
    static Task<Ref<Node>> LoadAsync(std::string path);

    /// Raised with the path ahead of every load. A listener replaces that one load by filling `Obj`, or `LastRR` if
    /// the load is asynchronous.
    static inline Signal<std::string_view> BeforeLoad;
    static inline Supplied Obj;
    static inline Ref<Node> LastRR;
};
