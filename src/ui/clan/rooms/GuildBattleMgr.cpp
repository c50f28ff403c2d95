/*
 * Keeps the clan's battle rooms on screen in step with GameData::ClanMatchRooms. Init rebuilds the
 * rows and lets AddItem find the room that holds the player; SetCurItem then shows a second copy
 * of that room at ItemPos and updates what depends on it: GameData::ClanMatchRoomId, the rows'
 * buttons, the opening button and the chat. Server messages change single rows in between, and
 * joining a room ends in another rebuild. Apart from the rooms, RefreshMatchInfo picks the
 * clan-battle match and OnFrame watches its period, which together decide whether a room can be
 * opened or a countdown shows.
 */
#include "ui/clan/rooms/GuildBattleMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/ActiveMatchKind.h"
#include "data/records/MyActiveMatchInfo.h"
#include "data/records/MyClanBattleChat.h"
#include "data/records/MyClanMatchRoom.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "rules/ChatRecord.h"
#include "rules/ClanRoom.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/rooms/GuildBattleItemUI.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChatList.h"

#include <algorithm>

REGISTER(GuildBattleMgr);

namespace {

constexpr float DimmedAlpha = 0.5f;
/// Seconds beyond which no period counts as coming.
constexpr int FurthestWait = 999999;

bool IsClanBattle(const MyActiveMatchInfo& match) {
    const auto kind = static_cast<ActiveMatchKind>(match.type);
    return kind == ActiveMatchKind::Clan || kind == ActiveMatchKind::LimitedClan;
}

bool HoldsMe(const MyClanMatchRoom& room) {
    return std::ranges::any_of(room.players, [](const auto& player) { return GameData::IsMe(player->id()); });
}

/// The own room first; then the oldest, rooms of one moment by id.
bool ListedBefore(const Shared<MyClanMatchRoom>& a, const Shared<MyClanMatchRoom>& b) {
    // Unequal answers mean that just one of the two rooms holds the player, and that one sorts
    // first whatever its age.
    if (HoldsMe(*a) != HoldsMe(*b)) {
        return HoldsMe(*a);
    }
    return a->createTime != b->createTime ? a->createTime < b->createTime : a->id < b->id;
}

/// Of the clan-battle matches still to be settled, the first whose period runs, else the one that begins soonest.
Shared<MyActiveMatchInfo> ChooseClanBattleMatch() {
    const DateTime now = DateTime::Now();
    Shared<MyActiveMatchInfo> soonest;
    int shortestWait = FurthestWait;
    for (const Shared<MyActiveMatchInfo>& match : GameData::ActiveMatchList) {
        // A settled match is passed over even if its period data would still fit.
        if (!IsClanBattle(*match) || match->settlementTime <= now) {
            continue;
        }
        if (match->curEndTime > now) {
            return match;
        }
        // With waits of 7200 and 600 seconds the second match is kept. A wait of 999999 or more
        // does not beat the starting value, so such a match is not chosen.
        const int wait = GameData::GetNowTimeSpanSec(match->nextBeginTime);
        if (wait < shortestWait) {
            soonest = match;
            shortestWait = wait;
        }
    }
    return soonest;
}

} // namespace

Shared<MyActiveMatchInfo> GuildBattleMgr::ClanBattleMatch() {
    // While the panel has a match, callers get that same one, so they agree with what it shows.
    // Without a panel, or before it has chosen, the choice is made afresh and may be null.
    return Ins && Ins->CurActiveMatchInfo ? Ins->CurActiveMatchInfo : ChooseClanBattleMatch();
}

void GuildBattleMgr::TellJoinRefusal(Msg::JoinClanMatchRoomA::Rlt result) {
    // Other results, success among them, show nothing here.
    if (result == Msg::JoinClanMatchRoomA::Err_Full) {
        MenuMgr::Ins->ShowPromptDialog("[[room_is_full]]", 1);
    } else if (result == Msg::JoinClanMatchRoomA::Err_Other) {
        MenuMgr::Ins->ShowPromptDialog("[[bad_room]]", 1);
    }
}

void GuildBattleMgr::OnCreate() {
    Ins = this;
    Presence::GuildBattle.Enter(this);
    Presence::GuildBattle.Init.Join(this, &GuildBattleMgr::Init);
    Presence::GuildBattle.OnMsgClanMatchRoom.Join(this, &GuildBattleMgr::OnMsgClanMatchRoom);
    Presence::GuildBattle.SetCurRoom.Join(this, &GuildBattleMgr::SetCurRoom);
    MainClient::Ins->OnClanMatchRoom.Join(this, &GuildBattleMgr::OnMsgClanMatchRoom);
    MainClient::Ins->OnClanBattleChat.Join(this, &GuildBattleMgr::OnMsgClanBattleChat);
}

void GuildBattleMgr::OnEnable() {
    // A join asked for while the panel was hidden is carried out now. IJoin ends with Init, so the
    // list is not built separately in that case.
    if (WaitJoinRoomId != -1) {
        JoinC = Start(IJoin(WaitJoinRoomId));
    } else {
        Init(false);
    }
}

