#pragma once

#include "battle/flow/Battle.h"
#include "battle/ship/Bobbing.h"
#include "battle/ship/Cloak.h"
#include "battle/ship/DeadReckoning.h"
#include "battle/ship/ICenter.h"
#include "battle/ship/LocalCombat.h"
#include "battle/ship/ShipState.h"
#include "data/battle/PVPPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Signal.h"
#include "engine/physics/ContactListener.h"

class Captain;
class ClipPlayer;
class ShipCounterShield;
class ShipShield;
class ShipShieldFace;
struct Salvo;

/// A ship in battle, whoever steers it: the helm, a bot on this client, or the poses that another client sends.
/// Outside a battle scene it removes itself and leaves a model to look at.
///
/// A `delay` is the age of a command in seconds. It is taken off the timers, so that they end at the same moment on
/// every client. The methods ending in 2 and 3 are those of boss and chapter battles, where no server takes part.
class ShipControl : public Component, public ICenter, public ContactListener {
public:
    // Who it is (ShipControl.cpp)

    /// Makes the ship of a roster entry, ready to sail.
    static Ref<ShipControl> Spawn(const Shared<PVPPlayer>& player, Vec3 position = Vec3(0), Quat rotation = FromYaw(0));

    const Shared<PVPPlayer>& Info() const { return info; }
    /// Looks up the ship's rows. `InitInfo` follows.
    void SetInfo(const Shared<PVPPlayer>& player);
    void InitInfo();

    /// Stands that captain's figure on the deck. It also serves outside a battle, in the frame of the ship's making.
    Ref<Node> InitCaptainById(int captainId);

    int64_t Id() const { return info->Id; }
    int Team() const { return info->TeamID; }
    /// The local player's own.
    bool IsOwn() const;
    bool IsEnemyOf(const ShipControl& other) const { return Team() != other.Team(); }
    Vec3 Position() const { return GetNode()->Position(); }

    void ResetQuality(int quality);

    /// A tutorial's highlight of the main guns, shown while the ship floats.
    void SetMainGunExtend(const Ref<Node>& highlight);

    Row<Config::ships> Rd;
    Row<Config::ship_skill> SkillRd;
    Row<Config::game_config> GameConfigRd;
    Row<Config::captains> CapRd;
    /// Null if the ship has none.
    Row<Config::yoke_skill> YokeSkillRd;
    Row<Config::coating> CoatingRd;

    ShipNodes Nodes;
    /// Null outside a battle.
    Ref<Captain> Cap;

    // Its statistics, as the battle under way changes them

    const ShipStats& Stats() const;

    int MaxHP() const { return Stats().MaxHP(); }
    float MaxSpeed() const { return Stats().MaxSpeed(); }
    int MainGunDamage() const { return Stats().MainGunDamage(); }
    int MainGunRange() const { return Stats().MainGunRange(); }
    int MainCnt() const { return Rd->main_cnt(); }
    float MainGunCD() const { return Stats().MainGunCD(curHP); }
    float MainCrit() const { return Stats().MainCrit(curHP); }
    int SubGunDamage() const { return Stats().SubGunDamage(); }
    float SubGunCD() const { return Stats().SubGunCD(); }
    float SubDt() const { return Stats().SubDt(); }
    float SubCrit() const { return Stats().SubCrit(curHP); }
    float SpeedUpCd() const;
    float RamCrit() const { return Stats().RamCrit(curHP); }
    float CritRate() const { return Stats().CritRate(curHP); }
    int ItemMaxCount() const;

    /// Chapters: the fraction of hit points and damage that an enemy has beyond the highest level.
    float ExtraLvAdd = 0;

    // Sailing (ShipControlMotion.cpp)

    bool CanMove() const { return !Battle::IsOver() && !Die && frozenDur == 0; }

    bool Moving() const { return moving; }
    /// Speeds up from a standstill, or slows to one, over a second.
    void SetMoving(bool value);

    /// Hands the ship to a bot on this client, and gets it under way.
    void AIControl();

    /// Puts the ship there at once, whatever lies between.
    void InitPos(Vec3 position, Quat rotation);

    Msg::SyncTrans GetTrans() const;
    void SyncTrans(const Msg::SyncTrans& pose);

    /// Places and turns the ship's arrow on a minimap.
    void UpdateMinimapArrowPositionAndRotation(Node& arrow, const Node& miniMap) const;

    /// Units a second.
    float MoveSpeed = 0;
    /// Degrees a second, clockwise.
    float RotateSpeed = 0;
    /// It follows the poses of another client.
    bool NetControl = false;
    /// A tutorial holds it.
    bool ToPause = false;

    // Hit points, sinking and rebirth (ShipControlLife.cpp)

