/*
 * Draws one cell of the coating list and keeps its countdown going. ScrollCellIndex fills the cell
 * from its index and from the ship and selection held by ShipCoatingListUI. OnFrame then works
 * only while State is 1, and a click is passed back to the list.
 */
#include "ui/fleet/ships/ShipCoatingItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/ShipCoatingListUI.h"

REGISTER(ShipCoatingItemUI);

namespace {

constexpr int SecondsPerHour = 3600;

} // namespace

void ShipCoatingItemUI::ScrollCellIndex(int idx) {
    Index = idx;
    const Ref<ShipCoatingListUI> list = ShipCoatingListUI::Ins;
    // Cells count from 0 and coatings from 1, so cell 0 shows coating 1. An index past the table
    // finds no row and becomes the empty cell.
    const auto coating = CfgMgr::GetRecordById<Config::coating>(idx + 1);
    NoneBg->SetActive(!coating);
    Selected->SetActive(false);
    Bg->GetNode()->SetActive(static_cast<bool>(coating));
    GetNode()->SetName(fmt::format("Coating{}", idx + 1));
    if (!coating || !list) {
        // The cell may have counted down another coating before it was reused, so the state is
        // cleared.
        State = 0;
        return;
    }
    // Cells beyond the last background share it: with four of them, cell 6 takes number 3.
    Bg->SetSprite(BgSors.at(std::min(idx, static_cast<int>(BgSors.size()) - 1)));
    Name->UpdateValue(fmt::format("[[coating_name{}]]", idx + 1));
    Selected->SetActive(idx == list->CurSelectedIndex);
    const auto ship = GameData::AllShips.ValueOr(list->ShipId);
    OverTime = ship ? ship->CoatingOverTime : DateTime();
    Dur = coating->dur();
    if (ship && ship->CoatingId == idx + 1 && OverTime > DateTime::Now()) {
        State = 1;
        TimeText->GetText()->SetColor(UsingColor);
        TimeText->Show(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(OverTime)), {});
    } else {
        ShowDuration();
    }
}

void ShipCoatingItemUI::ShowDuration() {
    State = 0;
    TimeText->GetText()->SetColor(Color::White);
    TimeText->Show("[[coating_time]]", {std::to_string(Dur / SecondsPerHour)});
}

void ShipCoatingItemUI::OnFrame() {
    if (State != 1 || NoneBg->Active()) {
        return;
    }
    if (OverTime > DateTime::Now()) {
        TimeText->Show(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(OverTime)), {});
    } else {
        // When the time runs out the text returns to the full length. This also sets State to 0,
        // which ends the work on later frames.
        ShowDuration();
    }
}

void ShipCoatingItemUI::OnClick() {
    if (NoneBg->Active()) {
        return;
    }
    Audio::Play("ButtonOn");
    if (ShipCoatingListUI::Ins) {
        ShipCoatingListUI::Ins->OnClickItem(Index);
    }
}
