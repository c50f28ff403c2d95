#include "server/battle/BattleServer.h"
#include "server/lobby/BattleRewards.h"
#include "server/lobby/Matchmaker.h"
#include "server/lobby/Roster.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

/// The mode that the client names is always the first, so the matchmaker draws one.
void JoinMatch(const Caller& caller, const Msg::JoinMatchR&) {
    caller.Game.Matching.Join(caller.Player().id(), caller.Player().score());
}

void CancelMatch(const Caller& caller, const Msg::CancelBattleR&, Msg::CancelBattleA& answer) {
    const PlayerId player = caller.Player().id();
    CancelTeamWait(caller.Game, player);
    const bool tooLate = !caller.Game.Matching.Leave(player) && caller.Game.Battles.RoomOf(player) != nullptr;
    answer.set_rlt(tooLate ? Msg::CancelBattleA::Err_Has_Matched : Msg::CancelBattleA::Success);
}

void JoinTraining(const Caller& caller, const Msg::JoinNewFightMatchR&, Msg::JoinNewFightMatchA& answer) {
    Matchmaker& matching = caller.Game.Matching;
    const BattlePlan& plan = matching.OpenAlone(caller.Me, EntryOf(caller.Game.Data, caller.Me), BattleKind::Training);
    matching.Direct(caller.Visit.Client, plan, answer);
}

void BeginPractice(const Caller& caller, const Msg::BeginTrainingR& request, Msg::BeginTrainingA& answer) {
    // The answer cannot refuse, so an unknown choice gives way to what the player has in use.
    const bool known = FindById(caller.Me.ships(), request.shipid()) != nullptr &&
                       FindById(caller.Me.captains(), request.captainid()) != nullptr;
    const Tables& tables = caller.Game.Data;
    const Msg::PVPPlayer entry =
        known ? EntryOf(tables, caller.Me, request.shipid(), request.captainid()) : EntryOf(tables, caller.Me);
    Matchmaker& matching = caller.Game.Matching;
    matching.Direct(caller.Visit.Client, matching.OpenAlone(caller.Me, entry, BattleKind::Practice), answer);
}

void FindOwnBattle(const Caller& caller, const Msg::InBattleR&, Msg::InBattleA& answer) {
    // A client that rejoins takes the battle for a real one, which a practice is not.
    const Room* room = caller.Game.Battles.RoomOf(caller.Player().id());
    if (room != nullptr && room->Plan().Kind != BattleKind::Practice) {
        caller.Game.Matching.Direct(caller.Visit.Client, room->Plan(), answer);
    }
}

void SendUnseenResult(const Caller& caller, const Msg::CheckGameOverR&, Msg::CheckGameOverA& answer) {
    answer = caller.Me.unseen_result();
}

void NoteResultSeen(const Caller& caller, const Msg::CheckGameOverN&) {
    // An account stored before the server kept the battle that its player may report from learns it from the result
    // that the game shows him now.
    if (!caller.Me.has_last_battle() && caller.Me.has_unseen_result()) {
        *caller.Me.mutable_last_battle() = PlayedBy(caller.Player().id(), caller.Me.unseen_result().mgo());
    }
    caller.Me.clear_unseen_result();
}

/// The operators read reports in the server's log; the player is only told that it was sent. The game reports only
/// from the scoreboard of the battle that he played last, live or shown again at his next login, and only the others
/// on it. Any other report is a refusal, which the empty answer cannot show, and which is only counted.
void TakeReport(const Caller& caller, const Msg::ReportPlayerR& request, Msg::ReportPlayerA&) {
    const PlayedBattle& battle = caller.Me.last_battle();
    if (battle.room() == 0 || battle.room() != request.roomid()) {
        throw BadInput("a report of a battle that he did not play");
    }
    if (!Holds(battle.others(), request.playerid())) {
        throw BadInput("a report of a player who did not play his battle with him");
    }
    caller.Game.Reports.Take(caller.Player().id(), request.playerid(), request.roomid());
}

void PayAdvertGold(const Caller& caller, const Msg::ReceiveAdExtraRewardR&, Msg::ReceiveAdExtraRewardA& answer) {
    Account& account = caller.Me;
    Wallet(caller).Grant(Reward::Of(Currency::Gold, account.advert_gold()));
    account.set_last_battle_gold(account.last_battle_gold() + account.advert_gold());
    account.set_advert_gold(0);
    answer.set_currewardgold(account.last_battle_gold());
}

void NameAdvert(const Caller&, const Msg::GetChestAdChannelR& request, Msg::GetChestAdChannelA& answer) {
    answer.set_appid("local");
    answer.set_adposid(Msg::GetChestAdChannelR::AdPos_Name(request.pos()));
}

} // namespace

void AddBattleRequests(Router& router) {
    router.Add(JoinMatch);
    router.Add(CancelMatch);
    router.Add(JoinTraining);
    router.Add(BeginPractice);
    router.Add(FindOwnBattle);
    router.Add(SendUnseenResult);
    router.Add(NoteResultSeen);
    router.Add(TakeReport);
    router.Add(PayAdvertGold);
    router.Add(NameAdvert);
}

} // namespace Server