    int CurHP() const { return curHP; }
    /// Lights the fire of a badly hurt ship, and sinks it below 1. The value is not clamped. A sinking that the
    /// server's kill totals already hold, because this client missed the hit, is not counted again.
    void SetCurHP(int value, bool countsSinking = true);

    /// Whether it may be targeted.
    bool CanBeFire() const { return !Battle::IsOver() && !Die && !IsInvisible(); }

    /// The visible reaction to a hit.
    void BeShoot();

    /// Back at its birth point, whole and loaded. The caller shows its node.
    void ReBorth();

    /// Loads every weapon and lifts every effect.
    void ResetArmsAndStatus();
    void SetCollidersEnabel(bool enable);

    /// Neither frozen nor sealed.
    bool CheckQuiet() const { return frozenDur <= 0 && Status.BeSealDur <= 0; }

    void PickItem(int id) { items.Pick(id); }
    float GetItemCd(int id) const { return items.Remaining(id); }

    bool Die = false;
    Signal<> OnBeShootDo;

    // Targets and main guns (ShipControlGuns.cpp)

    /// Locks every weapon that can bear on it. Null unlocks them.
    void ChangeTargetShip(const Ref<Node>& target);
    bool CanFireMain(const Ref<Node>& target) const;

    /// The order for a salvo at the present target, which must be a ship.
    Msg::SyncMainFire GetSyncMainFire() const;
    void FireMain(const Msg::SyncMainFire& order, float delay);
    void FireMain2();
    void FireMain3();

    /// Loads the main guns and the torpedoes.
    void ClearMainSubCd();

    /// The locked enemy, which may be the boss, and the friend chosen for a captain's skill.
    Ref<Node> TargetShip;
    Ref<Node> TargetShipF;
    /// The unscaled time of its last shot.
    float LastAttack = 0;
    MainBattery Guns;

    // Torpedoes, crossbow and shotgun (ShipControlSubWeapons.cpp)

    /// As the counters and the kill feed name it.
    Weapon SubWeapon() const;
    /// One torpedo, bolt or flame burst of a boss or chapter battle.
    LocalHit RollSubHit();

    bool CanFireTorpedo() const { return Torpedoes.LoadedBatch() >= 0; }
    /// The order for a launch from where the ship is.
    Msg::SyncTorpedoFire GetSyncTorpedoFire(Vec3 towards) const;
    void FireTorpedo(const Msg::SyncTorpedoFire& order, float delay);
    void FireTorpedo2(Vec3 towards);
    void FireTorpedo3(Vec3 towards);
    void TorpedoBomb(int id);
    void RemoveTorpedo(int id) { Torpedoes.TorpedoBullets.erase(id); }
    void SubCdReduce(float seconds) { Torpedoes.CutReloads(seconds); }

    /// One bolt at `TargetShip`.
    void FireSub(float delay);
    void FireSub2(const Ref<ICenter>& target);
    /// The crossbow's heat in seconds; once it has overheated, the seconds until it is cold.
    float CurNJCD() const { return njcd; }
    void SetCurNJCD(float value);

    void FireShot(const Msg::SyncShotFire& order, float delay);
    /// A salvo at `TargetShip` that is spread on this client. Tutorials use it too.
    void FireShot2();

    TorpedoTubes Torpedoes;
    CrossbowMount Crossbow;
    ShotgunMount Shotgun;
    /// The scale of the path that the torpedo button draws.
    Vec3 TorpedoPathScale{1};

    // The speed-up and the ram (ShipControlDash.cpp)

    void SkillSpeedUp(float delay);

    DashState Dash;

    // What its captain's skill sends out (ShipControlSkills.cpp)

    void SkillFireCircle(float radius);
    void SkillNova(float radius);
    void SkillCallTurret(Vec3 position);

    /// Each of these three lobs a shell at that ship, if there is one. The server says how long its effect lasts.
    void SkillFrozen(int64_t targetId, float delay);
    void SkillSlowBullet(int64_t targetId, float delay);
    void SkillSealBullet(int64_t targetId, float delay);

    /// Lobs a cure at that ship if it is a friend, and otherwise heals this one.
    void SkillTreatment(int64_t targetId, float seconds, float delay);

    // What captains' skills do to a ship (ShipControlEffects.cpp)

    float FrozenDur() const { return frozenDur; }
    void SetFrozenDur(float seconds);
    /// From a freeze until the frame in which its end is shown.
    bool IsFreezing() const { return isFreezing; }

    /// Each of these three also shows its effect on the ship.
    void BeFrozen(float seconds);
    void BeSealed(float seconds);
    void BeSlowed(float seconds);
    /// The ship all but stops, and recovers evenly over that time.
    void SkillSlow(float seconds);

