#pragma once

#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/menu/root/TPopWindowsType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BubbleUI;
class Camera;
class ClipPlayer;
class Image;
class LeftMenuMgr;
class LoadingUI;
class MainResourceMgr;
class MainSceneMgr;
class PromptDialogMgr;
class ShipSkin;
class ShopSceneMgr;
class Sprite;
class Text;
class TopInfoMgr;
enum class Panel : uint8_t;
enum class TopBar : uint8_t;
struct MyActiveMatchInfo;
struct PanelRow;
struct MyNotice;

/// The root of the menu scene. It switches the full-screen panels, opens the dialogs, keeps the top bar and the stage
/// with the player's ship and captain, and answers the back key. docs/menu.md says how a screen joins it.
class MenuMgr : public Component {
public:
    /// Is given the root of a screen that has just been opened.
    using LoadHandler = Callback<const Ref<Node>&>;

    static inline Ref<MenuMgr> Ins;

    // The chain of pop-ups, and the back key (MenuMgr.cpp)

    int CheckIndex() const { return checkIndex; }

    /// Runs that step of the chain at once.
    void SetCheckIndex(int index);
    bool IsChainOver() const { return checkIndex >= static_cast<int>(TPopWindowsType::Training); }
    bool IsChainAt(TPopWindowsType step) const { return checkIndex == static_cast<int>(step); }
    void AdvanceChain() { SetCheckIndex(checkIndex + 1); }

    /// Does nothing unless the chain stands at that step.
    void AdvanceChainFrom(TPopWindowsType step);

    /// Advances from that step when the dialog has closed, or at once if it is null.
    void AdvanceChainAfter(const Ref<Node>& dialog, TPopWindowsType step);

    /// What the back key and the top bar's back button do. With none, the key offers to leave the game.
    void SetBackCallBack(Callback<> callback);
    void ExitOk();
    void ExitCancel();

    // Panels (MenuMgrPanels.cpp)

    /// Loads a panel under the overlay, and hands it to the `ToSeceneEnd` of the moment of this call.
    Task<> IToSecene(std::string path);
    Task<> ICreateTeamBattle();
    Task<> GetBossInfo();

    /// The same at once, and without a handler.
    Ref<Node> ToSecene(std::string_view path);

    /// For a panel that has just destroyed itself: shows the main panel, unless another panel is left.
    void ChangeToMain(bool forceBack);

    void ChangeToActive();
    void ChangeToActiveMatch();
    void ChangeToActiveMatchDetail(int index);
    /// Fetches what the settled match pays, then opens its rewards.
    void ChangeToActiveMatchReward(int index);
    void ChangeToAdventure();
    void ChangeToBattlePass();
    /// Fetches the clan boss, and opens his page only if the fetch succeeds.
    void ChangeToBossBattle(bool force);
    /// Opens the boss's page with what the clan scene fetched, in place of the clan scene.
    void FromGuildToBossBattle(const Msg::GetClanBossInfoA& a);
    void ChangeToCaptains();
    void ChangeToCrew();
    void ChangeToFriends();
    void ChangeToGuild();
    /// From anywhere: closes the chat and every panel, and opens the clan's battle rooms, joining that room unless 0.
    void ForceChangeToGuildBattle(int64_t roomId);
    void ChangeToLeague();
    void ChangeToPve();
    void ChangeToRank(bool isFriend);
    /// Opens a new team room with the player as its host.
    void ChangeToTeamBattle();
    /// Enters the room that the player has joined, in place of every open panel and dialog.
    void ChangeToTeamBattle(const Msg::JoinTeamBattleRoomA& a, int64_t roomId);
    void ChangeToShips();
    /// The second ships screen, which no entry of the menu opens.
    void ChangeToShipsScene();
    void ChangeToShipsDetail(int shipId);
    void ChangeToShop(int index);
    /// The shop forgets itself when it closes.
    void ReleaseShopMgr() { ShopMgr = nullptr; }
    Ref<ShopSceneMgr> ShopMgr;

