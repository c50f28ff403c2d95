#include "assets/Resources.h"

#include "assets/BatchModeHelper.h"
#include "engine/render/Material.h"
#include "engine/scene/Templates.h"
#include "engine/ui/draw/Sprite.h"

namespace {

Ref<Node> FindTemplate(std::string_view path) {
    return Templates::Exists(path) ? Templates::Load(path) : nullptr;
}

/// What a script supplies counts only if it is of the kind that was asked for.
template <class Asset>
Asset LoadWith(std::string_view path, Asset (*findBuiltIn)(std::string_view)) {
    Resources::Obj = {};
    Resources::BeforeLoad.Raise(path);
    const Resources::Supplied supplied = std::exchange(Resources::Obj, {});
    if (std::holds_alternative<std::monostate>(supplied)) {
        return findBuiltIn(path);
    }
    return std::holds_alternative<Asset>(supplied) ? std::get<Asset>(supplied) : nullptr;
}

} // namespace

Ref<Node> Resources::Load(std::string_view path) {
    const Ref<Node> loaded = LoadWith(path, &FindTemplate);
    if (loaded) {
        BatchModeHelper::HideRenderers(loaded);
    }
    return loaded;
}

Shared<Sprite> Resources::LoadSprite(std::string_view path) {
    return LoadWith(path, &Sprite::Find);
}

Shared<Material> Resources::LoadMaterial(std::string_view path) {
    return LoadWith(path, &Material::Find);
}

Task<Ref<Node>> Resources::LoadAsync(std::string path) {
    LastRR = nullptr;
    BeforeLoad.Raise(path);
    const Ref<Node> supplied = std::exchange(LastRR, nullptr);
    co_await NextFrame();
    co_return supplied ? supplied : FindTemplate(path);
}
