/*
 * Shows the name, effects and picture of the card in the chosen slot. Its buttons change nothing
 * here but pass the wish on to CrewCardsPanelUI.
 */
#include "ui/fleet/crew/CrewRightCardDetailUI.h"

#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewCardItemUI.h"
#include "ui/fleet/crew/CrewCardsPanelUI.h"

REGISTER(CrewRightCardDetailUI);

void CrewRightCardDetailUI::Init(int id) {
    Name->UpdateValue(fmt::format("[[sailor_name{}]]", id));
    CrewCardItemUI::ShowEffects(id, AttrLabels, AttrValues);
    // The former card goes first, so two never stand in the slot. The reference is emptied too,
    // since an id without a row puts no new card in its place.
    if (CardObj) {
        CardObj->Destroy();
        CardObj = nullptr;
    }
    if (const auto card = CfgMgr::GetRecordById<Config::sailor>(id)) {
        CardObj = CrewCardResourceMgr::Ins->InitCard(CardPos, card->icon_name(), card->level(), card->color(), false);
    }
}

void CrewRightCardDetailUI::Btn1OnClick() {
    CrewCardsPanelUI::Ins->RemoveCurCrewB();
}

void CrewRightCardDetailUI::Btn2OnClick() {
    Audio::Play("ButtonOn");
    CrewCardsPanelUI::Ins->ShowChangeCardsPanel();
}

void CrewRightCardDetailUI::Back() {
    Audio::Play("ButtonOff");
    CrewCardsPanelUI::Ins->HideChangeCardsPanel();
}
