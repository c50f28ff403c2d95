/*
 * Runs the tavern: builds the captains' cards, keeps one selected and hires or raises him.
 * OnCreate starts IInitList, which builds the cards a frame later; choosing one goes through
 * ChangeSelectItem, which passes it to InfoUI. ToLvUp gives Paid the price and the request, and on
 * success OnHired or OnUpgraded redraws the card and the panel through ChangeState. The player's
 * guide cuts across this: GuideItem is the card it leads to, and it changes which card is selected
 * at the start and whether the list scrolls.
 */
#include "ui/fleet/captains/CaptainsSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/MyCaptain.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "rules/CaptainGrowth.h"
#include "ui/fleet/FleetAmbience.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/captains/CaptainInfoUI.h"
#include "ui/fleet/captains/CaptainItemUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"

#include <algorithm>

REGISTER(CaptainsSceneMgr);

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float StaggerSeconds = 0.08f;
constexpr float PopScale = 0.6f;
constexpr int AdventureCaptainLevelQuest = 25;

bool ComesFirst(const Shared<MyCaptain>& one, const Shared<MyCaptain>& other) {
    const auto first = CfgMgr::GetRecordById<Config::captains>(one->CfgId);
    const auto second = CfgMgr::GetRecordById<Config::captains>(other->CfgId);
    // Hired captains come first, because !Owned is false for them and false sorts before true.
    // Then the lower arena goes ahead, and the id settles ties so that the order is always the
    // same.
    return std::tuple(!one->Owned, first->unlock_arena(), one->CfgId) <
           std::tuple(!other->Owned, second->unlock_arena(), other->CfgId);
}

bool GuideChoosesCaptain() {
    return FleetGuide::IsAt(FleetGuide::HireTouchCaptainBtn) || FleetGuide::IsAt(FleetGuide::CLUTouchCaptainBtn);
}

} // namespace

void CaptainsSceneMgr::OnCreate() {
    Ins = this;
    Presence::Captains.Enter(this);
    Presence::Captains.Refresh.Join(this, &CaptainsSceneMgr::Refresh);
    // Only a template: BuildItem copies it and switches each copy on.
    CaptainItem->SetActive(false);
    Start(IInitList());
}

void CaptainsSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &CaptainsSceneMgr::BackMain});
    FleetAmbience::StartLoop(SoundMgr::TavernSound);
}

void CaptainsSceneMgr::OnDestroy() {
    // BackMain has already stopped the loop when the player leaves that way; this covers other
    // ways of closing.
    if (Audio::IsPlaying(SoundMgr::TavernSound)) {
        Audio::Stop(SoundMgr::TavernSound);
    }
    for (const auto& item : Items) {
        Tween::KillOf(item->GetNode());
    }
}

Task<> CaptainsSceneMgr::IInitList() {
    co_await NextFrame();
    InitList();
    co_await NextFrame();
    if (GuideItem) {
        FleetGuide::NextStep(GuideItem->GetNode(), 1);
        // Holds the list still while the guide points at a card. ChangeSelectItem lets it scroll
        // again once the choice is made.
        Scroll->Vertical = false;
    }
}

void CaptainsSceneMgr::InitList() {
    std::vector<Shared<MyCaptain>> captains;
    for (const auto& [id, captain] : GameData::AllCaptains) {
        // Captains without a config row are left out, since ComesFirst and the cards read that row
        // unchecked.
        if (CfgMgr::GetRecordById<Config::captains>(id)) {
            captains.push_back(captain);
        }
    }
    std::ranges::sort(captains, ComesFirst);
    for (int index = 0; index < std::ssize(captains); ++index) {
        BuildItem(index, captains[index]);
    }
}

void CaptainsSceneMgr::BuildItem(int index, const Shared<MyCaptain>& captain) {
    const Ref<Node> card = CaptainItem->Instantiate(Grid);
    card->SetName(fmt::format("Captain{}", captain->CfgId));
    card->SetActive(true);
    const Ref<CaptainItemUI> item = card->GetBelow<CaptainItemUI>();
    item->Init(captain);
    card->Get<Button>()->Clicked.Join(this, [this, item] { OnClickItem(item); });
    Items.push_back(item);

    // Without the guide the first card is selected. With it, the captain it leads to is left
    // unselected, because OnClickItem ignores a tap on the selected card and the guide would not
    // move on. The first other card is selected instead: if the guide's captain is at index 0,
    // that is the one at index 1.
    if (!GuideChoosesCaptain()) {
        if (index == 0) {
            ChangeSelectItem(item);
            ScrollTo(0);
        }
    } else if (captain->CfgId == Presence::MenuGuide.CaptainId) {
        GuideItem = item;
        ScrollTo(index);
    } else if (!CurSelectedItem) {
        ChangeSelectItem(item);
    }

    // Cards appear one after another: the one at index 3 starts after 0.24 seconds.
    const float delay = static_cast<float>(index) * StaggerSeconds;
    const Ref<AlphaGroup> alpha = card->GetOrAdd<AlphaGroup>();
    alpha->Alpha = 0;
    Tween::Number(card, 0, 1, FadeSeconds, [alpha](float value) { alpha->Alpha = value; }).SetDelay(delay);
    // The guide's card, and those built after it, only fade in and keep their full size, so the
    // guide doesn't point at a card that is still growing.
    if (!GuideItem) {
        card->SetLocalScale(Vec3(PopScale, PopScale, 1));
        Tween::Scale(card, 1, FadeSeconds).SetDelay(delay);
    }
}

