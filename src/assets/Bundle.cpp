#include "assets/Bundle.h"

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/os/ImageFormats.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/ui/draw/Sprite.h"
#include "protocol/Pack.h"

#include <sstream>

std::unique_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    if (!bytes) {
        return nullptr;
    }
    auto bundle = std::make_unique<Bundle>();
    bundle->file = file;
    try {
        const Pack pack(*bytes);
        for (const Pack::Entry& entry : pack.Entries()) {
            std::ostringstream content;
            pack.Decode(entry, content);
            bundle->entries[std::string(entry.Name)] = std::move(content).str();
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("{}: {}", file.string(), error.what());
        return nullptr;
    }
    return bundle;
}

Bundle::~Bundle() {
    for (const auto& [name, content] : entries) {
        Templates::Unload(FullName(name));
    }
}

Ref<Node> Bundle::LoadTemplate(const std::string& name) const {
    const auto found = entries.find(name + ".xml");
    return found != entries.end() ? Templates::Parse(found->second, FullName(found->first)) : nullptr;
}

Shared<Sprite> Bundle::LoadSprite(const std::string& name) const {
    if (const auto drawing = entries.find(name + ".svg"); drawing != entries.end()) {
        return Sprite::FromSvg(FullName(drawing->first), drawing->second);
    }
    const auto picture = entries.find(name + ".png");
    if (picture == entries.end()) {
        return nullptr;
    }
    try {
        return Sprite::FromBitmap(DecodeImage(picture->second));
    } catch (const FormatError& error) {
        Log::Warning("{}: {}", FullName(picture->first), error.what());
        return nullptr;
    }
}

std::string Bundle::FullName(const std::string& entry) const {
    return fmt::format("{}/{}", file.string(), entry);
}
