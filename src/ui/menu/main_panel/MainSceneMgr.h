#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "protocol/msg.pb.h"
#include "ui/menu/main_panel/TimedRefresh.h"
#include "ui/menu/root/TPopWindowsType.h"

#include <vector>

class ChestSlotUI;
enum class PromotionKind;
class Guide4MainMgr;
class Image;
class LanguageLabel;
class RecycledList;
class Sprite;
class Text;
class UpgradeMarkUI;

/// The screen between battles: the battle button, the chests, the entries to every feature with their badges, and the
/// offers. It also leads the chain of pop-ups that greets the player.
class MainSceneMgr : public Component {
public:
    /// The plaque of the player's league, as his trophies place him.
    void ShowLeague();

    static inline Ref<MainSceneMgr> Ins;

    // Buttons (MainSceneMgrButtons.cpp)

    void Match();
    void ChangeBattlePass();
    void ChangeCaptain();
    void ChangeShip();
    void GetAdGem();
    void Quest();
    void ShowAndroidSp();
    void ShowChannelSign();
    void ShowChat();
    void ShowIosSp();
    void ShowNotifyDialog();
    void ShowOnHookReward();
    void ShowSubscribeDialog();
    void ToAdventure();
    void ToBossBattle();
    void ToCrew();
    void ToGuild();
    void ToLeague();
    void ToSetting();
    void ToShop();
    void ToGift();
    void ToVipShop();

    // MainSceneMgr.cpp

    /// From the middle of the screen.
    void SetOnHookTipsPos(Vec2 pos);
    void InitFriendRankList();

    // Chests (MainSceneMgrChests.cpp)

    void InitBoxList();

    /// The index counts from 0, and the state is a `ChestSlotUI::State`.
    void SetBoxUiByState(int index, int state);

    /// By the number of the slot, from 1.
    void OpenBox(int index);

    // Badges (MainSceneMgrBadges.cpp)

    void CheckCanLvUp();
    void CheckHasClanBattleActive();
    void CheckMaintain();
    void CheckShowAndroidSpIcon();
    void CheckShowBossBattle();
    void CheckShowChannelSignIcon();
    void CheckShowIosSpIcon();
    void CheckWorldChatDot();
    void RefreshAdventureCanreceiveTags();
    void RefreshBattlePassCanreceiveTags();
    void RefreshCrewCanreceiveTag(bool checkByFreeTime);
    void RefreshGuildMessageNum();
    void RefreshTask();
    void SetAdGemTimes();
    void SetGuildIcon();

    // Offers (MainSceneMgrPromotions.cpp)

    /// Moves on to the next offer.
    void RefreshPromotion();
    void ToShowHolidayPromotion();
    void ToShowPromotion();

    // What a guide could teach now (MainSceneMgrReadiness.cpp). Each gives the first ship, captain or slot, or 0.

    static int CheckShipCanBuild();
    static int CheckShipCanLvUp();
    static int CheckCaptainCanHire();
    static int CheckCaptainCanLvUp();

    /// A locked chest; the same while none is unlocking; one that a beginner can open.
    static int CheckNewChest();
    static int CheckNewChest2();
    static int CheckNewChest3();

    // The chain of pop-ups (MainSceneMgrPopUps.cpp)

    void CheckPopWindows(int index);

    // The menu guides and the battle button (MainSceneMgrGuides.cpp)

    /// Starts the first pending guide that the player can follow now.
    void CheckGuide();
    /// CheckGuide, once the chain is over.
    void CheckGuide2();
    /// The chest guide that follows the first chest opened, on the next showing without a dialog.
    void ForceCheckGuide14();
    Ref<Guide4MainMgr> GetGuidMgr();
    Task<> ICompleteGuide(int index);
    /// A screen covers the menu's controls, or is on its way to: a guide would point at what the player cannot reach.
    bool IsMenuCovered() const;
    void BattleTexAction(const Ref<Node>& text);
    void BattleTipsAction(const Ref<Node>& tips);

    /// Holds every guide back until the chest guide has been looked for.
    bool NeedCheckGuide14 = false;
    void CheckShowYiriPrompt();
    void CheckShowYiriValid();
    void ShowNewSeason();
    void CancelBind();

    /// The chain has started.
    bool IsInit = false;

    Ref<Node> FightBtn;
    Ref<Node> DockBtn;
    Ref<Node> TavernBtn;
    Ref<Node> CrewBtn;
    Ref<Node> GuildBtn;
    Ref<Node> BattlePassBtn;
    Ref<Node> QuestBtn;
    Ref<Node> AdventureBtn;
    Ref<Node> NoticeCRVTag;
    Ref<Node> OctopusPos;
    Ref<Node> OnHookTips;
    Ref<RecycledList> FriendRankListView;
    std::vector<Ref<ChestSlotUI>> BoxList;

