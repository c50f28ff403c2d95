/*
 * Runs the exchange of ship parts within a clan. Asking stores a request on the clan together with
 * the id of the chat line that shows it. A gift names that line, moves one piece from giver to
 * asker, updates the stored request, and only then rewrites the line and pushes it to the members.
 * The request holds the true counts and the givers, while the line's text is built from it, with
 * the viewer's own gifts filled in for each reader.
 */
#include "server/lobby/requests/ClanDonations.h"

#include "rules/Donations.h"
#include "server/WorldClock.h"
#include "server/lobby/Progress.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/Pushes.h"
#include "server/world/Wallet.h"

#include <fmt/format.h>

// Members ask the clan for parts of a ship, and give them to one another a piece at a time.
namespace Server {
namespace {

using namespace ClanRules;

// The daily tasks that asking and giving count for, as the client counts them.
constexpr int AskTask = 5;
// The ship's quality picks the task: 1 counts as ordinary and 2 as rare, while a gift of another
// quality counts for neither.
constexpr int GiveOrdinaryTask = 3;
constexpr int GiveRareTask = 4;
// The adventure's quest of giving parts to clan mates.
constexpr int GiveQuestKind = 27;

const Config::donate::Record& RulesOf(const Tables& tables) {
    return *tables.Settings<Config::donate>();
}

int QualityOf(const Tables& tables, int shipId) {
    const auto ship = tables.Find<Config::ships>(shipId);
    return ship ? ship->quality() : 0;
}

// The range test relies on the enum keeping its modules together between these two values.
bool IsModule(Msg::ModuleType module) {
    return module >= Msg::MT_Armor && module <= Msg::MT_Horns;
}

const Msg::Ship* BuiltShip(const Account& account, int shipId) {
    for (const Msg::Ship& ship : account.ships()) {
        if (ship.cfgid() == shipId && ship.builded()) {
            return &ship;
        }
    }
    return nullptr;
}

// A request closes when it is filled or when quest_dur seconds have passed since it was asked,
// whichever comes first. At exactly that second it is already closed.
bool IsOpen(const Tables& tables, const PartRequest& request) {
    return request.given() < request.wanted() && WorldClock::Now() < request.asked_at() + RulesOf(tables).quest_dur();
}

// The list of givers has one entry for each piece, not for each player. With givers 7, 9 and 7,
// player 7 has given two.
int GiftsOf(const PartRequest& request, PlayerId giver) {
    return static_cast<int>(std::ranges::count(request.givers(), giver));
}

Reward PieceOf(const PartRequest& request) {
    return {.Kind = RewardKind::ShipModulePart, .Id = request.ship(), .Count = 1, .Module = request.module()};
}

// Nothing moves unless the current adventure is of this kind. Progress stops at the row's
// condition: with a condition of 5, it goes from 4 to 5 and stays there.
void CountQuest(const Tables& tables, Account& account, int kind) {
    Msg::Adventure& quest = *account.mutable_player()->mutable_curadventure();
    const auto row = tables.Find<Config::adventure>(quest.id());
    if (row && row->quest_type() == kind) {
        quest.set_progress(std::min(quest.progress() + 1, row->condition()));
    }
}

/// Drops the requests that nobody can give to any more; their lines stay in the chat, where the client hides them.
void DropClosed(const Tables& tables, Clan& clan) {
    EraseIf(*clan.mutable_part_requests(), [&](const PartRequest& request) { return !IsOpen(tables, request); });
}

Msg::ClanDonateRequestA::Rlt TryAsk(const Caller& caller, const Msg::ClanDonateRequestR& request) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const std::int64_t number = ClanRecords::NumberOfPlayer(world.Records, me);
    const Clan* clan = world.Records.Clans.Find(number);
    const ClanMember* member = clan != nullptr ? ClanRecords::MemberOf(*clan, me) : nullptr;
    if (member == nullptr) {
        return Msg::ClanDonateRequestA::Other;
    }
    const Config::donate::Record& rules = RulesOf(world.Data);
    const std::int64_t now = WorldClock::Now();
    // Two waits share one refusal: the time since joining the clan and the time since the player's
    // last request.
    const bool newMember = now < member->joined_at() + rules.new_guild_cd();
    if (newMember || now < caller.Me.part_request_at() + rules.request_cd()) {
        return Msg::ClanDonateRequestA::Err_TimeLimited;
    }
    const auto* sizes = Rules::Donations::RequestSizes(rules, QualityOf(world.Data, request.shipcfgid()));
    // A missing list of sizes is refused here, before AtArena is given it.
    if (BuiltShip(caller.Me, request.shipcfgid()) == nullptr || !IsModule(request.module()) || sizes == nullptr) {
        return Msg::ClanDonateRequestA::Err_NotExist;
    }
    const int wanted = Rules::Donations::AtArena(sizes, Wallet(caller).Arena());
    if (wanted < 1) {
        return Msg::ClanDonateRequestA::Err_ArenaLimited;
    }

