#pragma once

#include "data/records/MyClanChat.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// The clan's chat as its lists show it, read the same way by the clan scene's chat and the chat dialog's clan tab.
namespace ClanFeed {

/// How many entries of its kinds a list shows.
constexpr int Shown = 100;

/// What a talk entry says, and who said it. A short entry has no picture and a score of -1.
struct Talk {
    std::string Avatar;
    int Score = -1;
    std::string Name;
    std::string Text;
};

/// The newest `Shown` entries of those kinds, the oldest first; entries sent at one moment go by id.
std::vector<Shared<MyClanChat>> Newest(std::span<const Msg::ClanChatType> kinds);

/// None for an entry that breaks its form. A score that is not all digits is reported as "ChatFormErr:".
std::optional<Talk> ReadTalk(const std::string& msg);

/// Whether a line of the clan's own (join, job, leave, expel) has the fields that its kind needs.
bool FitsForm(const MyClanChat& entry);

/// A talk or system row for the entry under `parent`, made from one of the two templates; null for an entry that
/// makes no row.
Ref<Node> AddRow(const MyClanChat& entry, const Ref<Node>& parent, const Ref<Node>& textItem, const Ref<Node>& sysItem);

} // namespace ClanFeed
