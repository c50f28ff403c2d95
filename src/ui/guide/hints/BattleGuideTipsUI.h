#pragma once

#include "engine/scene/Node.h"

class LanguageLabel;
class PVPMgrHuSong;
class PVPMgrStar;

/// One line of advice for a player's first escort or star battle, which follows the state of the match.
class BattleGuideTipsUI : public Component {
public:
    void OnStart() override;
    void OnAfterFrame() override;

private:
    REFLECT(BattleGuideTipsUI, Component, Fields(TipsText));

    void SetState(int state);
    void ChangeTips();

    static int EscortTip(const PVPMgrHuSong& battle);
    int RaiderTip(const PVPMgrHuSong& battle) const;
    int StarTip(const PVPMgrStar& battle) const;

    Ref<LanguageLabel> TipsText;
    /// The number of the tip shown.
    int mState = 1;
    /// The stars with which a team's countdown to victory begins.
    int Mode5TeamFull = 0;
    /// The own ship has been inside the escorted ship's circle.
    bool isEntered = false;
};
