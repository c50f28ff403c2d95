/*
 * Builds, from stored records, the rows and the text by which one player is shown to others. Each
 * function starts from the player's account, and the two rows add what lies elsewhere: presence,
 * gold sent, chat or clan membership. Nothing is kept here between calls, so a row holds only for
 * the moment at which it is built.
 */
#include "server/world/PlayerRows.h"

#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Presence.h"
#include "server/world/Schedule.h"

#include <fmt/format.h>

namespace Server::PlayerRows {
namespace {

bool SentGoldToday(const World& world, PlayerId viewer, PlayerId companion) {
    const Friendships* side = world.Records.Friends.Find(viewer);
    if (side == nullptr) {
        return false;
    }
    // The record holds the number of the day, not a flag, so yesterday's gift stops counting when
    // the day turns, with nothing to reset.
    const auto sent = side->gold_sent_day().find(companion);
    return sent != side->gold_sent_day().end() && sent->second == Schedule::CurrentPeriod(Schedule::Day);
}

} // namespace

Msg::Friend FriendOf(World& world, PlayerId viewer, const Account& companion) {
    const Msg::Player& player = companion.player();
    Msg::Friend row;
    row.set_id(player.id());
    row.set_avatar(player.region());
    row.set_name(player.name());
    row.set_score(player.score());
    row.set_state(Presence::StateOf(world, player.id()));
    row.set_issendedgold(SentGoldToday(world, viewer, player.id()));
    if (const Conversation* chat = world.Records.Chats.Find(RecordKeys::PairOf(viewer, player.id()))) {
        for (const ChatLine& line : chat->lines()) {
            Msg::FriendChat& sentLine = *row.add_chats();
            sentLine.set_id(line.id());
            sentLine.set_senderid(line.sender());
            sentLine.set_msg(line.text());
            sentLine.set_sendat(ChatRecords::AgeOf(line));
            // Names the companion on each line, even one that the viewer wrote; the sender's id
            // tells the two apart.
            sentLine.set_friendid(player.id());
        }
    }
    return row;
}

Msg::Player4Clan ClanMemberOf(World& world, const Account& member) {
    const Msg::Player& player = member.player();
    Msg::Player4Clan row;
    row.set_id(player.id());
    row.set_name(player.name());
    row.set_score(player.score());
    row.set_region(player.region());
    row.set_state(Presence::StateOf(world, player.id()));
    if (const Clan* clan = ClanRecords::OfPlayer(world.Records, player.id())) {
        // Dereferenced unchecked: a clan that OfPlayer gives must list him among its members.
        const ClanMember& membership = *ClanRecords::MemberOf(*clan, player.id());
        row.set_contribution(membership.contribution());
        row.set_clanjob(membership.job());
        row.set_hassign(membership.signed_day() == Schedule::CurrentPeriod(Schedule::Day));
    }
    return row;
}

std::string SignatureOf(const Account& account) {
    const Msg::Player& player = account.player();
    // Region 3, score 1200 and name Sail give "3,1200,Sail"; a comma in the name would add a field
    // to the record.
    return fmt::format("{},{},{}", player.region(), player.score(), player.name());
}

} // namespace Server::PlayerRows
