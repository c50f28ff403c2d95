#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/core/Signal.h"
#include "protocol/msg.pb.h"

#include <cstdint>
#include <string>

class Component;
class Node;
struct MyClanMatchRoom;
struct MyNotice;

/// Whether one screen is there. It reads as absent by itself once that screen is destroyed.
class ScreenPresence {
public:
    void Enter(Component* component);

    bool Exists() const { return static_cast<bool>(screen); }

    /// It exists, and its node is active in the scene.
    bool Active() const;

private:
    Ref<Component> screen;
};

/// How the layers below the screens reach them, and how one feature's screen refreshes or asks about another's open
/// screen (the shop refreshes the activities' top-up panel by `TopUp`, and the fleet's lists by `ShipsView`). Each
/// screen has a record here, with the facts that are asked about it and a signal for each call that it takes, named
/// after the screen's own function. In `OnCreate`:
///
///     Presence::GuildChat.Enter(this);
///     Presence::GuildChat.SetOnlineNum.Join(this, &GuildChatMgr::SetOnlineNum);
///
/// Where a call is meant only for an active screen, the caller tests for that.
class Presence {
public:
    struct MenuRecord : ScreenPresence {
        Signal<bool> ShowLoading;
        Signal<Shared<MyNotice>> AddNotice;      ///< Append it to `Notices`, then `ShowNewNotice`.
        Signal<std::string, Callback<>> Prompt;  ///< A prompt with that text and one button, which calls back.
        Signal<std::string, Callback<>> Confirm; ///< The same with two buttons, of which the first calls back.
        Signal<std::string> ShowTips;
        Signal<> ShowNewNotice;
        Signal<> ChangeAvtar;
        Signal<> CheckAchiDot;
        Signal<> CheckFriendDot;
        Signal<> CheckMailDot;
        Signal<> Refetched; ///< The player was fetched anew after a lost link: show his name and balances again.
    };

    struct MainSceneRecord : ScreenPresence {
        Signal<> Reopen; ///< Everything was fetched anew: refresh as when the panel opens.
        Signal<> CheckMaintain;
        Signal<> CheckShowYiriPrompt;
        Signal<> CheckShowYiriValid;
        Signal<> CheckWorldChatDot;
        Signal<> RefreshAdventureCanreceiveTags;
        Signal<> RefreshGuildMessageNum;
        Signal<> RefreshTask;
    };

    struct BattleReadyRecord : ScreenPresence {
        Signal<int64_t> DestroyById;
        Signal<> ForceBackMain;
        Signal<> AutoBackGuild;
    };

    struct ChatRecord : ScreenPresence {
        static constexpr int ClanTab = 1; ///< The clan's talk, or the invitations of a player without a clan.

        Signal<> CheckDots;
        Signal<> CheckHasClan;
        Signal<int> ChangeSelectBtn;
        Signal<> ReloadList;                   ///< The chat filters changed: list the world's lines anew.
        Signal<Msg::ClanChatType> ReloadList3; ///< Rebuild the board of requests or rooms with the lines of that kind.
        Signal<> ReloadList4;                  ///< Refill the invitations of a player without a clan.
    };

    struct FriendsRecord : ScreenPresence {
        Signal<> CheckBtnDot;
        Signal<> RefreshList;
    };

    struct FriendChatRecord : ScreenPresence {
        int64_t FriendId = 0; ///< Whose chat is shown.
    };

    struct GuildSceneRecord : ScreenPresence {
        Signal<bool> CheckChatDot;
        Signal<> ChangeBattleNum;
    };

    struct GuildChatRecord : ScreenPresence {
        Signal<> CheckBtn4Enable;
        Signal<> CheckDots;
        Signal<> SetGuildIcon;
        Signal<> SetOnlineNum;
    };

    struct GuildInfoRecord : ScreenPresence {
        /// Whether the dialog is there and shows the player's clan.
        bool ShowsOwnClan() const;

        std::string Tag; ///< Of the clan shown.
        Signal<Shared<Msg::ClanData>, bool> Init;
        Signal<> RefreshSelfGuildMembersList;
    };

    struct GuildMainRecord : ScreenPresence {
        Signal<bool> Init;
        Signal<> RefreshSelfGuildMembersList;
    };

    struct GuildBattleRecord : ScreenPresence {
        Signal<bool> Init;
        Signal<Shared<MyClanMatchRoom>> OnMsgClanMatchRoom;
        Signal<int64_t> SetCurRoom; ///< Make that room's row the current item, with its chat; 0 for none.
    };

    struct TeamBattleRecord : ScreenPresence {
        bool IsHost = false;
        Signal<> CancelBattle; ///< The wait for a match is over: show the room's buttons again.
    };

    struct TeamBattleFriendListRecord : ScreenPresence {
        Signal<int64_t, int> RefreshPlayerState;
    };

    /// The menu's guide overlay. Screens that it leads through read its step and move it on.
    struct MenuGuideRecord : ScreenPresence {
        int Step = 0;
        int ShipId = 0;    ///< The ship that the guide is about.
        int CaptainId = 0; ///< The captain that the guide is about.
        Ref<Node> TempTarget;
        Signal<Ref<Node>, int> NextStep; ///< Points at that node (or nowhere), and moves on by that many steps.
        Signal<Ref<Node>, int> PreStep;  ///< Goes back that many steps, onto that node.
        Signal<> SendOverToServer;       ///< The guided action is done: the guide is complete.
        Signal<> Hide;
        Signal<> Reshow; ///< A screen that hid the overlay is done with it.
    };

    /// A list of the fleet's, which redraws what the player owns.
    struct FleetListRecord : ScreenPresence {
        Signal<> Refresh;
    };

    struct ShipsDetailRecord : ScreenPresence {
        Signal<> NeedRefreshLeft; ///< Refresh the left column when the screen shows again.
        Signal<> RefreshState;
    };

    /// The cumulative top-up's panel, in the activity centre or in its dialog.
    struct TopUpRecord : ScreenPresence {
        Signal<> CheckState;
    };

    struct BattleRecord {
        Signal<const Msg::BattleRecordsA&> ShowBattleRecords; ///< For the battle's display.
        Signal<int> SetOwnShipHP;                             ///< For the battle's manager.
    };

    static MenuRecord Menu;           ///< MenuMgr
    static MainSceneRecord MainScene; ///< MainSceneMgr
    static BattleReadyRecord BattleReady;
    static ChatRecord Chat;
    static FriendsRecord Friends; ///< FriendsUIMgr
    static FriendChatRecord FriendChat;
    static GuildSceneRecord GuildScene;
    static GuildChatRecord GuildChat;
    static GuildInfoRecord GuildInfo;
    static GuildMainRecord GuildMain;
    static GuildBattleRecord GuildBattle;
    static ScreenPresence ApplyJoinGuild;
    static TeamBattleRecord TeamBattle;
    static TeamBattleFriendListRecord TeamBattleFriendList;
    static ScreenPresence BattleGuide;    ///< Whichever of GuideMgr, GuideMgr2 and GuideMgr3 runs.
    static MenuGuideRecord MenuGuide;     ///< Guide4MainMgr
    static TopUpRecord TopUp;             ///< TopUpMgr
    static FleetListRecord ShipsView;     ///< ShipsViewSceneMgr
    static ShipsDetailRecord ShipsDetail; ///< ShipsDetailSceneMgr
    static FleetListRecord Captains;      ///< CaptainsSceneMgr
    static BattleRecord Battle;

    /// A floating tip under that node, which `TextTipsMgr` shows.
    static inline Signal<const Ref<Node>&, const std::string&> ShowTips;
};