    void ChangeToBattleReady(bool fromGuild, bool isSelfCreate, bool fromTeam);
    void ChangeToBattleReadyForce();
    void ChangeToBattleReady4ActiveMatch(int index);
    void ChangeToBattleReady4Boss();
    void ChangeToBattleReady4Pve();
    void ChangeToBattleReady4Training();

    /// These show again the panel from which the one that is closing was opened.
    void BackActiveMatch();
    void BackBossBattle();
    void BackGuild();
    void BackPve();
    void BackTeam();

    // Dialogs (MenuMgrDialogs.cpp)

    /// Opens "Scenes/<name>" at once. Without such a template it warns, and gives null.
    Ref<Node> ShowDialog(std::string_view name);

    /// Loads the dialog under the overlay, and hands it to the `ShowDialogEnd` of the moment of this call.
    Task<> IShowDialog(std::string name);

    /// Sets `ShowDialogEnd` and starts IShowDialog.
    void LoadDialog(std::string_view name, LoadHandler onLoaded = {});

    Ref<PromptDialogMgr> ShowPromptDialog(std::string_view content, int btnNum);
    void ShowTips(std::string_view tips, std::vector<std::string> pms = {});

    /// A task holds a LoadingGuard instead.
    void ShowLoading(bool isShow);

    /// Closes all dialogs but the prompts.
    void ClearDialog();

    /// Whether no open panel keeps the top bar hidden.
    bool NeedShowTop() const;

    void ChangeToAchievement();
    void CheckShowNotifyDialog();
    void ShowAndroidSp();
    void ShowChannelSign();
    void ShowChat();
    void ShowChooseBattleMode();
    /// The shop's dialog of the day's parts, for the ship of that table id.
    void ShowDailyParts(int shipId);
    void ShowGift();
    void ShowIosSp();
    void ShowLeftMenu();
    void ShowMail();
    void ShowNewSeasonDialog();
    void ShowRename();
    void ShowSetting();
    void ShowShare();
    void ShowSign();
    void ShowSubscribeDialog();
    /// A dialog is open that is not closing in this frame.
    bool HasOpenDialog() const;
    void ShowTask();
    void ShowUnlockItem();
    void ShowWeekRankReward();

    // Battle chests and the opening of every chest (MenuMgrChests.cpp)

    /// The dialog of a slot, from 1, whose chest is not ready.
    void ShowOpenBox(int index);

    /// Opens the chest of a slot: 1 pays gems, 2 opens one whose unlocking is over.
    void OpenBox(int index, int openType);

    /// Redraws a slot of the main panel in one of `ChestSlotUI::State`.
    void ChangeBoxState(int index, int state);

    /// Loads the chest of that kind and look, as `CardResourceMgr::LoadBoxObjs` takes them, and the cards that the last
    /// answer put into `Rewards::Cards`, shows them in the chest view, and runs until the view has given back the
    /// screen that `GameData::OpenBoxType` names.
    Task<> IRevealChest(int boxKind, int quality);
    /// Loads the chest of that kind and look and the cards of `Rewards::Cards` for the view, under the loading overlay.
    Task<> ILoadChestView(int boxKind, int quality);
    /// Enters the chest view for a screen that has sent its own request and loaded the chest and its cards.
    void ShowOpenBoxPanel();
    /// Leaves the chest view, once its last card has been put away.
    void HideOpenBoxPanel();

    /// Whether a chest's cards are being shown.
    bool IsRevealing() const { return revealing; }

    // The top bar and the player's means (MenuMgrCurrency.cpp)

    /// `isChange` plays a sound, if the number differs from the one shown.
    void SetGem(int gem, bool isChange);
    void SetGold(int64_t gold, bool isChange);
    void SetScore(int score, bool isChange);
    void SetToken(int64_t token, bool isChange);

    /// How often each currency of the bar has been written or set counting, to tell what a step wrote.
    struct BarWrites {
        int Gold = 0;
        int Gems = 0;
        int Tokens = 0;
    };
    BarWrites Writes() const { return writes; }
    /// Writes the player's balances into the bar, with their sounds, except those written or set counting since
    /// `before`.
    void RefreshUnwritten(const BarWrites& before);

    bool IsVip() const { return mIsVip; }
    void SetIsVip(bool value);
    void RefereshName();
    void ChangeAvtar();

