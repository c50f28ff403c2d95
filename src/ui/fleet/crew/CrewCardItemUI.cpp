/*
 * Draws a crew card in a list and handles a click on it. The recycled list of the chooser fills it
 * through ScrollCellIndex, while other owners call Init with an id and a count. ShowEffects is
 * static so that the card dialog and the comparison can fill their own labels with it.
 */
#include "ui/fleet/crew/CrewCardItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Fleet.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewCardDialogMgr.h"
#include "ui/fleet/crew/CrewRightCardsUI.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(CrewCardItemUI);

void CrewCardItemUI::ShowEffects(int id, const std::vector<Ref<LanguageLabel>>& labels,
                                 const std::vector<Ref<Text>>& values) {
    const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
    // The number of labels sets how many effects can show, and values must be at least as long,
    // since at() throws past its end. An unknown card hides all the pairs.
    for (int k = 0; k < std::ssize(labels); ++k) {
        const bool shown = card && k < card->column_number_size();
        labels[k]->GetNode()->SetActive(shown);
        values.at(k)->GetNode()->SetActive(shown);
        if (shown) {
            // A column number below 1 is read as attribute 1, for both the value and the name.
            const int attribute = std::max(1, card->column_number(k));
            const float value = Rules::CrewCardValue(*card, static_cast<CrewAttribute>(attribute));
            labels[k]->UpdateValue(fmt::format("[[sailor_effect_des{}]]", attribute));
            values[k]->SetText(GameData::GetCrewAttrStr(attribute, FormatShort(value, 6)));
        }
    }
}

void CrewCardItemUI::Init(int id, int own) {
    CrewId = id;
    Name->UpdateValue(fmt::format("[[sailor_name{}]]", id));
    ShowEffects(id, AttrLabels, AttrValues);
    Num->SetText(fmt::format("×{}", own));
    if (Mask) {
        Mask->SetActive(own == 0);
    }
    // Cells are reused for other cards, so the old picture is removed before a new one is made; an
    // unknown id leaves none.
    if (picture) {
        picture->Destroy();
        picture = nullptr;
    }
    if (const auto card = CfgMgr::GetRecordById<Config::sailor>(id)) {
        picture = CrewCardResourceMgr::Ins->InitCard(CardPos, card->icon_name(), card->level(), card->color(), false);
    }
}

void CrewCardItemUI::ScrollCellIndex(int idx) {
    const Ref<CrewRightCardsUI> chooser = CrewRightCardsUI::Ins;
    if (!chooser || idx >= std::ssize(chooser->Crews)) {
        return;
    }
    const Msg::Crew& crew = chooser->Crews[idx];
    Bg->SetSprite(crew.id() == chooser->CurSelectedId ? BgSpr2 : BgSpr1);
    GetNode()->SetName(fmt::format("Card{}", idx + 1));
    Init(crew.id(), crew.ownnum());
}

void CrewCardItemUI::ChangeNum() {
    const auto owned = GameData::CrewList.ValueOr(CrewId);
    const int own = owned ? owned->ownnum() : 0;
    Num->SetText(fmt::format("×{}", own));
    if (Mask) {
        Mask->SetActive(own == 0);
    }
}

void CrewCardItemUI::Onclick() {
    // Whether the cell has a mask, not whether the mask is showing, decides what a click does. A
    // card with no copies therefore still opens the dialog, where one can be recruited.
    if (Mask) {
        Audio::Play("ButtonOn");
        if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("CrewCardDialog")) {
            dialog->Get<CrewCardDialogMgr>()->Init(CrewId);
        }
        return;
    }
    // A click on the card already chosen does nothing.
    if (CrewRightCardsUI::Ins && CrewId != CrewRightCardsUI::Ins->CurSelectedId) {
        CrewRightCardsUI::Ins->ChooseItem(CrewId);
    }
}
