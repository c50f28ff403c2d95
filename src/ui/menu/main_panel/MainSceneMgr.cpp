/*
 * Runs the main panel's life: creation adapts the layout and joins the presence record, every
 * enabling redraws the panel from GameData, and every frame moves its timers on. Requests to the
 * server run as coroutines that wait for the answer and then redraw the part concerned. Most of
 * the drawing reads GameData::MyPlayerInfo, which must be set by the time the panel is enabled.
 */
#include "ui/menu/main_panel/MainSceneMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "platform/device/ShareMediator.h"
#include "platform/plugin/MorvanePlugin.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/main_panel/ChestSlotUI.h"
#include "ui/menu/main_panel/Countdown.h"
#include "ui/menu/main_panel/UpgradeMarkUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"

REGISTER(MainSceneMgr);

namespace {
constexpr float LeftXBesideNotch = 100;
constexpr float FriendRankXBesideNotch = -200;
constexpr int SecondIosOffer = 2;
constexpr int IdleLevelOfTip = 1;
} // namespace

void MainSceneMgr::OnCreate() {
    Ins = this;
    // RefreshGuildMessageNum needs this length to tell whether a battle room is still open, so it
    // has to be set before the badges are drawn.
    RoomDur = CfgMgr::Settings<Config::clan>()->battle_room_dur();
    if (ShareMediator::IsNotchScreen()) {
        GetNode()->Find<Rect>("Left")->SetAnchoredX(LeftXBesideNotch);
        GetNode()->Find<Rect>("Right/FriendRank")->SetAnchoredX(FriendRankXBesideNotch);
    }
    if (GameData::IosSpType == SecondIosOffer) {
        IosSp->Find<Image>("Image")->SetSprite(IosIconSpr2);
    }
    if (HasChannelSign()) {
        // A channel without an icon leaves the button with the sprite it already has.
        if (const auto icon = ShipResources::GetChannelIcon(MorvanePlugin::Instance()->GetChannelId())) {
            ChannelSignBtn->Find<Image>("Image")->SetSprite(icon);
        }
    }
    JoinPresence();
}

void MainSceneMgr::JoinPresence() {
    Presence::MainSceneRecord& panel = Presence::MainScene;
    panel.Enter(this);
    // Reopen is bound to OnEnable, so the whole redraw can also run without the panel having been
    // switched off and on.
    panel.Reopen.Join(this, &MainSceneMgr::OnEnable);
    panel.CheckMaintain.Join(this, &MainSceneMgr::CheckMaintain);
    panel.CheckShowYiriPrompt.Join(this, &MainSceneMgr::CheckShowYiriPrompt);
    panel.CheckShowYiriValid.Join(this, &MainSceneMgr::CheckShowYiriValid);
    panel.CheckWorldChatDot.Join(this, &MainSceneMgr::CheckWorldChatDot);
    panel.RefreshAdventureCanreceiveTags.Join(this, &MainSceneMgr::RefreshAdventureCanreceiveTags);
    panel.RefreshGuildMessageNum.Join(this, &MainSceneMgr::RefreshGuildMessageNum);
    panel.RefreshTask.Join(this, &MainSceneMgr::RefreshTask);
}

void MainSceneMgr::OnStart() {
    SoundMgr::PlayMusic(SoundMgr::UIBGM);
}

void MainSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack(nullptr);
    MenuMgr::Ins->PCam->GetNode()->SetActive(false);
    ShipResources::ClearFlagSprs();
    Random::Seed(DateTime::Now().Local().Second);

    OnHookTips->SetActive(Unlocks::HasIdledFor(IdleLevelOfTip));
    ShowLeague();
    InitBoxList();
    // Moves the offers on by one turn at each enabling.
    RefreshPromotion();
    RefreshBadges();
    InitFriendRankList();
    // Comes after the redraw, so that a pop-up opens over chests and badges that are already up to
    // date.
    ResumePopUps();
}

void MainSceneMgr::RefreshBadges() {
    CheckCanLvUp();
    RefreshBattlePassCanreceiveTags();
    RefreshAdventureCanreceiveTags();
    // False also counts active crew, while the check in OnFrame looks only at the free recruits.
    RefreshCrewCanreceiveTag(false);
    RefreshTask();
    RefreshGuildMessageNum();
    SetAdGemTimes();
    CheckShowIosSpIcon();
    CheckShowAndroidSpIcon();
    CheckShowChannelSignIcon();
    CheckShowBossBattle();
    SetGuildIcon();

    MenuMgr& menu = *MenuMgr::Ins;
    menu.CheckShopDot();
    menu.CheckAchiDot();
    menu.CheckSignDot();
    menu.CheckSettingDot();
    menu.RefreshYiriNotifyData();
    menu.CheckRankDot();
    CheckWorldChatDot();
    CheckMaintain();
}