    PartRequest asked;
    asked.set_player(me);
    asked.set_ship(request.shipcfgid());
    asked.set_module(request.module());
    asked.set_wanted(wanted);
    asked.set_asked_at(now);
    // The line has to be told before the request is stored, because its id becomes the key by
    // which a gift finds the request. Nobody has given yet, so the last number is 0.
    Tell(world, number, Msg::CCT_Request, me, ClanDonations::LineOf(caller.Player().name(), asked, 0));
    asked.set_line(world.Records.Clans.Find(number)->chats().rbegin()->id());
    world.Records.Clans.Edit(number, [&](Clan& edited) {
        // Closed requests are cleared out only when a new one is added. Until then they stay in
        // the list, so OpenRequest has to test IsOpen itself.
        DropClosed(world.Data, edited);
        *edited.add_part_requests() = asked;
    });
    // The wait starts only here, so a refused request does not cost the player his turn.
    caller.Me.set_part_request_at(now);
    CountTask(caller.Me, AskTask, 1);
    return Msg::ClanDonateRequestA::Success;
}

void Ask(const Caller& caller, const Msg::ClanDonateRequestR& request, Msg::ClanDonateRequestA& answer) {
    answer.set_rlt(TryAsk(caller, request));
}

/// The request shown by that line of the caller's clan, if it still takes gifts.
const PartRequest* OpenRequest(const Tables& tables, const Clan& clan, std::int64_t line) {
    const auto found = std::ranges::find(clan.part_requests(), line, &PartRequest::line);
    return found != clan.part_requests().end() && IsOpen(tables, *found) ? &*found : nullptr;
}

/// Rewrites the request's line with its new count, and shows it to each member online with his own gifts.
void RetellRequest(World& world, std::int64_t number, const PartRequest& request) {
    std::optional<ChatLine> line;
    world.Records.Clans.Edit(number, [&](Clan& clan) {
        for (ChatLine& entry : *clan.mutable_chats()) {
            if (entry.id() == request.line()) {
                // The request holds the asker's id but not his name, so the name is taken from the
                // old text. The stored text counts 0 own gifts, and ChatFor puts in each viewer's
                // number.
                const std::string asker = ClanDonations::AskerOf(entry.text());
                entry.set_text(ClanDonations::LineOf(asker, request, 0));
                line = entry;
            }
        }
    });
    const Clan* clan = world.Records.Clans.Find(number);
    // Without the line in the chat there is nothing to push, but the gift already made still
    // stands.
    if (!line || clan == nullptr) {
        return;
    }
    for (const ClanMember& member : clan->members()) {
        Pushes::ToPlayer(world, member.player(), ClanDonations::ChatFor(*clan, *line, member.player()));
    }
}

Msg::DonateA::Rlt TryGive(const Caller& caller, const Msg::DonateR& request) {
    World& world = caller.Game;
    const PlayerId me = caller.Player().id();
    const std::int64_t number = ClanRecords::NumberOfPlayer(world.Records, me);
    const Clan* clan = world.Records.Clans.Find(number);
    const PartRequest* asked = clan != nullptr ? OpenRequest(world.Data, *clan, request.chatid()) : nullptr;
    if (asked == nullptr) {
        return Msg::DonateA::Err_NotExist;
    }
    const Config::donate::Record& rules = RulesOf(world.Data);
    const int quality = QualityOf(world.Data, asked->ship());
    const auto* caps = Rules::Donations::GiftCaps(rules, quality);
    const bool resting = WorldClock::Now() < caller.Me.donate_free_at();
    Wallet wallet(caller);
    // The quality of the ship picks the caps, and the giver's arena picks the one that applies.
    // The null test has to stand before AtArena.
    if (asked->player() == me || resting || caps == nullptr ||
        GiftsOf(*asked, me) >= Rules::Donations::AtArena(caps, wallet.Arena())) {
        return Msg::DonateA::Other;
    }
    const Reward piece = PieceOf(*asked);
    // Payment is the last test and the first change, so a refusal leaves both players and the
    // request as they were.
    if (!wallet.Pay(piece)) {
        return Msg::DonateA::Err_NotHas;
    }
    const PlayerId asker = asked->player();
    world.Players.Edit(asker, [&](Account& account) {
        Wallet(world.Data, world.Random, account).Grant(piece);
        CountQuest(world.Data, account, ClanDonations::ReceiveQuestKind);
    });

    // The changes are made on a copy, since `asked` points into the stored clan. The count and the
    // list of givers must grow together, as IsOpen reads one and GiftsOf the other.
    PartRequest given = *asked;
    given.set_given(given.given() + 1);
    given.add_givers(me);
    world.Records.Clans.Edit(number, [&](Clan& edited) {
        for (PartRequest& entry : *edited.mutable_part_requests()) {
            if (entry.line() == given.line()) {
                entry = given;
            }
        }
    });
    // ChatFor looks the request up in the clan, so the edit above has to come before this for
    // members to see the new counts.
    RetellRequest(world, number, given);
    Notify(world, asker, Msg::NT_BeDonated,
           fmt::format("{},{},{}", given.ship(), static_cast<int>(given.module()), caller.Player().name()));

    const int tokens = Rules::Donations::RewardOf(rules, quality);
    wallet.Grant(Reward::Of(Currency::ClanToken, tokens));
    AddPlayerExp(world.Data, caller.Player(), rules.reward_exp());
    caller.Player().set_donatecnt(caller.Player().donatecnt() + Rules::Donations::ScoreOf(rules, quality));
    caller.Me.set_donate_free_at(WorldClock::Now() + ClanDonations::GiveCooldown);
    // The tokens paid to the giver are also the amount that his gift adds to the clan's activity.
    world.Records.Clans.Edit(number, [&](Clan& edited) { AddActivity(edited, tokens); });
    if (quality == 1 || quality == 2) {
        CountTask(caller.Me, quality == 1 ? GiveOrdinaryTask : GiveRareTask, 1);
    }
    CountQuest(world.Data, caller.Me, GiveQuestKind);
    return Msg::DonateA::Success;
}

void Give(const Caller& caller, const Msg::DonateR& request, Msg::DonateA& answer) {
    answer.set_rlt(TryGive(caller, request));
    // These are read after the attempt, so they show its effect on success and the unchanged
    // values on a refusal.
    answer.set_contribution(caller.Player().clantoken());
    answer.set_exp(caller.Player().exp());
    answer.set_donatecd(ClanDonations::SecondsUntilGiving(caller.Me));
}

} // namespace

