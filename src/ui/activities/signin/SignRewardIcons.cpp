/*
 * Fills copied reward templates with sprites looked up by id, changing the copy in place and
 * returning the same node so that calls can be chained. Children are found by name, and apart from
 * the crew portrait the pictures go through one helper that skips a missing node or sprite, so
 * templates may lack some of these children.
 */
#include "ui/activities/signin/SignRewardIcons.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/ServerValues.h"
#include "engine/ui/Image.h"
#include "ui/activities/signin/NewSignCrewCardUI.h"
#include "ui/activities/signin/NewSignShipSkinUI.h"
#include "ui/common/art/CrewCardResourceMgr.h"

namespace {

// A node that gets past the check must carry an Image, as the component is used without a test.
void SetSprite(const Ref<Node>& node, const Shared<Sprite>& sprite) {
    if (node && sprite) {
        node->Get<Image>()->SetSprite(sprite);
    }
}

} // namespace

namespace SignRewardIcons {

Ref<Node> ShowShip(const Ref<Node>& icon, int shipId) {
    const Ref<Node> image = icon->Find("Image");
    SetSprite(image ? image : icon, ShipResources::GetShipSprById(shipId));
    return icon;
}

Ref<Node> ShowSkin(const Ref<Node>& icon, int skinId) {
    if (const Ref<NewSignShipSkinUI> tap = icon->Get<NewSignShipSkinUI>()) {
        tap->Init(skinId);
    }
    if (const auto skin = CfgMgr::GetRecordById<Config::ship_skin>(skinId)) {
        SetSprite(icon->Find("Bg"), ShipResources::GetShipAttrBgSprByQ(skin->quality()));
        SetSprite(icon->Find("Icon"), ShipResources::GetShipSkin(skin->icon()));
    }
    return icon;
}

Ref<Node> ShowCaptain(const Ref<Node>& icon, int captainId, const std::vector<Shared<Sprite>>& cardBgs) {
    if (const auto captain = CfgMgr::GetRecordById<Config::captains>(captainId)) {
        if (HasEntry(cardBgs, captain->quality())) {
            // Qualities count from 1 and the vector from 0, so quality 3 takes cardBgs[2].
            SetSprite(icon, cardBgs[captain->quality() - 1]);
        }
        SetSprite(icon->Find("SkillBg"), ShipResources::GetCaptainSkillBgSprByQ(captain->quality()));
    }
    // These two pictures go by the captain's id alone, so they are set even when the table has no
    // row for it.
    SetSprite(icon->Find("Image"), ShipResources::GetCaptainCardSprById(captainId));
    SetSprite(icon->Find("SkillBg/SkillIcon"), ShipResources::GetCaptainSkillSprById(captainId));
    return icon;
}

Ref<Node> ShowModulePart(const Ref<Node>& icon, int shipId, int module) {
    SetSprite(icon->Find("Image"), ShipResources::GetShipSprById(shipId));
    const Ref<Node> partBg = icon->Find("PartBg");
    // Without "PartBg" this stays null, and the helper then skips both pictures.
    const Ref<Node> attr = partBg ? partBg->Find("AttrIcon") : nullptr;
    if (attr) {
        attr->SetActive(module != 0);
    }
    if (const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId)) {
        SetSprite(partBg, ShipResources::GetShipAttrBgSprByQ(ship->quality()));
        // The module's picture also depends on the ship's type and sub-batch, so it can't be
        // chosen without the ship's row.
        if (module != 0) {
            SetSprite(attr, ShipResources::GetShipAttrSpr(module, ship->type(), ship->sub_batch()));
        }
    }
    return icon;
}

Ref<Node> ShowCrew(const Ref<Node>& icon, int sailorId) {
    if (const Ref<NewSignCrewCardUI> tap = icon->Get<NewSignCrewCardUI>()) {
        tap->Init(sailorId);
    }
    const auto sailor = CfgMgr::GetRecordById<Config::sailor>(sailorId);
    // The tap id is already stored by now, so it is kept even if the portrait can't be drawn.
    if (sailor && CrewCardResourceMgr::Ins) {
        CrewCardResourceMgr::Ins->InitCard(icon->Find("Pos"), sailor->icon_name(), sailor->level(), sailor->color(),
                                           true);
    }
    return icon;
}

} // namespace SignRewardIcons
