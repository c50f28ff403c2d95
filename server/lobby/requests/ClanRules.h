#pragma once

#include "server/world/World.h"

#include <functional>
#include <string_view>

// What the clan handlers share: the records as the client sees them, and the changes of membership, each with the
// chat line and the pushes that tell the clan.
namespace Server::ClanRules {

constexpr std::size_t MaxClanName = 20;
constexpr std::size_t MaxDescription = 120;
constexpr int IconCount = 88;

/// A member as the client lists him.
Msg::Player4Clan RowOf(World& world, const ClanMember& member);
Msg::ClanData FullRecordOf(World& world, const Clan& clan);
Msg::ShortClanData SummaryOf(const Clan& clan);

/// The rounds of wages that the clan has sent today: those of an earlier day count for nothing.
int WageRoundsToday(const Clan& clan);

/// The sum of the members' trophies, by which clans are searched and compared.
int ScoreOf(World& world, const Clan& clan);

/// The part of a region after its last "::", which is a country.
std::string_view CountryOf(std::string_view region);
/// A clan's name fit to be stored and to stand in a comma record: not blank, and no comma, control character or turn
/// of direction.
bool IsStorableName(std::string_view text);
/// A description, which may be empty and hold commas, but no control character or turn of direction.
bool IsStorableDescription(std::string_view text);
/// Whether the settings of a create or an edit are among those the dialog offers.
bool AreOfferedSettings(const Tables& tables, std::string_view region, int condition, int requireScoreIdx, int icon);

/// Whether the player has reached the level at which clans open to him: below it he is neither invited nor joins.
bool HasClansOpen(const Tables& tables, const Msg::Player& player);

/// Keeps `WorldIndexes::FreeForClans` as the accounts change.
void KeepCandidates(World& world);

/// Changes any player's account: the caller's own directly, another's through `Players.Edit`.
void EditPlayer(const Caller& caller, PlayerId player, const std::function<void(Msg::Player&)>& change);

/// Puts the player into the clan with that job, sets his clan fields, and tells the clan in its chat.
void Admit(const Caller& caller, std::int64_t clanNumber, PlayerId player, Msg::ClanJob job);
/// The same where no player asks, as when a seeded clan accepts an application.
void Admit(World& world, std::int64_t clanNumber, PlayerId player, Msg::ClanJob job);
/// Takes the player out of his clan, dissolving it if he was the last, and tells the others with a line of `kind`
/// (`CCT_Leave` or `CCT_Expel`). `by` names who expelled him.
void Release(const Caller& caller, std::int64_t clanNumber, PlayerId player, Msg::ClanChatType kind,
             std::string_view by = {});

Msg::ClanChat ChatOf(const ChatLine& line);

/// Appends a line to the clan's chat, keeping the newest `ChatRecords::KeptLines` of its kind, and pushes it to every
/// member online.
void Tell(World& world, std::int64_t clanNumber, Msg::ClanChatType kind, PlayerId sender, std::string text);

/// "avatar,score,name", the head of the long form of a line about that player.
std::string HeadOf(World& world, PlayerId player);

/// A member's gift to the clan raises its activity and its week's activity by `Contributions::ActivityOf`.
void AddActivity(Clan& clan, int tokens);

/// Seconds until a new member may sign in and take part, as `Msg::Player::clanActiveCd` says; 0 once he may.
int ActiveCdOf(World& world, PlayerId player);

/// Sends the player a notice, if he is online.
void Notify(World& world, PlayerId player, Msg::NoticeType kind, std::string text);

} // namespace Server::ClanRules