void GuildBattleMgr::OnDestroy() {
    OpenScreens::InClanRoom = false;
    if (Presence::MainScene.Exists()) {
        Presence::MainScene.RefreshGuildMessageNum.Raise();
    }
}

// With false, a player who is still in a room keeps the chat lines: the chat stays visible and
// SetChatVisible finds nothing to change. With true, the chat is first hidden and then shown
// again, which clears it.
void GuildBattleMgr::Init(bool needSetChatVisisble) {
    for (const auto& [id, item] : Items) {
        if (item) {
            item->GetNode()->Destroy();
        }
    }
    // The map is emptied before SetCurItem, whose loop would otherwise go over rows that were just
    // destroyed.
    Items.clear();
    ListView->GetContent()->GetNode()->DestroyChildren();
    SetCurItem(nullptr, needSetChatVisisble);
    std::vector<Shared<MyClanMatchRoom>> rooms;
    for (const auto& [id, room] : GameData::ClanMatchRooms) {
        rooms.push_back(room);
    }
    // The own room comes first, so CurItem is already set when the other rows are added and their
    // buttons are chosen.
    std::ranges::sort(rooms, ListedBefore);
    for (const Shared<MyClanMatchRoom>& room : rooms) {
        AddItem(room);
    }
    // Items is asked, not rooms, because AddItem leaves out rooms whose life is over.
    EmptyText->SetActive(Items.empty());
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->ChangeBattleNum();
    }
    RefreshMatchInfo();
}

void GuildBattleMgr::AddItem(const Shared<MyClanMatchRoom>& room) {
    const int life = CfgMgr::Settings<Config::clan>()->battle_room_dur();
    // A room with 0 seconds left gets no row; one with 1 second left still does.
    if (GameData::GetNowTimeSpanSec(ClanRoom::EndOf(room->createTime, life)) < 1) {
        return;
    }
    const Ref<GuildBattleItemUI> item = Item->Instantiate<GuildBattleItemUI>(ListView->GetContent()->GetNode());
    item->GetNode()->SetActive(true);
    item->Init(room);
    // The row must be in Items before SetCurItem runs, so that its loop reaches this row too.
    Items[room->id] = item;
    const bool isMine = HoldsMe(*room);
    if (isMine) {
        SetCurItem(item, true);
    }
    item->SetBtnEnable(static_cast<bool>(CurItem), isMine);
    EmptyText->SetActive(false);
}

// The row passed in only names the room by its RoomId; the room itself is looked up in GameData.
// If it is gone from there, the result is the same as for null: no current room.
void GuildBattleMgr::SetCurItem(const Ref<GuildBattleItemUI>& item, bool needSetChatVisisble) {
    if (CurItem) {
        CurItem->GetNode()->Destroy();
    }
    CurItem = nullptr;
    const Shared<MyClanMatchRoom> room = item ? GameData::ClanMatchRooms.ValueOr(item->RoomId) : nullptr;
    if (room) {
        // This is a separate instance beside the row in the list, so later changes have to be
        // given to both, as OnMsgClanMatchRoom does.
        CurItem = Item->Instantiate<GuildBattleItemUI>(ItemPos);
        CurItem->GetNode()->SetActive(true);
        CurItem->Init(room);
        CurItem->SetBtnEnable(true, true);
        CurItem->GetNode()->SetName("CurRoom");
    }
    GameData::ClanMatchRoomId = CurItem ? CurItem->RoomId : 0;
    // In a room the button is off and the countdown hidden, whatever the period. Without a room
    // this is provisional: RefreshMatchInfo below sets both by the period.
    SetCardBtnEnable(!CurItem, true);
    for (const auto& [id, listed] : Items) {
        if (listed) {
            listed->SetBtnEnable(static_cast<bool>(CurItem), CurItem && id == CurItem->RoomId);
        }
    }
    if (GuildSceneMgr::Ins) {
        GuildSceneMgr::Ins->SetInBattle(static_cast<bool>(CurItem));
    }
    if (needSetChatVisisble) {
        SetChatVisible(static_cast<bool>(CurItem));
    }
    if (!CurItem) {
        RefreshMatchInfo();
    }
}

void GuildBattleMgr::SetCurRoom(std::int64_t roomId) {
    // An id that has no row yields null and so clears the current room, just as 0 does.
    SetCurItem(roomId != 0 ? GetItemById(roomId) : nullptr, true);
}

Ref<GuildBattleItemUI> GuildBattleMgr::GetItemById(std::int64_t id) const {
    const auto found = Items.find(id);
    return found != Items.end() ? found->second : nullptr;
}

void GuildBattleMgr::OnMsgClanMatchRoom(const Shared<MyClanMatchRoom>& room) {
    // Messages that come while the panel is hidden can be dropped, since OnEnable leads to a
    // rebuild from GameData.
    if (!GetNode()->ActiveInScene()) {
        return;
    }
    // A room without a row is added only while the player sits in none. If the new room holds the
    // player, AddItem makes it current.
    if (const Ref<GuildBattleItemUI> listed = GetItemById(room->id)) {
        listed->ChangePlayer(room);
        if (CurItem && CurItem->RoomId == room->id) {
            CurItem->ChangePlayer(room);
        }
    } else if (!CurItem) {
        AddItem(room);
    }
}

