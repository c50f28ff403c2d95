/*
 * Runs the screen of a single ship: its model, statistics, stage panel, skins, coatings and
 * purchases. SetShip loads the record and refreshes the parts of the screen; CheckState then works
 * out the stage and RefreshState shows the panel that belongs to it, so they go in that order
 * after each change. Purchases pass through Pay, whose task sends the request and fetches the
 * record again before the success handler redraws. IsAnimation and running hold back input that
 * would disturb a count or a request. The camera is borrowed from the menu and put back in
 * OnDestroy.
 */
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "battle/ship/ShipSkin.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RadarImage.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/FleetAmbience.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/ships/BondBadgeUI.h"
#include "ui/fleet/ships/ShipChangeSkinUI.h"
#include "ui/fleet/ships/ShipCoatingDetailUI.h"
#include "ui/fleet/ships/ShipCoatingListUI.h"
#include "ui/fleet/ships/ShipFraming.h"
#include "ui/fleet/ships/ShipGradeUI.h"
#include "ui/fleet/ships/ShipSkinDetailUI.h"
#include "ui/fleet/ships/ShipsViewSceneMgr.h"
#include "ui/fleet/ships/states/ShipDetailStateBuildUI.h"
#include "ui/fleet/ships/states/ShipDetailStateLockUI.h"
#include "ui/fleet/ships/states/ShipDetailStatePartsUpUI.h"
#include "ui/fleet/ships/states/ShipDetailStateUpGradeUI.h"
#include "ui/fleet/ships/states/ShipModuleEntryUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/menu/showroom/RotateShipMgr.h"
#include "ui/widgets/PaidAction.h"
#include "ui/widgets/ShipModules.h"
#include "ui/widgets/TabStrip.h"

REGISTER(ShipsDetailSceneMgr);

namespace {

constexpr int DailyTaskModuleUpgrades = 6;
constexpr int CoatingsTab = 2;
constexpr int HornsSkin = 4;
/// Kept clear round the ship, as a share of the screen's width.
constexpr float RoomMargin = 0.015f;

} // namespace

void ShipsDetailSceneMgr::OnCreate() {
    Ins = this;
    Presence::ShipsDetail.Enter(this);
    Presence::ShipsDetail.NeedRefreshLeft.Join(this, &ShipsDetailSceneMgr::NeedRefreshLeft);
    Presence::ShipsDetail.RefreshState.Join(this, &ShipsDetailSceneMgr::RefreshState);
    if (MainClient::Ins) {
        MainClient::Ins->OnNotice.Join(this, &ShipsDetailSceneMgr::OnMsgNotice);
    }
    Strip->Changed.Join(this, &ShipsDetailSceneMgr::ChangeShowingState);
    // The attributes are the first page. FrameShip and the first slide read this pair, so it is
    // set before either can run.
    ShowingLeft = AttrLeftPanel;
    ShowingRight = AttrRightPanel;
    // The chosen tab stays lit; only its caption tells it apart.
    for (const Ref<Toggle>& tab : {TopBtn1, TopBtn2, TopBtn3}) {
        tab->SetGreyWhenDisabled(false);
    }
    ChangeSelectBtn();
}

void ShipsDetailSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ShipsDetailSceneMgr::BackMain});
    FleetAmbience::StartLoop(SoundMgr::DockSound);
    // Makes up for a refresh put off until now. Without a ship there is nothing to draw, and the
    // request is dropped.
    if (IsNeedRefreshLeft && CurMyShip) {
        RefreshLeft();
    }
    IsNeedRefreshLeft = false;
    Start(IPlayBirdSound());
}

void ShipsDetailSceneMgr::OnAfterFrame() {
    // ShipRoom measures the panels where they stand, so the camera waits until they have stopped
    // sliding.
    if (!IsAnimation) {
        FrameShip();
    }
}