void CaptainsSceneMgr::ScrollTo(int idex) {
    if (idex >= 0 && idex < std::ssize(Items)) {
        Scroll->Reveal(*Items[idex]->GetNode()->Get<Rect>());
    }
}

void CaptainsSceneMgr::ChangeSelectItem(const Ref<CaptainItemUI>& item) {
    CurSelectedItem = item;
    // One frame serves all the cards and moves to whichever is selected.
    SelectIcon->SetParent(item->GetNode());
    SelectIcon->SetActive(true);
    InfoUI->ChangeSelectedItem(item);
    // At these two steps the choice itself moves the guide on, to the button that hires or raises
    // him.
    if (FleetGuide::IsAt(FleetGuide::HireChooseCaptain) || FleetGuide::IsAt(FleetGuide::CLUChooseCaptain)) {
        FleetGuide::NextStep(InfoUI->Btn->GetNode(), 1);
        Scroll->Vertical = true;
    }
}

void CaptainsSceneMgr::OnClickItem(const Ref<CaptainItemUI>& item) {
    if (item == CurSelectedItem) {
        return;
    }
    ChangeSelectItem(item);
    // Played only for a tap, so the selection made while the list is built stays silent.
    Audio::Play(SoundMgr::CaptainSound(item->Captain()->CfgId));
}

void CaptainsSceneMgr::ToLvUp() {
    if (!CurSelectedItem) {
        return;
    }
    Audio::Play("ButtonOn");
    const MyCaptain& captain = *CurSelectedItem->Captain();
    const Tables& tables = CfgMgr::All();
    if (captain.Owned) {
        // Uses the same rule as CaptainInfoUI::ShowPrice, so the price asked is the one on the
        // button.
        Paid->Run({.Cost = {Currency::Gold, Rules::CaptainLevelPrice(tables, captain.CfgId, captain.Lv)},
                   .Send = [this] { return IUpgrade(); },
                   .OnSuccess = {this, &CaptainsSceneMgr::OnUpgraded},
                   .ShowsRefusal = false});
    } else {
        Paid->Run({.Cost = {Currency::Gold, Rules::HirePrice(tables, captain.CfgId, captain.Lv)},
                   .Send = [this] { return IHire(); },
                   .OnSuccess = {this, &CaptainsSceneMgr::OnHired},
                   .ShowsRefusal = false});
    }
}

Task<PaidOutcome> CaptainsSceneMgr::IHire() {
    // The captain is read from the selection when the request is sent, not when the button was
    // pressed.
    const auto result = co_await MainClient::Ins->HireCaptain(CurSelectedItem->Captain()->CfgId);
    co_return PaidOutcome::Of(result, Msg::HireCaptainA::Success);
}

Task<PaidOutcome> CaptainsSceneMgr::IUpgrade() {
    const auto result = co_await MainClient::Ins->UpgradeCaptain(CurSelectedItem->Captain()->CfgId);
    co_return PaidOutcome::Of(result, Msg::UpgradeCaptainA::Success);
}

void CaptainsSceneMgr::OnHired() {
    Audio::Play("BuyCaptain");
    if (FleetGuide::IsAt(FleetGuide::HireTouchBtn)) {
        GuideItem = nullptr;
        FleetGuide::SendOverToServer();
    }
    ChangeState();
}

void CaptainsSceneMgr::OnUpgraded() {
    Audio::Play("CaptainLvUp");
    if (FleetGuide::IsAt(FleetGuide::CLUTouchBtn)) {
        GuideItem = nullptr;
        FleetGuide::SendOverToServer();
    }
    ChangeState();
    const int id = CurSelectedItem->Captain()->CfgId;
    // Read back from the player's records, which must already hold the new level when this runs.
    const int level = GameData::AllCaptains.at(id)->Lv;
    InfoUI->PlayLvupAnim(level);
    if (GameData::CurAdventure) {
        const auto quest = CfgMgr::GetRecordById<Config::adventure>(GameData::CurAdventure->id());
        // The quest names the captain in param(1) and the level in param(2), hence the check for
        // more than two. Only an exact match counts: for captain 4 and level 5, reaching 5 adds
        // one to the progress and reaching 6 adds nothing.
        if (quest && quest->quest_type() == AdventureCaptainLevelQuest && quest->param_size() > 2 &&
            quest->param(1) == id && quest->param(2) == level) {
            GameData::CurAdventure->set_progress(GameData::CurAdventure->progress() + 1);
        }
    }
}

void CaptainsSceneMgr::ChangeState() {
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    CurSelectedItem->ChangeState();
    InfoUI->ChangeSelectedItem(CurSelectedItem);
}

void CaptainsSceneMgr::Refresh() {
    // Redraws the cards where they are. The order from InitList stays, so a captain just hired
    // moves to the front only when the list is next built.
    for (const auto& item : Items) {
        item->ChangeState();
    }
    if (CurSelectedItem) {
        InfoUI->ChangeSelectedItem(CurSelectedItem);
    }
}

void CaptainsSceneMgr::BackMain() {
    // Stopped before the node goes, so OnDestroy finds the loop silent and leaves it alone.
    Audio::Stop(SoundMgr::TavernSound);
    Audio::Play("ButtonOff");
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
