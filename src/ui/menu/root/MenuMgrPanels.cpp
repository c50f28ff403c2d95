/*
 * Switches the menu between its main view and the panels that cover it. Each entry has a row in a
 * table that names its template, its guard, its top bar and whether data must be fetched first.
 * Entries that fetch nothing go through Open, the others check the guard, wait for the server and
 * then call SwitchTo; both end in OpenPanel, which stores a handler and starts the load. Once the
 * panel stands, the main panel is hidden and the handler sets the bar and prepares the panel.
 * Panels are closed for good or just hidden, and the hidden ones can be brought back by BackTo.
 */
#include "ui/menu/root/MenuMgr.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/hooks/ActivitiesScreens.h"
#include "ui/menu/hooks/ClanScreens.h"
#include "ui/menu/hooks/EconomyScreens.h"
#include "ui/menu/hooks/FleetScreens.h"
#include "ui/menu/hooks/SocialScreens.h"
#include "ui/menu/root/PanelTable.h"

namespace {

/// Lets the button that was tapped finish its own movement.
constexpr float SwitchDelay = 0.18f;

void CloseAdventure(const Ref<Node>&) {
    OpenScreens::Close(Screens::Adventure);
}

void CloseModeChoice(const Ref<Node>&) {
    OpenScreens::Close(Screens::ChooseBattleMode);
}

} // namespace

// The row is looked up while compiling, so using the wrong one of Open and SwitchTo does not
// build. A call the guard refuses does nothing.
template <Panel entry>
void MenuMgr::Open(Prepare prepare) {
    constexpr const PanelRow& row = RowOf(entry);
    static_assert(row.Fetch == FetchFirst::Nothing, "an entry that fetches first switches with SwitchTo once it has");
    if (Allows(entry)) {
        OpenPanel(row, std::move(prepare));
    }
}

// Does not ask the guard, so the caller must have asked Allows before its request. A second check
// here would not know of the force that ChangeToBossBattle accepts.
template <Panel entry>
void MenuMgr::SwitchTo(Prepare prepare) {
    constexpr const PanelRow& row = RowOf(entry);
    static_assert(row.Fetch != FetchFirst::Nothing, "an entry that fetches nothing opens with Open, which guards it");
    OpenPanel(row, std::move(prepare));
}

// The camera and the tips change after the panel has loaded, so a failed load leaves both alone.
// prepare is called without a test and must not be empty, unlike in OpenPanel.
template <Panel entry>
void MenuMgr::OpenBattleReady(Prepare prepare) {
    Open<entry>([this, prepare](const Ref<Node>& panel) {
        CameraChange();
        StartCaptainTips();
        prepare(panel); // It may leave again at once, which takes both back.
    });
}

// forced counts just for TouchOrForce. With TouchOrChest, a chest opened from the row's own source
// passes even while touch is off.
bool MenuMgr::Allows(Panel entry, bool forced) const {
    const PanelRow& row = RowOf(entry);
    switch (row.Guard) {
    case PanelGuard::Always:
        return true;
    case PanelGuard::Touch:
        return CanTouch;
    case PanelGuard::TouchOrChest:
        return CanTouch || GameData::OpenBoxType == row.ChestFrom;
    case PanelGuard::TouchOrForce:
        return CanTouch || forced;
    }
    return false;
}

// Gives the new panel to OpenScreens under the last part of its path, by which Find, Hide and
// Close reach it: "Scenes/Notice" becomes "Notice". A path without a slash is used whole, because
// npos + 1 wraps to 0.
Ref<Node> MenuMgr::Place(const Ref<Node>& original, std::string_view path, const Ref<Node>& layer) {
    if (!original) {
        Log::Warning("there is no screen {}", path);
        return nullptr;
    }
    const Ref<Node> root = original->Instantiate(layer);
    OpenScreens::Enter(path.substr(path.rfind('/') + 1), root);
    return root;
}