    /// These tell the player if he cannot pay.
    bool CheckDiamondEnough(int needDiamond);
    bool CheckGoldEnough(int needGold);
    bool CheckTokenEnough(int needToken);

    void ToDiamondShop();
    void ToGoldShop();
    void ToTokenShop();
    void ToVipShop();

    // Rewards that fly to their place (MenuMgrFlights.cpp)

    enum CurrencyKind { GoldKind = 1, GemKind, TokenKind };
    enum ItemKind { CrewTokenItem = 1, CaptainPieceItem, ShipPieceItem };

    /// Icons fly from the node to the bar, which then counts up to the player's balance. With `toC` they gather in the
    /// middle of the screen first. A `gemNum` other than 0 counts up by that much instead.
    void AnimationGetDiamond(const Ref<Node>& fromT, int gemNum, bool toC);
    void AnimationGetGold(const Ref<Node>& fromT, bool toC);
    void AnimationGetToken(const Ref<Node>& fromT, bool toC);

    /// Whether a counted change runs on the number of that `CurrencyKind`.
    bool IsCounting(CurrencyKind kind) const { return countsOf.at(kind) > 0; }

    /// Only the icons, of a `CurrencyKind`.
    void AnimationAdd(const Ref<Node>& fromT, int num, int type);
    void AnimationAddToC(const Ref<Node>& fromT, int num, int type);

    /// Flies a copy of the picture of an `ItemKind` to its button on the main panel.
    void AddOnhookItem(const Ref<Node>& item, Vec3 fromPos, int type, float delayTime, bool toC, float parentScale);

    /// The same with the node itself, which is destroyed on arrival.
    void AnimationItem(const Ref<Node>& fromT, int type, float delayTime);
    void AnimationItemToC(const Ref<Node>& fromT, int type, float delayTime);

    // The stage (MenuMgrStage.cpp)

    void SetShip(int id);

    /// One whom the player does not own leaves the place empty.
    void SetCaptain(int id);
    void ChangeShipSkin(const ShipSkin& ss);
    void RandomPlayCaptainAnim(bool withSound);

    /// To the view of the battle preparation, and back.
    void CameraChange();
    void CameraReset();

    /// Back from the view of a ship's details or the showroom.
    void CameraResetToMain();
    /// Panels call it as they close. The menu keeps no render texture of its own for them, so there is nothing to free.
    void UnLoadRenderTexture() {}
    void SetSomethingVisible(bool visible);

    /// These count from 0.
    Shared<Sprite> GetCaptainCardSpr(int idex) const;
    Shared<Sprite> GetCaptainSpr(int idex) const;
    Shared<Sprite> GetRankSprsSpr(int idex) const;
    Shared<Sprite> GetShipGradeSpr(int idex) const;
    Shared<Sprite> GetShipSpr(int idex) const;

    // Pushes, notices and timed prompts (MenuMgrNotices.cpp)

    void ShowInviteJoinTeamBattleDialog();
    void ShowNewNotice();
    void ShowNotice(Shared<MyNotice> notice);
    void RefreshYiriNotifyData();
    void StartCheckSubscribe();
    void CheckSubscribe() { SubscribeChanged.Raise(); }
    void ToRate();
    void ToRateCancel();

    /// `isSimple` lets the rewards fly without the full dialog.
    void ShowOnHookReward(bool isSimple);
    void GetKillOctopusRewards();

    // Switches, which store nothing (MenuMgr.cpp)

    void ChangeGraphicSetting(int lv);
    void ChangeMusicVolume();
    void ChangeSoundVolume();
    void PlayButtSound(bool on);

    // Locks and red dots (MenuMgrDots.cpp)

    void CheckUnlock();
    void CheckAchiDot();
    void CheckFriendDot();
    void CheckMailDot();
    void CheckMenuDot();
    void CheckNoticeDot();
    void CheckRankDot();
    void CheckSettingDot();
    void CheckShopDot();
    void CheckSignDot();

