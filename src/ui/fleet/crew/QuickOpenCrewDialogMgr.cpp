/*
 * Offers to open a crew slot for gems. Init sets the text and price, Btn1Onclick checks the
 * balance and starts the request, and IQuickOpen closes the dialog once the slot is open. The slot
 * comes from QuickOpenCrewPos on CrewCardsPanelUI; without it the button does nothing.
 */
#include "ui/fleet/crew/QuickOpenCrewDialogMgr.h"

#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/crew/CrewCardBtnUI.h"
#include "ui/fleet/crew/CrewCardsPanelUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"

REGISTER(QuickOpenCrewDialogMgr);

void QuickOpenCrewDialogMgr::Init(std::string_view content, int price) {
    cost = price;
    ContentText->UpdateValue(content);
    CostText->SetText(std::to_string(price));
}

void QuickOpenCrewDialogMgr::Btn1Onclick() {
    if (opening || !CrewCardsPanelUI::Ins || !CrewCardsPanelUI::Ins->QuickOpenCrewPos) {
        return;
    }
    if (!GetNode()->GetAbove<PaidAction>()->CheckBalance({Currency::Gems, cost})) {
        Audio::Play("ErrorSound");
        return;
    }
    Audio::Play("ButtonOn");
    opening = Start(IQuickOpen());
}

Task<> QuickOpenCrewDialogMgr::IQuickOpen() {
    const LoadingGuard loading;
    const int index = CrewCardsPanelUI::Ins->QuickOpenCrewPos->Index;
    const auto result = co_await MainClient::Ins->OpenCrewPosByGem(index);
    MenuMgr::Ins->SetGem(GameData::MyPlayerInfo->gem, true);
    // A slot that was already open counts as done; any other refusal leaves the dialog up for
    // another try.
    if (result == Msg::OpenCrewPosByGemA::Success || result == Msg::OpenCrewPosByGemA::Err_HasOpen) {
        // The panel may have gone during the wait, so it is looked up again.
        if (CrewCardsPanelUI::Ins) {
            CrewCardsPanelUI::Ins->QuickOpenE();
        }
        CloseAnim("");
    }
}

void QuickOpenCrewDialogMgr::CloseWithSound() {
    CloseAnim();
}
