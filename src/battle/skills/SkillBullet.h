#pragma once

#include "battle/weapons/Arc.h"

class ShipControl;

/// A shell that a captain lobs at one ship. It always arrives, whatever lies between. Every client flies its own and
/// reports the arrival; the server acts on the first report.
class SkillBullet : public Component {
public:
    void Init(const Ref<ShipControl>& from, const Ref<ShipControl>& at, float delay);

    void OnFrame() override;

protected:
    /// The target is afloat.
    virtual void Arrive() = 0;
    void ReportHit() const;

    Ref<ShipControl> sender;
    Ref<ShipControl> target;

private:
    REFLECT(SkillBullet, Component);

    Arc arc;
};

class IceBullet : public SkillBullet {
    REFLECT(IceBullet, SkillBullet);

    void Arrive() override;
};

class SealBullet : public SkillBullet {
    REFLECT(SealBullet, SkillBullet);

    void Arrive() override;
};

class SlowBullet : public SkillBullet {
    REFLECT(SlowBullet, SkillBullet);

    void Arrive() override;
};

class TreatmentBullet : public SkillBullet {
public:
    /// How long the healing lasts.
    float Dur = 0;

private:
    REFLECT(TreatmentBullet, SkillBullet);

    void Arrive() override;
};
