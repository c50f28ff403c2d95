#include "ui/activities/matches/ActiveMatchDetailMgr.h"
#include "ui/activities/matches/ActiveMatchRewardMgr.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/fleet/ready/BattleReadySceneMgr.h"
#include "ui/fleet/ships/ShipsDetailSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/chat/ChatMgr.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/social/rooms/TeamBattleMgr.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/economy/shop/ShopSceneMgr.h"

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

Ref<Node> MenuMgr::Place(const Ref<Node>& original, std::string_view path, const Ref<Node>& layer) {
    if (!original) {
        Log::Warning("there is no screen {}", path);
        return nullptr;
    }
    const Ref<Node> root = original->Instantiate(layer);
    OpenScreens::Enter(path.substr(path.rfind('/') + 1), root);
    return root;
}

Task<> MenuMgr::IToSecene(std::string path) {
    const LoadHandler onLoaded = ToSeceneEnd;
    const bool couldTouchCaptain = std::exchange(CapainCanTouch, false);
    const LoadingGuard loading;
    co_await Seconds(SwitchDelay);
    StopCaptainTips();
    const Ref<Node> panel = Place(co_await Resources::LoadAsync(path), path, OtherLayer);
    if (!panel) {
        CapainCanTouch = couldTouchCaptain;
        co_return;
    }
    MainPanel->SetActive(false);
    onLoaded(panel);
}

Ref<Node> MenuMgr::ToSecene(std::string_view path) {
    const Ref<Node> panel = Place(Resources::Load(path), path, OtherLayer);
    if (panel) {
        MainPanel->SetActive(false);
    }
    return panel;
}

void MenuMgr::OpenPanel(std::string_view name, TopBar topBar, Prepare prepare) {
    ToSeceneEnd = {this, [this, topBar, prepare](const Ref<Node>& panel) {
                       SetTopBar(topBar);
                       if (prepare) {
                           prepare(panel);
                       }
                   }};
    Start(IToSecene(fmt::format("Scenes/{}", name)));
}

void MenuMgr::SetTopBar(TopBar topBar) {
    if (topBar != TopBar::Unchanged) {
        TopPanel->SetActive(topBar == TopBar::Shown);
    }
}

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
    if (CanTouch) {
        OpenPanel("ActivePanel", TopBar::Shown);
    }
}

void MenuMgr::ChangeToActiveMatch() {
    if (CanTouch) {
        OpenPanel(Screens::ActiveMatchList, TopBar::Shown, CloseModeChoice);
    }
}

void MenuMgr::ChangeToActiveMatchDetail(int index) {
    if (CanTouch) {
        OpenPanel(Screens::ActiveMatchDetail, TopBar::Shown, [index](const Ref<Node>& panel) {
            OpenScreens::Hide(Screens::ActiveMatchList);
            panel->Get<ActiveMatchDetailMgr>()->Init(index);
        });
    }
}

void MenuMgr::ChangeToActiveMatchReward(int index) {
    if (CanTouch && index >= 0 && index < std::ssize(GameData::ActiveMatchList)) {
        Start(IToActiveMatchReward(GameData::ActiveMatchList.at(index)));
    }
}

Task<> MenuMgr::IToActiveMatchReward(Shared<MyActiveMatchInfo> match) {
    Msg::ActiveMatchRewardInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->ActiveMatchRewardInfo(match->matchId);
    }
    OpenPanel(Screens::ActiveMatchReward, TopBar::Shown, [match, answer](const Ref<Node>& panel) {
        // The list may have been fetched anew meanwhile.
        const auto& list = GameData::ActiveMatchList;
        const auto found = std::ranges::find(list, match->matchId, [](const auto& entry) { return entry->matchId; });
        if (found == list.end()) {
            panel->Destroy();
            return;
        }
        OpenScreens::Hide(Screens::ActiveMatchList);
        panel->Get<ActiveMatchRewardMgr>()->Init(static_cast<int>(found - list.begin()), answer);
    });
}

void MenuMgr::ChangeToAdventure() {
    if (CanTouch || GameData::OpenBoxType == GameData::TOpenBoxType_Adventure) {
        OpenPanel(Screens::Adventure, TopBar::Hidden);
    }
}

