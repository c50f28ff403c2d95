#pragma once

#include "engine/scene/Node.h"

#include <functional>

class MainGun;

/// The volleys of one order to the main guns. In each, the guns fire one after the other from the left of the screen to
/// the right, at points scattered round the target. One shell of the first is aimed at its very center.
struct Salvo {
    /// Half the width of the scatter: the whole hull at a focus of 0, half its narrowest side at 1.
    static float SpreadOver(Vec3 hullSize, float focus);

    /// To be awaited by the task that holds the salvo.
    Task<> IRun();

    Ref<Node> Shooter;
    std::vector<Ref<MainGun>> Guns;
    int Volleys = 0;
    float Spread = 0;
    std::string FireSound;
    /// Networked salvos sound at the listener's height; the salvos of the chapters and the boss at the sea.
    bool IsSoundLifted = true;

    /// Starts one shell, aimed that far from the target's center.
    std::function<void(const MainGun& gun, Vec3 offset)> Launch;

    /// Asked before every volley and every shell.
    std::function<bool()> GoesOn = [] { return true; };
    std::function<void()> BeforeVolley = [] {};
    std::function<void()> AfterVolley = [] {};

private:
    void PlayFireSound() const;
};
