#pragma once

// The sixteen captains, by their rows in `captains`. Each is the component of the template Captains/captain_<row>.

#include "battle/captains/PathCaptain.h"
#include "battle/captains/RangeSignCaptain.h"

class Material;
class ShipShieldFace;

/// A captain who turns to the aim point.
class FacingCaptain : public Captain {
public:
    void Lock(Vec3 position) override { Face(position); }

protected:
    using Captain::Captain;

private:
    REFLECT(FacingCaptain, Captain);
};

/// Sets the sea round the ship ablaze.
class Captain01 : public RangeSignCaptain {
public:
    Captain01() : RangeSignCaptain(CaptainSkill::FireRing) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain01, RangeSignCaptain);

    Ref<Node> MakeSign() const override;
    float Radius() const override { return Values().Param1; }
};

/// Wraps the ship in a shield.
class Captain02 : public Captain {
public:
    Captain02() : Captain(CaptainSkill::CircleShield) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain02, Captain);
};

/// Raises a wall on the side that he aims at.
class Captain03 : public Captain {
public:
    Captain03() : Captain(CaptainSkill::ShieldWall) {}
    void Fire(int64_t targetId, float delay) override;
    void Lock(Vec3 position) override;
    void Cancel() override;

private:
    REFLECT(Captain03, Captain);

    /// The wall that is being aimed, or that stands.
    Ref<ShipShieldFace> ss;
};

/// Freezes an enemy.
class Captain04 : public FacingCaptain {
public:
    Captain04() : FacingCaptain(CaptainSkill::Freeze) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain04, FacingCaptain);
};

/// Heals a friend, or her own ship.
class Captain05 : public FacingCaptain {
public:
    Captain05() : FacingCaptain(CaptainSkill::Heal) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain05, FacingCaptain);
};

/// Slows an enemy.
class Captain06 : public FacingCaptain {
public:
    Captain06() : FacingCaptain(CaptainSkill::Slow) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain06, FacingCaptain);
};

/// Holds several mines. Firing only spends a charge: the mine is laid by a `Msg::PutMine` of its own.
class Captain07 : public Captain {
public:
    Captain07() : Captain(CaptainSkill::Mines) {}
    int MaxCount() const override;

private:
    REFLECT(Captain07, Captain);
};

/// Sends a wave towards the aim point.
class Captain08 : public PathCaptain {
public:
    Captain08() : PathCaptain(CaptainSkill::ShockWave, 4) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain08, PathCaptain);
};

/// Makes the ship invisible.
class Captain09 : public Captain {
public:
    Captain09() : Captain(CaptainSkill::Invisibility) {}
    void Fire(int64_t targetId, float delay) override;

    /// Hides the ship for what was left of its invisibility when this client came back into the battle.
    void Resume(float seconds);

private:
    REFLECT(Captain09, Captain, Fields(OLM));

    /// The outline in which its own team sees the ship.
    Shared<Material> OLM;
};

/// Makes the main guns rage.
class Captain10 : public Captain {
public:
    Captain10() : Captain(CaptainSkill::Rage) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain10, Captain, Fields(KuangBaoBullet));

    /// The shell that they fire meanwhile.
    Ref<Node> KuangBaoBullet;
};

/// Sets a turret afloat at the aim point.
class Captain11 : public FacingCaptain {
public:
    Captain11() : FacingCaptain(CaptainSkill::Turret) {}
    void Fire(int64_t targetId, float delay) override;
    void Lock(Vec3 position) override;

private:
    REFLECT(Captain11, FacingCaptain);

    Vec3 tpos{0};
};

/// Hurts the enemies and heals the friends round the ship.
class Captain12 : public RangeSignCaptain {
public:
    Captain12() : RangeSignCaptain(CaptainSkill::Nova) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain12, RangeSignCaptain);

    Ref<Node> MakeSign() const override;
    float Radius() const override { return static_cast<float>(rd->range()); }
};

/// Sends a shark towards the aim point.
class Captain13 : public PathCaptain {
public:
    Captain13() : PathCaptain(CaptainSkill::Shark, 3) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain13, PathCaptain);
};

/// Seals the skill of an enemy's captain.
class Captain14 : public FacingCaptain {
public:
    Captain14() : FacingCaptain(CaptainSkill::Seal) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain14, FacingCaptain);
};

/// Softens hits, and returns a share of them.
class Captain15 : public Captain {
public:
    Captain15() : Captain(CaptainSkill::CounterShield) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain15, Captain);
};

/// Blesses a friend, or her own ship.
class Captain16 : public Captain {
public:
    Captain16() : Captain(CaptainSkill::Blessing) {}
    void Fire(int64_t targetId, float delay) override;

private:
    REFLECT(Captain16, Captain);
};
