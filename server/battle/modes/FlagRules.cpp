/*
 * Keeps the flags of a battle, each of which is at home, carried, or dropped and waiting to
 * return. The holder's contact reports put flags on ships, sinking spills them, and Step makes new
 * ones, sends dropped ones home and runs the countdown for the leading team. Flags are never
 * removed from the list, and both their ids and the score rest on that.
 */
#include "server/battle/modes/FlagRules.h"

namespace Server {
namespace {

// With 11 flags at most, two teams can't both hold the 6 that start the countdown.
constexpr size_t MostFlags = 11;
constexpr int FlagsToLead = 6;
constexpr double SecondsToHold = 15;
constexpr double SecondsBetweenFlags = 8;
constexpr double SecondsUntilReturn = 20;
constexpr float SpillRadius = 15;
constexpr float RatingPerFlag = 0.5f;

} // namespace

Msg::Flag FlagRules::Flag::Record() const {
    Msg::Flag record;
    record.set_id(Id);
    record.set_x(RoundToInt(Position.x));
    record.set_z(RoundToInt(Position.y));
    return record;
}

FlagRules::FlagRules(Battlefield& field) : ModeRules(field), countdown(FlagsToLead, SecondsToHold) {}

void FlagRules::OnLayout(const Msg::GameConfigM2& layout) {
    // Later layouts are ignored once one has brought producers. Until then Generate finds nothing
    // vacant and makes no flag.
    if (producers.empty()) {
        for (const Msg::FlagProducer& producer : layout.flagproducers()) {
            producers.emplace_back(producer.x(), producer.z());
        }
    }
}

std::optional<int> FlagRules::Step() {
    if (field.Every(SecondsBetweenFlags) && flags.size() < MostFlags) {
        Generate();
    }
    ReturnDropped();

    const int before = countdown.Team();
    countdown.Step(ScoreOf(1), ScoreOf(2));
    // Sent at once when the leader changes, also when nobody leads any more, and otherwise each
    // second while the countdown runs.
    if (countdown.Team() != before || (countdown.Team() != 0 && field.Every(1))) {
        Msg::GrabFlagProcess process;
        process.set_holdstate(countdown.Team());
        process.set_countdown(countdown.SecondsLeft());
        field.Broadcast(process);
    }
    // A team that holds 6 flags against 4 for 15 s in a row wins early. Otherwise the time limit
    // decides.
    return countdown.HasRunOut() ? countdown.Team() : LeaderAtTimeLimit();
}

void FlagRules::Generate() {
    std::vector<Vec2> vacant = producers;
    for (const Flag& flag : flags) {
        if (flag.IsAtHome()) {
            // Exact comparison works because Home was copied from this same list. A producer whose
            // flag is carried or dropped counts as vacant, so two flags may share a home.
            std::erase(vacant, flag.Home);
        }
    }
    if (vacant.empty()) {
        return;
    }
    const Vec2 home = field.Random.Pick(vacant);
    // The list only grows, so its size plus one is an id not yet in use.
    flags.push_back({.Id = static_cast<int>(flags.size()) + 1, .Home = home, .Position = home});
    Msg::GenerateFlag message;
    *message.mutable_flag() = flags.back().Record();
    field.Broadcast(message);
}

void FlagRules::ReturnDropped() {
    for (Flag& flag : flags) {
        if (flag.ReturnsAt && !field.Lasts(*flag.ReturnsAt)) {
            flag.ReturnsAt.reset();
            flag.Position = flag.Home;
            Msg::ReturnFlag message;
            *message.mutable_flag() = flag.Record();
            field.Broadcast(message);
        }
    }
}

void FlagRules::OnReport(const Msg::PickFlag& contact) {
    Fighter* ship = field.Find(contact.playerid());
    const auto flag = std::ranges::find(flags, contact.flagid(), &Flag::Id);
    // The first contact wins: a report for a flag that already has a carrier is dropped.
    if (ship == nullptr || !ship->IsAfloat() || flag == flags.end() || flag->Carrier != 0) {
        return;
    }
    flag->Carrier = ship->Id();
    // Without this ReturnDropped would send the flag home while a ship carries it.
    flag->ReturnsAt.reset();
    ship->ObjectivePoints += RatingPerFlag;
    field.Broadcast(PickOf(*flag));
}

void FlagRules::OnSunk(Fighter& ship) {
    Msg::DropFlag message;
    message.set_playerid(ship.Id());
    for (Flag& flag : flags) {
        if (flag.Carrier == ship.Id()) {
            flag.Carrier = 0;
            // Each flag gets a point of its own around the wreck, and all of them go out in one
            // message.
            flag.Position = field.PointAround(ship.Position(), 0, SpillRadius);
            flag.ReturnsAt = field.Now + SecondsUntilReturn;
            *message.add_flags() = flag.Record();
        }
    }
    if (message.flags_size() > 0) {
        field.Broadcast(message);
    }
}

void FlagRules::Greet(Link& client) const {
    for (const Flag& flag : flags) {
        // A dropped flag is sent as a new one at the place where it lies, so a client that joins
        // late sees it there.
        if (flag.Carrier != 0) {
            client.Send(PickOf(flag));
        } else {
            Msg::GenerateFlag message;
            *message.mutable_flag() = flag.Record();
            client.Send(message);
        }
    }
}

int FlagRules::ScoreOf(int team) const {
    const auto isTeams = [&](const Flag& flag) {
        // Find is not checked, because OnReport only ever stores the id of a ship it has found.
        return flag.Carrier != 0 && field.Find(flag.Carrier)->Team() == team;
    };
    return static_cast<int>(std::ranges::count_if(flags, isTeams));
}

// The carrier must be set before this is called, since the count of his flags includes this one.
Msg::PickFlagA FlagRules::PickOf(const Flag& flag) const {
    Msg::PickFlagA message;
    message.set_flagid(flag.Id);
    message.set_playerid(flag.Carrier);
    message.set_ownflagcnt(static_cast<int>(std::ranges::count(flags, flag.Carrier, &Flag::Carrier)));
    return message;
}

} // namespace Server
