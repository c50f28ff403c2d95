#pragma once

#include "engine/scene/Node.h"

/// The fleet's side of the menu guide: the steps that its screens wait for, and the calls that move the overlay on.
/// Without a running guide every call does nothing.
namespace FleetGuide {

enum Step {
    SLUTouchShipBtn = 302,
    SLUChooseShip = 303,
    SLUArmorUp = 304,
    SLUCannonUp = 305,
    SLUTorpedoUp = 306,
    SLURamUp = 307,
    SLUShipUp = 308,
    SLUEnd2 = 310,
    SLUEnd3 = 311,
    BuilTouchShipBtn = 402,
    BuilChooseShip = 403,
    BuilTouchBtn = 404,
    HireTouchCaptainBtn = 502,
    HireChooseCaptain = 503,
    HireTouchBtn = 504,
    CLUTouchCaptainBtn = 602,
    CLUChooseCaptain = 603,
    CLUTouchBtn = 604,
    TouchCrewBtn = 1002,
    TouchGetCrewBtn = 1003,
    TouchGetCrewGoldBtn = 1004,
    GetCrewGoldReturn = 1005,
    TouchGetCrewGemBtn = 1006,
    GetCrewGemReturn = 1007,
    TouchManageCrewBtn = 1009,
};

/// The step of the running guide, or 0.
int CurrentStep();
bool IsAt(int step);

/// The guided ship.
int ShipId();

/// Points the overlay at that node, or nowhere, and moves on by `add` steps.
void NextStep(const Ref<Node>& target, int add);
void SendOverToServer();

/// Where the guide will point later.
void SetTempTarget(const Ref<Node>& target);

} // namespace FleetGuide
