#pragma once

#include "server/battle/Commands.h"
#include "server/battle/Items.h"
#include "server/battle/RelayLimits.h"
#include "server/battle/modes/ModeRules.h"

#include <memory>
#include <set>

namespace Server {

/// One battle: who is connected to it, who drives which ship, and its clock from the countdown to the result.
class Room {
public:
    Room(BattlePlan plan, const Tables& tables, RandomGenerator random, BattleHost& host);

    const BattlePlan& Plan() const { return field.Plan; }
    Battlefield& Field() { return field; }
    const Battlefield& Field() const { return field; }
    const ModeRules& Rules() const { return *rules; }
    bool IsOver() const { return endedAt.has_value(); }

    /// Whether the battle is still on and that player belongs to it.
    bool Expects(PlayerId player) const;

    /// Lets a player go to another battle. His ship sails on under the AI, and he gets no result from this one.
    void Excuse(PlayerId player);

    /// The bot that a headless host plays as, while the battle is on and no host sits in it: null once one does. The
    /// first call makes it the host's, so that the battle then waits for a host to take the AI.
    const Msg::PVPPlayer* ReserveForHost();
    /// Whether a host has been offered the battle.
    bool IsOfferedToHost() const { return hostId != 0; }
    /// Whether some link sits in the battle as that player, or as the host under its bot's id.
    bool IsSeated(PlayerId player) const { return seats.contains(player); }

    /// Seats a link as a player, or as the host under its bot's id, and sends it the state of the battle. A link that
    /// is seated as that player already is only sent the state again.
    void Admit(Link& link, PlayerId player);

    /// The id that a link is seated under.
    std::optional<PlayerId> SeatOf(const Link& link) const;
    void OnLeft(const Link& link);
    /// Notes that the link sent something, a ping too: a player's loss is reckoned from the last word of his link.
    void Heard(const Link& link);
    void OnMessage(Link& link, std::string_view body);

    void Tick();

    /// Ends the battle with that winner, whatever its rules say.
    void Finish(int winningTeam);

    /// Ends the battle without a result.
    void Abandon();

    /// Once true, the links have been closed and the room can go.
    bool IsSpent() const { return spent; }

private:
    struct Seat {
        Link* Client = nullptr;

        /// Its first transform shows that its scene runs. Until then whatever is pushed to it may be lost.
        bool Running = false;
        /// When its link last sent anything, on Clock::Monotonic.
        double HeardAt = 0;
    };

    /// A ship's allowance of one kind. The sender counts only for a kind that is about any ship.
    struct RelayKey {
        PlayerId Sender = 0;
        PlayerId Ship = 0;
        Msg::MsgType Kind = Msg::ThePing;
        auto operator<=>(const RelayKey&) const = default;
    };

    void Step();
    bool IsDeserted() const;
    void Unseat(PlayerId player);
    /// Tells everyone that the player is lost. His return waits a second counted from `lastHeard`, his link's last
    /// word, or from his last return if that came later.
    void MarkLost(PlayerId player, double lastHeard);
    void OnRunning(PlayerId player);
    /// Tells everyone that a lost player sails his ship again, once his loss has been known for long enough.
    void MarkBack(PlayerId player);
    void MarkReturns();
    void ChooseHolder();
    Msg::AIHolder HolderMessage() const;
    Msg::Begin BeginFor(const Fighter& own) const;
    Fighter* DrivenShip(PlayerId sender, PlayerId ship);
    /// The ships that are his to drive, afloat or not.
    int ShipsDrivenBy(PlayerId sender) const;

    /// Closes the link of a sender who floods the battle with that kind of message.
    void CountAgainstFlood(PlayerId sender, Msg::MsgType kind);
    /// Whether a message of that kind about that ship goes on to the clients now.
    bool IsWithinPace(PlayerId sender, Msg::MsgType kind, PlayerId ship);

    void OnTransform(PlayerId sender, const Msg::SyncTrans& pose);
    void OnQuickMessage(PlayerId sender, const Msg::SendBattleQuickMsg& message);
    bool OnCommand(PlayerId sender, std::string_view body);
    bool OnReport(PlayerId sender, std::string_view body);
    bool OnModeMessage(PlayerId sender, std::string_view body);

    BattleHost& host;
    Battlefield field;
    std::unique_ptr<ModeRules> rules;
    Combat combat;
    Commands commands;
    Items items;

    std::map<PlayerId, Seat> seats;
    RelayPaces paces;
    std::map<RelayKey, RelayAllowance> allowances;
    /// By sender: they outlive his links, so that a flood that moves to a new link goes on counting.
    std::map<PlayerId, std::map<Msg::MsgType, RelayFlood>> floods;
    /// Players whose ships sail under the AI, and the moment from which their returns wait, on Clock::Monotonic.
    std::map<PlayerId, double> lost;
    /// When each player was last told to be back.
    std::map<PlayerId, double> returnedAt;
    std::set<PlayerId> players; ///< Those of the roster who are no bots and have not been excused.
    PlayerId holder = 0;
    PlayerId hostId = 0;

    // On Clock::Monotonic.
    double lastAttendedAt = 0;
    std::optional<double> beginsAt;
    std::optional<double> endedAt;
    bool spent = false;
};

} // namespace Server