void MenuMgr::ChangeToBattlePass() {
    if (CanTouch) {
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
    OpenPanel(Screens::BattlePass, TopBar::Shown, [this](const Ref<Node>&) {
        if (OpenScreens::Exists(Screens::ShipsDetail)) {
            CameraResetToMain();
        }
        OpenScreens::Close(Screens::ShipsDetail);
        OpenScreens::Close(Screens::ShipsView);
    });
}

void MenuMgr::ChangeToBossBattle(bool force) {
    if (CanTouch || force) {
        Start(GetBossInfo());
    }
}

Task<> MenuMgr::GetBossInfo() {
    Msg::GetClanBossInfoA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->GetClanBossInfo();
    }
    if (answer.rlt() != Msg::GetClanBossInfoA::Success) {
        co_return;
    }
    OpenPanel(Screens::BossBattle, TopBar::Hidden, [answer](const Ref<Node>& panel) {
        panel->Get<BossBattleSceneMgr>()->Init(answer);
        OpenScreens::Close(Screens::Adventure);
    });
}

void MenuMgr::FromGuildToBossBattle(const Msg::GetClanBossInfoA& a) {
    OpenPanel(Screens::BossBattle, TopBar::Hidden, [a](const Ref<Node>& panel) {
        panel->Get<BossBattleSceneMgr>()->Init(a);
        OpenScreens::Close(Screens::Guild);
    });
}

void MenuMgr::ChangeToCaptains() {
    if (CanTouch) {
        OpenPanel("CaptainsPanel", TopBar::Shown, CloseAdventure);
    }
}

void MenuMgr::ChangeToCrew() {
    if (CanTouch) {
        OpenPanel("CrewPanel", TopBar::Shown, CloseAdventure);
    }
}

void MenuMgr::ChangeToFriends() {
    if (CanTouch) {
        OpenPanel("FriendsPanel", TopBar::Shown);
    }
}

void MenuMgr::ChangeToGuild() {
    if (CanTouch) {
        OpenPanel(Screens::Guild, TopBar::Shown, [](const Ref<Node>&) {
            OpenScreens::Close(Screens::Adventure);
            OpenScreens::Close(Screens::ActiveMatchDetail);
            OpenScreens::Close(Screens::ActiveMatchList);
        });
    }
}

void MenuMgr::ForceChangeToGuildBattle(int64_t roomId) {
    if (ChatMgr::Ins) {
        ChatMgr::Ins->CloseWithouSound();
    }
    for (const Ref<Node>& panel : OtherLayer->Children()) {
        panel->Destroy();
    }
    OpenPanel(Screens::Guild, TopBar::Unchanged, [roomId](const Ref<Node>& panel) {
        panel->Get<GuildSceneMgr>()->ShowBattleRoomFromChat(roomId);
        OpenScreens::Close(Screens::ActiveMatchDetail);
        OpenScreens::Close(Screens::ActiveMatchList);
    });
}

void MenuMgr::ChangeToLeague() {
    if (CanTouch || GameData::OpenBoxType == GameData::TOpenBoxType_League) {
        OpenPanel("LeaguePanel", TopBar::Shown);
    }
}

void MenuMgr::ChangeToPve() {
    if (CanTouch) {
        OpenPanel(Screens::Pve, TopBar::Shown, CloseModeChoice);
    }
}

void MenuMgr::ChangeToRank(bool isFriend) {
    if (CanTouch) {
        OpenPanel(Screens::Rank, TopBar::Shown, [isFriend](const Ref<Node>& panel) {
            if (isFriend) {
                panel->Get<RankSceneMgr>()->ShowFriendRank();
            }
        });
    }
}