// The path is taken by value because the task outlives the call that started it.
Task<> MenuMgr::IToSecene(std::string path) {
    // Copied before the first wait, since another OpenPanel may replace ToSeceneEnd while this one
    // loads.
    const LoadHandler onLoaded = ToSeceneEnd;
    // Stays off while a panel covers the main view, until ChangeToMain turns it on. Just a failed
    // load puts the old value back.
    const bool couldTouchCaptain = std::exchange(CapainCanTouch, false);
    const LoadingGuard loading;
    co_await Seconds(SwitchDelay);
    StopCaptainTips();
    const Ref<Node> panel = Place(co_await Resources::LoadAsync(path), path, OtherLayer);
    if (!panel) {
        CapainCanTouch = couldTouchCaptain;
        co_return;
    }
    // Hidden before the handler runs, so whatever the handler does to the view comes last.
    MainPanel->SetActive(false);
    onLoaded(panel);
}

// Loads at once, without the delay, the loading guard or the stored handler. The caller fills the
// returned panel itself and must expect null.
Ref<Node> MenuMgr::ToSecene(std::string_view path) {
    const Ref<Node> panel = Place(Resources::Load(path), path, OtherLayer);
    if (panel) {
        MainPanel->SetActive(false);
    }
    return panel;
}

// The handler has to be stored before the task starts, as IToSecene picks it up there. The bar is
// set before prepare, so prepare has the last word. The bar's value is copied out of the row, and
// an empty prepare is allowed.
void MenuMgr::OpenPanel(const PanelRow& row, Prepare prepare) {
    ToSeceneEnd = {this, [this, topBar = row.Bar, prepare](const Ref<Node>& panel) {
                       SetTopBar(topBar);
                       if (prepare) {
                           prepare(panel);
                       }
                   }};
    Start(IToSecene(Screens::PathOf(row.Template)));
}

void MenuMgr::SetTopBar(TopBar topBar) {
    if (topBar != TopBar::Unchanged) {
        TopPanel->SetActive(topBar == TopBar::Shown);
    }
}

// Gives back what opening a panel took: the main panel, the top bar, the camera and the captain's
// touch. With one child left, the closing one, the main view returns; with two, another panel is
// still below and nothing changes unless forceBack is set.
void MenuMgr::ChangeToMain(bool forceBack) {
    // The panel that is closing still counts.
    if (OtherLayer->ChildCount() > 1 && !forceBack) {
        return;
    }
    MainPanel->SetActive(true);
    TopPanel->SetActive(true);
    StopCaptainTips();
    CameraReset();
    CapainCanTouch = true;
}

void MenuMgr::ChangeToActive() {
    Open<Panel::Active>();
}

void MenuMgr::ChangeToActiveMatch() {
    Open<Panel::ActiveMatch>(CloseModeChoice);
}

void MenuMgr::ChangeToActiveMatchDetail(int index) {
    Open<Panel::ActiveMatchDetail>([index](const Ref<Node>& panel) {
        // Hidden and not closed, so the list is still there behind the detail.
        OpenScreens::Hide(Screens::ActiveMatchList);
        MenuHooks::Activities.InitMatchDetail(panel, index);
    });
}

void MenuMgr::ChangeToActiveMatchReward(int index) {
    // The guard is asked before the request, as SwitchTo will not ask it. The index is checked
    // against the list as it is now, and the task gets the match itself, which a later change of
    // the list cannot take away.
    if (Allows(Panel::ActiveMatchReward) && index >= 0 && index < std::ssize(GameData::ActiveMatchList)) {
        Start(IToActiveMatchReward(GameData::ActiveMatchList.at(index)));
    }
}

