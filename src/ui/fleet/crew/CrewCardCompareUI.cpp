/*
 * Shows two crew cards side by side while a swap is being chosen. Init fills the first with the
 * card in the slot and leaves a hint in place of the second; SetCard2 swaps the hint for the card
 * picked, and may be called again for another pick.
 */
#include "ui/fleet/crew/CrewCardCompareUI.h"

#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewCardItemUI.h"

REGISTER(CrewCardCompareUI);

void CrewCardCompareUI::OnCreate() {
    Ins = this;
}

void CrewCardCompareUI::Init(int crewId) {
    InitCard(Card1, crewId);
    Card2->SetActive(false);
    Tips->SetActive(true);
}

void CrewCardCompareUI::SetCard2(int crewId) {
    Card2->SetActive(true);
    InitCard(Card2, crewId);
    Tips->SetActive(false);
}

void CrewCardCompareUI::InitCard(const Ref<Node>& card, int crewId) {
    card->Find<LanguageLabel>("Name")->UpdateValue(fmt::format("[[sailor_name{}]]", crewId));
    const Ref<Node> place = card->Find("CardPos");
    // The picture is a new child for every call, so the previous one has to go first or they would
    // pile up.
    place->DestroyChildren();
    if (const auto row = CfgMgr::GetRecordById<Config::sailor>(crewId)) {
        CrewCardResourceMgr::Ins->InitCard(place, row->icon_name(), row->level(), row->color(), false);
    }
    const std::vector labels{card->Find<LanguageLabel>("Attr1/Label"), card->Find<LanguageLabel>("Attr2/Label")};
    const std::vector values{card->Find<Text>("Attr1/Value"), card->Find<Text>("Attr2/Value")};
    CrewCardItemUI::ShowEffects(crewId, labels, values);
}
