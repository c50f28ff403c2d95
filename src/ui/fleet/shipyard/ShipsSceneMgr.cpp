/*
 * Runs the ships scene: it sorts the known ships, makes a row for each, keeps one row chosen and
 * shows that ship in InfoUI. OnCreate prepares the data and OnStart makes the rows. The three paid
 * steps share Pay, which takes a price, a coroutine that sends the request and a callback for
 * success. Those callbacks move the guide on and redraw through ChangeState. CurSelectedItem ties
 * it together, since requests, redraws and the guide all read the ship from it.
 */
#include "ui/fleet/shipyard/ShipsSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "rules/ShipGrowth.h"
#include "ui/fleet/DonationNotice.h"
#include "ui/fleet/FleetAmbience.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/shipyard/ShipInfoUI.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/fleet/shipyard/StateAdvancedPanelMgr.h"
#include "ui/fleet/shipyard/StateBuildPanelMgr.h"
#include "ui/fleet/shipyard/StateUpgradeItemMgr.h"
#include "ui/fleet/shipyard/StateUpgradePanelMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/ShipModules.h"

#include <algorithm>

REGISTER(ShipsSceneMgr);

namespace {

// A module upgrade and a ship upgrade each add one to this task.
constexpr int DailyTaskModuleUpgrades = 6;

/// Built ships first, then by the arena that opens them, then by id.
bool ComesFirst(const Shared<MyShip>& one, const Shared<MyShip>& other) {
    const auto first = CfgMgr::GetRecordById<Config::ships>(one->CfgId);
    const auto second = CfgMgr::GetRecordById<Config::ships>(other->CfgId);
    // False sorts before true, so the flag is negated to put built ships on top: a built ship with
    // id 9 comes before an unbuilt one with id 2. The id comes last and settles ties within an
    // arena.
    return std::tuple(!one->Builded, first->unlock_arena(), one->CfgId) <
           std::tuple(!other->Builded, second->unlock_arena(), other->CfgId);
}

bool IsTouchShipStep() {
    return FleetGuide::IsAt(FleetGuide::BuilTouchShipBtn) || FleetGuide::IsAt(FleetGuide::SLUTouchShipBtn);
}

} // namespace

void ShipsSceneMgr::OnCreate() {
    // Has to be set before the rows are made, because ShipItemUI::Init finds its ship through Ins.
    Ins = this;
    Presence::ShipsScene.Enter(this);
    Presence::ShipsScene.Refresh.Join(this, &ShipsSceneMgr::Refresh);
    Ships = ShipModules::KnownShips();
    std::ranges::sort(Ships, ComesFirst);
    if (MainClient::Ins) {
        MainClient::Ins->OnNotice.Join(this, &ShipsSceneMgr::OnMsgNotice);
    }
}

void ShipsSceneMgr::OnStart() {
    // The rows and the info are bound only once the whole panel has been made.
    InitList();
}

void ShipsSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ShipsSceneMgr::BackMain});
    FleetAmbience::StartLoop(SoundMgr::DockSound);
    Start(IPlayBirdSound());
}

void ShipsSceneMgr::OnDestroy() {
    Audio::Stop(SoundMgr::DockSound);
    // Cleared only while it still points here, so that a newer scene which has taken Ins over
    // keeps it.
    if (Ins.Get() == this) {
        Ins = nullptr;
    }
}

void ShipsSceneMgr::InitList() {
    ShipItem->SetActive(false);
    for (int index = 0; index < std::ssize(Ships); ++index) {
        const Ref<Node> row = ShipItem->Instantiate(ScrollViewContent->GetNode());
        row->SetName(fmt::format("Ship{}", Ships[index]->CfgId));
        row->SetActive(true);
        const Ref<ShipItemUI> item = row->Get<ShipItemUI>();
        // Binding comes before choosing, since the info reads the ship and the config row from the
        // item.
        item->Init(index);
        // The guide's ship waits for its own tap; another is chosen meanwhile.
        if (IsTouchShipStep() && Ships[index]->CfgId == FleetGuide::ShipId()) {
            GuideItem = item;
        } else if (!CurSelectedItem) {
            ChangeSelectItem(item);
        }
        Items.push_back(item);
    }
    // The template stays, hidden, for a reload.
    if (GuideItem) {
        const auto found = std::ranges::find(Items, GuideItem);
        ScrollTo(static_cast<int>(found - Items.begin()));
    }
}

void ShipsSceneMgr::ScrollTo(int idex) {
    if (Items.empty()) {
        return;
    }
    const float rowHeight = Items.front()->GetNode()->Get<Rect>()->Size().y;
    // With rows 100 high, index 3 gives (100 + 12) * 2 + 12 = 236. Index 0 gives -100, which the
    // next line raises to 0, the top of the list.
    const float offset = (rowHeight + DIS_ITEM_ITEM) * static_cast<float>(idex - 1) + DIS_ITEM_ITEM;
    Scroll->ScrollTo(Vec2(Scroll->Offset().x, std::max(offset, 0.0f)));
}