Task<> MenuMgr::IToActiveMatchReward(Shared<MyActiveMatchInfo> match) {
    Msg::ActiveMatchRewardInfoA answer;
    {
        // The inner scope ends this guard before the switch, which holds one of its own.
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->ActiveMatchRewardInfo(match->matchId);
    }
    SwitchTo<Panel::ActiveMatchReward>([match, answer](const Ref<Node>& panel) {
        // The list may have been fetched anew meanwhile.
        const auto& list = GameData::ActiveMatchList;
        // Searched by id, because the index may have moved: a match at 2 stands at 1 once an
        // earlier one is gone. If it is no longer listed, the new panel is destroyed again.
        const auto found = std::ranges::find(list, match->matchId, [](const auto& entry) { return entry->matchId; });
        if (found == list.end()) {
            panel->Destroy();
            return;
        }
        OpenScreens::Hide(Screens::ActiveMatchList);
        MenuHooks::Activities.InitMatchReward(panel, static_cast<int>(found - list.begin()), answer);
    });
}

void MenuMgr::ChangeToAdventure() {
    Open<Panel::Adventure>();
}

void MenuMgr::ChangeToBattlePass() {
    if (Allows(Panel::BattlePass)) {
        Start(IGetBattlePassInfo());
    }
}

Task<> MenuMgr::IGetBattlePassInfo() {
    const DateTime now = DateTime::Now();
    // The season has ended and the next has begun: what the panel would show is the last season's.
    if (GameData::BPEndTime < now && GameData::BPNextBTime <= now) {
        const LoadingGuard loading;
        co_await MainClient::Ins->GetBattlePassInfo();
    }
    SwitchTo<Panel::BattlePass>([this](const Ref<Node>&) {
        // Asked before the detail screen is closed, as it would not be found afterwards and the
        // camera would stay with the ship.
        if (OpenScreens::Exists(Screens::ShipsDetail)) {
            CameraResetToMain();
        }
        OpenScreens::Close(Screens::ShipsDetail);
        OpenScreens::Close(Screens::ShipsView);
    });
}

void MenuMgr::ChangeToBossBattle(bool force) {
    if (Allows(Panel::BossBattle, force)) {
        Start(GetBossInfo());
    }
}

Task<> MenuMgr::GetBossInfo() {
    Msg::GetClanBossInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->GetClanBossInfo();
    }
    // Without a successful answer no panel opens, and the player stays where they are.
    if (answer.rlt() != Msg::GetClanBossInfoA::Success) {
        co_return;
    }
    SwitchTo<Panel::BossBattle>([answer](const Ref<Node>& panel) {
        MenuHooks::Clan.InitBoss(panel, answer);
        OpenScreens::Close(Screens::Adventure);
    });
}

// Comes with the answer already at hand, so it has an entry of its own that fetches nothing. The
// answer is copied into the handler, which runs after this call has returned.
void MenuMgr::FromGuildToBossBattle(const Msg::GetClanBossInfoA& a) {
    Open<Panel::BossBattleFromGuild>([a](const Ref<Node>& panel) {
        MenuHooks::Clan.InitBoss(panel, a);
        OpenScreens::Close(Screens::Guild);
    });
}

void MenuMgr::ChangeToCaptains() {
    Open<Panel::Captains>(CloseAdventure);
}

void MenuMgr::ChangeToCrew() {
    Open<Panel::Crew>(CloseAdventure);
}

void MenuMgr::ChangeToFriends() {
    Open<Panel::Friends>();
}

void MenuMgr::ChangeToGuild() {
    Open<Panel::Guild>([](const Ref<Node>&) {
        OpenScreens::Close(Screens::Adventure);
        OpenScreens::Close(Screens::ActiveMatchDetail);
        OpenScreens::Close(Screens::ActiveMatchList);
    });
}

// Clears the whole layer first, so the battle room is not laid over older panels.
void MenuMgr::ForceChangeToGuildBattle(int64_t roomId) {
    MenuHooks::Social.CloseChatQuietly();
    for (const Ref<Node>& panel : OtherLayer->Children()) {
        panel->Destroy();
    }
    Open<Panel::GuildBattle>([roomId](const Ref<Node>& panel) {
        MenuHooks::Clan.ShowBattleRoomFromChat(panel, roomId);
        OpenScreens::Close(Screens::ActiveMatchDetail);
        OpenScreens::Close(Screens::ActiveMatchList);
    });
}

