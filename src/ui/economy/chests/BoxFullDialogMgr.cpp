/*
 * Picks one battle chest from GameData when the dialog opens and keeps it in Box, which the price,
 * the buttons and the frame check all read. CheckBoxState decides between the free button and the
 * gem button. Both hand the chest's slot to the menu, while Continue just sets a flag that
 * OnDestroy acts on. The preview camera is on from OnCreate to OnDestroy.
 */
#include "ui/economy/chests/BoxFullDialogMgr.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/Chests.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

#include <algorithm>

REGISTER(BoxFullDialogMgr);

namespace {

constexpr int OpenedWithGems = 1;
constexpr int OpenedWhenOver = 2;

// The order rests on the numeric values of State: a higher one comes first. Equal chests give
// false both ways, as the sort requires.
bool IsNearerReady(const Shared<MyChest>& one, const Shared<MyChest>& other) {
    if (one->State != other->State) {
        return one->State > other->State;
    }
    if (one->OpenTime != other->OpenTime) {
        return one->OpenTime < other->OpenTime;
    }
    return one->Mvp && !other->Mvp;
}

} // namespace

Shared<MyChest> BoxFullDialogMgr::Offered() {
    std::vector<Shared<MyChest>> chests;
    for (const auto& [slot, chest] : GameData::BattleChests) {
        chests.push_back(chest);
    }
    std::ranges::stable_sort(chests, IsNearerReady);
    return chests.empty() ? nullptr : chests.front();
}

void BoxFullDialogMgr::OnCreate() {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(true);
    }
    Box = Offered();
    if (!Box) {
        return;
    }
    MVPBack->SetActive(Box->Mvp);
    MVPTag->SetActive(Box->Mvp);
    Light->SetColor(ChestLight::ForLook(Box->Quality));
    // Quality counts from 1 and the list from 0. With four sprites, quality 2 takes index 1, and a
    // quality of 6 is held to index 3.
    Icon->SetSprite(BoxSprs.at(std::clamp<int>(Box->Quality - 1, 0, std::ssize(BoxSprs) - 1)));
    CheckBoxState();
}

void BoxFullDialogMgr::CheckBoxState() {
    const bool isReady = Box->State == MyChest::Unlocking && Box->OpenTime <= DateTime::Now();
    Btn1->SetActive(isReady);
    Btn2->SetActive(!isReady);
    if (!isReady) {
        // A locked chest has no running clock, so its whole time is priced.
        const int seconds = Box->State == MyChest::Locked ? Box->OpenNeed : GameData::GetNowTimeSpanSec(Box->OpenTime);
        NeedDiamond->SetText(std::to_string(Rules::GemsToFinish(seconds)));
    }
}

void BoxFullDialogMgr::OnFrame() {
    BaseDialog::OnFrame();
    // Repeats the check so that the price falls with the time left, until Btn1 shows. A locked
    // chest's price cannot change, so it is skipped.
    if (Box && Box->State != MyChest::Locked && !Btn1->Active()) {
        CheckBoxState();
    }
}

void BoxFullDialogMgr::Btn1Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    CloseAnim("");
    MenuMgr::Ins->OpenBox(Box->Idx, OpenedWhenOver);
}

void BoxFullDialogMgr::Btn2Onclick() {
    Audio::Play(SoundMgr::ButtonOn);
    if (MenuMgr::Ins->CheckDiamondEnough(std::stoi(NeedDiamond->GetText()))) {
        CloseAnim("");
        MenuMgr::Ins->OpenBox(Box->Idx, OpenedWithGems);
    }
}

void BoxFullDialogMgr::Continue() {
    Audio::Play(SoundMgr::ButtonOn);
    IsContinue = true;
    CloseAnim("");
}

void BoxFullDialogMgr::OnDestroy() {
    if (IsContinue) {
        // The menu may already be gone when this runs, for instance while its scene is being left,
        // so no dialog is opened then.
        if (GameData::IsTraning) {
            GameData::IsReconnectBattle = false;
            Scenes::Load("loading");
        } else if (MenuMgr::Ins && !Scenes::IsLeaving()) {
            MenuMgr::Ins->ShowDialog(Screens::ChooseBattleMode);
        }
    }
    if (MenuMgr::Ins) {
        MenuMgr::Ins->PCam->GetNode()->SetActive(false);
    }
}
