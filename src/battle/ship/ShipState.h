#pragma once

// The groups of a ship's state. ShipControl holds one of each; screens, bots and skills read them freely.
// All times are seconds.

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

#include <map>

class MainGun;
class NuJian;
class ShotGun;
class TorpedoBullet;

/// Takes time off a cool-down, which stops at 0.
inline void CountDown(float& remaining, float seconds) {
    remaining = std::max(0.0f, remaining - seconds);
}

/// The nodes that every ship's template has.
struct ShipNodes {
    /// Throws if one is missing.
    static ShipNodes FindIn(Node& ship);

    /// The visible hull, which bobs and sinks.
    Ref<Node> Bodys;
    Ref<Node> Shadow;
    Ref<Node> ShipTopPoint;
    Ref<Node> CaptainPos;
    /// The fire of a badly hurt ship, and where it explodes.
    Ref<Node> FireFx;
    Ref<Node> Flag;
    /// The bow wave.
    Ref<Node> WavePos;
    Ref<Node> HornsPoint;
    Ref<Node> HornsPoint2;
};

/// The time left of what a ship is under.
struct ShipStatus {
    void Tick(float seconds);

    float InvincibleDur = 0;
    /// A sealed ship cannot use its captain's skill.
    float BeSealDur = 0;
    float MaxBeSealDur = 0;
    float BeBlessingDur = 0;
    float InvisibleDur = 0;

    /// While it rages, its main guns fire `KuangBaoBullet`.
    float KuangBaoDur = 0;
    Ref<Node> KuangBaoBullet;

    bool InShieldCircle = false;
    bool InShieldFace = false;

    /// Whole seconds without a fight. Repairs begin at `QuietBeforeRepair`.
    int QuietDur = 0;
    static constexpr int QuietBeforeRepair = 5;
};

/// The main guns. The maps are by `MainGun::Idx`, in the order of the guns.
struct MainBattery {
    void Mount(std::vector<Ref<MainGun>> guns);

    /// Turns every gun that can bear towards the target, and the others back to rest.
    void Lock(const Ref<Node>& target);
    std::vector<Ref<MainGun>> Locked() const;
    /// Locked and loaded.
    std::vector<Ref<MainGun>> Ready() const;

    void SetReloads(float seconds);
    void CutReloads(float seconds);

    std::vector<Ref<MainGun>> MainGuns;
    OrderedMap<int, float> CurMainCDs;
    OrderedMap<int, bool> CurMainGunLocks;
};

/// The torpedo batches, and the torpedoes under way in a battle between players.
struct TorpedoTubes {
    /// The first batch that is loaded, or -1.
    int LoadedBatch() const;

    /// Does nothing for a batch that the ship lacks.
    void CutReload(int batch, float seconds);
    void CutReloads(float seconds);

    /// The first free id from `TorpedoIdBegin` on. Every client counts alike, so that messages can name a torpedo.
    int TakeId();

    std::vector<float> CurTorpedoCDs;
    std::map<int, Ref<TorpedoBullet>> TorpedoBullets;
    int TorpedoIdBegin = 0;
};

/// The crossbow, if the ship has one. Its heat is `ShipControl::CurNJCD`.
struct CrossbowMount {
    Ref<NuJian> NJ;
    bool NJLocked = false;
    bool NJTooHot = false;
    /// The unscaled time from which the heat falls.
    float NJRecover = 0;
};

/// The shotgun, if the ship has one.
struct ShotgunMount {
    Ref<ShotGun> SG;
    bool SGLocked = false;
    float CurSGCD = 0;
};

/// The speed-up, which is also the ram's charge.
struct DashState {
    int HornsNum() const { return hornsNum; }
    /// Losing the last ram ends the dash.
    void SetHornsNum(int count);

    float SpeedUpRemainingTime = 0;
    float CurSpeedUpCd = 0;

private:
    int hornsNum = 0;
};

/// The battle items that a ship has picked up, by their row in `battle_item`.
class ItemEffects {
public:
    /// Starts the effect, or lengthens it. An id without a row is logged.
    void Pick(int id);

    float Remaining(int id) const;
    /// The row's `param` while the effect lasts, and otherwise 0.
    float Strength(int id) const;

    void Tick(float seconds);
    void Clear() { effects.clear(); }

private:
    struct Effect {
        float ItemCd = 0;
        float ItemParam = 0;
    };

    std::map<int, Effect> effects;
};
