#pragma once

#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"
#include "rules/ShipLoadout.h"

#include <cstdint>
#include <string>

/// One entry of a battle's roster: a player or a bot, with all that it brings.
struct PVPPlayer {
    static Shared<PVPPlayer> Parse(const Msg::PVPPlayer& message);

    /// The crew's sum for the `CrewAttribute` with that number; 0 for any other number, and against the boss.
    float GetCrewAddAttr(int key) const;

    /// The entry as the formulas in rules/ take it.
    ShipLoadout Loadout() const;

    int64_t Id = 0;
    std::string Name;
    std::string Region;
    int Lv = 0;
    int Score = 0;
    int BestScore = 0;
    bool IsAI = false;
    int TeamID = 0;
    int PosIdx = 0; ///< The birth slot, from 1.

    std::string ClanTag;
    std::string ClanName;
    int ClanLv = 0;
    int ClanIcon = 0;

    int ShipCfgId = 0;
    int ShipLv = 0;
    int ShipGrade = 0;
    bool IsArmorActived = false;
    bool IsCannonActived = false;
    bool IsSubActived = false;
    bool IsRamActived = false;
    int ShipArmorSkin = 0;
    int ShipCannonSkin = 0;
    int ShipSailSkin = 0;
    int ShipHornsSkin = 0;
    int CoatingId = 0;
    int YokeSkillId = 0;
    int YokeSkillLv = 0;
    int CaptainCfgId = 0;
    int CaptainLv = 0;
    CrewBonuses CrewAddAttrs;

    // A team mate has brought the same one.
    bool SameShip = false;
    bool SameCaptain = false;
};
