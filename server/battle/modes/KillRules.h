#pragma once

#include "server/battle/modes/ModeRules.h"

// The three modes in which only sinking counts.
namespace Server {

/// The first team to a number of kills wins. The clients count them from the hit results.
class DeathmatchRules : public ModeRules {
public:
    using ModeRules::ModeRules;

    std::optional<int> Step() override;
    void Greet(Link&) const override {}
};

/// The team with more kills when the time is up wins.
class KillRaceRules : public ModeRules {
public:
    using ModeRules::ModeRules;

    std::optional<int> Step() override;
    void Greet(Link& client) const override { client.Send(State()); }

private:
    Msg::KillSync State() const;
};

/// Each ship is a team of its own, and the one with the most kills when the time is up wins.
class FreeForAllRules : public ModeRules {
public:
    using ModeRules::ModeRules;

    std::optional<int> Step() override;
    void Greet(Link& client) const override { client.Send(State()); }

private:
    Msg::AloneSync State() const;
};

} // namespace Server