void GuildBattleMgr::JoinRoomByChat(std::int64_t roomId) {
    // The id is kept for OnEnable in case the panel is hidden now. An earlier join still under way
    // is stopped, so the latest request counts.
    WaitJoinRoomId = roomId;
    JoinC.Stop();
    if (GetNode()->ActiveInScene()) {
        JoinC = Start(IJoin(roomId));
    }
}

Task<> GuildBattleMgr::IJoin(std::int64_t roomId) {
    co_await NextFrame();
    Msg::JoinClanMatchRoomA::Rlt result;
    {
        // The guard lives in its own block so that it ends with the reply, before a refusal is
        // shown and the list rebuilt.
        const LoadingGuard loading;
        result = co_await MainClient::Ins->JoinClanMatchRoom(roomId);
    }
    TellJoinRefusal(result);
    // Back to -1, or the next OnEnable would join the same room again. The rebuild follows a
    // refusal as well as a success.
    WaitJoinRoomId = -1;
    Init(true);
}

void GuildBattleMgr::RefreshMatchInfo() {
    // If no match qualifies, the previous one stays, and its end time then decides State: 1 while
    // its period runs, else 0.
    if (const Shared<MyActiveMatchInfo> chosen = ChooseClanBattleMatch()) {
        CurActiveMatchInfo = chosen;
    }
    State = CurActiveMatchInfo && CurActiveMatchInfo->curEndTime > DateTime::Now() ? 1 : 0;
    SetCardBtnEnable(State == 1 && !CurItem, State == 1);
}

// The two flags differ when the player sits in a room during a period: the button is dimmed, yet
// its text stays and no countdown shows. The countdown also needs a known match.
void GuildBattleMgr::SetCardBtnEnable(bool enabel, bool open) {
    Btn->SetInteractable(enabel);
    BtnIcon->SetAlpha(enabel ? 1 : DimmedAlpha);
    BtnText->SetActive(open);
    // The countdown's caption goes with it.
    RemainingTime->GetNode()->Parent()->SetActive(!open && CurActiveMatchInfo);
}

void GuildBattleMgr::OnFrame() {
    if (CurItem || !CurActiveMatchInfo) {
        return;
    }
    const DateTime now = DateTime::Now();
    // State is what was last shown, so comparing it with the clock finds the moment a period ends
    // or begins. The match is chosen anew just then; in other frames at most the countdown text
    // changes.
    const bool ended = State == 1 && CurActiveMatchInfo->curEndTime <= now;
    const bool begun = State == 0 && CurActiveMatchInfo->curEndTime > now;
    if (ended || begun) {
        RefreshMatchInfo();
    } else if (State == 0) {
        RemainingTime->SetText(
            GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(CurActiveMatchInfo->nextBeginTime)));
    }
}

void GuildBattleMgr::InitiateBattle() {
    if (GameData::IsMaintaining) {
        Audio::Play(SoundMgr::ErrorSound);
        MenuMgr::Ins->ShowPromptDialog("[[will_maintain]]", 1);
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ChangeToBattleReady(true, true, false);
}

void GuildBattleMgr::SetChatVisible(bool visible) {
    // The chat and the room list take turns on the panel. Calls that change nothing return here,
    // before the lines are cleared.
    if (visible == ChatIsVisible) {
        return;
    }
    ChatIsVisible = visible;
    Lines->Clear();
    ChatPanel->SetActive(visible);
    ListView->GetNode()->SetActive(!visible);
}

void GuildBattleMgr::OnMsgClanBattleChat(const Shared<MyClanBattleChat>& chat) {
    // Talk from another room, or while the player sits in none, is ignored.
    if (CurItem && chat->roomId == CurItem->RoomId) {
        AddChatItem(*chat);
    }
}

void GuildBattleMgr::AddChatItem(const MyClanBattleChat& chat) {
    const std::optional<ChatRecord> record = ChatRecord::ParseTalk(chat.msg);
    if (!record) {
        return;
    }
    const bool own = GameData::IsMe(chat.senderId);
    Lines->Append([&](ChatLineView& line) { line.ShowTalk(*record, chat.sendAt.UnixSeconds(), own, chat.senderId); },
                  own);
}

void GuildBattleMgr::SendMessageBtnOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    // Blanks alone become an empty text and are not sent, but the input is cleared all the same.
    const std::string text(Trim(MessageInput->GetText()));
    if (!text.empty() && GetNode()->ActiveInScene()) {
        Start(ISendChatMessage(text));
    }
    MessageInput->SetText("");
}

void GuildBattleMgr::SendChatMessage() {
    const std::string text = MessageInput->GetText();
    if (!text.empty() && GetNode()->ActiveInScene()) {
        Start(ISendChatMessage(text));
    }
    MessageInput->SetText("");
}

// The text is taken by value so that the coroutine owns it: the callers' strings end while the
// request is still waiting.
Task<> GuildBattleMgr::ISendChatMessage(std::string Content) {
    co_await MainClient::Ins->ClanBattleTalk(std::move(Content));
}
