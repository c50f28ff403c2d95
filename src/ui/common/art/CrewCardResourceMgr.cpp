#include "ui/common/art/CrewCardResourceMgr.h"

#include "assets/Resources.h"
#include "engine/scene/Register.h"
#include "engine/ui/draw/Sprite.h"

REGISTER(CrewCardResourceMgr);

void CrewCardResourceMgr::OnCreate() {
    Ins = this;
}

Shared<Sprite> CrewCardResourceMgr::GetSpr(const std::string& name) {
    const std::string path = "CrewCards/" + name;
    if (!Sprites.contains(path)) {
        Sprites[path] = Resources::LoadSprite(path);
    }
    return Sprites.at(path);
}
