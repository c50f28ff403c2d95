/*
 * Picks the clan chat entries that a list may show, checks that their comma-separated text has the
 * expected form, and turns them into rows. Newest selects and orders entries by kind, and
 * ShownRooms narrows its result to one entry a room. AddRow makes a single row, with ReadTalk or
 * FitsForm deciding whether the text is fit for one, and IAddHidden spreads many rows over several
 * frames with the row maker that its caller passes in. Nothing is kept here between calls.
 */
#include "ui/clan/chat/ClanFeed.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyClanMatchRoom.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "platform/plugin/AnalyticsMediator.h"
#include "rules/ClanRoom.h"
#include "ui/clan/chat/GuildChatSysInfoItemUI.h"
#include "ui/clan/chat/GuildChatTextItemUI.h"

#include <algorithm>

namespace {

// At most 9 digits, so the largest value, 999999999, still fits a 32-bit int.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.size() < 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsJob(std::string_view text) {
    const auto job = TryParse<int>(text);
    return job && *job >= Msg::Member && *job <= Msg::Leader;
}

constexpr std::string_view OpenRoom = "2";

bool IsRoomState(std::string_view text) {
    const auto state = TryParse<int>(text);
    return state && *state >= 0 && *state <= 3;
}

bool IsRoomOpen(std::int64_t roomId) {
    const Shared<MyClanMatchRoom> room = GameData::ClanMatchRooms.ValueOr(roomId);
    if (!room) {
        return false;
    }
    const int life = CfgMgr::Settings<Config::clan>()->battle_room_dur();
    // A room counts as open while at least one whole second of its life is left.
    return GameData::GetNowTimeSpanSec(ClanRoom::EndOf(room->createTime, life)) >= 1;
}

} // namespace

// Reads "57" and "57,2" as room 57 but "57,4" as none, since a state runs from 0 to 3. Further
// fields are not looked at.
std::optional<std::int64_t> ClanFeed::RoomOf(const MyClanChat& entry) {
    const std::vector<std::string> fields = Split(entry.msg, ',');
    const auto room = TryParse<std::int64_t>(fields.at(0));
    if (!room || (fields.size() > 1 && !IsRoomState(fields.at(1)))) {
        return std::nullopt;
    }
    return room;
}

std::vector<Shared<MyClanChat>> ClanFeed::ShownRooms() {
    constexpr std::array Kind{Msg::CCT_BattleResult};
    OrderedMap<std::int64_t, Shared<MyClanChat>> newest;
    // Entries that are an id alone must pass this loop: "57" sent after "57,2" replaces it, and
    // the loop below then drops the room. If they were skipped here, the older line would still
    // show a room that is gone.
    for (const Shared<MyClanChat>& entry : Newest(Kind)) {
        if (const auto room = RoomOf(*entry)) {
            // A room's newer entry takes the place of its older one, at the end.
            newest.erase(*room);
            newest[*room] = entry;
        }
    }
    std::vector<Shared<MyClanChat>> shown;
    for (const auto& [room, entry] : newest) {
        const std::vector<std::string> fields = Split(entry->msg, ',');
        // Only state "2" depends on the room's remaining life; lines in the other states stay
        // however old the room is.
        if (fields.size() < 2 || (fields.at(1) == OpenRoom && !IsRoomOpen(room))) {
            continue;
        }
        shown.push_back(entry);
    }
    return shown;
}

std::vector<Shared<MyClanChat>> ClanFeed::Newest(std::span<const Msg::ClanChatType> kinds) {
    std::vector<Shared<MyClanChat>> entries;
    for (const auto& [id, entry] : GameData::ClanChats) {
        if (std::ranges::find(kinds, entry->msgType) != kinds.end()) {
            entries.push_back(entry);
        }
    }
    const auto newerFirst = [](const Shared<MyClanChat>& a, const Shared<MyClanChat>& b) {
        return a->sendAt != b->sendAt ? a->sendAt > b->sendAt : a->id > b->id;
    };
    // Newest first, so that the cut takes off the oldest: of 130 entries, the 30 oldest go before
    // the rest are turned round.
    std::ranges::sort(entries, newerFirst);
    if (std::ssize(entries) > Shown) {
        entries.resize(Shown);
    }
    std::ranges::reverse(entries);
    return entries;
}

std::optional<ChatRecord> ClanFeed::ReadTalk(const std::string& msg) {
    std::optional<ChatRecord> talk = ChatRecord::ParseTalk(msg);
    if (!talk && std::ranges::count(msg, ',') >= 3) {
        AnalyticsMediator::SendMyErr("ChatFormErr:" + msg);
    }
    return talk;
}

// A job change carries its job in the fourth field when there are four or more, else in the
// second. With three or more fields the second must also be a number, whatever the kind.
bool ClanFeed::FitsForm(const MyClanChat& entry) {
    const std::vector<std::string> fields = Split(entry.msg, ',');
    const bool isLong = fields.size() >= 3;
    if (isLong && !IsDigits(fields.at(1))) {
        return false;
    }
    switch (entry.msgType) {
    case Msg::CCT_Join:
    case Msg::CCT_Leave:
        return !entry.msg.empty();
    case Msg::CCT_ChangeJob:
        return fields.size() >= 4 ? IsJob(fields.at(3)) : fields.size() >= 2 && IsJob(fields.at(1));
    case Msg::CCT_Expel:
        return fields.size() == 2 || fields.size() == 4;
    default:
        return false;
    }
}

// Both arguments are taken by value because the coroutine still uses them after its first pause.
Task<> ClanFeed::IAddHidden(std::vector<Shared<MyClanChat>> entries, std::function<Ref<Node>(const MyClanChat&)> add) {
    std::vector<Ref<Node>> rows;
    for (int i = 0; i < std::ssize(entries); ++i) {
        if (const Ref<Node> row = add(*entries.at(i))) {
            rows.push_back(row);
        }
        // Entries are counted, not rows: 31 entries pause after 11 and 22, and the last 9 are made
        // in the frame that shows them all.
        if ((i + 1) % RowsPerFrame == 0) {
            co_await NextFrame();
        }
    }
    for (const Ref<Node>& row : rows) {
        row->SetActive(true);
    }
}

Ref<Node> ClanFeed::AddRow(const MyClanChat& entry, const Ref<Node>& parent, const Ref<Node>& textItem,
                           const Ref<Node>& sysItem) {
    if (entry.msgType == Msg::CCT_Talk) {
        const std::optional<ChatRecord> talk = ReadTalk(entry.msg);
        if (!talk) {
            return nullptr;
        }
        const Ref<Node> row = textItem->Instantiate(parent);
        row->Get<GuildChatTextItemUI>()->Init(talk->Avatar, talk->Score, talk->Name, talk->Text, entry.sendAt,
                                              GameData::IsMe(entry.senderId));
        return row;
    }
    if (!FitsForm(entry)) {
        return nullptr;
    }
    const Ref<Node> row = sysItem->Instantiate(parent);
    row->Get<GuildChatSysInfoItemUI>()->Init(entry.msg, entry.msgType, entry.sendAt);
    return row;
}
