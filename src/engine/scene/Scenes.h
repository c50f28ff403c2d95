#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

/// The one running scene, and the switch to the next.
class Scenes {
public:
    /// Switches to content/scenes/<name>.xml when the frame ends. The last call of a frame wins.
    /// A missing or broken scene is logged, and the current one stays.
    static void Load(std::string_view name);

    /// Reads the scene now, and holds the switch back until Release.
    static void LoadHeld(std::string_view name);
    static void Release();

    static bool Exists(std::string_view name);

    /// Empty before the first scene.
    static const std::string& Current();

    /// True while the scene is being taken down. Destroy hooks ask, so as to open nothing.
    static bool IsLeaving();

    /// The first node of that name, or "a/b" path, at any depth that is active in the scene; null if there is none.
    static Ref<Node> Find(std::string_view path);
    static std::vector<Ref<Node>> TopNodes();

    /// All components of that type in the scene, those of inactive nodes included.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> all;
        for (const Ref<Node>& top : TopNodes()) {
            const auto below = top->GetAllBelow<T>();
            all.insert(all.end(), below.begin(), below.end());
        }
        return all;
    }

    /// Destroys every node now, also those kept alive, and unloads the templates. Only between frames.
    static void Clear();

    /// For the frame loop.
    static void SwitchIfAsked();

    /// With the old and the new name, once the old scene is gone and before the new one is created.
    static inline Signal<const std::string&, const std::string&> Changed;

    /// After OnCreate and OnEnable of the new scene, and before its OnStart.
    static inline Signal<const std::string&> Loaded;
};