    void SkillShieldCircle(float seconds, float hp);
    Ref<ShipShieldFace> SkillShieldFacePre(Vec3 towards);
    void SkillCounterShield(float seconds);

    /// Asks the server to bless that ship, or this one if there is no such ship.
    void SkillBlessing(int64_t targetId);
    void BeBlessing(float seconds);

    /// Heals this ship by the skill of the sender's captain.
    void AddTreatmentFx(int64_t senderId, float seconds);

    /// The rage, for the captain to run.
    Task<> SkillKuangBao(float seconds, Ref<Node> shell, float delay);

    /// A hit shows the ship for `showDelta` seconds. Its own team sees it in `outline`.
    void SkillInvisible(float seconds, float showDelta, const Shared<Material>& outline, float delay);
    /// It is drawn hidden at this moment.
    bool IsInvisible() const { return cloak.IsOn(); }
    void ShowWithoutFx() { cloak.Lift(); }

    void JustShowTreatmentFx(float seconds);
    void JustShowNovaDamageFx(float seconds);

    ShipStatus Status;
    /// Its circle shield or shield wall, and its counter shield.
    Ref<ShipShield> spsd;
    Ref<ShipCounterShield> scsd;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    REFLECT(ShipControl, Component, Fields(TorpedoPathScale, BeShootAnim, FrozenStopAnims));

    struct Sounds {
        Sound Move;
        Sound Burn;
        /// Until the next bump against another hull may be heard.
        float BumpPause = 0;
    };

    /// How an invisible ship is shown by a hit.
    struct Reveal {
        float Length = 0;
        float Remaining = 0;
    };

    void FitOutForBattle();
    int CaptainCD() const;
    void ShowClanFlag();
    void TickTimers(float seconds);
    void RefreshLocks();

    void Steer(float seconds);
    float BrakeForTurn(float speed, float seconds);
    float SpeedFactor() const;
    void Sail(float distance, float degrees);
    /// Sails this frame's way once more, scaled.
    void SailExtra(float speedShare, float turnShare);
    void Bob();
    void PlayMoveSound();
    Task<> SpeedUp();
    Task<> SpeedDown();
    Task<> ILowHPBoost(float share);

    void UpdateFire();
    void UpdateLowHPBoost(TaskHandle& boost, bool hasSkill, SkillParams values);
    void BeKill(bool isCounted);
    void ShowAfloat();
    Task<> IWreck();
    Task<> IRestoreHP();

    /// Every shot ends invisibility and the peace that repairs need.
    void BreakCover();
    void PlayRecoil(int gunIdx);
    Task<> IFire(Msg::SyncMainFire order, float delay);
    Task<> IFireLocal();
    Salvo PlanSalvo(std::vector<Ref<MainGun>> guns, const ICenter& target, float focus);

    int SpendTorpedoBatch(float delay);
    void HeatCrossbow(float delay);
    void ShootBolt(const Ref<ICenter>& target, float delay, const std::optional<LocalHit>& hit);
    void FireShotAt(std::vector<Vec3> points, std::optional<int> firstNumber, float delay);
    Task<> IFireShot(std::vector<Vec3> points, std::optional<int> number, float delay);

    void MountHorns();
    Task<> ISpeed();

    void TickFreeze(float seconds);
    void Heal(int amount);
    void Hide(const Shared<Material>& outline);
    void Show();
    Task<> ISlow(float seconds);
    Task<> ITreatment(float seconds, float sharePerSecond);
    Task<> IHide(Shared<Material> outline);
    Task<> IShowEffect(Ref<Node> effect, float seconds);

    std::string BeShootAnim = "Hit";
    /// They play "Take 001", and "one" while the ship is frozen.
    std::vector<Ref<ClipPlayer>> FrozenStopAnims;

    Shared<PVPPlayer> info;
    mutable std::optional<ShipStats> stats;
    Ref<Collider> hull;
    Ref<ClipPlayer> anim;
    Ref<Node> speedFx;
    Ref<Node> mainGunExtend;

    int curHP = 0;
    float njcd = 0;
    float frozenDur = 0;
    bool isFreezing = false;
    bool moving = false;
    /// The own ship's speed while a turn slows it.
    std::optional<float> realMoveSpeed;
    /// Spreads the work that is not done every frame.
    int frameCount = 0;

    DeadReckoning reckoning;
    Bobbing bobbing;
    ItemEffects items;
    Cloak cloak;
    Reveal reveal;
    Sounds sounds;

    TaskHandle skillBoost;
    TaskHandle bondBoost;
    TaskHandle dashing;
    TaskHandle hiding;
    TaskHandle repairing;
};
