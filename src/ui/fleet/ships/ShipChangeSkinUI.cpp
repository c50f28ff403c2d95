/*
 * Rebuilds the cells of one skin tab and passes the chosen skin on to ShipsDetailSceneMgr. Init
 * takes over the ship's current skins, opens the first tab and sets the dots of all four. Refresh
 * makes the cells, and IToSelect then chooses one a frame later through OnClickItem, which moves
 * the highlight and stores the id. SkinIds has one slot for each type, type 1 in slot 0, with 0
 * for the default look.
 */
#include "ui/fleet/ships/ShipChangeSkinUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Button.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/ShipSkinItemUI.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/widgets/ChoiceTabs.h"

REGISTER(ShipChangeSkinUI);

namespace {

constexpr int HornsSkin = 4;

} // namespace

void ShipChangeSkinUI::Init(int shipId) {
    ShipId = shipId;
    // An unknown ship leaves the ids as they were.
    if (const auto ship = GameData::AllShips.ValueOr(shipId)) {
        SkinIds = ship->Skins;
    }
    Refresh(1);
    for (int type = 1; type <= HornsSkin; ++type) {
        CheckBtnDot(type);
    }
}

void ShipChangeSkinUI::Refresh(int type) {
    SkinType = type;
    Title->UpdateValue(fmt::format("[[ship_skin_type{}]]", type));
    // The highlight sits on a cell, and must outlive the cells.
    Light->SetParent(GetNode());
    Light->SetActive(false);
    for (const auto& item : Items) {
        item->GetNode()->Destroy();
    }
    Items.clear();
    Item->SetActive(false);
    for (const auto& [id, skin] : GameData::AllShipSkins) {
        const auto row = CfgMgr::GetRecordById<Config::ship_skin>(id);
        // Skins of type HornsSkin are listed for every ship, the other types only for the ship
        // they belong to.
        if (!row || row->type() != type || (type != HornsSkin && row->ship_id() != ShipId)) {
            continue;
        }
        const Ref<Node> cell = Item->Instantiate(Content);
        cell->SetName(fmt::format("Skin{}", id));
        cell->SetActive(true);
        Items.push_back(cell->Get<ShipSkinItemUI>());
        Items.back()->Init(row, this);
    }
    const Ref<Node> plain = Item->Instantiate(Content);
    plain->SetName("SkinDefault");
    plain->SetActive(true);
    Items.push_back(plain->Get<ShipSkinItemUI>());
    // A null row marks the default look. OnClickItem stores it as id 0, and IToSelect relies on
    // this cell being the last.
    Items.back()->Init(nullptr, this);
    Light->SetActive(true);
    ChoiceTabs::Choose(Btns, type - 1);
    // While the panel is hidden no task is started; OnEnable does it once the panel shows.
    if (GetNode()->ActiveInScene()) {
        // A selection still waiting for its frame belongs to the cells just destroyed, so it is
        // stopped before a new one starts.
        selecting.Stop();
        selecting = Start(IToSelect());
    }
}

void ShipChangeSkinUI::OnEnable() {
    if (!Items.empty()) {
        selecting.Stop();
        selecting = Start(IToSelect());
    }
}

Task<> ShipChangeSkinUI::IToSelect() {
    co_await NextFrame();
    // The loop leaves out the last cell, whose row is null: with three cells it looks at 0 and 1.
    for (int index = 0; index + 1 < std::ssize(Items); ++index) {
        if (Items[index]->Rd->id() == SkinIds.at(SkinType - 1)) {
            OnClickItem(Items[index]);
            co_return;
        }
    }
    OnClickItem(Items.front());
}

void ShipChangeSkinUI::BtnOnclick(int type) {
    Audio::Play("ButtonOn");
    Refresh(type);
}

void ShipChangeSkinUI::OnClickItem(const Ref<ShipSkinItemUI>& item) {
    Light->SetParent(item->GetNode());
    Light->SetActive(true);
    if (ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->ChangeSelectSkin(item->Rd, SkinType);
    }
    CheckBtnDot(SkinType);
    SkinIds.at(SkinType - 1) = item->Rd ? item->Rd->id() : 0;
    if (ShipsDetailSceneMgr::Ins) {
        ShipsDetailSceneMgr::Ins->CheckHasNewSkin();
    }
    CurItem = item;
}

void ShipChangeSkinUI::CheckBtnDot(int type) {
    bool dot = false;
    for (const auto& [id, skin] : GameData::AllShipSkins) {
        const auto row = CfgMgr::GetRecordById<Config::ship_skin>(id);
        // The dot needs a skin that is both owned and new, and that belongs to this ship or, with
        // ship_id 0, to none in particular.
        dot = dot || (row && row->type() == type && (row->ship_id() == 0 || row->ship_id() == ShipId) && skin->own() &&
                      skin->isnew());
    }
    if (const Ref<Button>& button = Btns.at(type - 1); const auto mark = button->GetNode()->Find("Dot")) {
        mark->SetActive(dot);
    }
}

void ShipChangeSkinUI::RefreCurItem() {
    if (CurItem) {
        CurItem->Refresh();
    }
}
