/*
 * Moves money and marks between members and their clan. The Try functions look up the caller's
 * membership, refuse with a result code, or take the payment, change the records and tell the
 * members; their wrappers then fill in the balances as they stand after the attempt. A player's
 * money goes through Wallet, and the clan's goes through ClanPurse inside an edit of the clan.
 * Daily counts are stored with the day they belong to, so a count from another day reads as zero
 * and needs no reset.
 */
#include "rules/ClanExchanges.h"
#include "rules/ClanJobs.h"
#include "rules/ClanLevels.h"
#include "rules/ClanWages.h"
#include "rules/Contributions.h"
#include "rules/Reward.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ClanRules.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanPurse.h"
#include "server/records/ClanRecords.h"
#include "server/world/Pushes.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <array>

#include <fmt/format.h>

// What clan members give and get: contributions, the clan's level, the daily sign-in and the wages.
namespace Server {
namespace {

using namespace ClanRules;

// The number of the current day. Stored days are only compared with it for equality.
std::int64_t Today() {
    return Schedule::CurrentPeriod(Schedule::Day);
}

/// The caller's clan and his entry in it, if he has one.
struct Membership {
    std::int64_t Number = 0;
    const Clan* Record = nullptr;
    const ClanMember* Member = nullptr;

    // Member is set only when Record is, so this one test covers both pointers. Code that needs
    // just the clan's balance tests Record instead.
    explicit operator bool() const { return Member != nullptr; }
};

Membership MembershipOf(const Caller& caller) {
    Membership found;
    found.Number = ClanRecords::NumberOfPlayer(caller.Game.Records, caller.Player().id());
    found.Record = caller.Game.Records.Clans.Find(found.Number);
    found.Member = found.Record != nullptr ? ClanRecords::MemberOf(*found.Record, caller.Player().id()) : nullptr;
    return found;
}

// The change gets the clan and the member within one edit, so a member's mark and the clan's gain
// are written together. If the caller is not among the members, the change is not run.
void EditMember(const Caller& caller, std::int64_t number, const std::function<void(Clan&, ClanMember&)>& change) {
    caller.Game.Records.Clans.Edit(number, [&](Clan& clan) {
        for (ClanMember& member : *clan.mutable_members()) {
            if (member.player() == caller.Player().id()) {
                change(clan, member);
            }
        }
    });
}

/// Tells the online members of a change of the clan's fund, tokens, prestige or level.
void Announce(const Caller& caller, std::int64_t number, Msg::NoticeType kind, std::int64_t value) {
    // The new value is sent as text, and a clan that cannot be found is passed over in silence.
    if (const Clan* clan = caller.Game.Records.Clans.Find(number)) {
        for (const ClanMember& member : clan->members()) {
            Notify(caller.Game, member.player(), kind, std::to_string(value));
        }
    }
}

Msg::ContributionA::Rlt TryContribute(const Caller& caller, const Msg::ContributionR& request) {
    const Membership own = MembershipOf(caller);
    const auto row = caller.Game.Data.Find<Config::contribution>(request.type());
    // A caller for whom ActiveCdOf is still above zero is turned away with the same answer as one
    // who has no clan.
    if (!own || !row || ActiveCdOf(caller.Game, caller.Player().id()) > 0) {
        return Msg::ContributionA::Other;
    }
    const int allowed = caller.Game.Data.Settings<Config::clan>()->contribution_times();
    // If the member's last contribution was on an earlier day, he starts again from 0, whatever
    // count is stored.
    const int done = own.Member->contributed_day() == Today() ? own.Member->contributions_today() : 0;
    if (done >= allowed) {
        return Msg::ContributionA::Err_NotHasTimes;
    }
    const Price price = Contributions::PriceOf(*row);
    Wallet wallet(caller);
    // A free row skips the payment. The daily limit is checked before this point, so a member who
    // has used up his times is not charged.
    if (!price.IsFree() && !wallet.Pay(Reward::Of(price.Currency, price.Amount))) {
        return Msg::ContributionA::Err_NotEnoughToken;
    }
    wallet.Grant(Reward::Of(Currency::ClanToken, row->get_clan_token()));
    EditMember(caller, own.Number, [&](Clan& clan, ClanMember& member) {
        // `done` already allows for a change of day, so the first contribution of a day stores 1.
        member.set_contributions_today(done + 1);
        // This has to read the stored day before set_contributed_day overwrites it. Otherwise
        // yesterday's tokens would be added to today's: with 50 left from yesterday and 20 now, it
        // must store 20 and not 70.
        member.set_tokens_today((member.contributed_day() == Today() ? member.tokens_today() : 0) +
                                row->get_clan_token());
        member.set_contributed_day(Today());
        // Unlike the two counts above, this total runs on from day to day.
        member.set_contribution(member.contribution() + row->get_clan_token());
        ClanPurse(clan).Grant({ClanCurrency::Fund, row->get_fund()});
        AddActivity(clan, row->get_clan_token());
    });
    // The fund is read again after the edit, so the members are told the new sum.
    Announce(caller, own.Number, Msg::NT_FundChange, caller.Game.Records.Clans.Find(own.Number)->fund());
    return Msg::ContributionA::Success;
}

void Contribute(const Caller& caller, const Msg::ContributionR& request, Msg::ContributionA& answer) {
    answer.set_rlt(TryContribute(caller, request));
    answer.set_curclantoken(caller.Player().clantoken());
    const Membership own = MembershipOf(caller);
    // A caller without a clan gets a fund of 0.
    answer.set_curfund(own.Record != nullptr ? own.Record->fund() : 0);
}

Msg::ClanLvUpA::Rlt TryLevelUp(const Caller& caller) {
    const Membership own = MembershipOf(caller);
    if (!own || !ClanJobs::HasLeadersRights(caller.Game.Data, own.Member->job())) {
        return Msg::ClanLvUpA::NotLeader_Err;
    }
    // A stored level below 1 counts as 1, both for the price and for the new level. A clan stored
    // at 0 therefore pays the price looked up for 1 and becomes 2.
    const int lv = std::max(1, own.Record->lv());
    const Config::clan_lvup::Record* next = ClanLevels::NextPrice(caller.Game.Data, lv);
    // No row for the next step means that the clan is at its highest level.
    if (next == nullptr) {
        return Msg::ClanLvUpA::FullLv_Err;
    }
    const Config::clan_lvup::Record& price = *next;
    const ClanAmount fund{ClanCurrency::Fund, price.cost_fund()};
    const ClanAmount tokens{ClanCurrency::Tokens, price.cost_token()};
    // Both sums are tested before either is paid, so a clan that is short of tokens keeps its
    // fund. Testing them apart also lets each shortage have its own answer.
    if (!ClanPurse::Affords(*own.Record, fund)) {
        return Msg::ClanLvUpA::FundNotEnough_Err;
    }
    if (!ClanPurse::Affords(*own.Record, tokens)) {
        return Msg::ClanLvUpA::MedalNotEnough_Err;
    }
    caller.Game.Records.Clans.Edit(own.Number, [&](Clan& clan) {
        // The payment and the new level belong to the same edit, so one is not stored without the
        // other.
        ClanPurse(clan).Pay(std::array{fund, tokens});
        clan.set_lv(lv + 1);
    });
    for (const ClanMember& member : own.Record->members()) {
        // Each player's record carries its own copy of the clan's level, which has to follow the
        // clan's.
        EditPlayer(caller, member.player(), [&](Msg::Player& player) { player.set_clanlv(lv + 1); });
    }
    Announce(caller, own.Number, Msg::NT_ClanLvUp, lv + 1);
    return Msg::ClanLvUpA::Success;
}

void LevelUp(const Caller& caller, const Msg::ClanLvUpR&, Msg::ClanLvUpA& answer) {
    answer.set_rlt(TryLevelUp(caller));
    const Membership own = MembershipOf(caller);
    if (own.Record != nullptr) {
        answer.set_curtoken(own.Record->token());
        answer.set_curfund(own.Record->fund());
    }
}

// A member signs once a day. He gets clan tokens for himself, while the clan gets prestige, and
// the same number of tokens counts as activity.
Msg::ClanDailySignA::Rlt TrySign(const Caller& caller) {
    const Membership own = MembershipOf(caller);
    if (!own || ActiveCdOf(caller.Game, caller.Player().id()) > 0) {
        return Msg::ClanDailySignA::Other;
    }
    if (own.Member->signed_day() == Today()) {
        return Msg::ClanDailySignA::HasSigned_Err;
    }
    const Contributions::SignInReward reward = Contributions::SignInRewardOf(caller.Game.Data);
    Wallet(caller).Grant(Reward::Of(Currency::ClanToken, reward.ClanTokens));
    EditMember(caller, own.Number, [&](Clan& clan, ClanMember& member) {
        // Today's mark is what refuses a second sign-in, and it is written in the same edit as the
        // clan's prestige.
        member.set_signed_day(Today());
        ClanPurse(clan).Grant({ClanCurrency::Prestige, reward.Prestige});
        AddActivity(clan, reward.ClanTokens);
    });
    Announce(caller, own.Number, Msg::NT_PrestigeChange, caller.Game.Records.Clans.Find(own.Number)->prestige());
    return Msg::ClanDailySignA::Success;
}

void Sign(const Caller& caller, const Msg::ClanDailySignR&, Msg::ClanDailySignA& answer) {
    answer.set_rlt(TrySign(caller));
    answer.set_curcontributescore(caller.Player().clantoken());
    const Membership own = MembershipOf(caller);
    answer.set_curprestige(own.Record != nullptr ? own.Record->prestige() : 0);
}

Msg::SendClanWelfareA::Rlt RefusalOf(ClanWages::Verdict verdict) {
    switch (verdict) {
    case ClanWages::Verdict::NoRoundsLeft:
        return Msg::SendClanWelfareA::NotHasTimes_Err;
    case ClanWages::Verdict::PrestigeShort:
        return Msg::SendClanWelfareA::PrestigeNotEnough_Err;
    case ClanWages::Verdict::Sendable:
        return Msg::SendClanWelfareA::Success;
    }
    // Reached only by a value outside the listed verdicts. The switch has no default, so a
    // compiler that warns about unhandled enumerators can point out a new one.
    return Msg::SendClanWelfareA::Other;
}

Msg::SendClanWelfareA::Rlt TrySendWages(const Caller& caller) {
    const Membership own = MembershipOf(caller);
    const auto settings = caller.Game.Data.Settings<Config::clan>();
    if (!own || !ClanJobs::HasLeadersRights(caller.Game.Data, own.Member->job())) {
        return Msg::SendClanWelfareA::NotLeader_Err;
    }
    const auto level = ClanWages::LevelRow(caller.Game.Data, own.Record->lv());
    if (!level) {
        return Msg::SendClanWelfareA::Other;
    }
    // Both the verdict and the new count start from this number of rounds.
    const int rounds = WageRoundsToday(*own.Record);
    const ClanWages::Verdict verdict = ClanWages::Judge(*level, own.Record->prestige(), rounds);
    if (verdict != ClanWages::Verdict::Sendable) {
        return RefusalOf(verdict);
    }
    // The cost depends on the prestige the clan has, so it is worked out before the edit that
    // lowers it.
    const ClanAmount wages{ClanCurrency::Prestige, ClanWages::PrestigeSpent(caller.Game.Data, own.Record->prestige())};
    caller.Game.Records.Clans.Edit(own.Number, [&](Clan& clan) {
        ClanPurse(clan).Pay(wages);
        clan.set_wage_times(rounds + 1);
        // The day is stored beside the count, so that the rounds can be told apart from those of
        // another day.
        clan.set_wage_day(Today());
    });
    for (const ClanMember& member : own.Record->members()) {
        EditPlayer(caller, member.player(), [&](Msg::Player& player) {
            // Wages are added to what is still waiting, not put in its place. After two rounds of
            // 500, a member who has taken nothing has 1000 to receive.
            player.set_canreceivewage(player.canreceivewage() + settings->wage_gold());
        });
        // The notice carries the number of today's round, counted from 1.
        Notify(caller.Game, member.player(), Msg::NT_Wage, std::to_string(rounds + 1));
    }
    Announce(caller, own.Number, Msg::NT_PrestigeChange, caller.Game.Records.Clans.Find(own.Number)->prestige());
    return Msg::SendClanWelfareA::Success;
}

void SendWages(const Caller& caller, const Msg::SendClanWelfareR&, Msg::SendClanWelfareA& answer) {
    answer.set_rlt(TrySendWages(caller));
    const Membership own = MembershipOf(caller);
    answer.set_curprestige(own.Record != nullptr ? own.Record->prestige() : 0);
}

// Takes all the waiting wages at once. It asks for no clan, so wages already credited can be
// received by a player who has since left.
void ReceiveWage(const Caller& caller, const Msg::ReceiveClanWelfareR&, Msg::ReceiveClanWelfareA& answer) {
    const int waiting = caller.Player().canreceivewage();
    if (waiting <= 0) {
        answer.set_rlt(Msg::ReceiveClanWelfareA::HasReceived_Err);
    } else {
        Wallet(caller).Grant(Reward::Of(Currency::Gold, waiting));
        // Clearing the sum is what stops a second request from paying it again.
        caller.Player().set_canreceivewage(0);
        answer.set_rlt(Msg::ReceiveClanWelfareA::Success);
    }
    answer.set_curgold(caller.Player().gold());
}

/// Members as rows, those that `wanted` picks, in the order that `before` gives.
template <class Answer>
void SendMembers(const Caller& caller, Answer& answer, const std::function<bool(const ClanMember&)>& wanted) {
    // A caller without a clan gets an empty list, with no error.
    const Membership own = MembershipOf(caller);
    if (!own) {
        return;
    }
    for (const ClanMember& member : own.Record->members()) {
        if (wanted(member)) {
            Msg::Player4Clan& row = *answer.add_members();
            row = RowOf(caller.Game, member);
            // The contribution from RowOf is replaced by today's tokens. In the list of sign-ins,
            // a member who has signed but not contributed today therefore shows 0.
            row.set_contribution(member.contributed_day() == Today() ? member.tokens_today() : 0);
        }
    }
}

void SendTodaysContributions(const Caller& caller, const Msg::TodayContributionRankR&,
                             Msg::TodayContributionRankA& answer) {
    SendMembers(caller, answer, [](const ClanMember& member) {
        // The day has to be tested too, because tokens_today keeps its old number until the member
        // contributes again.
        return member.contributed_day() == Today() && member.tokens_today() > 0;
    });
}

void SendTodaysSignIns(const Caller& caller, const Msg::TodaySignMemberListR&, Msg::TodaySignMemberListA& answer) {
    SendMembers(caller, answer, [](const ClanMember& member) { return member.signed_day() == Today(); });
}

Msg::ExchangeClanTokenA::Rlt TryBuyClanTokens(const Caller& caller, const Msg::ExchangeClanTokenR& request) {
    const Membership own = MembershipOf(caller);
    // A count below 1 is refused first, so a zero or negative number reaches neither the price nor
    // the clan's purse.
    if (!own || !ClanExchanges::SellsClanTokens(caller.Game.Data) || request.num() < 1) {
        return Msg::ExchangeClanTokenA::Other;
    }
    Wallet wallet(caller);
    const std::int64_t price = ClanExchanges::ClanTokensPrice(caller.Game.Data, request.num());
    // The caller pays from his own wallet for tokens that go to the clan, so no leader's rights
    // are asked for here.
    if (!wallet.Pay(Reward::Of(Currency::RmbToken, price))) {
        return Msg::ExchangeClanTokenA::Err_NotEnoughToken;
    }
    caller.Game.Records.Clans.Edit(own.Number,
                                   [&](Clan& clan) { ClanPurse(clan).Grant({ClanCurrency::Tokens, request.num()}); });
    Announce(caller, own.Number, Msg::NT_TokenChange, caller.Game.Records.Clans.Find(own.Number)->token());
    return Msg::ExchangeClanTokenA::Success;
}

void BuyClanTokens(const Caller& caller, const Msg::ExchangeClanTokenR& request, Msg::ExchangeClanTokenA& answer) {
    answer.set_rlt(TryBuyClanTokens(caller, request));
    answer.set_currmbtoken(caller.Player().rmbtoken());
    const Membership own = MembershipOf(caller);
    answer.set_curclantoken(own.Record != nullptr ? own.Record->token() : 0);
}

Msg::ExchangeClanPrestigeA::Rlt TryBuyPrestige(const Caller& caller, const Msg::ExchangeClanPrestigeR& request) {
    const Membership own = MembershipOf(caller);
    // This spends the clan's tokens and not the caller's, so it needs a leader's rights.
    if (!own || !ClanJobs::HasLeadersRights(caller.Game.Data, own.Member->job())) {
        return Msg::ExchangeClanPrestigeA::Err_NotLeader;
    }
    if (request.costtoken() < 1) {
        return Msg::ExchangeClanPrestigeA::Other;
    }
    const ClanAmount tokens{ClanCurrency::Tokens, request.costtoken()};
    if (!ClanPurse::Affords(*own.Record, tokens)) {
        return Msg::ExchangeClanPrestigeA::Err_NotEnoughToken;
    }
    caller.Game.Records.Clans.Edit(own.Number, [&](Clan& clan) {
        // Both sides of the exchange go through one purse in one edit, so the tokens do not leave
        // without the prestige arriving.
        ClanPurse purse(clan);
        purse.Pay(tokens);
        purse.Grant({ClanCurrency::Prestige, ClanExchanges::PrestigeFor(caller.Game.Data, tokens.Count)});
    });
    // Read after the edit, so both notices carry the new balances.
    const Clan& clan = *caller.Game.Records.Clans.Find(own.Number);
    Announce(caller, own.Number, Msg::NT_TokenChange, clan.token());
    Announce(caller, own.Number, Msg::NT_PrestigeChange, clan.prestige());
    return Msg::ExchangeClanPrestigeA::Success;
}

void BuyPrestige(const Caller& caller, const Msg::ExchangeClanPrestigeR& request, Msg::ExchangeClanPrestigeA& answer) {
    answer.set_rlt(TryBuyPrestige(caller, request));
    const Membership own = MembershipOf(caller);
    if (own.Record != nullptr) {
        answer.set_curprestige(own.Record->prestige());
        answer.set_curclantoken(own.Record->token());
    }
}

Msg::SendClanPackA::Rlt TryGiveGift(const Caller& caller, const Msg::SendClanPackR& request) {
    const Membership own = MembershipOf(caller);
    const auto gift = caller.Game.Data.Find<Config::clan_gift>(request.packcfgid());
    if (!own || !gift) {
        return Msg::SendClanPackA::Other;
    }
    Wallet wallet(caller);
    if (!wallet.Pay(Reward::Of(Currency::RmbToken, gift->cost()))) {
        return Msg::SendClanPackA::Err_TokenNotEnough;
    }
    // The buyer gets these gems at once. The packs below hold a different amount, gift_gem, and
    // wait until they are taken.
    wallet.Grant(Reward::Of(Currency::Gems, gift->gem()));
    // Every member gets a pack, the buyer too.
    caller.Game.Records.Clans.Edit(own.Number, [&](Clan& clan) {
        for (ClanMember& member : *clan.mutable_members()) {
            // The counter belongs to the clan and moves on for each member, so the packs of one
            // gift have different ids. From 40, a clan of three gets packs 41, 42 and 43, and
            // TakePack finds a pack by that id.
            clan.set_last_pack(clan.last_pack() + 1);
            ClanGiftPack& pack = *member.add_packs();
            pack.set_id(clan.last_pack());
            pack.set_sender(caller.Player().id());
            pack.set_amount(gift->gift_gem());
        }
    });
    for (const ClanMember& member : own.Record->members()) {
        // The notice carries the buyer's name, and the buyer gets one as well.
        Notify(caller.Game, member.player(), Msg::NT_ClanPack, caller.Player().name());
    }
    return Msg::SendClanPackA::Success;
}

void GiveGift(const Caller& caller, const Msg::SendClanPackR& request, Msg::SendClanPackA& answer) {
    answer.set_rlt(TryGiveGift(caller, request));
    answer.set_curgem(caller.Player().gem());
    answer.set_currmbtoken(static_cast<int>(caller.Player().rmbtoken()));
}

void SendPacks(const Caller& caller, const Msg::ClanPackListR&, Msg::ClanPackListA& answer) {
    const Membership own = MembershipOf(caller);
    if (!own) {
        return;
    }
    for (const ClanGiftPack& pack : own.Member->packs()) {
        Msg::ClanPack& row = *answer.add_packs();
        row.set_packid(pack.id());
        row.set_senderid(pack.sender());
        row.set_amount(pack.amount());
        // RowOf takes a ClanMember, so one is made up with nothing but the sender's id. This
        // function does not need to find the sender among the clan's members first.
        ClanMember sender;
        sender.set_player(pack.sender());
        const Msg::Player4Clan from = RowOf(caller.Game, sender);
        row.set_name(from.name());
        row.set_score(from.score());
        row.set_avatar(from.region());
        // The job is looked up in the clan as it is now, not as it was when the pack was sent.
        row.set_clanjob(ClanRecords::JobOf(*own.Record, pack.sender()));
    }
}

/// Takes the packs that `wanted` picks, and says how many gems they held.
std::int64_t TakePacks(const Caller& caller, const std::function<bool(const ClanGiftPack&)>& wanted) {
    const Membership own = MembershipOf(caller);
    std::int64_t gems = 0;
    if (!own) {
        return gems;
    }
    // `wanted` is put to the packs twice, once for the sum and once for the removal. It has to
    // give the same answer both times, or gems and packs would not match.
    EditMember(caller, own.Number, [&](Clan&, ClanMember& member) {
        for (const ClanGiftPack& pack : member.packs()) {
            gems += wanted(pack) ? pack.amount() : 0;
        }
        // The packs are removed only after they have been added up, since the sum reads the same
        // list.
        EraseIf(*member.mutable_packs(), wanted);
    });
    // The sum is collected inside the edit and paid after it. It stays 0 when no pack was picked.
    Wallet(caller).Grant(Reward::Of(Currency::Gems, gems));
    return gems;
}

void TakePack(const Caller& caller, const Msg::PickOneClanPackR& request, Msg::PickOneClanPackA& answer) {
    bool found = false;
    // The single equals sign sets `found` and yields true, and it is reached only when the id
    // matches. The sum that TakePacks returns could not tell a pack of 0 gems from a missing one.
    TakePacks(caller, [&](const ClanGiftPack& pack) { return pack.id() == request.packid() && (found = true); });
    answer.set_rlt(found ? Msg::PickOneClanPackA::Success : Msg::PickOneClanPackA::HasReceived_Err);
    answer.set_curgem(caller.Player().gem());
}

void TakeAllPacks(const Caller& caller, const Msg::PickAllClanPackR&, Msg::PickAllClanPackA& answer) {
    const Membership own = MembershipOf(caller);
    // This has to be asked before the packs are taken, as the list is empty afterwards.
    const bool any = own && own.Member->packs_size() > 0;
    TakePacks(caller, [](const ClanGiftPack&) { return true; });
    answer.set_rlt(any ? Msg::PickAllClanPackA::Success : Msg::PickAllClanPackA::HasReceived_Err);
    answer.set_curgem(caller.Player().gem());
}

} // namespace

// Fills the clan fields of a player's record for today. Without a clan he shows as not signed,
// with all his contributions left, and his clanlv is not touched.
void FillClanDay(World& world, Msg::Player& player) {
    const Clan* clan = ClanRecords::OfPlayer(world.Records, player.id());
    const ClanMember* member = clan != nullptr ? ClanRecords::MemberOf(*clan, player.id()) : nullptr;
    const int allowed = world.Data.Settings<Config::clan>()->contribution_times();
    // The same rule as in TryContribute: a count from another day is worth 0.
    const int done = member != nullptr && member->contributed_day() == Today() ? member->contributions_today() : 0;
    player.set_hasclansign(member != nullptr && member->signed_day() == Today());
    // The floor of 0 matters if the allowed number is lowered below what a member has already done
    // today. With 5 done and 3 allowed, he has 0 left and not -2.
    player.set_remainingcontributiontimes(std::max(0, allowed - done));
    player.set_clanactivecd(ActiveCdOf(world, player.id()));
    if (clan != nullptr) {
        player.set_clanlv(clan->lv());
    }
}

void AddClanEconomyRequests(Router& router) {
    router.Add(Contribute);
    router.Add(LevelUp);
    router.Add(Sign);
    router.Add(SendWages);
    router.Add(ReceiveWage);
    router.Add(SendTodaysContributions);
    router.Add(SendTodaysSignIns);
    router.Add(BuyClanTokens);
    router.Add(BuyPrestige);
    router.Add(GiveGift);
    router.Add(SendPacks);
    router.Add(TakePack);
    router.Add(TakeAllPacks);
}

} // namespace Server
