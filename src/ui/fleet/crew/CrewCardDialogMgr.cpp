/*
 * Shows one kind of crew card and lets the player recruit or dismiss a copy. Init sets the card
 * and its prices; the two buttons then start a request, directly for recruiting and through a
 * prompt for dismissing. Both requests share one task handle, and on success both end in
 * AfterChange, which brings the screens around the dialog up to date.
 */
#include "ui/fleet/crew/CrewCardDialogMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "rules/CrewCards.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewCardItemUI.h"
#include "ui/fleet/crew/CrewDismissPanelUI.h"
#include "ui/fleet/crew/CrewSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(CrewCardDialogMgr);

namespace {

constexpr int BestLevel = 5;
constexpr int DailyTaskCrew = 8;
constexpr int AdventureCrewQuest = 28;

} // namespace

void CrewCardDialogMgr::Init(int crewId) {
    CrewId = crewId;
    const auto card = CfgMgr::GetRecordById<Config::sailor>(crewId);
    if (!card) {
        return;
    }
    CrewCardItemUI::ShowEffects(crewId, AttrLabels, AttrValues);
    CrewCardResourceMgr::Ins->InitCard(CardPos, card->icon_name(), card->level(), card->color(), false);
    Name->UpdateValue(fmt::format("[[sailor_name{}]]", crewId));
    // ShowEffects has just switched the labels on or off, so this has to come after it.
    Attr2->SetActive(AttrLabels.at(1)->GetNode()->Active());
    ShowOwned();
    isBest = card->level() >= BestLevel;
    GetTokenValue->SetText(std::to_string(CrewCards::DismissGain(CfgMgr::All(), card->level())));
    NeedToken = CrewCards::EnlistPrice(CfgMgr::All(), card->level());
    NeedTokenValue->SetText(std::to_string(NeedToken));
    CheckBtnEnabel();
}

void CrewCardDialogMgr::ShowOwned() {
    const auto owned = GameData::CrewList.ValueOr(CrewId);
    OwnNum->SetText(fmt::format("×{}", owned ? owned->ownnum() : 0));
}

void CrewCardDialogMgr::CheckBtnEnabel() {
    const auto owned = GameData::CrewList.ValueOr(CrewId);
    Btn1->SetInteractable(GameData::MyPlayerInfo->crewToken >= NeedToken);
    Btn2->SetInteractable(owned && owned->ownnum() >= 1);
}

void CrewCardDialogMgr::Btn1Onclick() {
    Audio::Play("ButtonOn");
    // The handle is shared with Dissmiss, so a recruit and a dismissal cannot overlap.
    if (!running) {
        running = Start(IRecruit());
    }
}

void CrewCardDialogMgr::AfterChange() {
    if (CrewDismissPanelUI::Ins) {
        CrewDismissPanelUI::Ins->CardChangeNum();
    }
    ShowOwned();
    CheckBtnEnabel();
    if (CrewSceneMgr::Ins) {
        CrewSceneMgr::Ins->CheckForm();
    }
}

Task<> CrewCardDialogMgr::IRecruit() {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->RecruitCrewByToken(CrewId);
    // The token display is refreshed before the result is checked, so this happens after a refusal
    // too.
    if (CrewDismissPanelUI::Ins) {
        CrewDismissPanelUI::Ins->RefreshToken();
    }
    if (result != Msg::RecruitCrewByTokenA::Success) {
        CheckBtnEnabel();
        co_return;
    }
    AfterChange();
    Audio::Play(isBest ? "GetBestCrew" : "GetCrew");
    const int level = CfgMgr::GetRecordById<Config::sailor>(CrewId)->level();
    if (GameData::CurAdventure) {
        const auto quest = CfgMgr::GetRecordById<Config::adventure>(GameData::CurAdventure->id());
        // The size is checked before param(2) is read. A level 4 card advances this quest when
        // param(2) is 4, not when it is 3.
        if (quest && quest->quest_type() == AdventureCrewQuest && quest->param_size() > 2 && quest->param(2) == level) {
            GameData::CurAdventure->set_progress(GameData::CurAdventure->progress() + 1);
        }
    }
    GameData::UpdateTaskProgress(DailyTaskCrew, 1);
}

void CrewCardDialogMgr::Btn2Onclick() {
    Audio::Play("ButtonOn");
    // Zero stands for a card that is in no form; found positions count from 1. Both fields keep
    // their values while the prompt is open, for IDissmiss to send.
    FormIndex = 0;
    PosIndex = 0;
    for (int form = 0; form < std::ssize(GameData::CrewFormList) && FormIndex == 0; ++form) {
        const auto slots = Split(GameData::CrewFormList[form]->formstr(), ',');
        for (int slot = 0; slot < std::ssize(slots); ++slot) {
            // The search ends at the first match. If the second form reads "0,12,7" and the first
            // lacks card 7, that card gives FormIndex 2 and PosIndex 3.
            if (slots[slot] == std::to_string(CrewId)) {
                FormIndex = form + 1;
                PosIndex = slot + 1;
                break;
            }
        }
    }
    const Ref<PromptDialogMgr> prompt =
        MenuMgr::Ins->ShowPromptDialog(FormIndex > 0 ? "[[sell_prompt2]]" : "[[sell_prompt]]", 2);
    // Nothing is dismissed until the prompt's first button is clicked.
    prompt->SetBtn1ClickedEvent({this, &CrewCardDialogMgr::Dissmiss});
}

void CrewCardDialogMgr::Dissmiss() {
    if (!running) {
        running = Start(IDissmiss());
    }
}

Task<> CrewCardDialogMgr::IDissmiss() {
    const LoadingGuard loading;
    const Msg::DismissOneCrewA answer = co_await MainClient::Ins->DismissOneCrew(CrewId, FormIndex, PosIndex);
    if (answer.rlt() != Msg::DismissOneCrewA::Success) {
        // A refusal leaves the dialog open with the count and buttons drawn again from GameData.
        ShowOwned();
        CheckBtnEnabel();
        co_return;
    }
    AfterChange();
    CrewDismissPanelUI::ShowTokenGain(answer.crewtoken());
    Audio::Play("SellCrew");
}