void ShipsDetailSceneMgr::OnDestroy() {
    // The camera belongs to the menu and outlives this screen, so it goes back to where FrameShip
    // first found it.
    if (designedEye && MenuMgr::Ins) {
        MenuMgr::Ins->ShipsDetailCamPanel->GetBelow<Camera>()->GetNode()->SetLocalPosition(*designedEye);
    }
    Seq.Kill();
    ChangeShowingSeq.Kill();
    // The tweens' endings call into this screen, so those still running must not outlive it.
    for (const std::string& id : AllAnimIds) {
        Tween::KillId(id);
    }
}

void ShipsDetailSceneMgr::Init(int shipId) {
    if (ShipsViewSceneMgr::Ins) {
        MyShips = ShipsViewSceneMgr::Ins->Ships;
    }
    SetShip(shipId);
}

// Changes the ship on show. It does nothing during an animation, whose later steps read CurMyShip,
// or when the ship is already shown.
void ShipsDetailSceneMgr::SetShip(int id) {
    if (IsAnimation) {
        return;
    }
    if (Ship) {
        if (id == CurShipId) {
            return;
        }
        Ship->Destroy();
    }
    // The counts still running belong to the ship that goes and would write its numbers over the
    // new ones.
    for (auto& [index, task] : CList) {
        task.Stop();
    }
    CList.clear();

    const auto ship = GameData::AllShips.ValueOr(id);
    const auto row = CfgMgr::GetRecordById<Config::ships>(id);
    if (!ship || !row) {
        Log::Warning("the fleet has no ship {}", id);
        return;
    }
    // PlaceModel and the refreshes below read these fields, so the ship is set first.
    CurShipId = id;
    CurMyShip = ship;
    Rd = row;
    PlaceModel();
    Name->UpdateValue(Rd->name());
    Name->GetText()->SetColor(GameConfig::ShipNameColors.at(std::clamp(Rd->quality(), 1, QualityCount) - 1));
    // The first visit after the arena level is reached is saved; the flag keeps later visits from
    // saving it again.
    if (Unlocks::ArenaLevel() >= Rd->unlock_arena() && !CurMyShip->IsLoked) {
        GameData::SaveLooked(GameData::LookedShip, id);
        CurMyShip->IsLoked = true;
    }
    MenuMgr::Ins->SetShip(id);
    // RefreshLeft shows the panel of State, so the stage has to be worked out before it.
    CheckState();
    RefreshBottom();
    RefreshRight();
    RefreshLeft();
    CheckHasNewSkin();
    SkinList->Init(id);
    CoatingList->Init(id);
}

void ShipsDetailSceneMgr::PlaceModel() {
    Ship = ShipResources::ShipIns(CurShipId);
    Ship->GetOrAdd<TouchShipMgr>();
    Ship->SetParent(MenuMgr::Ins->ShipsDetailCamPanel->Find("ShipPos"));
    Ship->SetLocalPosition(Vec3(0));
    Ship->SetLocalRotation(Quat(1, 0, 0, 0));
    Ship->Get<ShipSkin>()->ResetToMain();
    ShowCoating();
}

// The panels cover the sides of the stage, by a share that changes with the screen's shape and the tab: the camera
// steps back and aside until the whole ship stands in the room between them.
void ShipsDetailSceneMgr::FrameShip() {
    if (!Ship || !MenuMgr::Ins) {
        return;
    }
    const Ref<Camera> camera = MenuMgr::Ins->ShipsDetailCamPanel->GetBelow<Camera>();
    const std::vector<Ref<MeshRenderer>> meshes = ShownMeshes(*Ship);
    // What the framing depends on: the ship, the two panels, the picture's size and the number of
    // meshes. The camera moves only when one of them differs from the last time, so parts that
    // appear later set it off again.
    const Framing now{Ship.Get(), ShowingLeft.Get(), ShowingRight.Get(), camera->PixelSize(), meshes.size()};
    if (now == framed) {
        return;
    }
    framed = now;
    const Ref<Node> eye = camera->GetNode();
    // Noted once, before the first move, because later shifts are measured from it and OnDestroy
    // returns to it.
    if (!designedEye) {
        designedEye = eye->LocalPosition();
    }
    const Quat turn = eye->LocalRotation();
    // How far the camera already stands from its designed place, along its own z axis. Three units
    // back gives -3, and MoveToFrame is handed 3.
    const float forwardSoFar = glm::dot(glm::inverse(turn) * (eye->LocalPosition() - *designedEye), Vec3(0, 0, 1));
    const Vec3 move = MoveToFrame(*camera, MeshPoints(meshes), ShipRoom(), -forwardSoFar);
    // The move is given in the camera's own axes, so it is turned into its parent's before it is
    // added.
    eye->SetLocalPosition(eye->LocalPosition() + turn * move);
}

