/*
 * Ties the main link to the lobby. Each message body goes through the router to a handler, while a
 * regular tick moves matching, clan rooms, rankings and logs along. A battle calls back in to ask
 * whether a player may sail from an address, to hand out gems picked up, and to settle its result.
 * These paths share one `world`. `addresses` is filled by a logged-in player's messages and read
 * when he enters a battle, so a login has to come first.
 */
#include "server/lobby/MainServer.h"

#include "server/lobby/BattleRewards.h"
#include "server/lobby/EventMatches.h"
#include "server/lobby/Seeding.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/FinalMode.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Presence.h"
#include "server/world/Rankings.h"

namespace Server {
namespace {

/// A game pings twice a second, but not while a phone keeps it in the background; after this long it reconnects.
constexpr double SecondsOfSilenceLoggedIn = 600;

} // namespace

// `matchmaker` is declared, and so built, before `world`. Its constructor may keep the reference
// that it gets but must not read through it.
MainServer::MainServer(const ServerOptions& options, const Tables& tables, RandomGenerator& random, Database& store,
                       Accounts& accounts, WorldRecords& records, BattleServer& battles)
    : matchmaker(world), world{options, tables, random, store, accounts, battles, matchmaker, records, {}, {}} {
    FinalMode::KeepRanking(world);
    EventMatches::KeepStandings(world);
    ClanRules::KeepCandidates(world);
    world.Ranks.Follow(accounts, tables);
    world.Names.Follow(accounts);
    // A type that none of these calls registers is left to `Router::RouteOf`, which either gives
    // it the fallback or throws.
    AddLoginRequests(router);
    AddProfileRequests(router);
    AddFleetRequests(router);
    AddShipGrowthRequests(router);
    AddCaptainGrowthRequests(router);
    AddCrewRequests(router);
    AddPartsRequests(router);
    AddSkinRequests(router);
    AddBattleRequests(router);
    AddChapterRequests(router);
    AddFinalModeRequests(router);
    AddBossRequests(router);
    AddIdleRequests(router);
    AddChestRequests(router);
    AddShopRequests(router);
    AddSeasonShopRequests(router);
    AddPromotionRequests(router);
    AddHolidayRequests(router);
    AddPaymentRequests(router);
    AddMembershipRequests(router);
    AddCurrencyRequests(router);
    AddActivityRequests(router);
    AddSignInRequests(router);
    AddTaskRequests(router);
    AddAchievementRequests(router);
    AddAdvertRequests(router);
    AddClanRequests(router);
    AddClanMemberRequests(router);
    AddClanEconomyRequests(router);
    AddClanShopRequests(router);
    AddClanDonationRequests(router);
    AddAdventureRequests(router);
    AddAnniversaryRequests(router);
    AddPassRequests(router);
    AddRankingRequests(router);
    AddMailRequests(router);
    AddFriendRequests(router);
    AddChatRequests(router);
    AddLeagueRequests(router);
    AddRoomRequests(router);
    AddClanRoomRequests(router);
    AddClanRankingRequests(router);
    AddEventMatchRequests(router);
    AddClosedFeatures(router);
}

void MainServer::OnBody(Link& link, std::string_view body) {
    Session& session = world.Sessions.Open(link);
    router.Dispatch(world, session, body);
    // Asked after the dispatch, so that the message which logs a player in already counts. If the
    // dispatch throws, nothing below it runs.
    if (session.Player() != 0) {
        link.Engage({.SilentFor = SecondsOfSilenceLoggedIn, .Need = Standing::LoggedIn});
        // A ping changes nothing that earns a mail, and comes after the login that noted the player's address.
        if (Common::UnpackMsgType(body) != Msg::ThePing) {
            addresses[session.Player()] = link.PeerAddress();
            // This batch is apart from the request's, which `Dispatch` has committed and answered
            // by now, so a failure here does not undo the request.
            InOneBatch(world.Store, [&] { DeliverEarnedMail(world, *world.Players.Find(session.Player())); });
        }
    }
    Presence::Refresh(world);
}

void MainServer::OnClosed(Link& link) {
    if (Session* session = world.Sessions.Find(link)) {
        // The entry holds a pointer to the session and is found by due time and pointer together.
        // It has to go before `Close`, while the session can still be asked for that time.
        world.SeaMonstersDue.erase({session->SeaMonsterDueAt, session});
    }
    world.Sessions.Close(link);
    Presence::Refresh(world);
}

// The batches are separate, so a step that fails leaves the steps before it stored.
void MainServer::Tick() {
    // Each step stores all that it changes, or nothing.
    InOneBatch(world.Store, [&] { matchmaker.Tick(); });
    SendSeaMonsters(world);
    FreeLostSeats(world);
    InOneBatch(world.Store, [&] { EndClanRooms(world); });
    InOneBatch(world.Store, [&] { Seeding::Tick(world); });
    InOneBatch(world.Store, [&] { Rankings::RecordWeekTurn(world); });
    // A turned week starts its orders afresh here rather than in the first ranking asked of it.
    world.Ranks.Refresh();
    Presence::Refresh(world);
    router.LogMinute();
    world.Reports.LogMinute();
}

void MainServer::LogGathered() {
    router.LogGathered();
    world.Reports.LogGathered();
}

bool MainServer::MaySailAs(PlayerId player, const std::string& address) const {
    // The map lives in memory, so after a restart a player has no entry, and gets false, until he
    // sends a message other than a ping while logged in. The addresses have to be equal as text.
    const auto known = addresses.find(player);
    return known != addresses.end() && known->second == address;
}

int MainServer::PickUpGems(PlayerId player, int gems) {
    int granted = 0;
    // The count is carried out of the edit by reference, since the caller needs what was granted
    // and not what was asked for.
    world.Players.Edit(player, [&](Account& account) { granted = GrantItemGems(world, account, gems); });
    return granted;
}

void MainServer::OnBattleOver(const BattlePlan& plan, const Msg::GameOver& result, const std::set<PlayerId>& players) {
    // The clan room's gems are added to a copy. `SettleBattle` works from that copy and
    // `SettleClanRoom` from the result as the battle reported it.
    Msg::GameOver shown = result;
    ShowClanRoomGems(world, plan, shown);
    // Every player of the battle, and the clans of its rooms, are paid together, or none of them.
    InOneBatch(world.Store, [&] {
        SettleBattle(world, plan, shown, players);
        SettleClanRoom(world, plan, result);
        // Mail comes last and looks each account up again, because what a player has earned
        // depends on the settling just done. An id without an account is passed over.
        for (const PlayerId player : players) {
            if (const Account* account = world.Players.Find(player)) {
                DeliverEarnedMail(world, *account);
            }
        }
    });
}

} // namespace Server
