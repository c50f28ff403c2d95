#include "assets/Asset.h"

#include "engine/core/files/Files.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/draw/Sprite.h"

REGISTER(Asset);

void Asset::OnCreate() {
    Ins = this;
}

Ref<Node> Asset::Load(const std::string& block, const std::string& pn) {
    const Bundle* bundle = bundles.contains(block) ? nullptr : Open(block);
    return bundle != nullptr ? bundle->LoadTemplate(pn) : nullptr;
}

void Asset::Unload(const std::string& block) {
    bundles.erase(block);
}

Shared<Sprite> Asset::GetHolidaySprB(const std::string& name) {
    if (const auto known = HolidaySprs.find(name); known != HolidaySprs.end()) {
        return known->second;
    }
    const Bundle* bundle = Open("holidayspr");
    if (bundle == nullptr) {
        return nullptr;
    }
    return HolidaySprs[name] = bundle->LoadSprite(name);
}

void Asset::SafeChangeHolidaySpr(const Ref<Image>& image, const std::string& nameSpr, bool needHide) {
    if (const Shared<Sprite> sprite = GetHolidaySprB(nameSpr)) {
        image->SetSprite(sprite);
    } else if (needHide) {
        image->GetNode()->SetActive(false);
    }
}

void Asset::ChangeHolidaySprAndSize(const Ref<Image>& image, const std::string& nameSpr) {
    if (const Shared<Sprite> sprite = GetHolidaySprB(nameSpr)) {
        image->SetSprite(sprite);
        image->GetNode()->Get<Rect>()->SetSize(sprite->Size());
    }
}

Bundle* Asset::Open(const std::string& block) {
    if (const auto loaded = bundles.find(block); loaded != bundles.end()) {
        return loaded->second.get();
    }
    const auto file = Files::Inside(Folder, block);
    std::unique_ptr<Bundle> bundle = file ? Bundle::Open(*file) : nullptr;
    return bundle ? (bundles[block] = std::move(bundle)).get() : nullptr;
}
