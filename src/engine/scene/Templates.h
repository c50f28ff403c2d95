#pragma once

#include "engine/scene/Node.h"

/// Trees of nodes read from XML, which never run themselves and serve to be instantiated.
/// A broken one is logged as an error with its file and line, and gives null.
class Templates {
public:
    /// The root of content/templates/<path>.xml, read on first use. Without a name of its own it has the file's.
    static Ref<Node> Load(std::string_view path);
    static bool Exists(std::string_view path);

    /// The root of content/scenes/<name>.xml.
    static Ref<Node> LoadScene(std::string_view name);

    /// A template from another source, such as a bundle. It replaces an earlier one of the same file name.
    static Ref<Node> Parse(std::string_view xml, std::string_view fileName);
    static void Unload(std::string_view fileName);
    static void UnloadAll();
};
