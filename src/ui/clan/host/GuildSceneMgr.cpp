/*
 * Runs the clan screen: picks the tabs for a player with or without a clan, switches the panels,
 * and keeps the dots for chat and battle rooms. InitState sets all of this up, at creation and
 * again after an invitation or an expulsion, and fetches what is missing. Rooms live in
 * GameData::ClanMatchRooms; the handlers change that map first and then have the dot or the room
 * items redrawn from it. The chosen rooms tab and the stay in a room are also written to
 * OpenScreens.
 */
#include "ui/clan/host/GuildSceneMgr.h"

#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/MyClanMatchRoom.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Toggle.h"
#include "net/MainClient.h"
#include "rules/ClanRoom.h"
#include "ui/clan/chat/GuildChatMgr.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/clan/page/GuildGroupMgr.h"
#include "ui/clan/page/GuildInfoMgr.h"
#include "ui/clan/rooms/GuildBattleItemUI.h"
#include "ui/clan/rooms/GuildBattleMgr.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/TopInfoMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ButtonTouch.h"
#include "ui/widgets/MenuGuide.h"

REGISTER(GuildSceneMgr);

namespace {

/// Tabs from this index on are shown whether or not the player is in a clan.
constexpr int FirstCommonTab = 6;

/// A room player's states while he changes ship and captain, and after.
constexpr int ChangingShip = 2;
constexpr int ChangedShip = 3;

// Does nothing for a null node or one without a Control.
void Lock(const Ref<Node>& button, bool locked) {
    if (const Ref<Control> control = button ? button->Get<Control>() : nullptr) {
        control->SetInteractable(!locked);
    }
}

} // namespace

bool GuildSceneMgr::HasClan() {
    // Goes by the tag and not by GameData::MyClan, which may still be unfetched for a player in a
    // clan; InitState relies on the difference.
    return !GameData::MyPlayerInfo->clanTag.empty();
}

void GuildSceneMgr::OnCreate() {
    Ins = this;
    Presence::GuildScene.Enter(this);
    Presence::GuildScene.CheckChatDot.Join(this, &GuildSceneMgr::CheckChatDot);
    Presence::GuildScene.ChangeBattleNum.Join(this, &GuildSceneMgr::ChangeBattleNum);
    // Must be set before InitState, whose ChangeBattleNum uses it to work out when rooms end.
    RoomDur = CfgMgr::Settings<Config::clan>()->battle_room_dur();
    // Emptied so that InitState finds no rooms and, for a player in a clan, searches for them
    // anew.
    GameData::ClanMatchRooms.clear();
    for (const Ref<Toggle>& tab : Btns) {
        // The chosen tab is the one that cannot be pressed again, and it must not look disabled for that.
        tab->SetGreyWhenDisabled(false);
    }
    InitState();
    MainClient::Ins->OnNotice.Join(this, &GuildSceneMgr::OnMsgNotice);
    MainClient::Ins->OnClanMatchRoom.Join(this, &GuildSceneMgr::OnMsgClanMatchRoom);
    MainClient::Ins->OpFuncs.Set(this, &GuildSceneMgr::OnStartChangeShip);
    MainClient::Ins->OpFuncs.Set(this, &GuildSceneMgr::OnChangeShip);
    if (MenuGuide::IsAt(MenuGuide::TouchGuildBtn)) {
        MenuGuide::NextStep(nullptr, 1);
    }
}

void GuildSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &GuildSceneMgr::BackMain});
}

void GuildSceneMgr::OnDestroy() {
    // The flag is not part of this node and would otherwise still say that the rooms tab is chosen
    // after the screen is gone.
    OpenScreens::ClanRoomSelected = false;
    ShipResources::ClearFlagSprs();
}

void GuildSceneMgr::InitState() {
    if (GuildGroupMgr::Ins) {
        GuildGroupMgr::Ins->NeedCheck();
    }
    const bool hasClan = HasClan();
    for (int i = 0; i < std::ssize(Btns); ++i) {
        // A clan member gets the tabs below CreateTab, a player without a clan those from
        // CreateTab on, and tabs from index 6 on are for both.
        const bool shown = i >= FirstCommonTab || (hasClan ? i < CreateTab : i >= CreateTab);
        Btns.at(i)->GetNode()->SetActive(shown);
    }
    // Must follow the loop above, since SetBtnSelect sets only those buttons that are active.
    SetBtnSelect(hasClan ? ChatTab : ClanlessSearchTab);
    if (hasClan) {
        if (!GameData::MyClan) {
            Start(GetGuildInfo());
        }
        if (GameData::ClanMatchRooms.empty()) {
            Start(ISearchClanMatchRoom());
        }
    }
    // Draws the dot from the rooms known now; ISearchClanMatchRoom draws it again once its answer
    // is in.
    ChangeBattleNum();
    CheckChatDot(true);
}