void MenuMgr::ChangeToLeague() {
    Open<Panel::League>();
}

void MenuMgr::ChangeToPve() {
    Open<Panel::Pve>(CloseModeChoice);
}

void MenuMgr::ChangeToRank(bool isFriend) {
    Open<Panel::Rank>([isFriend](const Ref<Node>& panel) {
        if (isFriend) {
            MenuHooks::Social.ShowFriendRank(panel);
        }
    });
}

void MenuMgr::ChangeToTeamBattle() {
    if (Allows(Panel::NewTeamRoom)) {
        Start(ICreateTeamBattle());
    }
}

Task<> MenuMgr::ICreateTeamBattle() {
    Msg::CreateTeamBattleRoomA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->CreateTeamBattle();
    }
    // A refused room has no number, and nobody could join it.
    if (answer.roomid() <= 0) {
        co_return;
    }
    // Closed as soon as the room exists, before the panel loads, whereas the other modes close it
    // from their handler.
    OpenScreens::Close(Screens::ChooseBattleMode);
    SwitchTo<Panel::NewTeamRoom>([answer](const Ref<Node>& panel) {
        MenuHooks::Social.InitNewTeamRoom(panel, answer.player(), answer.roomid());
    });
}

// Joining a room makes the waiting invitations pointless, so they go together with the open panels
// and dialogs. The answer is copied for the handler, which runs later than this call.
void MenuMgr::ChangeToTeamBattle(const Msg::JoinTeamBattleRoomA& a, int64_t roomId) {
    InviteJoinTeamList.clear();
    for (const Ref<Node>& panel : OtherLayer->Children()) {
        panel->Destroy();
    }
    ClearDialog();
    Open<Panel::JoinedTeamRoom>(
        [a, roomId](const Ref<Node>& panel) { MenuHooks::Social.InitJoinedTeamRoom(panel, a, roomId); });
}

void MenuMgr::ChangeToShips() {
    Open<Panel::Ships>(CloseAdventure);
}

void MenuMgr::ChangeToShipsScene() {
    Open<Panel::ShipsScene>(CloseAdventure);
}

void MenuMgr::ChangeToShipsDetail(int shipId) {
    Open<Panel::ShipsDetail>([this, shipId](const Ref<Node>& panel) {
        OpenScreens::Hide(Screens::ShipsView);
        // The ship camera is switched on in place of the main one, and listeners learn that the
        // main view is gone.
        ShipsDetailCamPanel->SetActive(true);
        MainCamPanel->SetActive(false);
        MainViewChanged.Raise(false);
        MenuHooks::Fleet.InitShipDetail(panel, shipId);
    });
}

// Refuses the diamond tab when diamonds are switched off, and the whole shop in a clan room or
// below the arena level that unlocks it. With an unlock level of 3, a best score worth level 2 is
// refused and one worth 3 passes.
void MenuMgr::ChangeToShop(int index) {
    const bool isFromShopChest = GameData::OpenBoxType == RowOf(Panel::Shop).ChestFrom;
    const int opensAt = CfgMgr::Settings<Config::unlock_sys>()->shop();
    if ((index == DiamondTab && !GameConfig::ShowDiamond) || !Allows(Panel::Shop) || OpenScreens::IsInClanRoom() ||
        GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore) < opensAt) {
        return;
    }
    // A shop that is already open just scrolls to the tab, so no second one is laid over it.
    if (ShopMgr) {
        MenuHooks::Economy.ScrollShop(ShopMgr, index);
        return;
    }
    if (!isFromShopChest) {
        Audio::Play(SoundMgr::ButtonOn);
    }
    // Stored chests are used until their refresh time; an empty list or a time that has passed
    // leads through the server first.
    const bool isFresh = !GameData::ShopChestList.empty() && GameData::ShopRefreshTime > DateTime::Now();
    if (isFresh) {
        OpenShop(index);
    } else {
        Start(IGetShopInfos(index));
    }
}