void ShipsSceneMgr::Reload() {
    // The marker hangs on the chosen row, so it moves back to the scene's own node first;
    // otherwise it would go with the rows destroyed below.
    SelectIcon->SetParent(GetNode());
    SelectIcon->SetActive(false);
    for (const auto& item : Items) {
        item->GetNode()->Destroy();
    }
    Items.clear();
    CurSelectedItem = nullptr;
    GuideItem = nullptr;
    // The rows follow Ships as it stands. Nothing on this path sorts it again, so a ship built
    // since OnCreate is not moved up by a reload.
    InitList();
}

void ShipsSceneMgr::Refresh() {
    for (const auto& item : Items) {
        item->ChangeState();
    }
    if (CurSelectedItem) {
        InfoUI->ChangeSelectedItem(CurSelectedItem);
    }
}

void ShipsSceneMgr::OnClickItem(const Ref<ShipItemUI>& item) {
    Audio::Play("ButtonOn");
    ChangeSelectItem(item);
}

void ShipsSceneMgr::ChangeSelectItem(const Ref<ShipItemUI>& item) {
    CurSelectedItem = item;
    SelectIcon->SetParent(item->GetNode());
    SelectIcon->SetActive(true);
    InfoUI->ChangeSelectedItem(item);
    // Outside the guide the work ends here, and the scroll lock is left alone.
    if (FleetGuide::CurrentStep() == 0) {
        return;
    }
    if (FleetGuide::IsAt(FleetGuide::BuilChooseShip)) {
        FleetGuide::NextStep(InfoUI->StateBuildPanel->btn->GetNode(), 1);
    } else if (FleetGuide::IsAt(FleetGuide::SLUChooseShip)) {
        CheckGuidStep(*item->ship, FleetGuide::SLUChooseShip);
    }
    // Gives back the scrolling that IPlayBirdSound locks while the guide waits for a tap on its
    // ship.
    Scroll->Vertical = true;
}

// NextStep is given a distance, so each target step has nowStep taken off. The module steps are
// expected to follow SLUArmorUp in the order of the parts: if the third part is the first one not
// done, the target is SLUArmorUp + 2. With all parts done the target is SLUShipUp.
void ShipsSceneMgr::CheckGuidStep(const MyShip& ship, int nowStep) {
    for (const ShipPart part : Rules::AllShipParts) {
        if (!ShipModules::IsActive(ship, part)) {
            const int index = static_cast<int>(part) - 1;
            const Ref<Node> row = InfoUI->StateUpgradePanel->Items.at(index)->GetNode();
            FleetGuide::NextStep(row->Find("Btn"), FleetGuide::SLUArmorUp + index - nowStep);
            return;
        }
    }
    FleetGuide::NextStep(InfoUI->StateAdvancedPanel->Btn->GetNode(), FleetGuide::SLUShipUp - nowStep);
}

const MyShip& ShipsSceneMgr::Selected() const {
    return *CurSelectedItem->ship;
}

void ShipsSceneMgr::Pay(int gold, std::function<Task<PaidOutcome>()> send, Callback<> onSuccess) {
    if (!CurSelectedItem) {
        return;
    }
    Audio::Play("ButtonOn");
    // The growth steps pass over a refusal in silence; the answer has set the ship and the balances right.
    Paid->Run({.Cost = {Currency::Gold, gold},
               .Send = std::move(send),
               .OnSuccess = std::move(onSuccess),
               .ShowsRefusal = false});
}

void ShipsSceneMgr::Build() {
    const MyShip& ship = Selected();
    Pay(Rules::BuildPrice(CfgMgr::All(), ship.CfgId, ship.Lv), [this] { return IBuild(); },
        {this, &ShipsSceneMgr::OnBuilt});
}

// The ship is read from the selection when the coroutine runs, as the lambda in Build captures
// only the scene. Of the reply codes, this message's Success is the one handed over as the mark of
// a build that went through. The two upgrade coroutines work the same way.
Task<PaidOutcome> ShipsSceneMgr::IBuild() {
    const auto result = co_await MainClient::Ins->BuildShip(Selected().CfgId);
    co_return PaidOutcome::Of(result, Msg::BuildShipA::Success);
}

void ShipsSceneMgr::OnBuilt() {
    Audio::Play("BuyShip");
    if (FleetGuide::IsAt(FleetGuide::BuilTouchBtn)) {
        GuideItem = nullptr;
        FleetGuide::SendOverToServer();
    }
    // A built ship needs another panel, so 0 asks for the whole info to be redrawn.
    ChangeState(0);
    MenuMgr::Ins->CheckAchiDot();
}

void ShipsSceneMgr::UpgradeModule(int index) {
    if (!CurSelectedItem) {
        return;
    }
    // Kept in a member because the request and its success callback take no index and run after
    // this call; both read the module from here.
    upgrading = index;
    const MyShip& ship = Selected();
    Pay(Rules::ModulePrice(CfgMgr::All(), ship.CfgId, ship.Lv), [this] { return IUpgradeModule(); },
        {this, &ShipsSceneMgr::OnModuleUpgraded});
}

