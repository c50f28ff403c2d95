/*
 * Dresses a ship model in its hull, cannon and sail skins, with an optional coating on top.
 * ResetToMain and SetCoatingId change the stored ids and then call UpdateSkin, which turns these
 * ids into materials and also renews the light and, for one ship, the funnel fire. Apart from
 * that, ShowHorn mounts a ram for a short preview, which ends by its timer, by a newer preview or
 * when the model is disabled.
 */
#include "battle/ship/ShipSkin.h"

#include "battle/assets/ShipResources.h"
#include "battle/weapons/Horns.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(ShipSkin);

namespace {

constexpr float HornPreviewSeconds = 3;
constexpr std::string_view Body = "Bodys";

/// The ship whose funnel burns in the colour of its hull skin.
constexpr int FurnaceShip = 8;
constexpr std::string_view FirePrefix = "Fire_Pos";
constexpr char PlainFire = '0';
constexpr char ThemeWithPlainFire = '3';

void Dress(const std::vector<Ref<Renderer>>& renderers, const Shared<Material>& skin, const Shared<Material>& coating) {
    for (const Ref<Renderer>& renderer : renderers) {
        // The list is replaced rather than extended, so dressing again does not pile up coatings.
        renderer->Materials = {skin};
        if (coating) {
            renderer->Materials.push_back(coating);
        }
    }
}

/// A hull skin's material ends in the number of its theme.
char FireOf(int armorSkin) {
    const auto row = CfgMgr::GetRecordById<Config::ship_skin>(armorSkin);
    // A missing row, an empty material name and theme 3 all fall back to the plain fire. A name
    // that ends in 5 gives '5'.
    if (!row || row->skin_material().empty() || row->skin_material().back() == ThemeWithPlainFire) {
        return PlainFire;
    }
    return row->skin_material().back();
}

} // namespace

void ShipSkin::UpdateSkin() {
    const auto choose = [this](int skinId, auto ownLook) {
        // A skin id of 0 means the ship's own look, found by ShipCfgId.
        return skinId != 0 ? ShipResources::GetSkinByID(skinId) : ownLook(ShipCfgId, 0);
    };
    const Shared<Material> body = choose(ShipArmorSkin, ShipResources::GetShipBodySkin);
    const Shared<Material> cannon = choose(ShipCannonSkin, ShipResources::GetShipCannonSkin);
    const Shared<Material> sail = choose(ShipSailSkin, ShipResources::GetShipFanSkin);
    // Done before the check below, so the light follows the ids even if a material is missing.
    ReplaceLight();
    // All three materials or none: otherwise the ship keeps its former look instead of a mixture.
    if (!body || !cannon || !sail) {
        return;
    }
    const Shared<Material> coating = coatingId != 0 ? ShipResources::GetCoating(coatingId) : nullptr;
    Dress(BodyRenders, body, coating);
    Dress(CannonRenders, cannon, coating);
    Dress(FanRenders, sail, coating);
    if (ShipCfgId == FurnaceShip) {
        ChooseFunnelFire();
    }
}

void ShipSkin::ResetToMain() {
    // ShipCfgId must be present in AllShips. The ram is not applied here, as it is shown through
    // ShowHorn.
    const auto& [armor, cannon, sail, ram] = GameData::AllShips.at(ShipCfgId)->Skins;
    ShipArmorSkin = armor;
    ShipCannonSkin = cannon;
    ShipSailSkin = sail;
    UpdateSkin();
}

void ShipSkin::SetCoatingId(int id) {
    coatingId = id;
    UpdateSkin();
}

void ShipSkin::ShowHorn(int skinId) {
    // This also stops the timer of an earlier preview, which would otherwise take the new ram away
    // too soon.
    RemoveHorn();
    HornObj = ShipResources::GetHornsIns(skinId);
    if (!HornObj) {
        return;
    }
    if (const Ref<Horns> weapon = HornObj->Get<Horns>()) {
        // Without its Horns component the ram is there for show only.
        weapon->RemoveFromNode();
    }
    const Ref<Node> mount = Horns::MountFor(skinId, *GetNode());
    HornObj->SetPosition(mount->Position());
    HornObj->SetRotation(mount->Rotation());
    // On a hidden model the timer cannot run, and the ram would stay for good.
    if (!Start(IShowHorn())) {
        RemoveHorn();
    }
}

void ShipSkin::OnDisable() {
    RemoveHorn();
}

void ShipSkin::ReplaceLight() {
    if (Light) {
        std::exchange(Light, nullptr)->Destroy();
    }
    // The light belongs to a complete set, whose ids follow each other: 101, 102 and 103 get one,
    // 101, 102 and 205 do not. The 64-bit type keeps the additions from overflowing.
    const std::int64_t first = ShipArmorSkin;
    if (first == 0 || ShipCannonSkin != first + 1 || ShipSailSkin != first + 2) {
        return;
    }
    Light = ShipResources::GetSkinLightByID(ShipArmorSkin);
    if (Light) {
        Light->SetParent(GetNode()->Find(Body));
    }
}

void ShipSkin::ChooseFunnelFire() {
    // For a theme of '5' this is "Fire_Pos5". Other children with the prefix are switched off, and
    // those without it are left alone.
    const std::string wanted = std::string(FirePrefix) + FireOf(ShipArmorSkin);
    for (const Ref<Node>& child : GetNode()->Find(Body)->Children()) {
        if (child->Name().starts_with(FirePrefix)) {
            child->SetActive(child->Name() == wanted);
        }
    }
}

void ShipSkin::RemoveHorn() {
    // The timer is stopped even if no ram is mounted.
    StopAllTasks();
    if (HornObj) {
        std::exchange(HornObj, nullptr)->Destroy();
    }
}

Task<> ShipSkin::IShowHorn() {
    co_await Seconds(HornPreviewSeconds);
    RemoveHorn();
}