    // The layers of the interface, from back to front.
    Ref<Node> MainCanvas;
    Ref<Node> MainPanel;
    Ref<Node> OtherLayer;
    Ref<Node> TopPanel;
    Ref<Node> LeftMenuPanel;
    Ref<Node> DialogPanel;
    Ref<LoadingUI> Loading;

    Ref<TopInfoMgr> TopMgr;
    Ref<LeftMenuMgr> LMM;
    Ref<MainSceneMgr> Msm;

    // The top bar's own. A label's text is the only record of the number that it shows.
    Ref<Text> ScoreText;
    Ref<Text> GoldText;
    Ref<Text> GemText;
    Ref<Text> TokenText;
    Ref<Text> Name;
    Ref<Image> Avatar;
    Shared<Sprite> DefaultAvatar;

    Ref<Camera> Cam;  ///< That of the battle preparation.
    Ref<Camera> PCam; ///< Shows a chest in its dialog.
    Ref<Camera> UICamera;
    Ref<Node> MainCamPanel;
    Ref<Node> BattleReadyCamPanel;
    Ref<Node> ShipsDetailCamPanel;
    /// The chest view's touches and its stage, shown instead of the menu's while a chest opens.
    Ref<Node> OpenBoxCanvas;
    Ref<Node> OpenBoxCamPanel;
    Ref<Node> RotateShipPanel;
    Ref<Node> ShipPos;
    Ref<Node> CaptainPos;
    Ref<Node> Ship;
    Ref<Node> Captain;
    Ref<ClipPlayer> CaptainAnim;
    TaskHandle CaptainActionC;
    /// Gives the touches back after the chest view.
    TaskHandle CanTouchC;
    int CurShipId = 0;
    int CurCaptainId = 0;

    /// Is cleared while the bar counts up; panels and dialogs then do not open.
    bool CanTouch = true;
    /// Whether a touch on the captain of the stage plays one of his movements. Other screens write it with
    /// `SetCapainCanTouch`.
    bool CapainCanTouch = true;
    bool IsShowingExit = false;
    /// The monthly card has just been bought, and its daily claim opens once the chest view closes. Other screens write
    /// it with `SetNeedShowVip`.
    bool NeedShowVip = false;
    void SetCapainCanTouch(bool canTouch) { CapainCanTouch = canTouch; }
    void SetNeedShowVip(bool needShow) { NeedShowVip = needShow; }
    Callback<> BackCallBack;
    LoadHandler ToSeceneEnd;
    LoadHandler ShowDialogEnd;

    /// Oldest first.
    std::vector<Msg::NotifyInviteJoinTeamBattleRoom> InviteJoinTeamList;
    std::vector<Shared<MyNotice>> Notices;

    /// The event match that runs or comes next, and 1 while it runs.
    Shared<MyActiveMatchInfo> CurActiveMatch;
    int ActiveMatchState = 0;
    /// Raised once the event matches have been fetched anew.
    Signal<> ActiveMatchListChangeLitener;

    /// With false while another view than the main one is on, in which the idle sea rests.
    Signal<bool> MainViewChanged;
    Signal<> SubscribeChanged;

    /// The clan's sign-in and contributions have opened again.
    Signal<> ClanDayChanged;

private:
    REFLECT(MenuMgr, Component,
            Fields(MainCanvas, MainPanel, OtherLayer, TopPanel, LeftMenuPanel, DialogPanel, Loading, Bubble, VipSpr1,
                   VipSpr2, ArSpr, DefaultAvatar, GoldIcon, GemIcon, TokenIcon, Cam, PCam, UICamera, MainCamPanel,
                   BattleReadyCamPanel, ShipsDetailCamPanel, OpenBoxCanvas, OpenBoxCamPanel, ShipPos, CaptainPos,
                   Shadows, Diff, NeedHideSomething, RotateShipPanel),
            Actions(ToVipShop, ToRate, ToRateCancel, ChangeGraphicSetting, ChangeMusicVolume, ChangeSoundVolume,
                    PlayButtSound, ShowGift));

