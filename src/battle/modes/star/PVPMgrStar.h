#pragma once

#include "battle/flow/PVPMgr.h"

/// Two teams collect the stars that an octopus throws. The server decides all of it, and the client only shows it.
class PVPMgrStar : public PVPMgr {
public:
    /// The manager of the battle under way, if that is a star battle.
    static Ref<PVPMgrStar> Current() { return Ins ? Ins->Get<PVPMgrStar>() : nullptr; }

    int GetStarNum(int teamId) const;
    int GetSelfStarNum() const { return playerStars.ValueOr(Battle::MyId()); }

    /// How many each player of the roster carries.
    OrderedMap<int64_t, int> playerStars;
    /// Those on the sea, by their ids.
    OrderedMap<int64_t, Ref<Node>> Stars;
    /// Seconds until the leading team wins.
    float LastDown = 0;
    /// The template of the counter over a ship, with a child "Text".
    Ref<Node> StartModeUIP;

    void OnCreate() override;
    void OnStart() override;

private:
    REFLECT(PVPMgrStar, PVPMgr, Fields(Star, StarParent, StartModeUIP));

    void OnMsgStarsSync(const Msg::StarsSync& message);
    void OnMsgStarProcess(const Msg::StarProcess& message);
    void OnMsgPickStar(const Msg::PickStar& message);

    /// The template of a star, and where its copies go.
    Ref<Node> Star;
    Ref<Node> StarParent;
};
