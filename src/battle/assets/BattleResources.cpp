/*
 * Loads the templates of a battle by path and hands out instances of them. The static functions
 * that use the cache or the torpedoes go through Ins, which OnCreate sets, so the component has to
 * be created before they are called. The torpedo templates are loaded at that point too, and are
 * given out as they are.
 */
#include "battle/assets/BattleResources.h"

#include "assets/Resources.h"
#include "battle/assets/ShipResources.h"
#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(BattleResources);

BattleResources::BattleResources() : loadedAssets(&Resources::Load) {}

Ref<Node> BattleResources::GetIns(const std::string& path) {
    const Ref<Node> source = Ins->loadedAssets.Get(path);
    if (!source) {
        throw FormatError("there is no template " + path);
    }
    return source->Instantiate();
}

Ref<Node> BattleResources::FrozenMeshIns(int shipId) {
    return GetSkillIns(fmt::format("FrozenMesh/FrozenMesh{}", shipId));
}

Ref<Node> BattleResources::ItemIns(int kind) {
    // This asks the cache itself because GetIns would throw, while a kind without a template is an
    // expected case here.
    const Ref<Node> source = Ins->loadedAssets.Get(fmt::format("Items/Item_{}", kind));
    return source ? source->Instantiate() : nullptr;
}

Ref<Node> BattleResources::HornsIns(int skinId) {
    return ShipResources::GetHornsIns(skinId);
}

Shared<Sprite> BattleResources::NationalFlagIns(const std::string& name) {
    return ShipResources::FlagSpr(name);
}

Ref<Node> BattleResources::Torpedo(bool isFriendly, int batches) {
    if (batches == 1) {
        return isFriendly ? Ins->TorpedoBlue : Ins->TorpedoRed;
    }
    if (batches == 2) {
        return isFriendly ? Ins->TorpedoBlue2 : Ins->TorpedoRed2;
    }
    return nullptr;
}

void BattleResources::OnCreate() {
    Ins = this;
    TorpedoBlue = Resources::Load("Torpedo/torpedo_blue");
    TorpedoRed = Resources::Load("Torpedo/torpedo_red");
    TorpedoBlue2 = Resources::Load("Torpedo/torpedo2_blue");
    TorpedoRed2 = Resources::Load("Torpedo/torpedo2_red");
}
