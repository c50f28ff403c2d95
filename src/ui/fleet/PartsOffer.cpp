/*
 * Answers for ship parts and captain parts alike, so that the exchange's rows and its amount
 * dialog needn't tell them apart. Each method branches on `IsCaptain` and then reads the tables
 * and the player's records afresh, so an offer holds ids rather than amounts and a copy of it
 * doesn't go stale. `IBuy` sends the matching request and turns either answer into one kind of
 * outcome.
 */
#include "ui/fleet/PartsOffer.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "data/records/MyPlayer.h"
#include "engine/ui/Image.h"
#include "net/MainClient.h"
#include "rules/CaptainGrowth.h"
#include "rules/ShipGrowth.h"
#include "ui/widgets/ShipModules.h"

namespace {

// Indexed by module less one. The empty name belongs to the sub weapon, which `Name` takes from
// the ship before it reaches this table.
constexpr std::array PartNames{"[[armor]]", "[[cannon]]", "", "[[ram]]"};

} // namespace

Shared<Sprite> PartsOffer::Icon() const {
    if (IsCaptain()) {
        return ShipResources::GetCaptainSprById(CaptainId);
    }
    const auto row = CfgMgr::GetRecordById<Config::ships>(ShipId);
    return ShipResources::GetShipAttrSpr(Module, row->type(), row->sub_batch());
}

Shared<Sprite> PartsOffer::Background() const {
    if (IsCaptain()) {
        return ShipResources::GetShipAttrBgSprByQ(CfgMgr::GetRecordById<Config::captains>(CaptainId)->quality());
    }
    return ShipResources::GetShipAttrBgSprByQ(CfgMgr::GetRecordById<Config::ships>(ShipId)->quality());
}

Shared<Sprite> PartsOffer::SkillIcon() const {
    return IsCaptain() ? ShipResources::GetCaptainSkillSprById(CaptainId) : nullptr;
}

Shared<Sprite> PartsOffer::SkillBackground() const {
    if (!IsCaptain()) {
        return nullptr;
    }
    return ShipResources::GetCaptainSkillBgSprByQ(CfgMgr::GetRecordById<Config::captains>(CaptainId)->quality());
}

void PartsOffer::ShowPicture(const Ref<Image>& bg, const Ref<Image>& icon, const Ref<Image>& skillBg,
                             const Ref<Image>& skillIcon) const {
    bg->SetSprite(Background());
    icon->SetSprite(Icon());
    // The skill's images are optional in the rows and the dialog. Where the frame is set the icon
    // must be too, since a captain's offer uses both.
    if (!skillBg) {
        return;
    }
    skillBg->GetNode()->SetActive(IsCaptain());
    if (IsCaptain()) {
        skillBg->SetSprite(SkillBackground());
        skillIcon->SetSprite(SkillIcon());
    }
}

std::string PartsOffer::Name() const {
    if (IsCaptain()) {
        return fmt::format("[[captain{}]]", CaptainId);
    }
    if (Module == static_cast<int>(ShipPart::Sub)) {
        return ShipModules::SubWeaponName(*CfgMgr::GetRecordById<Config::ships>(ShipId));
    }
    // Module 4 gives index 3, the ram; a module of 0 is raised to 1 and reads as armour.
    return PartNames.at(std::clamp(Module, 1, 4) - 1);
}

// The record is fetched with `at`, so the ship or captain must already be among the player's;
// `Need` and `Remaining` rely on the same.
int PartsOffer::Held() const {
    if (IsCaptain()) {
        return GameData::AllCaptains.at(CaptainId)->Pices;
    }
    return ShipModules::PartsOf(*GameData::AllShips.at(ShipId), static_cast<ShipPart>(Module));
}

int PartsOffer::Need() const {
    const Tables& tables = CfgMgr::All();
    if (IsCaptain()) {
        return Rules::CaptainLevelParts(tables, CaptainId, GameData::AllCaptains.at(CaptainId)->Lv);
    }
    // The module plays no part here: at a given grade, all modules of a ship need the same number.
    return Rules::ModuleParts(tables, ShipId, GameData::AllShips.at(ShipId)->Grade);
}

int PartsOffer::Remaining() const {
    const Tables& tables = CfgMgr::All();
    if (IsCaptain()) {
        return Rules::CaptainPartsRemaining(tables, CaptainId, GameData::AllCaptains.at(CaptainId)->Lv);
    }
    // Unlike the need, this depends on the module as well, through whether it is already active at
    // the ship's present grade.
    const auto& ship = *GameData::AllShips.at(ShipId);
    return Rules::PartsRemaining(tables, ShipId, ship.Grade,
                                 ShipModules::IsActive(ship, static_cast<ShipPart>(Module)));
}

// The price follows from quality alone, so two ships of one quality cost the same per part,
// whatever the module.
int PartsOffer::Price() const {
    if (IsCaptain()) {
        const int quality = CfgMgr::GetRecordById<Config::captains>(CaptainId)->quality();
        return CfgMgr::GetRecordByQuality<Config::captain_cost>(quality)->need_token();
    }
    const int quality = CfgMgr::GetRecordById<Config::ships>(ShipId)->quality();
    return CfgMgr::GetRecordByQuality<Config::ship_cost>(quality)->need_token();
}

int PartsOffer::Balance() const {
    return IsCaptain() ? GameData::MyPlayerInfo->captainPartsToken : GameData::MyPlayerInfo->shipPartsToken;
}

// Static, with the offer taken by value: the coroutine owns its copy while it waits for the
// server, even if the dialog that started it has gone.
Task<PaidOutcome> PartsOffer::IBuy(PartsOffer offer, int num) {
    if (offer.IsCaptain()) {
        const auto result = co_await MainClient::Ins->ExchangeCaptainParts(offer.CaptainId, num);
        // Each request has its own answer type and success code, so the outcome is made inside the
        // branch.
        co_return PaidOutcome::Of(result, Msg::ExchangeCaptainPartsA::Success);
    }
    const auto result =
        co_await MainClient::Ins->ExchangeShipParts(offer.ShipId, static_cast<Msg::ModuleType>(offer.Module), num);
    co_return PaidOutcome::Of(result, Msg::ExchangeShipPartsA::Success);
}