// The free area of the screen in pixels: between the inner edges of the two panels, and from the
// top of SkillRow to the bottom of NamePlate. The margin goes by the width on all sides, so a
// screen 1920 wide keeps 28.8 pixels clear.
Bounds ShipsDetailSceneMgr::ShipRoom() const {
    const auto screenBounds = [](const Rect& rect) {
        const Bounds local = rect.LocalBounds();
        return Bounds{rect.ToScreen(local.Min), rect.ToScreen(local.Max)};
    };
    const Vec2 screen(Window::Size());
    const float margin = screen.x * RoomMargin;
    const Bounds room{{screenBounds(*ShowingLeft).Max.x, screenBounds(*GetNode()->Find<Rect>("SkillRow")).Max.y},
                      {screenBounds(*ShowingRight).Min.x, screenBounds(*GetNode()->Find<Rect>("NamePlate")).Min.y}};
    return room.Inset({Vec2(margin), Vec2(margin)});
}

void ShipsDetailSceneMgr::ShowCoating() {
    if (!Ship || !CurMyShip) {
        return;
    }
    // A coating without a row is worn as none.
    const bool coated =
        CurMyShip->CoatingOverTime > DateTime::Now() && CfgMgr::GetRecordById<Config::coating>(CurMyShip->CoatingId);
    // A ship without a valid coating shows coating 1 on the coatings tab, as a sample, and none on
    // the others. One whose time has run out counts as none.
    const int onShow = ShowingState == CoatingsTab ? 1 : 0;
    Ship->Get<ShipSkin>()->SetCoatingId(coated ? CurMyShip->CoatingId : onShow);
}

void ShipsDetailSceneMgr::ChangeShowingState(int state) {
    if (state == ShowingState) {
        return;
    }
    if (IsAnimation) {
        // The strip has moved its choice already, so it is set back to the page on show. Should it
        // report that too, the first check ends the call.
        Strip->Select(ShowingState);
        return;
    }
    Audio::Play("ButtonOn");
    // The coating, the slide and the captions below all read ShowingState, so it changes first.
    ShowingState = state;
    ShowCoating();
    PlayChangeShowingAnimation();
    ChangeSelectBtn();
}

void ShipsDetailSceneMgr::ChangeSelectBtn() {
    const std::array tabs{TopBtn1, TopBtn2, TopBtn3};
    for (int index = 0; index < std::ssize(tabs); ++index) {
        // The chosen tab cannot be pressed again and takes the selected colour.
        const bool canPress = index != ShowingState;
        tabs.at(index)->SetInteractable(canPress);
        tabs.at(index)->GetNode()->Find<Text>("Text")->SetColor(canPress ? Color::White : ButtonTextSelectColor);
    }
}

void ShipsDetailSceneMgr::ChangeSelectCoating(int id) {
    CoatingDetail->Init(CurShipId, id);
}

