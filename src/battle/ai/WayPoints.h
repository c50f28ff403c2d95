#pragma once

#include "engine/scene/Node.h"

#include <array>

// The places on a map between which bots sail: the children of a node with one of these components.

/// A child whose name begins with "1" or "2" is a way point of that team.
class TeamWayPoints : public Component {
public:
    const std::vector<Ref<Node>>& OfTeam(int team) const { return Points.at(team - 1); }
    std::vector<Ref<Node>> OfBothTeams() const;

    std::array<std::vector<Ref<Node>>, 2> Points;

    void OnCreate() override;

private:
    REFLECT(TeamWayPoints, Component);
};

/// For every mode between players but the escort and the deathmatch.
class AIMgr : public TeamWayPoints {
public:
    static inline Ref<AIMgr> Ins;

    void OnCreate() override;

private:
    REFLECT(AIMgr, TeamWayPoints);
};

class HuSongAIMgr : public TeamWayPoints {
public:
    static inline Ref<HuSongAIMgr> Ins;

    void OnCreate() override;

private:
    REFLECT(HuSongAIMgr, TeamWayPoints);
};

/// Both teams share the points. A bot stays at the first that it picks, so they lie within gun range of one another.
class DeathMatchAIMgr : public Component {
public:
    static inline Ref<DeathMatchAIMgr> Ins;

    std::vector<Ref<Node>> Points;

    void OnCreate() override;

private:
    REFLECT(DeathMatchAIMgr, Component);
};

/// For chapters, whose islands move from level to level.
class AIMgrPVE : public Component {
public:
    static inline Ref<AIMgrPVE> Ins;

    /// Keeps the points that lie in open water now.
    void Init();

    std::vector<Ref<Node>> Points;

    void OnCreate() override;

private:
    REFLECT(AIMgrPVE, Component);
};

/// Marks a way point for whoever reads the map.
class AINode : public Component {
    REFLECT(AINode, Component, OwnsNode());
};
