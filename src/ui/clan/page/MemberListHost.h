#pragma once

#include "data/GameData.h"
#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"

#include <optional>
#include <vector>

class Sprite;

/// A dialog whose list shows clan members through GuildMemberItemUI rows, which find it above themselves.
class MemberListHost {
public:
    virtual const GameData::List<Msg::Player4Clan>& ListedMembers() const = 0;
    /// Whether the rows show who is online, which only the own clan's card does.
    virtual bool ShowsPresence() const { return false; }

protected:
    ~MemberListHost() = default;
};

namespace ClanMembers {

/// Most trophies first; then the higher job; then in a battle, then online, then the shortest time away; then by id.
void Sort(GameData::List<Msg::Player4Clan>& members);
/// The same with the job before the trophies, as those who may lead are listed.
void SortByJob(GameData::List<Msg::Player4Clan>& members);

/// The members of a clan's record, as the lists hold them.
GameData::List<Msg::Player4Clan> Of(const Msg::ClanData& clan);

/// The trophies that a clan asks of those who join, by its 1-based place in the arenas; none for a place they lack.
std::optional<int> RequiredScore(int requireScoreIdx);

/// The same as it is shown: "-" for none.
std::string RequiredScoreText(int requireScoreIdx);

} // namespace ClanMembers