// Tries a skin on the model without touching the ship's record; wearing it is left to the detail
// panel. A null row puts on the default look, id 0.
void ShipsDetailSceneMgr::ChangeSelectSkin(const Row<Config::ship_skin>& rd, int type) {
    SkinDetail->Init(rd, CurShipId, type);
    if (!Ship) {
        return;
    }
    const Ref<ShipSkin> skin = Ship->Get<ShipSkin>();
    const int id = rd ? rd->id() : 0;
    // The horn has a call of its own, while the other three types set a field and are applied
    // together by UpdateSkin.
    if (type == HornsSkin) {
        skin->ShowHorn(id);
        return;
    }
    if (type == 1) {
        skin->ShipArmorSkin = id;
    } else if (type == 2) {
        skin->ShipCannonSkin = id;
    } else if (type == 3) {
        skin->ShipSailSkin = id;
    }
    skin->UpdateSkin();
}

void ShipsDetailSceneMgr::CheckHasNewSkin() {
    if (const auto dot = GetNode()->Find("SkinsTab/Dot")) {
        dot->SetActive(GameData::HasNewShipSkin(CurShipId));
    }
}

void ShipsDetailSceneMgr::RefreshShipSkinItemState() {
    SkinList->RefreCurItem();
}

// Works out the stage but shows nothing; RefreshState has to follow. The arena level counts as
// well as the ship's progress.
void ShipsDetailSceneMgr::CheckState() {
    State = Rules::StageOf(CfgMgr::All(), ShipModules::ProgressOf(*CurMyShip), Unlocks::ArenaLevel());
}

void ShipsDetailSceneMgr::RefreshState() {
    // A notice may arrive before a ship has been chosen.
    if (!CurMyShip) {
        return;
    }
    // State has one value, so one of the five panels is active. The first four fill themselves
    // from the record; the top grade has just its sell button to check.
    State1->GetNode()->SetActive(State == Rules::ShipStage::Locked);
    State2->GetNode()->SetActive(State == Rules::ShipStage::Unbuilt);
    State3->GetNode()->SetActive(State == Rules::ShipStage::Modules);
    State4->GetNode()->SetActive(State == Rules::ShipStage::GradeUp);
    State5->SetActive(State == Rules::ShipStage::TopGrade);
    switch (State) {
    case Rules::ShipStage::Locked:
        return State1->Refresh(*CurMyShip);
    case Rules::ShipStage::Unbuilt:
        return State2->Refresh(*CurMyShip);
    case Rules::ShipStage::Modules:
        return State3->Refresh(*CurMyShip);
    case Rules::ShipStage::GradeUp:
        return State4->Refresh(*CurMyShip);
    case Rules::ShipStage::TopGrade:
        return CheckSellBtnEnable();
    }
}

void ShipsDetailSceneMgr::RefreshLeft() {
    ReSetGrade(CurMyShip->Grade);
    RefreshState();
}

void ShipsDetailSceneMgr::CheckSellBtnEnable() {
    if (const auto sell = State5->Find<Button>("SellBtn")) {
        const auto parts = ShipModules::ProgressOf(*CurMyShip).Parts;
        // Selling needs at least one part left over: counts of 0, 0, 3 and 0 enable the button.
        sell->SetInteractable(std::ranges::any_of(parts, [](int count) { return count > 0; }));
    }
}

void ShipsDetailSceneMgr::OnMsgNotice(const Msg::Notice&) {
    RefreshState();
}

Task<> ShipsDetailSceneMgr::IPlayBirdSound() {
    // The frame's wait leaves time for Init to set a ship, since CheckGuidStep reads CurMyShip.
    co_await NextFrame();
    RunFirstFrameGuide();
    co_await FleetAmbience::IBirds();
}

void ShipsDetailSceneMgr::RunFirstFrameGuide() {
    if (FleetGuide::IsAt(FleetGuide::BuilChooseShip)) {
        FleetGuide::NextStep(State2->Btn->GetNode(), 1);
    } else if (FleetGuide::IsAt(FleetGuide::SLUChooseShip)) {
        CheckGuidStep(FleetGuide::SLUChooseShip);
    }
}