namespace ClanDonations {

std::string LineOf(std::string_view asker, const PartRequest& request, int ownGifts) {
    return fmt::format("{},{},{},{},{},{}", asker, request.ship(), static_cast<int>(request.module()), request.wanted(),
                       request.given(), ownGifts);
}

// Takes the text up to the first comma, so "Ann,12,3,10,4,0" gives "Ann". Text without a comma is
// returned whole.
std::string AskerOf(std::string_view line) {
    return std::string(line.substr(0, line.find(',')));
}

Msg::ClanChat ChatFor(const Clan& clan, const ChatLine& line, PlayerId viewer) {
    Msg::ClanChat chat = ChatOf(line);
    if (line.kind() != Msg::CCT_Request) {
        return chat;
    }
    const auto request = std::ranges::find(clan.part_requests(), line.id(), &PartRequest::line);
    // When the request has already been dropped from the clan, the line goes out with its stored
    // text.
    if (request != clan.part_requests().end()) {
        chat.set_msg(LineOf(AskerOf(line.text()), *request, GiftsOf(*request, viewer)));
    }
    return chat;
}

int SecondsUntilGiving(const Account& account) {
    return static_cast<int>(std::max<std::int64_t>(0, account.donate_free_at() - WorldClock::Now()));
}

void FillTimes(const Account& account, Msg::Player& player) {
    // The two times run in opposite directions: the first is the seconds gone since the last
    // request, the second the seconds left until the next gift.
    player.set_lastrequest(WorldClock::Now() - account.part_request_at());
    player.set_donatecd(SecondsUntilGiving(account));
}

} // namespace ClanDonations

void AddClanDonationRequests(Router& router) {
    router.Add(Ask);
    router.Add(Give);
}

} // namespace Server