void MainSceneMgr::ShowLeague() {
    const int arena = GameData::MyArenaLv();
    // Arena levels count from 1 and the sprites from 0: arena 3 takes the sprite at index 2 and
    // the text key league_lv3.
    LeagueIcon->SetSprite(MenuMgr::Ins->GetRankSprsSpr(arena - 1));
    LeagueName->UpdateValue(fmt::format("[[league_lv{}]]", arena));
}

void MainSceneMgr::OnFrame() {
    // What follows dereferences the player, so a frame without one does nothing.
    if (!GameData::MyPlayerInfo) {
        return;
    }
    MyPlayer& player = *GameData::MyPlayerInfo;
    MenuMgr& menu = *MenuMgr::Ins;
    const DateTime now = DateTime::Now();

    StartDueRefreshes();
    // Grants the free sign-in locally once its time has come. Setting the count to 1 makes this
    // condition false, so the dot is checked once and not on every frame. While the sign screen is
    // open the grant waits.
    if (player.signRemainingTimes < 1 && player.nextFreeSignTime <= now && !OpenScreens::Exists(Screens::Sign)) {
        player.signRemainingTimes = 1;
        menu.CheckSignDot();
    }
    ShowCountdowns();
    menu.ShowWeekRankReward();
    // With true, active crew are left out, so calling this while the tag is on could clear a tag
    // that is shown for them. It is therefore called only to switch the tag on.
    if (!CrewCRVTag->Active()) {
        RefreshCrewCanreceiveTag(true);
    }
    if (GameData::VipEndTime <= now) {
        menu.SetIsVip(false);
    }
}

void MainSceneMgr::StartDueRefreshes() {
    if (RefreshShopC.IsDue(GameData::ShopRefreshTime)) {
        RefreshShopC.Began(Start(IRefreshShop()));
    }
    // Unlike the other two refreshes, this one waits until the tasks screen is closed.
    if (RefreshTaskC.IsDue(GameData::TaskRefreshTime) && !OpenScreens::Exists(Screens::Tasks)) {
        RefreshTaskC.Began(Start(IRefreshTask()));
    }
    if (RefreshWeekRankC.IsDue(GameData::WeeklyRankRefreshTime)) {
        // Only the request depends on the arena level; the state and the dot below are updated
        // either way.
        if (Unlocks::ArenaLevel() >= Unlocks::Thresholds()->rank()) {
            RefreshWeekRankC.Began(Start(IRefreshWeekRank()));
        }
        GameData::MyPlayerInfo->leagueState = 1;
        MenuMgr::Ins->CheckRankDot();
    }
}

void MainSceneMgr::ShowCountdowns() {
    // Has to come first, because it switches both the countdown label and its parent, and the
    // label is in the scene only if both are active.
    CheckShowBossBattle();
    if (BossBattleRemaining->GetNode()->ActiveInScene()) {
        ShowTimeUntil(*BossBattleRemaining, GameData::MyPlayerInfo->clanBossRemainingTime);
    }
    // While the offer is shown, the call rewrites its countdown and hides it when the time is up.
    if (AndroidSp->Active()) {
        CheckShowAndroidSpIcon();
    }
    CountDownPromotion();
    if (GameData::IsMaintaining) {
        // The label goes once the announced time has passed, even if the maintenance flag is still
        // set.
        FightLockRemainingTime->GetNode()->SetActive(GameData::SysMaintainTime > DateTime::Now());
        ShowTimeUntil(*FightLockRemainingTime, GameData::SysMaintainTime);
    }
    CountDownChests();
}

void MainSceneMgr::OnDestroy() {
    Ins = nullptr;
    ShipResources::ClearFlagSprs();
    Audio::StopMusic();
}

Task<> MainSceneMgr::IRefreshShop() {
    co_await MainClient::Ins->RefreshShop();
    MenuMgr::Ins->CheckShopDot();
    // This also moves on to the next offer, so a shop refresh can change the offer on display.
    RefreshPromotion();
}

Task<> MainSceneMgr::IRefreshTask() {
    co_await MainClient::Ins->RefreshTask();
    RefreshTask();
}

Task<> MainSceneMgr::IRefreshWeekRank() {
    // Lives in the coroutine until it ends, and so spans the whole wait for the answer.
    const LoadingGuard loading;
    co_await MainClient::Ins->GetWeekRankReward();
    MenuMgr::Ins->ShowWeekRankReward();
}

void MainSceneMgr::SetOnHookTipsPos(Vec2 pos) {
    OnHookTips->Get<Rect>()->SetLocalPosition(pos);
}

void MainSceneMgr::InitFriendRankList() {
    // An empty list counts as not loaded yet. If it is still empty after the answer, the next
    // enabling asks again.
    if (GameData::FriendRankList.empty()) {
        Start(IGetFriendRankList());
    } else {
        FriendRankListView->Show(static_cast<int>(GameData::FriendRankList.size()));
    }
}

Task<> MainSceneMgr::IGetFriendRankList() {
    co_await MainClient::Ins->TotalRankMembers(true);
    FriendRankListView->Show(static_cast<int>(GameData::FriendRankList.size()));
}
