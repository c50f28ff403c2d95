/*
 * Caches portraits by path and builds card widgets from a template. The widget's `Init` comes back
 * through `Ins` for its art, so this component must be created before the first card.
 */
#include "ui/common/art/CrewCardResourceMgr.h"

#include "assets/Resources.h"
#include "engine/scene/Register.h"
#include "engine/ui/draw/Sprite.h"
#include "ui/common/art/CrewCardUI.h"

REGISTER(CrewCardResourceMgr);

void CrewCardResourceMgr::OnCreate() {
    Ins = this;
}

Shared<Sprite> CrewCardResourceMgr::GetSpr(const std::string& name) {
    const std::string path = "CrewCards/" + name;
    // A missing portrait is remembered as null too, until `ClearAll`.
    if (!Sprites.contains(path)) {
        Sprites[path] = Resources::LoadSprite(path);
    }
    return Sprites.at(path);
}

Ref<Node> CrewCardResourceMgr::InitCard(const Ref<Node>& parent, const std::string& iconName, int lv, int type,
                                        bool need) {
    const Ref<Node> card = CrewCard->Instantiate(parent);
    card->Get<CrewCardUI>()->Init(iconName, lv, type, need);
    return card;
}
