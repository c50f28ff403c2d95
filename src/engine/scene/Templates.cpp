/*
 * Keeps node trees parsed from XML in one map, keyed by file name such as "templates/door.xml".
 * Load and LoadScene build that key and share LoadFile, which answers from the map or reads the
 * content and hands it to Parse. Parse lists an empty root, then expands the plan and builds into
 * that root.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/TemplateBuilder.h"

#include <map>

namespace {

// Never destroyed: at exit, the assets that components hold may be gone already.
std::map<std::string, NodeStore::OwnedTemplate>& Loaded() {
    static auto* const loaded = new std::map<std::string, NodeStore::OwnedTemplate>;
    return *loaded;
}

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.xml", path);
}

Ref<Node> LoadFile(const std::string& fileName) {
    // While two templates refer to each other, this finds the root that is still being built,
    // which ends the recursion.
    if (const auto found = Loaded().find(fileName); found != Loaded().end()) {
        return found->second.get();
    }
    const auto xml = Content::Read(fileName);
    if (!xml) {
        Log::Error("{}: no such file", fileName);
        return nullptr;
    }
    return Templates::Parse(*xml, fileName);
}

} // namespace

Ref<Node> Templates::Load(std::string_view path) {
    return LoadFile(TemplateFile(path));
}

bool Templates::Exists(std::string_view path) {
    const std::string fileName = TemplateFile(path);
    return Loaded().contains(fileName) || Content::Exists(fileName);
}

Ref<Node> Templates::LoadScene(std::string_view name) {
    return LoadFile(fmt::format("scenes/{}.xml", name));
}

Ref<Node> Templates::Parse(std::string_view xml, std::string_view fileName) {
    // Listed before it is built, so that two templates may refer to each other.
    Node* root = (Loaded()[std::string(fileName)] = NodeStore::CreateTemplate()).get();
    // Set before the build, so that a name in the XML can replace it: "templates/ui/door.xml"
    // starts as "door".
    root->SetName(std::filesystem::path(fileName).stem().string());
    try {
        TemplateBuilder::Build(NodePlan::Expand(XmlElement::Parse(xml, fileName)), *root);
        return root;
    } catch (const FormatError& error) {
        Log::Error("{}", error.what());
        // Takes the half-built tree off the list, so that a later Load reads the file again.
        Unload(fileName);
        return nullptr;
    }
}

void Templates::Unload(std::string_view fileName) {
    Loaded().erase(std::string(fileName));
}

void Templates::UnloadAll() {
    Loaded().clear();
}
