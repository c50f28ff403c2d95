#pragma once

#include "engine/scene/Node.h"

/// The menu guide as the screens that it leads through see it: its steps, whether it stands at one, and the calls that
/// move the overlay on. A step counts only while the overlay is there; without one every call does nothing.
namespace MenuGuide {

/// A guide's type × 100 + the step of its row.
enum Step {
    Welcom = 201,
    TapInfoBtn = 202,
    TapEditBtn = 203,
    TapEditNameBtn = 204,
    EditName = 205,
    SaveName = 206,
    EditNameE = 207,
    CanShipLvUp = 301,
    SLUTouchShipBtn = 302,
    SLUChooseShip = 303,
    SLUArmorUp = 304,
    SLUCannonUp = 305,
    SLUTorpedoUp = 306,
    SLURamUp = 307,
    SLUShipUp = 308,
    SLUEnd = 309,
    SLUEnd2 = 310,
    SLUEnd3 = 311,
    CanBuilShip = 401,
    BuilTouchShipBtn = 402,
    BuilChooseShip = 403,
    BuilTouchBtn = 404,
    BuilShipEnd = 405,
    CanHireCaptain = 501,
    HireTouchCaptainBtn = 502,
    HireChooseCaptain = 503,
    HireTouchBtn = 504,
    HireCaptainEnd = 505,
    CanCaptainLvUp = 601,
    CLUTouchCaptainBtn = 602,
    CLUChooseCaptain = 603,
    CLUTouchBtn = 604,
    CLUEnd = 605,
    NewBattleChest = 701,
    TouchChest = 702,
    OpenChest = 703,
    NewBattleChestEnd = 704,
    GuildUnlock = 801,
    TouchGuildBtn = 802,
    GuildDes = 803,
    TrainingB = 901,
    TouchTrainingBtn = 902,
    TrainingE = 903,
    CrewUnlock = 1001,
    TouchCrewBtn = 1002,
    TouchGetCrewBtn = 1003,
    TouchGetCrewGoldBtn = 1004,
    GetCrewGoldReturn = 1005,
    TouchGetCrewGemBtn = 1006,
    GetCrewGemReturn = 1007,
    GetCrewGoodJob = 1008,
    TouchManageCrewBtn = 1009,
    ChooseBlueCrewPos = 1010,
    ChooseBlueCrew = 1011,
    ChooseGreenCrewPos = 1012,
    ChooseGreenCrew = 1013,
    CrewE = 1014,
    AdventureB = 1101,
    TouchAdventureBtn = 1102,
    ReceiveAdventure = 1103,
    AdventureE = 1104,
    NewSubGunB = 1201,
    ToNewSubGunGuide = 1202,
    NewRamB = 1301,
    ToRamGuide = 1302,
    NewBattleChest2 = 1401,
    TouchChest2 = 1402,
    OpenChest2 = 1403,
    NewBattleChestEnd2 = 1404,
    FightB = 1501,
    ChooseFightMode = 1502,
    FightE = 1503,
    NewBattleChest3 = 1601,
    TouchChest3 = 1602,
    NewFlameB = 1701,
    ToNewFlameGuide = 1702,
};

/// The step of the running guide, or 0.
int CurrentStep();
bool IsAt(int step);

/// The guided ship and captain, or 0.
int ShipId();
int CaptainId();

/// Points the overlay at that node, or nowhere, and moves on by `add` steps.
void NextStep(const Ref<Node>& target, int add);
/// Moves back by `sub` steps, onto that node.
void PreStep(const Ref<Node>& target, int sub);
/// The guided action is done: the guide is complete.
void SendOverToServer();
/// Takes the overlay away for a while, and shows it again.
void Hide();
void Reshow();

/// Where the guide will point later.
void SetTempTarget(const Ref<Node>& target);

} // namespace MenuGuide
