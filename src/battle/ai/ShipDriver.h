#pragma once

#include "battle/ai/Lookout.h"
#include "battle/ship/ShipControl.h"

class NavAgent;

/// The base of all that sails a ship in a player's stead. A navigation agent runs ahead on the way round the islands,
/// and the ship turns after it. Switching the driver off ends all of its tasks.
class ShipDriver : public Component {
public:
    Vec3 Destination() const { return tpos; }

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// How the agent runs ahead.
    struct Pilotage {
        /// Times the ship's own speed and turn rate.
        float SpeedFactor = 3;
        float TurnFactor = 3;
        float Acceleration = 10000;
        /// Seconds of steering between two decisions.
        float LegTime = 1;
        /// Whether every leg starts the agent from a standstill.
        bool Restarts = true;
    };

    /// True in `percent` cases of a hundred.
    static bool Rolls(int percent);

    /// The player is that new. The AI host has no player of its own, and spares nobody.
    static bool HasFoughtFewerThan(int battles);
    /// Training has not come to the second weapon yet.
    static bool IsSubWeaponUntaught();
    /// The same, or the player has fought too few battles for bots to use theirs.
    static bool IsSubWeaponWithheld();

    /// The unit of the driver's distances.
    virtual float HullLength() const { return sc->Size.z; }
    virtual void Reseed();

    /// Makes the agent if there is none yet, and brings it to the ship.
    void InitMF();
    Task<> IMove(Vec3 targetPos);
    Task<> IAwaitMobility();

    bool HasArrived() const;
    bool RollsSpeedUp() const;

    /// The first of `escs` that a loaded main gun can reach, or null.
    const Sighting* FindMainTarget() const;
    bool IsInSubRange(const Sighting& enemy) const;
    /// Also turns the shotgun towards the enemy.
    bool CanFireShotgunAt(const Sighting& enemy) const;

    Ref<ShipControl> sc;
    Pilotage pilotage;
    Lookout lookout;
    /// The enemies, in the order in which they are attacked.
    std::vector<Sighting> escs;
    /// Where it is heading.
    Vec3 tpos{0};

private:
    REFLECT(ShipDriver, Component);

    void PlaceAgent(Vec3 position);
    void TurnAfterAgent();

    Ref<NavAgent> fnma;
};
