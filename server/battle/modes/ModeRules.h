#pragma once

#include "server/battle/Battlefield.h"

#include <memory>
#include <optional>

namespace Server {

/// The objective of a mode and the way to win it.
class ModeRules {
public:
    static std::unique_ptr<ModeRules> For(Battlefield& field);

    explicit ModeRules(Battlefield& field) : field(field) {}
    virtual ~ModeRules() = default;

    /// Moves the objective on by one step and tells the clients. Returns the winning team once there is one.
    virtual std::optional<int> Step() = 0;

    /// Sends the whole state to a client whose scene has just begun to run.
    virtual void Greet(Link& client) const = 0;

    /// What decides the battle when its time runs out.
    virtual int ScoreOf(int team) const { return field.KillsOf(team); }

    virtual double UnlocksAt() const { return 0; }
    virtual void OnSunk(Fighter& /*ship*/) {}

    // The server has no maps. Every client tells it where things are, and the first to do so counts.
    virtual void OnLayout(const Msg::GameConfig&) {}
    virtual void OnLayout(const Msg::GameConfigM2&) {}
    virtual void OnLayout(const Msg::HuSongGameConfig&) {}

    virtual void OnReport(const Msg::HuSongGo&) {}
    virtual void OnReport(const Msg::PickFlag&) {}

protected:
    /// The ships of teams 1 and 2 within a circle.
    struct Presence {
        /// As the messages code it: 0 nobody, 1 or 2 that team alone, 3 both.
        int State() const { return (Team1 > 0 ? 1 : 0) + (Team2 > 0 ? 2 : 0); }

        int Team1 = 0;
        int Team2 = 0;
    };

    static constexpr int BothTeams = 3;

    /// Seconds between two pushes of a state that changes all the time.
    static constexpr double PushSeconds = 0.2;

    /// Counts the ships in a zone, and credits their rating with the step that they spent there.
    Presence Attend(const Vec2& centre, float radius);

    double SecondsLeft() const;

    /// The team ahead on score, then on kills, then on damage. The clients know no draw.
    int Leader() const;
    std::optional<int> LeaderAtTimeLimit() const;

    Battlefield& field;
};

} // namespace Server