// Points the guide at the first module not yet active, or at the grade button when the four are
// done. Modules already active are passed over, so the guide may advance by several steps at once.
void ShipsDetailSceneMgr::CheckGuidStep(int nowStep) {
    for (const ShipPart part : Rules::AllShipParts) {
        if (!ShipModules::IsActive(*CurMyShip, part)) {
            const int index = static_cast<int>(part) - 1;
            // The module steps follow one another from SLUArmorUp: the third part has index 2 and
            // the step two after it. NextStep takes the distance from the current step.
            const int target = FleetGuide::SLUArmorUp + index;
            FleetGuide::NextStep(State3->Items.at(index)->UpgradeBtn->GetNode(), target - nowStep);
            return;
        }
    }
    FleetGuide::NextStep(State4->Btn->GetNode(), FleetGuide::SLUShipUp - nowStep);
}

// The way by which building, module and grade purchases are paid. It is closed during an animation
// or while an experience package is being used, since both work on the same record.
void ShipsDetailSceneMgr::Pay(int gold, std::function<Task<PaidOutcome>()> send, Callback<> onSuccess) {
    if (IsAnimation || running) {
        return;
    }
    Audio::Play("ButtonOn");
    Paid->Run({.Cost = {Currency::Gold, gold},
               .Send = std::move(send),
               .OnSuccess = std::move(onSuccess),
               .ShowsRefusal = false});
}

void ShipsDetailSceneMgr::Build() {
    Pay(Rules::BuildPrice(CfgMgr::All(), CurShipId, CurMyShip->Grade), [this] { return IBuild(); },
        {this, &ShipsDetailSceneMgr::OnBuilt});
}

Task<PaidOutcome> ShipsDetailSceneMgr::IBuild() {
    const auto result = co_await MainClient::Ins->BuildShip(CurShipId);
    // The record is fetched again in case the answer has put a new one in the fleet; the success
    // handler would otherwise draw the old one.
    CurMyShip = GameData::AllShips.ValueOr(CurShipId);
    co_return PaidOutcome::Of(result, Msg::BuildShipA::Success);
}

void ShipsDetailSceneMgr::OnBuilt() {
    Audio::Play("BuyShip");
    if (FleetGuide::IsAt(FleetGuide::BuilTouchBtn)) {
        FleetGuide::SendOverToServer();
    }
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    // A built ship has another stage, so it is worked out before the left side is drawn.
    CheckState();
    RefreshLeft();
    RefreshRight();
    MenuMgr::Ins->CheckAchiDot();
}

void ShipsDetailSceneMgr::UpgradeModule(int index) {
    // Kept in a field because the request and the success handler both need it. It is the part's
    // number from 1, not an index into a list.
    upgrading = index;
    Pay(Rules::ModulePrice(CfgMgr::All(), CurShipId, CurMyShip->Grade), [this] { return IUpgradeModule(); },
        {this, &ShipsDetailSceneMgr::OnModuleUpgraded});
}

Task<PaidOutcome> ShipsDetailSceneMgr::IUpgradeModule() {
    const auto result = co_await MainClient::Ins->UpgradeModule(CurShipId, static_cast<Msg::ModuleType>(upgrading));
    CurMyShip = GameData::AllShips.ValueOr(CurShipId);
    co_return PaidOutcome::Of(result, Msg::UpgradeModuleA::Success);
}

void ShipsDetailSceneMgr::OnModuleUpgraded() {
    Audio::Play("ShipLvUp");
    const int step = FleetGuide::CurrentStep();
    // Strictly between choosing the ship and raising its grade the guide is on the modules, and it
    // moves on to the next one missing.
    if (step > FleetGuide::SLUChooseShip && step < FleetGuide::SLUShipUp) {
        CheckGuidStep(step);
    }
    GameData::UpdateTaskProgress(DailyTaskModuleUpgrades, 1);
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    CheckState();
    RefreshLeft();
    // Upgrading a module changes one statistic, so its count alone is restarted, in place of one
    // that may still run. CountPr follows because the ship's rating changes with it.
    if (const auto found = CList.find(upgrading); found != CList.end()) {
        found->second.Stop();
    }
    CList[upgrading] = Start(IChangeAttrProgress(upgrading));
    CountPr();
}

