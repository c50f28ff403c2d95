#pragma once

#include "server/records/TeamRooms.h"
#include "server/store/MemberIndex.h"
#include "server/store/NameIndex.h"
#include "server/store/Shelf.h"
#include "server/store/account.pb.h"

#include <unordered_map>

namespace Server {

using PlayerId = std::int64_t;

/// The records that players share, beside the accounts and in the same database (server/store/account.proto has
/// their fields). Each shelf changes a record only through Add, Edit and Remove; a request handler changes them in its
/// body, and they are stored with `caller.Me`, in the request's one transaction, before its answer leaves. All
/// survive a restart but the rooms.
///
///     caller.Game.Records.Clans.Edit(number, [&](Clan& clan) { clan.set_description(request.description()); });
///     const Clan* clan = ClanRecords::OfPlayer(caller.Game.Records, caller.Player().id());
///
/// The helpers beside it (ClanRecords.h, FriendRecords.h, ChatRecords.h, MailRecords.h, RecordKeys.h) do what several
/// handlers do. Pushing a change to those it concerns is the world's part (server/world/Pushes.h), and so are the rows
/// that show players (server/world/PlayerRows.h, Rankings.h) and the check of their words (PlayerText.h).
struct WorldRecords {
    /// `clanNameKeyOf` tells the names that look the same (`PlayerText::NameKey`).
    WorldRecords(Database& database, NameIndex::KeyOf clanNameKeyOf);

    /// Whether a clan other than `except` has a name that looks the same.
    bool IsClanNameTaken(std::string_view name, std::int64_t except = 0) const;

    /// Each of these is one lookup, however many clans there are. The numbers of the clans in which the player is a
    /// member, and of those that have invited him, lowest first.
    const std::set<std::int64_t>& ClansWithMember(PlayerId player) const { return clanMembers.Of(player); }
    const std::set<std::int64_t>& ClansInviting(PlayerId player) const;
    /// The players whom the clan has invited, lowest first.
    const std::set<PlayerId>& InvitedBy(std::int64_t clan) const;
    bool IsInvited(std::int64_t clan, PlayerId player) const;
    /// Files the clan's invitation of `invitation.player()`, in place of one before.
    void Invite(std::int64_t clan, const ClanInvitation& invitation);
    void Uninvite(std::int64_t clan, PlayerId player);
    /// The number of the clan with that tag, or 0.
    std::int64_t ClanWithTag(std::string_view tag) const;

    /// By clan number; `ClanRecords::FindByTag` finds one by the tag that the client names.
    Shelf<Clan> Clans;
    /// By `RecordKeys::InvitationOf(clan, player)`: each invitation is a row of its own, so that one more costs the
    /// same however many a clan holds. A clan's own `invitations` field is only read from a data folder written before.
    Shelf<ClanInvitation> Invitations;
    /// By player.
    Shelf<Mailbox> Mail;
    /// By player: his side of each friendship, and the requests he has received.
    Shelf<Friendships> Friends;
    /// The world chat under `RecordKeys::WorldChat`, a private chat under `RecordKeys::PairOf(one, other)`.
    Shelf<Conversation> Chats;
    /// The standings at each turn, by `RecordKeys::RankPeriodOf(length, period)`; `Rankings::RecordWeekTurn` keeps the
    /// weeks'.
    Shelf<RankPeriod> RankHistory;
    /// By `RecordKeys::EventMatchOf(event, period)`.
    Shelf<EventMatch> EventMatches;
    /// Team and clan battle rooms, which live only as long as the server.
    TeamRooms Rooms;

private:
    NameIndex clanNames;
    /// A tag is its own key.
    NameIndex clanTags;
    /// Moves the invitations that clans held in their own records to `Invitations`, once.
    void MoveInvitationsOutOfClans(Database& database);

    MemberIndex clanMembers;
    /// Both ways, by `Invitations`.
    std::unordered_map<PlayerId, std::set<std::int64_t>> clansInviting;
    std::unordered_map<std::int64_t, std::set<PlayerId>> invitedBy;
};

} // namespace Server
