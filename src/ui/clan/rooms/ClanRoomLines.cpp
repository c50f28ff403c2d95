/*
 * Keeps a list of battle rooms in step with the clan chat. Rebuild clears everything and starts
 * from the feed, either at once or, for long lists, through IBuild over several frames. Between
 * rebuilds, pushed chat entries add or update single lines. Both ways go through AddLine, which
 * uses the map of shown lines to keep one line for each room.
 */
#include "ui/clan/rooms/ClanRoomLines.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "ui/clan/chat/ClanFeed.h"
#include "ui/clan/rooms/GuildBattleResultItemUI.h"

REGISTER(ClanRoomLines);

namespace {

/// A list this long is built hidden, a batch a frame.
constexpr int BatchedFrom = 31;
// With 31 entries IBuild pauses after the 11th and the 22nd, then adds the last 9 and reveals the
// list.
constexpr int LinesPerFrame = 11;

} // namespace

void ClanRoomLines::OnCreate() {
    MainClient::Ins->OnClanChat.Join(this, &ClanRoomLines::OnMsgClanChat);
}

void ClanRoomLines::OnEnable() {
    Rebuild();
}

void ClanRoomLines::Rebuild() {
    // A batch that still runs would mix its lines into the new list.
    building.Stop();
    // The map is emptied along with the nodes, so that AddLine makes new lines instead of
    // refilling removed ones.
    shown.clear();
    Lines->GetContent()->GetNode()->DestroyChildren();
    std::vector<Shared<MyClanChat>> entries = ClanFeed::ShownRooms();
    EmptyText->SetActive(entries.empty());
    if (std::ssize(entries) >= BatchedFrom) {
        building = Start(IBuild(std::move(entries)));
        return;
    }
    for (const Shared<MyClanChat>& entry : entries) {
        AddLine(*entry, true);
    }
    Lines->ScrollToEnd();
}

Task<> ClanRoomLines::IBuild(std::vector<Shared<MyClanChat>> entries) {
    for (int i = 0; i < std::ssize(entries); ++i) {
        AddLine(*entries.at(i), false);
        if ((i + 1) % LinesPerFrame == 0) {
            co_await NextFrame();
        }
    }
    // Goes through the map, not the entries, so lines pushed in during the pauses are revealed as
    // well.
    for (const auto& [room, line] : shown) {
        line->GetNode()->SetActive(true);
    }
    Lines->ScrollToEnd();
}

void ClanRoomLines::AddLine(const MyClanChat& entry, bool visible) {
    const auto room = ClanFeed::RoomOf(entry);
    if (!room) {
        return;
    }
    // A room not seen before gets an empty slot here, filled just below. Further entries of the
    // same room reuse its line, and the last one added decides what it says.
    Ref<GuildBattleResultItemUI>& line = shown[*room];
    if (!line) {
        line = Row->Instantiate<GuildBattleResultItemUI>(Lines->GetContent()->GetNode());
        line->GetNode()->SetActive(visible);
    }
    line->Init(entry.msg, *room, entry.id);
}

void ClanRoomLines::OnMsgClanChat(const Msg::ClanChat& pushed) {
    // A hidden list can skip the push, since OnEnable rebuilds it.
    if (pushed.msgtype() != Msg::CCT_BattleResult || !GetNode()->ActiveInScene()) {
        return;
    }
    const Shared<MyClanChat> entry = GameData::ClanChats.ValueOr(pushed.id());
    const auto room = entry ? ClanFeed::RoomOf(*entry) : std::nullopt;
    if (!room) {
        return;
    }
    // A message without a comma stands for a room that is gone; its line is removed and the list
    // rebuilt, which also brings back the empty text if needed.
    const bool isGone = entry->msg.find(',') == std::string::npos;
    if (isGone) {
        if (const auto line = shown.find(*room); line != shown.end() && line->second) {
            line->second->DestroyItem();
        }
        Rebuild();
        return;
    }
    EmptyText->SetActive(false);
    // While a batch is still running the new line starts hidden and appears with the others.
    AddLine(*entry, !building.Running());
}