void ShipsDetailSceneMgr::UpgradeShip() {
    Pay(Rules::GradeUpPrice(CfgMgr::All(), CurShipId, CurMyShip->Grade), [this] { return IUpgradeShip(); },
        {this, &ShipsDetailSceneMgr::OnGradedUp});
}

Task<PaidOutcome> ShipsDetailSceneMgr::IUpgradeShip() {
    const auto result = co_await MainClient::Ins->UpgradeShip(CurShipId);
    CurMyShip = GameData::AllShips.ValueOr(CurShipId);
    co_return PaidOutcome::Of(result, Msg::UpgradeShipA::Success);
}

// The left side is not refreshed here: the old stars have to stay until the animation has added
// the new one, and EndGradeUp refreshes it after the dialog.
void ShipsDetailSceneMgr::OnGradedUp() {
    Audio::Play("ShipLvUp");
    if (FleetGuide::IsAt(FleetGuide::SLUShipUp)) {
        FleetGuide::SendOverToServer();
    }
    MenuMgr::Ins->SetGold(GameData::MyPlayerInfo->gold, true);
    ShipModules::CountLevelQuest(*CurMyShip);
    PlayGradeUpStarAnim();
}

void ShipsDetailSceneMgr::UseExpPackage(int index) {
    // Besides an animation and another package, a purchase under way also blocks this, as Pay in
    // turn checks running.
    if (IsAnimation || running || Paid->Busy()) {
        return;
    }
    Audio::Play("ButtonOn");
    running = Start(IUseExpPackage(index));
}

Task<> ShipsDetailSceneMgr::IUseExpPackage(int index) {
    Msg::CostExpPackageA::Rlt result{};
    // Read before the request, because the record may have changed by the time the answer is here.
    const int before = CurMyShip->Exp;
    {
        // The inner block ends the loading cover before the bar starts to fill.
        const LoadingGuard loading;
        result = co_await MainClient::Ins->CostExpPacakge(index, CurMyShip->CfgId);
        CurMyShip = GameData::AllShips.ValueOr(CurShipId);
        RefreshExpPackage();
    }
    if (result == Msg::CostExpPackageA::Success) {
        // The gain is taken from the record: 120 before and 170 now animate 50. No level has been
        // gained yet, so the dialog opens only if the bar runs over.
        co_await IAnimationAddExp(CurMyShip->Exp - before, false);
    }
}

// Closes the screen and gives the menu back its own ship, camera and page.
void ShipsDetailSceneMgr::BackMain() {
    Audio::Play("ButtonOff");
    MenuMgr::Ins->SetShip(GameData::MyPlayerInfo->nowShip);
    MenuMgr::Ins->CameraResetToMain();
    // The list was left open behind this screen, so it is shown again and redrawn with what has
    // changed here.
    if (const Ref<Node> list = OpenScreens::Find(Screens::ShipsView)) {
        list->SetActive(true);
    }
    if (ShipsViewSceneMgr::Ins) {
        ShipsViewSceneMgr::Ins->Refresh();
    }
    // The model stands under the menu's camera panel and the dialog under a higher node, so
    // destroying this node would leave both behind.
    if (Ship) {
        Ship->Destroy();
    }
    if (LvUpAnim) {
        LvUpAnim->Destroy();
    }
    GetNode()->Destroy();
    MenuMgr::Ins->UnLoadRenderTexture();
    MenuMgr::Ins->ChangeToMain(false);
    if (FleetGuide::IsAt(FleetGuide::SLUEnd2)) {
        FleetGuide::NextStep(nullptr, 1);
    }
    // The birds' sound is not tied to the node, so it is stopped by hand.
    Audio::Stop(SoundMgr::BirdSound);
}
