#pragma once

#include "data/records/MyClanChat.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "rules/ChatRecord.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// The clan's chat as its lists show it, read the same way by the clan scene's chat and the chat dialog's clan tab.
namespace ClanFeed {

/// How many entries of its kinds a list shows.
constexpr int Shown = 100;
/// A list this long is built hidden, a batch a frame, and shown whole once all its rows are there.
constexpr int BatchedFrom = 31;
constexpr int RowsPerFrame = 11;

/// The newest `Shown` entries of those kinds, the oldest first; entries sent at one moment go by id.
std::vector<Shared<MyClanChat>> Newest(std::span<const Msg::ClanChatType> kinds);

/// What a talk entry says, and who said it; none for an entry that breaks its form, which is reported as
/// "ChatFormErr:" when it has a sender's head.
std::optional<ChatRecord> ReadTalk(const std::string& msg);

/// Whether a line of the clan's own (join, job, leave, expel) has the fields that its kind needs.
bool FitsForm(const MyClanChat& entry);

/// The battle rooms' entries to show, one a room from its newest entry, oldest first: not those of a room whose
/// newest entry is its id alone (it is gone), nor the open rooms that have gone from the list or whose life is over,
/// nor entries that break the form of a room's line.
std::vector<Shared<MyClanChat>> ShownRooms();

/// The room of a battle room's entry, or none for one that breaks its form.
std::optional<std::int64_t> RoomOf(const MyClanChat& entry);

/// A talk or system row for the entry under `parent`, made from one of the two templates; null for an entry that
/// makes no row.
Ref<Node> AddRow(const MyClanChat& entry, const Ref<Node>& parent, const Ref<Node>& textItem, const Ref<Node>& sysItem);

/// Adds the rows of the entries hidden, `RowsPerFrame` a frame, then shows them all. `add` makes one hidden row, or
/// none for an entry that makes no row.
Task<> IAddHidden(std::vector<Shared<MyClanChat>> entries, std::function<Ref<Node>(const MyClanChat&)> add);

} // namespace ClanFeed