    /// By quality; the first is the outline of an empty slot.
    std::vector<Shared<Sprite>> BoxSprs;

private:
    REFLECT(MainSceneMgr, Component,
            Fields(FightBtn, DockBtn, TavernBtn, CrewBtn, GuildBtn, BattlePassBtn, QuestBtn, AdventureBtn, OctopusPos,
                   OnHookTips, FriendRankListView, BoxList, BoxSprs, PromotionCardSprs, IosIconSpr2, LeagueIcon,
                   LeagueName, GuildIcon, ShipMark, CaptainMark, NoticeCRVTag, AdventureCRVTag, BpCRVTag, QuestCRVTag,
                   CrewCRVTag, TaskIcon, CompletedIcon, GuildMessageDot, BattleIcon, ClanBattleActiveTips,
                   NewBattleModeTag, FightLockRemainingTime, BossBattleRemaining, Offers, IosSp, AndroidSp, SpRemaining,
                   ChannelSignBtn, AdGem, AdGemTimes, PromotionBtn, PromotionRemainingTime, HolidayPromotionBtn, VipBtn,
                   SubscribeBtn),
            Actions(Match, ChangeBattlePass, ChangeCaptain, ChangeShip, GetAdGem, Quest, ShowAndroidSp, ShowChannelSign,
                    ShowChat, ShowIosSp, ShowNotifyDialog, ShowOnHookReward, ShowSubscribeDialog, ToAdventure,
                    ToBossBattle, ToCrew, ToGuild, ToLeague, ToSetting, ToShop, ToGift, ToVipShop, OpenBox,
                    ToShowHolidayPromotion, ToShowPromotion, CheckHasClanBattleActive, CancelBind));

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void JoinPresence();
    void RefreshBadges();
    void ResumePopUps();
    void StartDueRefreshes();
    void ShowCountdowns();
    Task<> IRefreshShop();
    Task<> ICheckGuideWhenUncovered();
    Task<> IRefreshTask();
    Task<> IRefreshWeekRank();
    Task<> IGetFriendRankList();

    void CountDownChests();
    static bool HasChannelSign();

    static std::vector<Shared<Msg::HolidayPromotion>> LiveHolidayPromotions();
    void TakeTurn(size_t offers);
    void ShowHolidayPromotion(const Msg::HolidayPromotion& offer);
    void ShowShopPromotion(const Msg::ShopPromotion& offer);
    void CountDownPromotion();
    Task<> IRefreshPromotion();

    /// Opens the dialog of the current step, which ends when that closes; or, if it is not wanted, ends the step now.
    static Ref<Node> PopUp(std::string_view dialog, bool isWanted = true);
    static bool IsSeasonOver();
    void CheckLvUp(bool isLvUp);
    void CheckWeekRankRewards();
    void CheckShowOtherAccountTips();
    void CheckNewGuide();
    void CheckShowNewSeason();
    void CheckShowVipReward();
    void CheckShowNotifyDialog();
    void CheckShowExtraChest();
    void CheckShowNewSign();
    void CheckShowAnniversary();
    void CheckShowTimeLimitSign();
    void CheckShowTopUp();
    void CheckShowNewPlayerScore();
    void CheckShowSign();
    void CheckShowOnHook();
    void CheckShowBpActive();
    void CheckShowPromotionDialog();
    void ShowWeightedPromotion();
    void ShowPromotionPopUp(PromotionKind kind, int index);
    void CheckShowInviteTeamBattle();
    void CheckShowTraining();
    bool StartGuide(int type);
    Ref<Node> ChestTarget(int slot) const;
    Task<> ILvUp(bool isLvUp);
    Task<> IGetSeasonChangeInfo();

    Ref<Image> LeagueIcon;
    Ref<LanguageLabel> LeagueName;
    Ref<Image> GuildIcon;
    Ref<UpgradeMarkUI> ShipMark;
    Ref<UpgradeMarkUI> CaptainMark;

    // The marks of something to collect.
    Ref<Node> AdventureCRVTag;
    Ref<Node> BpCRVTag;
    Ref<Node> QuestCRVTag;
    Ref<Node> CrewCRVTag;

    Ref<Node> TaskIcon;
    Ref<Node> CompletedIcon;
    Ref<Node> GuildMessageDot;
    Ref<Node> BattleIcon;
    Ref<Node> ClanBattleActiveTips;
    Ref<Node> NewBattleModeTag;
    Ref<Text> FightLockRemainingTime;
    Ref<Text> BossBattleRemaining; ///< Its parent is the boss's entry.

    Ref<Node> Offers;
    Ref<Node> IosSp;
    Shared<Sprite> IosIconSpr2;
    Ref<Node> AndroidSp;
    Ref<Text> SpRemaining;
    Ref<Node> ChannelSignBtn;
    Ref<Node> AdGem;
    Ref<Text> AdGemTimes;
    Ref<Node> PromotionBtn;
    Ref<Text> PromotionRemainingTime;
    Ref<Node> HolidayPromotionBtn;
    Ref<Node> VipBtn;
    Ref<Node> SubscribeBtn;
    std::vector<Shared<Sprite>> PromotionCardSprs;

    /// The offers that take turns: the holiday's if there are any, else the shop's.
    std::vector<Shared<Msg::HolidayPromotion>> HolidayPromotionTmpList;
    std::vector<Shared<Msg::ShopPromotion>> PormotionTmpList;
    size_t CurPromotionIndex = 0;
    TaskHandle RefreshPromotionC;
    /// Looks for a guide again once a screen that was on its way over the menu has come or has failed to.
    TaskHandle GuideWaitC;

    TimedRefresh RefreshShopC;
    TimedRefresh RefreshTaskC;
    TimedRefresh RefreshWeekRankC;
    int RoomDur = 0; ///< Seconds for which a clan's battle room stays open.
    /// The battle button's wobble or pulse.
    Tween BattleTipsSeq;
};
