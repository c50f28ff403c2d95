#include "engine/core/maths/Math.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/Clock.h"
#include "rules/Renaming.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ClanDonations.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/PlayerText.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <array>

namespace Server {
namespace {

constexpr size_t MaxNameLength = 20;
constexpr int HighestGuide = 100;
constexpr int SeasonOverForHim = -1;

void FillCountdowns(const Caller& caller, Msg::Player& player) {
    using namespace Schedule;
    const int untilTomorrow = SecondsLeftOf(Day);
    player.set_giftrefreshtime(untilTomorrow);
    player.set_clannextrefreshtime(untilTomorrow);
    FillClanDay(caller.Game, player);
    ClanDonations::FillTimes(caller.Me, player);
    // 0 says that the free recruit is due.
    player.set_crewgoldfreeremainingtime(std::max<std::int64_t>(0, caller.Me.crew_gold_free_at() - WorldClock::Now()));
    player.set_crewgemfreeremainingtime(std::max<std::int64_t>(0, caller.Me.crew_gem_free_at() - WorldClock::Now()));
    player.set_seasonend(SecondsLeftOf(Week));
    player.set_weekrankend(SecondsLeftOf(Week));
    // A turn that he has not been told of ends the season that he knew, which makes the game ask for the turn.
    player.set_seasonendtime(IsSeasonTurnUntold(caller) ? SeasonOverForHim : SecondsLeftOf(Season));

    const BossTimes boss = BossTimesOf(caller.Game.Data);
    player.set_nextbossrefresh(boss.NextBoss);
    player.set_curbossremainingtime(boss.Remaining);
    player.set_onlinehooktime(FloorToInt(Clock::Monotonic() - caller.Visit.LoggedInAt));
    player.set_limithooktime(std::max<std::int64_t>(0, WorldClock::Now() - caller.Me.idle_since()));
    FillGiftState(caller, player);
}

void SendPlayer(const Caller& caller, const Msg::PlayerInfoR&, Msg::PlayerInfoA& answer) {
    if (caller.Me.league_chest_period() == 0) {
        // A new player owes himself no chest of a week that he did not sail.
        caller.Me.set_league_chest_period(Schedule::CurrentPeriod(Schedule::Week) - 1);
    }
    caller.Player().set_leaguestate(LeagueStateOf(caller.Game, caller.Me));
    TurnSeason(caller);
    BookCardDays(caller);
    // One who was away when the week turned is paid as he comes back; his record's gems already hold them.
    google::protobuf::RepeatedPtrField<Msg::WeekRankReward> rewards;
    PayWeekRewards(caller, rewards);
    Msg::Player& player = *answer.mutable_player();
    player = caller.Player();
    *player.mutable_weekrankrewards() = std::move(rewards);
    player.set_guidemode(caller.Game.Options.GuideMode);
    player.set_isholiday(IsHolidaySeason(caller));
    FillCountdowns(caller, player);
    FillSignIns(caller, player);
    FillAdverts(caller, player);

    std::vector<std::string> pending;
    for (const int guide : caller.Game.Options.Guides) {
        if (!Holds(caller.Me.guides_done(), guide)) {
            pending.push_back(std::to_string(guide));
        }
    }
    answer.set_guidesteps(Join(pending, ","));
}

/// His clan, as the clan's own record has it.
void ShowClanOf(const World& world, PlayerId player, Msg::PlayerPublish& profile) {
    const Clan* clan = ClanRecords::OfPlayer(world.Records, player);
    if (clan == nullptr) {
        return;
    }
    profile.set_clantag(clan->tag());
    profile.set_clanname(clan->name());
    profile.set_clanjob(ClanRecords::JobOf(*clan, player));
    profile.set_clanicon(clan->icon());
    profile.set_clanlv(clan->lv());
}

void SendPublicProfile(const Caller& caller, const Msg::GetPlayerPublishR& request, Msg::GetPlayerPublishA& answer) {
    const Account* account = caller.Game.Players.Find(request.playerid());
    if (account == nullptr) {
        return;
    }
    const Msg::Player& player = account->player();
    Msg::PlayerPublish& profile = *answer.mutable_player();
    profile.set_id(player.id());
    profile.set_name(player.name());
    profile.set_region(player.region());
    profile.set_lv(player.lv());
    profile.set_score(player.score());
    profile.set_bestscore(player.bestscore());
    profile.set_wintimes(player.wintimes());
    profile.set_oncekill(player.oncekill());
    profile.set_fighttimes(player.fighttimes());
    profile.set_mvptimes(player.mvptimes());
    profile.set_nowship(player.nowship());
    profile.set_nowcaptain(player.nowcaptain());
    if (const auto* ship = FindById(account->ships(), player.nowship())) {
        profile.set_shiplv(ship->lv());
        profile.set_shipgrade(ship->grade());
        profile.set_armoractive(ship->armoractive());
        profile.set_cannonactive(ship->cannonactive());
        profile.set_torpedoactive(ship->torpedoactive());
        profile.set_hornsactive(ship->hornsactive());
    }
    if (const auto* captain = FindById(account->captains(), player.nowcaptain())) {
        profile.set_captainlv(captain->lv());
    }
    ShowClanOf(caller.Game, player.id(), profile);
}

bool IsTaken(const Caller& caller, const std::string& name) {
    const std::string key = PlayerText::NameKey(name);
    return std::ranges::any_of(caller.Game.Players.All(), [&](const auto& entry) {
        return entry.first != caller.Player().id() && PlayerText::NameKey(entry.second.player().name()) == key;
    });
}

Msg::RenameA::Rlt TryRename(const Caller& caller, const Msg::RenameR& request) {
    const Tables& tables = caller.Game.Data;
    Msg::Player& player = caller.Player();
    const bool knownRegion = request.region() == player.region() || tables.Find<Config::country>(request.region());
    // A name kept as it stands passed the rule of its day, so a player whose old name a later rule refuses can still
    // change his country.
    const bool keptName = request.name() == player.name();
    if (!(keptName || IsLegalName(request.name())) || !knownRegion) {
        return Msg::RenameA::Err_Illegal;
    }
    // Two players whose names an older rule told apart keep them both; only a new claim is held to the new rule.
    if (!keptName && IsTaken(caller, request.name())) {
        return Msg::RenameA::Err_Repeated;
    }
    const int price = Renaming::PriceAfter(tables, player.renametimes());
    if (!Wallet(caller).Pay(Reward::Of(Currency::Gems, price))) {
        return Msg::RenameA::Err_NotEnoughGem;
    }
    player.set_name(request.name());
    player.set_region(request.region());
    player.set_renametimes(player.renametimes() + 1);
    return Msg::RenameA::Success;
}

void Rename(const Caller& caller, const Msg::RenameR& request, Msg::RenameA& answer) {
    answer.set_rlt(TryRename(caller, request));
    answer.set_gem(caller.Player().gem());
}

void CompleteGuide(const Caller& caller, const Msg::CompleteGuideR& request, Msg::CompleteGuideA& answer) {
    answer.set_ok(request.guideid() >= 1 && request.guideid() <= HighestGuide);
    if (answer.ok() && !Holds(caller.Me.guides_done(), request.guideid())) {
        caller.Me.add_guides_done(request.guideid());
    }
}

/// Whether a reported step names a step of a guide: the battle guides and the trainings report the step that they
/// enter, and a menu guide its first row when it begins.
bool IsGuideStep(const Tables& tables, int reported) {
    constexpr int FirstBattle = 101;
    constexpr int Trainings = 1201;
    constexpr int NewPlayerBattle = 2000;
    constexpr int MenuGuides = 10000;
    constexpr int StepsPerGuide = 100;
    /// The crossbow's, the ram's and the flame's: each counts its steps from its row's step less 1, on from a further
    /// hundred.
    constexpr std::array TrainingGuides{12, 13, 17};
    const auto hasRow = [&](int type, int step) {
        return std::ranges::any_of(tables.Get<Config::guide>()->records(), [&](const Config::guide::Record& row) {
            return row.type() == type && row.step() == step && row.active() == 1;
        });
    };
    if (reported > MenuGuides) {
        const int menuStep = reported - MenuGuides;
        return hasRow(menuStep / StepsPerGuide, menuStep % StepsPerGuide);
    }
    if (reported > NewPlayerBattle) {
        return hasRow(NewPlayerBattle, reported - NewPlayerBattle);
    }
    // Compared before subtracting, since a hostile client may report the lowest number there is.
    if (reported >= Trainings && reported - Trainings < std::ssize(TrainingGuides) * StepsPerGuide) {
        const int training = reported - Trainings;
        return hasRow(TrainingGuides.at(training / StepsPerGuide), training % StepsPerGuide + 1);
    }
    return reported >= FirstBattle && reported < FirstBattle + StepsPerGuide;
}

/// A guide that is left half done starts over; the step is kept as the player's progress.
void CompleteGuideStep(const Caller& caller, const Msg::CompleteGuideStepR& request, Msg::CompleteGuideStepA& answer) {
    answer.set_ok(IsGuideStep(caller.Game.Data, request.step()));
    if (answer.ok()) {
        caller.Me.set_guide_step(request.step());
    }
}

void ChangeGuide(const Caller& caller, const Msg::ChangeGuideR& request, Msg::ChangeGuideA&) {
    caller.Player().set_guide(request.guide());
}

void ConfirmCelebration(const Caller& caller, const Msg::PlayUpgradeAnimR& request, Msg::PlayUpgradeAnimA& answer) {
    // Always granted: the menu's chain of pop-ups would stop at a refusal.
    answer.set_ok(true);
    if (request.islvup()) {
        caller.Player().set_islvup(0);
    } else {
        caller.Player().set_isnewupgrade(false);
    }
}

/// Shares are reported for statistics, of which this server keeps none.
void NoteShare(const Caller&, const Msg::ToShare&) {}

} // namespace

bool IsLegalName(const std::string& name) {
    return PlayerText::IsStorableName(name, MaxNameLength);
}

void AddProfileRequests(Router& router) {
    router.Add(SendPlayer);
    router.Add(SendPublicProfile);
    router.Add(Rename);
    router.Add(CompleteGuide);
    router.Add(CompleteGuideStep);
    router.Add(ChangeGuide);
    router.Add(ConfirmCelebration);
    router.Add(NoteShare);
}

} // namespace Server
