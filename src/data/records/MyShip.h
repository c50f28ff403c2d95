#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <array>

/// One ship of the player's fleet, built or not.
struct MyShip {
    static Shared<MyShip> ParseMsg(const Msg::Ship& message);

    /// Takes everything from the message, and keeps the seen marks.
    void MergeMsg(const Msg::Ship& message);

    Shared<MyShip> Clone() const { return MakeShared<MyShip>(*this); }

    /// Another player's ship as a summary of him tells it: its id, level, grade and active modules.
    template <class Summary>
    static MyShip OfSummary(const Summary& player) {
        MyShip ship;
        ship.CfgId = player.nowship();
        ship.Lv = player.shiplv();
        ship.Grade = player.shipgrade();
        ship.ArmorActived = player.armoractive();
        ship.CannonActived = player.cannonactive();
        ship.TorpedoActived = player.torpedoactive();
        ship.RamActived = player.hornsactive();
        return ship;
    }

    /// Adds to the parts held for a module, given as a `Msg::ModuleType`; any other number changes nothing.
    void AddPices(int module, int count);

    int CfgId = 0;
    bool Builded = false;
    int Lv = 0;
    int Exp = 0;
    int Grade = 0;
    int UseTimes = 0;
    int CaptainId = 0;
    int CrewFromIndex = 0; ///< Counts from 1 into `GameData::CrewFormList`.

    int ArmorPices = 0;
    int CannonPices = 0;
    int TorpedoPices = 0;
    int RamPices = 0;
    bool ArmorActived = false;
    bool CannonActived = false;
    bool TorpedoActived = false;
    bool RamActived = false;

    std::array<int, 4> Skins{}; ///< Hull, cannons, sails and ram.
    int CoatingId = 0;
    DateTime CoatingOverTime;

    bool IsLoked = false;  ///< The player has seen this ship.
    bool IsLoked2 = false; ///< The ship list has shown its build or upgrade badge during this run.
};