Task<> MenuMgr::IGetShopInfos(int index) {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->RefreshShop();
    }
    OpenShop(index);
}

// Uses SwitchTo even when nothing had to be fetched, because the shop's row is marked as one that
// fetches. ChangeToShop has asked the guard by then. The stored ShopMgr is what lets a later call
// scroll.
void MenuMgr::OpenShop(int index) {
    SwitchTo<Panel::Shop>(
        [this, index](const Ref<Node>& panel) { ShopMgr = MenuHooks::Economy.InitShop(panel, index); });
}

// fromGuild wins if both flags are set, and isSelfCreate matters just with it. The guild or team
// screen is hidden, not closed, so that BackGuild or BackTeam can find it.
void MenuMgr::ChangeToBattleReady(bool fromGuild, bool isSelfCreate, bool fromTeam) {
    OpenBattleReady<Panel::BattleReady>([=](const Ref<Node>&) {
        if (fromGuild) {
            OpenScreens::Hide(Screens::Guild);
            MenuHooks::Fleet.ReadyFromClan(isSelfCreate);
        } else if (fromTeam) {
            OpenScreens::Hide(Screens::TeamBattle);
            MenuHooks::Fleet.ReadyFromTeam();
        }
        OpenScreens::Close(Screens::Adventure);
        OpenScreens::Close(Screens::ChooseBattleMode);
    });
}

void MenuMgr::ChangeToBattleReadyForce() {
    OpenBattleReady<Panel::BattleReadyForce>(CloseAdventure);
}

void MenuMgr::ChangeToBattleReady4ActiveMatch(int index) {
    OpenBattleReady<Panel::BattleReady4ActiveMatch>([index](const Ref<Node>&) {
        OpenScreens::Hide(Screens::ActiveMatchDetail);
        MenuHooks::Fleet.ReadyFromMatch(index);
    });
}

void MenuMgr::ChangeToBattleReady4Boss() {
    OpenBattleReady<Panel::BattleReady4Boss>([](const Ref<Node>&) {
        OpenScreens::Hide(Screens::BossBattle);
        MenuHooks::Fleet.ReadyFromClanBoss();
    });
}

void MenuMgr::ChangeToBattleReady4Pve() {
    OpenBattleReady<Panel::BattleReady4Pve>([](const Ref<Node>&) {
        OpenScreens::Hide(Screens::Pve);
        MenuHooks::Fleet.ReadyFromPve();
    });
}

void MenuMgr::ChangeToBattleReady4Training() {
    OpenBattleReady<Panel::BattleReady4Training>([](const Ref<Node>& panel) {
        MenuHooks::Fleet.ReadyFromTraining();
        CloseModeChoice(panel);
    });
}

// Returns from battle preparation to the screen that was hidden for it and takes back the tips and
// camera of OpenBattleReady. If that screen is gone, nothing changes. The main panel stays hidden,
// so the captain must not react to touch either.
void MenuMgr::BackTo(Screens::Name panel, TopBar topBar) {
    const Ref<Node> root = OpenScreens::Find(panel);
    if (!root) {
        return;
    }
    CapainCanTouch = false;
    root->SetActive(true);
    SetTopBar(topBar);
    StopCaptainTips();
    CameraReset();
}

void MenuMgr::BackActiveMatch() {
    BackTo(Screens::ActiveMatchDetail, TopBar::Shown);
}

// Leaves the bar as it is, where the other returns set it.
void MenuMgr::BackBossBattle() {
    BackTo(Screens::BossBattle, TopBar::Unchanged);
}

void MenuMgr::BackGuild() {
    BackTo(Screens::Guild, TopBar::Shown);
}

void MenuMgr::BackPve() {
    BackTo(Screens::Pve, TopBar::Shown);
}

void MenuMgr::BackTeam() {
    BackTo(Screens::TeamBattle, TopBar::Hidden);
}