Task<PaidOutcome> ShipsSceneMgr::IUpgradeModule() {
    const auto result =
        co_await MainClient::Ins->UpgradeModule(Selected().CfgId, static_cast<Msg::ModuleType>(upgrading));
    co_return PaidOutcome::Of(result, Msg::UpgradeModuleA::Success);
}

void ShipsSceneMgr::OnModuleUpgraded() {
    Audio::Play("ShipLvUp");
    const int step = FleetGuide::CurrentStep();
    // Strictly between the two, so only the guide's module steps count. The ship already holds the
    // new module by now, and the search finds the next open one or moves on to the ship's upgrade.
    if (step > FleetGuide::SLUChooseShip && step < FleetGuide::SLUShipUp) {
        CheckGuidStep(Selected(), step);
    }
    ChangeState(upgrading);
    InfoUI->PlayItemLvupAnim();
    GameData::UpdateTaskProgress(DailyTaskModuleUpgrades, 1);
}

void ShipsSceneMgr::UpgradeShip() {
    const MyShip& ship = Selected();
    Pay(Rules::GradeUpPrice(CfgMgr::All(), ship.CfgId, ship.Lv), [this] { return IUpgradeShip(); },
        {this, &ShipsSceneMgr::OnShipUpgraded});
}

Task<PaidOutcome> ShipsSceneMgr::IUpgradeShip() {
    const auto result = co_await MainClient::Ins->UpgradeShip(Selected().CfgId);
    co_return PaidOutcome::Of(result, Msg::UpgradeShipA::Success);
}

void ShipsSceneMgr::OnShipUpgraded() {
    Audio::Play("ShipLvUp");
    if (FleetGuide::IsAt(FleetGuide::SLUShipUp)) {
        GuideItem = nullptr;
        FleetGuide::SendOverToServer();
    }
    ChangeState(0);
    InfoUI->PlayLvupAnim();
    ShipModules::CountLevelQuest(Selected());
    GameData::UpdateTaskProgress(DailyTaskModuleUpgrades, 1);
}

// Redraws after a paid step, by the shorter of two ways. While some module is still open, only the
// upgraded module's line and the rating change. When the last module is done, or index is 0, the
// ship may need a different panel and the whole info is rebuilt. So with four modules, the first
// three upgrades take the short way and the fourth the full one.
void ShipsSceneMgr::ChangeState(int index) {
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    // The row goes first, because the rating shown in the info is copied from the row's text
    // below.
    CurSelectedItem->ChangeState();
    if (index == 0 || ShipModules::ProgressOf(Selected()).AllActive()) {
        InfoUI->ChangeSelectedItem(CurSelectedItem);
        return;
    }
    InfoUI->StateUpgradePanel->RefrehValue(*CurSelectedItem, index);
    InfoUI->PRText->SetText(CurSelectedItem->PRText->GetText());
}

void ShipsSceneMgr::BuyParts() {
    Audio::Play("ButtonOn");
    if (!CurSelectedItem) {
        return;
    }
    MenuMgr::Ins->ShowDailyParts(Selected().CfgId);
}

// Redraws the row of a ship that was given parts, and the info as well if that ship is the chosen
// one. A notice that yields no ship id is ignored, and so is a ship with no row here.
void ShipsSceneMgr::OnMsgNotice(const Msg::Notice& notice) {
    const std::optional<int> shipId = DonatedShipOf(notice);
    if (!shipId) {
        return;
    }
    for (auto item = Items.rbegin(); item != Items.rend(); ++item) {
        if ((*item)->ship->CfgId == *shipId) {
            (*item)->ChangeState();
            if (*item == CurSelectedItem) {
                InfoUI->ChangeSelectedItem(CurSelectedItem);
            }
            return;
        }
    }
}

Task<> ShipsSceneMgr::IPlayBirdSound() {
    // OnEnable starts this coroutine, while GuideItem is set by InitList from OnStart, so it is
    // read only after a frame has passed.
    co_await NextFrame();
    if (GuideItem) {
        FleetGuide::NextStep(GuideItem->GetNode(), 1);
        // Keeps the guide's row from being scrolled away until a row is chosen.
        Scroll->Vertical = false;
    }
    co_await FleetAmbience::IBirds();
}

void ShipsSceneMgr::BackMain() {
    Audio::Stop(SoundMgr::DockSound);
    Audio::Play("ButtonOff");
    // The lines after this use no member of the scene, only the menu, the guide and the audio, and
    // should stay that way because the node is already given up.
    GetNode()->Destroy();
    MenuMgr::Ins->UnLoadRenderTexture();
    MenuMgr::Ins->ChangeToMain(false);
    if (FleetGuide::IsAt(FleetGuide::SLUEnd2)) {
        FleetGuide::NextStep(nullptr, 1);
    }
    Audio::Stop(SoundMgr::BirdSound);
}
