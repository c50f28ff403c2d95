/*
 * Small rules shared by the result steps: who won, how numbers are written, and how the battle
 * camera's pitch is read and set.
 */
#include "ui/battle/results/Results.h"

#include "battle/camera/CameraCenter.h"
#include "battle/flow/Battle.h"
#include "engine/render/Camera.h"

bool Results::IsWin(const Msg::GameOver& result) {
    return result.winteam() == Battle::MyTeam();
}

bool Results::IsLoss(const Msg::GameOver& result) {
    return result.winteam() != 0 && !IsWin(result);
}

std::string_view Results::Verdict(bool isWin) {
    return isWin ? "[[win]]" : "[[lose]]";
}

const Msg::BattleRecord* Results::RecordOf(const Msg::GameOver& result, int64_t playerId) {
    const auto found = std::ranges::find(result.records(), playerId, &Msg::BattleRecord::playerid);
    return found != result.records().end() ? &*found : nullptr;
}

std::string Results::Thousands(int amount) {
    // Integer division drops the remainder, so 12999 gives "12k" and 999 gives "0k".
    return fmt::format("{}k", amount / 1000);
}

std::string Results::Gain(int amount) {
    return fmt::format("{:+}", amount);
}

std::string Results::Change(int amount) {
    return amount == 0 ? "0" : Gain(amount);
}

float Results::CameraPitch() {
    // Brings a stored angle such as 335 down to -25, so that it can be compared with a target
    // below zero.
    return std::remainder(CameraCenter::Ins->cam->GetNode()->LocalEuler().x, 360.0f);
}

void Results::SetCameraPitch(float degrees) {
    Node& camera = *CameraCenter::Ins->cam->GetNode();
    // The other two angles are read back first, so that the heading and the roll stay as they are.
    const Vec3 angles = camera.LocalEuler();
    camera.SetLocalEuler({degrees, angles.y, angles.z});
}
