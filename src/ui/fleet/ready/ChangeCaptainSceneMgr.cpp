/*
 * Fills the captains' panel and gives the picked captain to the chosen ship. The items are built
 * over several frames from the screen's offer, and the first one is picked at once. A click moves
 * the selection and redraws the details beside the grid. Hire then either settles the change on
 * the screen alone or asks the server first, depending on what the screen was opened for.
 */
#include "ui/fleet/ready/ChangeCaptainSceneMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/captains/CaptainItemUI.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"

REGISTER(ChangeCaptainSceneMgr);

void ChangeCaptainSceneMgr::OnStart() {
    Start(IInitItems());
}

// One a frame, while the panel is still closed, so that the screen opens without a hitch.
Task<> ChangeCaptainSceneMgr::IInitItems() {
    // A copy of the offer, because the loop sleeps between items and must not walk a list that
    // could change meanwhile.
    const FleetOffer offer = BattleReadySceneMgr::Ins->Offer();
    for (const auto& [id, captain] : offer.CaptainList) {
        if (!offer.CanPick(*captain)) {
            continue;
        }
        const auto item = Item->GetNode()->Instantiate<CaptainItemUI>(Item->GetNode()->Parent());
        item->GetNode()->SetName(fmt::format("Captain{}", id));
        item->GetNode()->SetActive(true);
        item->Init(captain);
        // SetItemsVisible reaches only the items already built, so one made later takes the
        // current state from the flag.
        item->setColorA(areItemsVisible ? 1 : 0);
        item->Get<Button>()->Clicked.Join(this, [this, item] { OnClickItem(item); });
        Items.push_back(item);
        // The first captain is picked without a click, and so without his voice.
        if (!CurSelectedItem) {
            ChangeSelectItem(item);
        }
        co_await NextFrame();
    }
}

void ChangeCaptainSceneMgr::Show() {
    Panel->SetActive(true);
}

void ChangeCaptainSceneMgr::Hide() {
    Panel->SetActive(false);
}

void ChangeCaptainSceneMgr::SetItemsVisible(bool visible, float dur) {
    areItemsVisible = visible;
    for (const auto& item : Items) {
        item->ToClorA(visible, dur);
    }
}

void ChangeCaptainSceneMgr::OnClickItem(const Ref<CaptainItemUI>& item) {
    if (item != CurSelectedItem) {
        ChangeSelectItem(item);
        Audio::Play(SoundMgr::CaptainSound(item->Captain()->CfgId));
    }
}

void ChangeCaptainSceneMgr::ChangeSelectItem(const Ref<CaptainItemUI>& item) {
    CurSelectedItem = item;
    SelectIcon->SetParent(item->GetNode());
    SelectIcon->SetActive(true);

    const int id = item->Captain()->CfgId;
    const auto row = CfgMgr::GetRecordById<Config::captains>(id);
    // Picks a skill value for the captain's level. The level is that of the offer's copy, so a
    // TopLevel match describes the skill at its raised level.
    const auto atLevel = [&item](const auto& values) { return fmt::format("{}", Entry(values, item->Captain()->Lv)); };
    CaptainName->UpdateValue(fmt::format("[[captain{}]]", id));
    CaptainIcon->SetSprite(ShipResources::GetCaptainSprById(id));
    SkillIcon->SetSprite(ShipResources::GetCaptainSkillSprById(id));
    SkillName->UpdateValue(fmt::format("[[captain_skill_name{}]]", id));
    SkillDes->Show(fmt::format("[[captain_skill_des{}]]", id),
                   {atLevel(row->sp1()), atLevel(row->sp2()), atLevel(row->sp3())});
}

void ChangeCaptainSceneMgr::Hire() {
    Audio::Play(SoundMgr::ButtonOn);
    // The selection is empty when the offer had no captain to pick, or none has been built yet.
    if (!CurSelectedItem) {
        return;
    }
    const auto screen = BattleReadySceneMgr::Ins;
    const int captainId = CurSelectedItem->Captain()->CfgId;
    // In a whole fleet a captain may already serve another listed ship, so the two ships swap.
    // Nothing is sent here: the captains go out with the request for the match.
    if (screen->Offer().IsWholeFleet()) {
        screen->ExchangeCaptain(captainId);
    } else if (screen->OpenedFor() == BattleReadySceneMgr::Entrance::FromTraining) {
        screen->AssignCaptain(captainId);
    } else {
        Start(IHire(captainId));
    }
}

Task<> ChangeCaptainSceneMgr::IHire(int captainId) {
    const auto screen = BattleReadySceneMgr::Ins;
    // Read before the wait, so that the request and the lookup after it concern the same ship.
    const int shipId = screen->ChosenShip()->CfgId;
    const LoadingGuard loading;
    co_await MainClient::Ins->ChangeCaptain4Ship(shipId, captainId);

    // An event match is told its captain with the request for the battle. Any other takes the one on the server.
    const bool isEventMatch = screen->OpenedFor() == BattleReadySceneMgr::Entrance::FromEventMatch;
    screen->AssignCaptain(isEventMatch ? captainId : GameData::AllShips.at(shipId)->CaptainId);
}