void GuildSceneMgr::SelectTab(int index) {
    Audio::Play(SoundMgr::ButtonOn);
    const bool isSearch = index == SearchTab || index == ClanlessSearchTab;
    // Either search index leads to the one that fits the player, so a caller need not know whether
    // he has a clan.
    SetBtnSelect(isSearch ? (HasClan() ? SearchTab : ClanlessSearchTab) : index);
}

void GuildSceneMgr::SetBtnSelect(int index) {
    OpenScreens::ClanRoomSelected = index == RoomsTab;
    for (int i = 0; i < std::ssize(Btns); ++i) {
        if (Btns.at(i)->GetNode()->Active()) {
            Btns.at(i)->SetInteractable(i != index);
            Btns.at(i)->Show(i == index);
        }
        // There may be fewer texts or panels than buttons, so each list is checked against its own
        // size.
        if (i < std::ssize(BtnTexts)) {
            BtnTexts.at(i)->SetColor(i == index ? Color::White : UnSelectColor);
        }
        if (i < std::ssize(Panels)) {
            // The search tab for players without a clan shows the panel of SearchTab.
            Panels.at(i)->SetActive(i == index || (i == SearchTab && index == ClanlessSearchTab));
        }
    }
}

void GuildSceneMgr::ChangeBattleNum() {
    const DateTime now = DateTime::Now();
    // Compares each room's end with the present, so a room that has ended but is still in the map
    // does not light the dot.
    const bool anyOpen = std::ranges::any_of(GameData::ClanMatchRooms, [&](const auto& entry) {
        return ClanRoom::EndOf(entry.second->createTime, RoomDur) > now;
    });
    BattleDot->SetActive(anyOpen);
}

void GuildSceneMgr::CheckChatDot(bool needCheckDots) {
    // The dot lights for any message type flagged as new, and also while a request to join is
    // waiting.
    const bool unseen = std::ranges::any_of(GameData::NewGuidMessageTypes, std::identity());
    ChatDot->SetActive(unseen || !GameData::ApplyJoinPlayers.empty());
    // With false, only this screen's dot is redrawn and the chat is not told to check its own.
    if (needCheckDots && Presence::GuildChat.Active()) {
        Presence::GuildChat.CheckDots.Raise();
    }
}

void GuildSceneMgr::ShowBattleRoomFromChat(std::int64_t roomId) {
    // The tab is chosen first, which activates the rooms panel before its Ins is asked for. A room
    // id of 0 just opens the tab.
    SetBtnSelect(RoomsTab);
    if (roomId != 0 && GuildBattleMgr::Ins) {
        GuildBattleMgr::Ins->JoinRoomByChat(roomId);
    }
}

void GuildSceneMgr::SetInBattle(bool isIn) {
    isInRoom = isIn;
    OpenScreens::InClanRoom = isIn;
    for (const int tab : {ChatTab, MembersTab, SearchTab}) {
        // On leaving a room, the tab that is on stays unpressable, as SetBtnSelect left it.
        // Greying is switched on only for the stay in the room, so that the chosen tab does not
        // look disabled afterwards.
        Btns.at(tab)->SetInteractable(!isIn && Btns.at(tab)->IsOn() == false);
        Btns.at(tab)->SetGreyWhenDisabled(isIn);
    }
    const Ref<TopInfoMgr> top = MenuMgr::Ins->TopMgr;
    Lock(top->BackBtn, isIn);
    // Leaving a room must not open a shop that the player has not reached yet, so the unlock level
    // is checked again here.
    const bool unlocked = Unlocks::ArenaLevel() >= Unlocks::Thresholds()->shop();
    if (const Ref<ButtonTouch> shop = top->ShopBtn->Get<ButtonTouch>()) {
        if (isIn) {
            // In a room it is the room that locks the shop, so the tip about the unlock condition
            // is emptied.
            shop->SetTipsText("", "");
        } else {
            // The same tip as the menu's lock gives the button.
            shop->SetTipsText("[[unlock_condition]]", Unlocks::LeagueName(Unlocks::Thresholds()->shop()));
        }
        shop->SetInteractable(unlocked && !isIn, "");
    }
}

