#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

struct MyClanMatchRoom;
class Text;
class Toggle;

/// The clan scene: its tabs over five panels, their red dots, and the clan pushes that matter while it is open. The
/// tabs depend on one fact, whether the player is in a clan: chat, members, search and battle rooms with one, create
/// and search without.
class GuildSceneMgr : public Component {
public:
    static inline Ref<GuildSceneMgr> Ins;

    enum Tab { ChatTab, MembersTab, SearchTab, RoomsTab, CreateTab, ClanlessSearchTab };

    /// Rebuilds the tab set for the player's membership, and fetches what is missing.
    void InitState();
    void ChangeBattleNum();
    void CheckChatDot(bool needCheckDots);
    void ShowBattleRoomFromChat(std::int64_t roomId);
    /// Locks the other tabs and the top bar while the player sits in a clan battle room.
    void SetInBattle(bool isIn);

    void SelectTab(int index);
    void ShowEditGuildInfo();
    void BackMain();

    bool isInRoom = false;

private:
    REFLECT(GuildSceneMgr, Component, Fields(Btns, BtnTexts, Panels, UnSelectColor, BattleDot, ChatDot),
            Actions(SelectTab, ShowEditGuildInfo, BackMain));

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    static bool HasClan();
    void SetBtnSelect(int index);
    Task<> GetGuildInfo();
    Task<> ISearchClanMatchRoom();
    void OnMsgNotice(const Msg::Notice& notice);
    void OnMsgClanMatchRoom(const Shared<MyClanMatchRoom>& room);
    void OnStartChangeShip(const Msg::NotifyStartChangeBattleShipAndCap& change);
    void OnChangeShip(const Msg::NotifyChangeBattleShipAndCap& change);
    void TellRoomItems(std::int64_t roomId, std::int64_t playerId, bool changePlayer);

    std::vector<Ref<Toggle>> Btns;
    std::vector<Ref<Text>> BtnTexts;
    std::vector<Ref<Node>> Panels;
    Color UnSelectColor = Color::White;
    Ref<Node> BattleDot;
    Ref<Node> ChatDot;
    int RoomDur = 0;
};