    using Prepare = std::function<void(const Ref<Node>& root)>;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Stands a dialog just shown in the room below the top bar, and below a dialog that it opens over.
    void PlaceBelowTopBar(const Ref<Node>& dialog);
    /// Stands a page of the platform's, which shows over everything, as a dialog over the menu's dialogs.
    void PlacePlatformPage(const Ref<Node>& page);
    void JoinPresence();
    void RollClanDay();
    bool TakesBackKey() const;
    void ShowExitPrompt();
    Task<> ICheck();
    Task<> ICheckActiveMatch();
    Task<> IToActiveMatchReward(Shared<MyActiveMatchInfo> match);

    /// Instantiates a loaded template and enters it among the open screens. For null it warns, and gives null.
    static Ref<Node> Place(const Ref<Node>& original, std::string_view path, const Ref<Node>& layer);
    /// Whether the guard of its row of `PanelTable` lets that entry open its panel now.
    bool Allows(Panel entry, bool forced = false) const;
    /// The entry of a panel that fetches nothing first: the guard, then the switch.
    template <Panel entry>
    void Open(Prepare prepare = {});
    /// The switch of a panel whose entry has checked the guard and fetched what the panel needs.
    template <Panel entry>
    void SwitchTo(Prepare prepare);
    template <Panel entry>
    void OpenBattleReady(Prepare prepare);
    void OpenPanel(const PanelRow& row, Prepare prepare);
    void BackTo(Screens::Name panel, TopBar topBar);
    void SetTopBar(TopBar topBar);

    bool CanOpenFromBar() const { return CanTouch && !OpenScreens::IsInClanRoom(); }
    void OpenFromBar(std::string_view name, LoadHandler onLoaded = {});
    void ExplainAdvertPermissions(const std::string& text, const Ref<Node>& parent, Callback<> goOn);

    void BindTopBar();
    void FillCurrencies();
    bool CheckEnough(bool isEnough, std::string_view prompt, Callback<> toShop);
    void JumpToShop(int tab);

    void CountUp(const Ref<Node>& from, CurrencyKind kind, int64_t target, bool toC);
    void EndCount(CurrencyKind kind);
    /// A number written at once is newer than the one that a count of its kind still runs to, so that count stops
    /// where it is instead of writing an older number over it.
    void StopCounts(CurrencyKind kind);
    void FlyIcons(const Ref<Node>& from, int num, int type, bool toC);
    void FlyItem(const Ref<Node>& item, int type, float delayTime, bool toC);

    void ReplaceCaptain(int id);
    void StartCaptainTips();
    void StopCaptainTips();
    void Speak();
    Task<> ICaptainAction();
    Task<> ICaptainTips();

    void OnMsgNotifyStartWaitingClanMatch(const Msg::NotifyStartWaitingClanMatch& message);
    void OnMsgNotifyInviteJoinTeamBattleRoom(const Msg::NotifyInviteJoinTeamBattleRoom& message);
    bool CanShowInvitation() const;
    Task<> ICheckYiriNotice();
    Task<> ICheckSubscribe();
    Task<> IToRate(bool toRate);
    Task<> IShowOnHookReward(bool isSimple);
    Task<> IOpenBox(int index, int openType);
    Task<> IGetShopInfos(int index);
    void OpenShop(int index);
    void GiveBackOpener();
    Task<> ITouchAgain();
    Task<> IShowTask();
    Task<> IGetBattlePassInfo();
    Task<> IGetKillOctopusRewards();

    Ref<MainResourceMgr> CRM;
    Ref<Image> VipIcon;
    Shared<Sprite> VipSpr1;
    Shared<Sprite> VipSpr2;
    Shared<Sprite> ArSpr;
    Ref<Node> GoldIcon;
    Ref<Node> GemIcon;
    Ref<Node> TokenIcon;

    Ref<BubbleUI> Bubble;
    Ref<Node> Shadows;
    Vec3 Diff{2, 4.5f, 0}; ///< From the captain's feet to his speech bubble.
    std::vector<Ref<Node>> NeedHideSomething;
    TaskHandle CaptainTipsC;

    int checkIndex = 0;
    int AnimationNum = 0;                      ///< Counts that are running in the bar.
    std::array<int, TokenKind + 1> countsOf{}; ///< Of them, those of each `CurrencyKind`.
    BarWrites writes;
    bool mIsVip = false;
    bool revealing = false;
};