void GuildSceneMgr::ShowEditGuildInfo() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->LoadDialog("EditGuildInfoPanel", {this, [](const Ref<Node>& dialog) {
                                                        dialog->Get<EditGuildInfoDialogMgr>()->InitSate(true);
                                                    }});
}

void GuildSceneMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}

Task<> GuildSceneMgr::GetGuildInfo() {
    if (GuildChatMgr::Ins) {
        GuildChatMgr::Ins->HasInit = false;
    }
    {
        // The scope ends the guard before the panel is switched on again below.
        const LoadingGuard loading;
        co_await MainClient::Ins->ClanData(GameData::MyPlayerInfo->clanTag);
    }
    // Switching the shown panel off and on enables it anew, now that the clan's data has come. If
    // no panel is active, nothing happens.
    const auto shown = std::ranges::find_if(Panels, [](const Ref<Node>& panel) { return panel->Active(); });
    if (shown != Panels.end()) {
        (*shown)->SetActive(false);
        (*shown)->SetActive(true);
    }
}

Task<> GuildSceneMgr::ISearchClanMatchRoom() {
    co_await MainClient::Ins->SearchClanMatchRoom();
    ChangeBattleNum();
}

void GuildSceneMgr::OnMsgNotice(const Msg::Notice& notice) {
    // Only an invitation or an expulsion goes on to rebuild the tabs.
    if (notice.msgtype() != Msg::NT_ClanInvite && notice.msgtype() != Msg::NT_ClanExpel) {
        return;
    }
    // An open info panel of the player's own clan is closed on expulsion; one of another clan
    // stays.
    if (notice.msgtype() == Msg::NT_ClanExpel && GuildInfoMgr::Ins && GuildInfoMgr::Ins->IsSelf) {
        GuildInfoMgr::Ins->GetNode()->Destroy();
    }
    // Goes by the clan tag as it stands now, and puts the player back on the chat tab or the
    // search tab.
    InitState();
}

void GuildSceneMgr::OnMsgClanMatchRoom(const Shared<MyClanMatchRoom>& room) {
    // Replaces a known room of the same id, so a repeated message adds no second entry.
    GameData::ClanMatchRooms[room->id] = room;
    ChangeBattleNum();
}

void GuildSceneMgr::OnStartChangeShip(const Msg::NotifyStartChangeBattleShipAndCap& change) {
    // Uses find because operator[] would add a null room for an unknown id, which ChangeBattleNum
    // would then dereference.
    const auto room = GameData::ClanMatchRooms.find(change.roomid());
    if (room == GameData::ClanMatchRooms.end()) {
        return;
    }
    room->second->playerStates[change.playerid()] = ChangingShip;
    TellRoomItems(change.roomid(), change.playerid(), false);
}

void GuildSceneMgr::OnChangeShip(const Msg::NotifyChangeBattleShipAndCap& change) {
    const auto room = GameData::ClanMatchRooms.find(change.roomid());
    // A change for an unknown room, or for a player who is not in it, is dropped.
    if (room == GameData::ClanMatchRooms.end() || !room->second->GetPlayerById(change.player().id())) {
        return;
    }
    // The new player data and state go in before the items are told, so that they can draw from
    // the changed room.
    room->second->SetPlayer(change.player());
    room->second->playerStates[change.player().id()] = ChangedShip;
    TellRoomItems(change.roomid(), change.player().id(), true);
}

void GuildSceneMgr::TellRoomItems(std::int64_t roomId, std::int64_t playerId, bool changePlayer) {
    const Ref<GuildBattleMgr> panel = GuildBattleMgr::Ins;
    // The room in GameData is already up to date here; with the panel out of the scene there is
    // just nothing to redraw.
    if (!panel || !panel->GetNode()->ActiveInScene()) {
        return;
    }
    if (const Ref<GuildBattleItemUI> listed = panel->GetItemById(roomId)) {
        listed->ChangePlayerState(playerId, changePlayer);
    }
    // The same room may be both listed and the CurItem, so both are told. CurItem gets true even
    // when the change has only begun, the listed one only when it is done.
    if (panel->CurItem && panel->CurItem->RoomId == roomId) {
        panel->CurItem->ChangePlayerState(playerId, true);
    }
}