void MenuMgr::ChangeToTeamBattle() {
    if (CanTouch) {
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
    OpenScreens::Close(Screens::ChooseBattleMode);
    OpenPanel(Screens::TeamBattle, TopBar::Hidden, [answer](const Ref<Node>& panel) {
        panel->Get<TeamBattleMgr>()->Init(answer.player(), answer.roomid());
    });
}

void MenuMgr::ChangeToTeamBattle(const Msg::JoinTeamBattleRoomA& a, int64_t roomId) {
    InviteJoinTeamList.clear();
    for (const Ref<Node>& panel : OtherLayer->Children()) {
        panel->Destroy();
    }
    ClearDialog();
    OpenPanel(Screens::TeamBattle, TopBar::Hidden,
              [a, roomId](const Ref<Node>& panel) { panel->Get<TeamBattleMgr>()->Init(a, roomId); });
}

void MenuMgr::ChangeToShips() {
    if (CanTouch) {
        OpenPanel(Screens::ShipsView, TopBar::Shown, CloseAdventure);
    }
}

void MenuMgr::ChangeToShipsScene() {
    if (CanTouch) {
        OpenPanel(Screens::ShipsScene, TopBar::Shown, CloseAdventure);
    }
}

void MenuMgr::ChangeToShipsDetail(int shipId) {
    if (CanTouch) {
        OpenPanel(Screens::ShipsDetail, TopBar::Shown, [this, shipId](const Ref<Node>& panel) {
            OpenScreens::Hide(Screens::ShipsView);
            ShipsDetailCamPanel->SetActive(true);
            MainCamPanel->SetActive(false);
            MainViewChanged.Raise(false);
            panel->Get<ShipsDetailSceneMgr>()->Init(shipId);
        });
    }
}

void MenuMgr::ChangeToShop(int index) {
    const bool isFromShopChest = GameData::OpenBoxType == GameData::TOpenBoxType_Shop;
    const int opensAt = CfgMgr::Settings<Config::unlock_sys>()->shop();
    if ((index == ShopSceneMgr::Diamonds && !GameConfig::ShowDiamond) || (!CanTouch && !isFromShopChest) ||
        OpenScreens::IsInClanRoom() || GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore) < opensAt) {
        return;
    }
    if (ShopMgr) {
        ShopMgr->ChangeToIndex(index);
        return;
    }
    if (!isFromShopChest) {
        Audio::Play(SoundMgr::ButtonOn);
    }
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

void MenuMgr::OpenShop(int index) {
    OpenPanel(Screens::Shop, TopBar::Unchanged, [this, index](const Ref<Node>& panel) {
        ShopMgr = panel->Get<ShopSceneMgr>();
        ShopMgr->SetIndex(index);
    });
}

void MenuMgr::OpenBattleReady(TopBar topBar, Prepare prepare) {
    OpenPanel(Screens::BattleReady, topBar, [this, prepare](const Ref<Node>& panel) {
        CameraChange();
        StartCaptainTips();
        prepare(panel); // It may leave again at once, which takes both back.
    });
}

void MenuMgr::ChangeToBattleReady(bool fromGuild, bool isSelfCreate, bool fromTeam) {
    OpenBattleReady(TopBar::Hidden, [=](const Ref<Node>&) {
        if (fromGuild) {
            OpenScreens::Hide(Screens::Guild);
            BattleReadySceneMgr::Ins->FromGuild(isSelfCreate);
        } else if (fromTeam) {
            OpenScreens::Hide(Screens::TeamBattle);
            BattleReadySceneMgr::Ins->FromTeamIn();
        }
        OpenScreens::Close(Screens::Adventure);
        OpenScreens::Close(Screens::ChooseBattleMode);
    });
}

void MenuMgr::ChangeToBattleReadyForce() {
    OpenBattleReady(TopBar::Hidden, CloseAdventure);
}

void MenuMgr::ChangeToBattleReady4ActiveMatch(int index) {
    if (CanTouch) {
        OpenBattleReady(TopBar::Hidden, [index](const Ref<Node>&) {
            OpenScreens::Hide(Screens::ActiveMatchDetail);
            BattleReadySceneMgr::Ins->FromActiveMatch(index);
        });
    }
}

void MenuMgr::ChangeToBattleReady4Boss() {
    if (CanTouch) {
        OpenBattleReady(TopBar::Unchanged, [](const Ref<Node>&) {
            OpenScreens::Hide(Screens::BossBattle);
            BattleReadySceneMgr::Ins->FromGuildBoss();
        });
    }
}

void MenuMgr::ChangeToBattleReady4Pve() {
    if (CanTouch) {
        OpenBattleReady(TopBar::Hidden, [](const Ref<Node>&) {
            OpenScreens::Hide(Screens::Pve);
            BattleReadySceneMgr::Ins->FromPveIn();
        });
    }
}

void MenuMgr::ChangeToBattleReady4Training() {
    OpenBattleReady(TopBar::Hidden, [](const Ref<Node>& panel) {
        BattleReadySceneMgr::Ins->FromTrainingIn();
        CloseModeChoice(panel);
    });
}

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
