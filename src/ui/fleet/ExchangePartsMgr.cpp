/*
 * Lists the ships or captains that can still use parts, strongest first, and fills the rows below
 * each with what tokens can buy. `OnCreate` builds the list once, for the kind that `ForCaptains`
 * names, and then calls `Refresh`, which the amount dialog calls again after a purchase. `Refresh`
 * renews the rows and the balance but leaves the entries and their order as they were built.
 * `items` and `itemIds` grow together in `AddItem`, so one index stands for the same entry in
 * both.
 */
#include "ui/fleet/ExchangePartsMgr.h"

#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "data/records/MyPlayer.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/CaptainGrowth.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ExchangePartsRowUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

#include <algorithm>

REGISTER(ExchangePartsMgr);

void ExchangePartsMgr::OnCreate() {
    Ins = this;
    // The template stays hidden; `AddItem` switches on each copy it makes.
    Item->SetActive(false);
    ForCaptains ? BuildCaptains() : BuildShips();
    // The hint shows when nothing qualified, so it has to follow the building of the list.
    Tips->SetActive(items.empty());
    Refresh();
}

Ref<Node> ExchangePartsMgr::AddItem(int id, const std::string& name) {
    const Ref<Node> item = Item->Instantiate(Content);
    item->SetName(fmt::format("Item{}", id));
    item->SetActive(true);
    if (const auto label = item->Find<LanguageLabel>("Name")) {
        label->UpdateValue(name);
    }
    items.push_back(item);
    itemIds.push_back(id);
    return item;
}

void ExchangePartsMgr::BuildShips() {
    std::vector<Shared<MyShip>> ships;
    const int arena = Unlocks::ArenaLevel();
    for (const auto& [id, ship] : GameData::AllShips) {
        const auto row = CfgMgr::GetRecordById<Config::ships>(id);
        // At arena 3 a ship that unlocks at 3 is listed and one that unlocks at 4 is not. A ship
        // already at its top grade has no use for parts and is left out.
        if (row && ship->Builded && row->unlock_arena() <= arena && ship->Grade < Rules::TopGrade(CfgMgr::All(), id)) {
            ships.push_back(ship);
        }
    }
    // Descending by power, with quality to break a tie: 500 with quality 3 comes before 500 with
    // quality 2, and both come before 480 with quality 5.
    std::ranges::sort(ships, [](const auto& one, const auto& other) {
        const int first = GameData::GetShipPR(*one, false);
        const int second = GameData::GetShipPR(*other, false);
        const int firstQuality = CfgMgr::GetRecordById<Config::ships>(one->CfgId)->quality();
        const int secondQuality = CfgMgr::GetRecordById<Config::ships>(other->CfgId)->quality();
        return std::pair(first, firstQuality) > std::pair(second, secondQuality);
    });
    for (const auto& ship : ships) {
        // The row needs no check here, as ships without one were dropped above.
        const auto row = CfgMgr::GetRecordById<Config::ships>(ship->CfgId);
        const Ref<Node> item = AddItem(ship->CfgId, row->name());
        // Qualities count from 1 and colours from 0, so quality 2 takes the colour at index 1. The
        // clamp keeps a quality outside the range on the nearest colour.
        item->Find<LanguageLabel>("Name")->GetText()->SetColor(
            GameConfig::ShipNameColors.at(std::clamp(row->quality(), 1, QualityCount) - 1));
        item->Find<Image>("Icon")->SetSprite(MenuMgr::Ins->GetShipSpr(ship->CfgId - 1));
    }
}

void ExchangePartsMgr::BuildCaptains() {
    std::vector<Shared<MyCaptain>> captains;
    const int arena = Unlocks::ArenaLevel();
    for (const auto& [id, captain] : GameData::AllCaptains) {
        const auto row = CfgMgr::GetRecordById<Config::captains>(id);
        if (row && captain->Owned && row->unlock_arena() <= arena &&
            captain->Lv < Rules::CaptainTopLevel(CfgMgr::All(), id)) {
            captains.push_back(captain);
        }
    }
    // Same order as for ships, with the level in place of the power.
    std::ranges::sort(captains, [](const auto& one, const auto& other) {
        const int firstQuality = CfgMgr::GetRecordById<Config::captains>(one->CfgId)->quality();
        const int secondQuality = CfgMgr::GetRecordById<Config::captains>(other->CfgId)->quality();
        return std::pair(one->Lv, firstQuality) > std::pair(other->Lv, secondQuality);
    });
    for (const auto& captain : captains) {
        AddItem(captain->CfgId, fmt::format("[[captain{}]]", captain->CfgId));
    }
}

void ExchangePartsMgr::Refresh() {
    for (size_t index = 0; index < items.size(); ++index) {
        const int id = itemIds[index];
        for (const auto& row : items[index]->GetAllBelow<ExchangePartsRowUI>()) {
            // A ship's rows each bring their own module, so one item can offer several kinds of
            // parts; a captain's offer ignores the module.
            row->Init(ForCaptains ? PartsOffer::ForCaptain(id) : PartsOffer::ForShip(id, row->Module));
        }
    }
    TokenValue->SetText(std::to_string(ForCaptains ? GameData::MyPlayerInfo->captainPartsToken
                                                   : GameData::MyPlayerInfo->shipPartsToken));
}
