/*
 * Builds the scrolling list of ships, one card for each entry of Ships, and keeps the cards in
 * step with later changes. OnCreate sorts the ships before it starts the task that builds the
 * cards a frame later, so the card at a position in Items shows the ship at the same position in
 * Ships. Refresh redraws all cards, while a donation notice redraws just the card of its ship.
 * When the guide stands at one of its two ship-touching steps, the card of its ship is remembered
 * and the guide is moved on once the list is complete.
 */
#include "ui/fleet/ships/ShipsViewSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "ui/fleet/DonationNotice.h"
#include "ui/fleet/FleetAmbience.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/fleet/ships/ShipsViewItemUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ShipModules.h"

#include <algorithm>

REGISTER(ShipsViewSceneMgr);

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float StaggerSeconds = 0.08f;
constexpr float PopScale = 0.6f;

// The pair compares the arena first and lets quality break ties, so (2, 1) comes before (2, 3),
// and both before (3, 1). Equal pairs give false both ways, which std::sort requires of its
// comparison.
bool ComesFirst(const Shared<MyShip>& one, const Shared<MyShip>& other) {
    const auto first = CfgMgr::GetRecordById<Config::ships>(one->CfgId);
    const auto second = CfgMgr::GetRecordById<Config::ships>(other->CfgId);
    return std::pair(first->unlock_arena(), first->quality()) < std::pair(second->unlock_arena(), second->quality());
}

} // namespace

void ShipsViewSceneMgr::OnCreate() {
    Ins = this;
    Presence::ShipsView.Enter(this);
    Presence::ShipsView.Refresh.Join(this, &ShipsViewSceneMgr::Refresh);
    Ships = ShipModules::KnownShips();
    std::ranges::sort(Ships, ComesFirst);
    if (MainClient::Ins) {
        MainClient::Ins->OnNotice.Join(this, &ShipsViewSceneMgr::OnMsgNotice);
    }
    // Item is the template that BuildCard copies. It stays hidden, and each copy is switched on by
    // itself.
    Item->SetActive(false);
    Start(IInitList());
}

void ShipsViewSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ShipsViewSceneMgr::BackMain});
    FleetAmbience::StartLoop(SoundMgr::DockSound);
    Start(FleetAmbience::IBirds());
    Scroll->Vertical = true;
}

// The tweens were started on the card nodes, so they are ended by those same nodes.
void ShipsViewSceneMgr::OnDestroy() {
    for (const auto& item : Items) {
        Tween::KillOf(item->GetNode());
    }
}

Task<> ShipsViewSceneMgr::IInitList() {
    co_await NextFrame();
    for (int index = 0; index < std::ssize(Ships); ++index) {
        BuildCard(index);
    }
    co_await ICheckGuide();
}

void ShipsViewSceneMgr::BuildCard(int index) {
    const Ref<Node> card = Item->Instantiate(Grid);
    card->SetName(fmt::format("Ship{}", Ships[index]->CfgId));
    card->SetActive(true);
    const Ref<ShipsViewItemUI> item = card->Get<ShipsViewItemUI>();
    item->Init(Ships[index]);

    const bool guided = FleetGuide::IsAt(FleetGuide::BuilTouchShipBtn) || FleetGuide::IsAt(FleetGuide::SLUTouchShipBtn);
    if (guided && Ships[index]->CfgId == FleetGuide::ShipId()) {
        ScrollTo(index);
        GuideItem = item;
    }
    // The cards appear one after another: the card at index 5 starts after 0.4 s and is done at
    // 0.7 s.
    const float delay = static_cast<float>(index) * StaggerSeconds;
    const Ref<AlphaGroup> alpha = card->Get<AlphaGroup>();
    // The lambda holds its own reference to the alpha group because the tween runs on after this
    // method has returned.
    Tween::Number(card, 0, 1, FadeSeconds, [alpha](float value) { alpha->Alpha = value; }).SetDelay(delay);
    // Cards before the guided one grow from 0.6 to full size. The guided card and those after it
    // only fade in, as GuideItem is set by then.
    if (!GuideItem) {
        card->SetLocalScale(Vec3(PopScale, PopScale, 1));
        Tween::Scale(card, 1, FadeSeconds).SetDelay(delay);
    }
    Items.push_back(item);
}

Task<> ShipsViewSceneMgr::ICheckGuide() {
    co_await NextFrame();
    if (GuideItem) {
        FleetGuide::NextStep(GuideItem->GetNode(), 1);
        // Scrolling is stopped so that the card the guide points at stays in place. OnEnable turns
        // it on again.
        Scroll->Vertical = false;
    }
}

void ShipsViewSceneMgr::Refresh() {
    for (const auto& item : Items) {
        item->ChangeState();
    }
}

void ShipsViewSceneMgr::ScrollTo(int idex) {
    if (idex >= 0 && idex < std::ssize(Items)) {
        Scroll->Reveal(*Items[idex]->GetNode()->Get<Rect>());
    }
}

void ShipsViewSceneMgr::OnMsgNotice(const Msg::Notice& notice) {
    const std::optional<int> shipId = DonatedShipOf(notice);
    if (!shipId) {
        return;
    }
    for (auto item = Items.rbegin(); item != Items.rend(); ++item) {
        if ((*item)->Ship()->CfgId == *shipId) {
            (*item)->ChangeState();
            return;
        }
    }
}

void ShipsViewSceneMgr::BackMain() {
    Audio::Stop(SoundMgr::DockSound);
    Audio::Play("ButtonOff");
    Audio::Stop(SoundMgr::BirdSound);
    // The steps after Destroy go through MenuMgr and FleetGuide and touch no member of this
    // component.
    GetNode()->Destroy();
    MenuMgr::Ins->UnLoadRenderTexture();
    MenuMgr::Ins->ChangeToMain(false);
    if (FleetGuide::IsAt(FleetGuide::SLUEnd3)) {
        FleetGuide::NextStep(nullptr, 1);
    }
}
