/*
 * Fills a reward card with its amount, art and name, and marks it when the player's parts are
 * enough for the next step of that captain or ship module. Init chooses the layout by card type,
 * OnEnable sets the pose by IsBig, and StartRotation turns a summary card to the front. The same
 * component serves card models with different parts, so optional fields are tested before use.
 */
#include "ui/economy/chests/CardMgr.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "data/records/MyShip.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CaptainGrowth.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/PartNames.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ShipModules.h"

#include <fmt/format.h>

REGISTER(CardMgr);

namespace {

/// Degrees about y from which a card of the summary turns to face the player.
constexpr float TurnedAway = 78;
constexpr float SummaryScale = 7;
constexpr float TurnSeconds = 0.1F;

// Needs an owned captain, a cost row for its quality, a level below the last, and enough parts.
// With 10 entries in the row, level 8 can still rise and level 9 cannot.
bool CaptainCanLevelUp(int captainId) {
    const Shared<MyCaptain> captain = GameData::AllCaptains.ValueOr(captainId);
    if (!captain || !captain->Owned) {
        return false;
    }
    const Tables& tables = CfgMgr::All();
    const auto row = tables.Find<Config::captains>(captainId);
    const auto cost = row ? tables.Find<Config::captain_cost>(row->quality()) : nullptr;
    return cost && captain->Lv < cost->lv_pices_size() - 1 &&
           captain->Pices >= Rules::CaptainLevelParts(tables, captainId, captain->Lv);
}

bool ModuleCanBeDone(int shipId, int module) {
    const Shared<MyShip> ship = GameData::AllShips.ValueOr(shipId);
    if (!ship || !ship->Builded) {
        return false;
    }
    // The card's type number is used directly as the ship part, so the two numberings have to
    // agree.
    const auto part = static_cast<ShipPart>(module);
    const Tables& tables = CfgMgr::All();
    return !ShipModules::IsActive(*ship, part) && ship->Grade < Rules::TopGrade(tables, shipId) &&
           ShipModules::PartsOf(*ship, part) >= Rules::ModuleParts(tables, shipId, ship->Grade);
}

} // namespace

void CardMgr::OnEnable() {
    if (IsBig) {
        Light1->SetActive(true);
    } else {
        Light1->SetActive(false);
        // The same angle from which IRotation starts, so the turn begins without a jump.
        GetNode()->SetLocalEuler({0, TurnedAway, 0});
        GetNode()->SetLocalScale(SummaryScale);
    }
    if (Light2) {
        Light2->SetActive(false);
    }
}

void CardMgr::Init(MyCard card) {
    // Gold and gems carry just an amount, such as "+50". Of the rest, whatever is not a captain
    // part is drawn as a ship part.
    if (card.Type == MyCard::Gold || card.Type == MyCard::Gem) {
        Num->SetText(fmt::format("+{}", card.Num));
        return;
    }
    Num->SetText(fmt::format("×{}", card.Num));
    if (card.Type == MyCard::CaptainPice) {
        ShowCaptainPart(card);
    } else {
        ShowShipPart(card);
    }
}

void CardMgr::ShowCaptainPart(const MyCard& card) {
    if (Icon) {
        // Captain ids count from 1 and these sprites from 0, so captain 1 asks for sprite 0.
        Icon->SetSprite(MenuMgr::Ins->GetCaptainCardSpr(card.Id - 1));
    }
    if (NameText1) {
        NameText1->UpdateValue(fmt::format("[[captain{}]]", card.Id));
    }
    if (NameText2) {
        NameText2->GetNode()->SetActive(false);
    }
    if (SkillIcon) {
        SkillIcon->GetNode()->SetActive(true);
        SkillIcon->SetSprite(ShipResources::GetCaptainSkillSprById(card.Id));
    }
    if (UpIcon) {
        UpIcon->SetActive(CaptainCanLevelUp(card.Id));
    }
}

void CardMgr::ShowShipPart(const MyCard& card) {
    const auto ship = CfgMgr::GetRecordById<Config::ships>(card.Id);
    // An unknown ship leaves the art and names as the model has them; Init has already set the
    // amount.
    if (!ship) {
        return;
    }
    if (Icon) {
        Icon->SetSprite(ShipResources::GetShipAttrSpr(card.Type, ship->type(), ship->sub_batch()));
    }
    if (NameText1) {
        NameText1->UpdateValue(ModuleNameKey(card.Type, card.Id));
    }
    if (NameText2) {
        NameText2->GetNode()->SetActive(true);
        NameText2->UpdateValue(ship->name());
    }
    if (SkillIcon) {
        SkillIcon->GetNode()->SetActive(false);
    }
    if (UpIcon) {
        UpIcon->SetActive(ModuleCanBeDone(card.Id, card.Type));
    }
}

void CardMgr::StartRotation(float delayTime) {
    // Set before the task starts, so the delay counts as part of the turn and a tap during it does
    // not end the summary.
    IsAnimationing = true;
    Start(IRotation(delayTime));
}

Task<> CardMgr::IRotation(float delayTime) {
    co_await Seconds(delayTime);
    float elapsed = 0;
    while (elapsed < TurnSeconds) {
        // Halfway, at 0.05 of 0.1 seconds, the card stands at 39 degrees.
        GetNode()->SetLocalEuler({0, Lerp(TurnedAway, 0.0F, elapsed / TurnSeconds), 0});
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The loop ends without drawing the final angle, so it is set exactly here.
    GetNode()->SetLocalEuler({0, 0, 0});
    IsAnimationing = false;
}
