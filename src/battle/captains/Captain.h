#pragma once

#include "config/Row.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "rules/ShipStats.h"

class ClipPlayer;
class ShipControl;

/// The figure on a ship's deck, and what the skills of all captains share: charges, their recharge, sound and gestures.
/// Outside a battle it removes itself and leaves the figure, whose first child plays the clips.
class Captain : public Component {
public:
    /// Its row in `captains`.
    int ID() const { return static_cast<int>(skill); }

    const Ref<ShipControl>& SC() const { return sc; }
    /// Also refills the charges.
    void SetSC(const Ref<ShipControl>& ship);

    virtual int MaxCount() const { return 1; }

    /// Uses the skill, even without a charge: the caller checks. `delay` is the age of the order in seconds.
    virtual void Fire(int64_t targetId, float delay);
    /// A new aim point. One comes right before every relayed `Fire`.
    virtual void Lock(Vec3 /*position*/) {}
    /// The aim was given up.
    virtual void Cancel() {}

    /// For the skill button to call. They may be empty.
    Callback<> ButtonDown;
    Callback<> ButtonUp;

    /// The seconds that a charge takes, and those left of the one under way.
    float CD = 5;
    float CurCD = 0;
    /// The charges that are ready.
    int MagicCount = 0;

    Vec3 TargetPos{0};
    /// The skill is aimed by dragging.
    bool ShowCircle = false;
    /// The skill needs a locked enemy.
    bool NeedLock = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

protected:
    explicit Captain(CaptainSkill skill) : skill(skill) {}

    /// When it is created in a battle, before it has a ship.
    virtual void OnAwake() {}
    virtual void OnUpdate() {}

    /// The row's `sp1` to `sp3` at the captain's level.
    SkillParams Values() const;
    /// Turns the figure, which stays upright.
    void Face(Vec3 position);

    Ref<ShipControl> sc;
    Row<Config::captains> rd;

private:
    REFLECT(Captain, Component, Fields(ShowCircle, NeedLock));

    float FullRecharge() const;
    void Recharge();
    void WatchOwnTarget();
    void Gesture(std::string_view trigger);
    Task<> IAction();

    CaptainSkill skill;
    Ref<ClipPlayer> anim;
    /// Further seconds of recharge when a team-mate has the same captain.
    int SameAddCd = 0;
};
