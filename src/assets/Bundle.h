#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class Node;
class Sprite;

/// A downloaded file of templates ("<name>.xml") and sprites ("<name>.svg", "<name>.png"), in the format of a `Pack`.
/// Its templates are unloaded with it.
class Bundle {
public:
    /// Null if the file is missing or damaged.
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& file);
    ~Bundle();

    /// Null if the bundle has none of that name.
    Ref<Node> LoadTemplate(const std::string& name) const;
    Shared<Sprite> LoadSprite(const std::string& name) const;

private:
    std::string FullName(const std::string& entry) const;

    std::filesystem::path file;
    std::map<std::string, std::string> entries;
};
