#pragma once

#include "battle/assets/AssetCache.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Material;
class Sprite;

/// The effect and weapon templates of a battle scene, each loaded once. A scene has one, before its manager.
/// The functions give a new instance at the top of the scene, which the caller places.
class BattleResources : public Component {
public:
    static inline Ref<BattleResources> Ins;

    BattleResources();

    /// Throws if there is no such template.
    static Ref<Node> GetIns(const std::string& path);
    static Ref<Node> GetSkillIns(const std::string& name) { return GetIns("Skills/" + name); }

    static Ref<Node> SkillBlessingIns() { return GetSkillIns("SkillBlessing"); }
    static Ref<Node> BlessingFxIns() { return GetSkillIns("BlessingFx"); }
    static Ref<Node> SkillCounterShieldIns() { return GetSkillIns("CounterShield"); }
    static Ref<Node> SkillShieldCircleIns() { return GetSkillIns("ShieldCircle"); }
    static Ref<Node> SkillShieldFaceIns() { return GetSkillIns("ShieldFace"); }
    static Ref<Node> SkillSpeedUpIns() { return GetSkillIns("Speedup"); }
    static Ref<Node> SkillFireCircleIns() { return GetSkillIns("FireCircle"); }
    static Ref<Node> SkillAOESignIns() { return GetSkillIns("AOESign"); }
    static Ref<Node> SkillNovaSignIns() { return GetSkillIns("NovaSign"); }
    static Ref<Node> SkillNovaIns() { return GetSkillIns("Nova"); }
    static Ref<Node> SkillIceBullet() { return GetSkillIns("IceBullet"); }
    static Ref<Node> SkillSlowBullet() { return GetSkillIns("SlowBullet"); }
    static Ref<Node> SkillSealBullet() { return GetSkillIns("SealBullet"); }
    static Ref<Node> SkillTreatmentBullet() { return GetSkillIns("TreatmentBullet"); }
    static Ref<Node> SkillSlowFx() { return GetSkillIns("SlowFx"); }
    static Ref<Node> SkillSealFx() { return GetSkillIns("SealFx"); }
    static Ref<Node> InvincibleFx() { return GetSkillIns("InvincibleFx"); }
    static Ref<Node> SkillTreatmentFx() { return GetSkillIns("TreatmentFx"); }
    static Ref<Node> SkillNovaDamageFx() { return GetSkillIns("NovaDamageFx"); }
    static Ref<Node> SkillMineBlue() { return GetSkillIns("SkillMineBlue"); }
    static Ref<Node> SkillMineRed() { return GetSkillIns("SkillMineRed"); }
    static Ref<Node> SkillTurretBlue() { return GetSkillIns("SkillTurretBlue"); }
    static Ref<Node> SkillTurretRed() { return GetSkillIns("SkillTurretRed"); }
    static Ref<Node> SkillMineBomb() { return GetSkillIns("SkillMineBomb"); }
    static Ref<Node> SkillShayu() { return GetSkillIns("SkillShayu"); }
    static Ref<Node> SkillShayu1() { return GetSkillIns("SkillShayu1"); }
    static Ref<Node> ShayuHitFx() { return GetSkillIns("ShayuHitFx"); }
    static Ref<Node> SkillShockWave() { return GetSkillIns("ShockWave"); }
    static Ref<Node> WreckBombIns() { return GetSkillIns("WreckBomb"); }
    static Ref<Node> SkillKuangbao() { return GetSkillIns("SkillKuangbao"); }
    static Ref<Node> SkillFrozenBroken() { return GetSkillIns("FrozenMesh/FrozenBroken"); }

    static Ref<Node> ParticleAuraWave() { return GetIns("Particles/AuraWave"); }
    static Ref<Node> LightBeam() { return GetIns("Particles/LightBeam"); }
    static Ref<Node> ShipBombIns() { return GetIns("Particles/ShipBomb"); }
    static Ref<Node> InvisibleFx() { return GetIns("Particles/Invisible"); }

    static Ref<Node> FrozenMeshIns(int shipId);
    /// Null for a kind that has no template.
    static Ref<Node> ItemIns(int kind);
    static Ref<Node> HornsIns(int skinId);
    static Shared<Sprite> NationalFlagIns(const std::string& name);

    /// The template, for the pool, of the torpedo of a ship with that many batches; null unless those are 1 or 2.
    static Ref<Node> Torpedo(bool isFriendly, int batches);

    /// The templates of the long and the short aiming path.
    Ref<Node> SkillPathL;
    Ref<Node> SkillPathS;

    /// An invisible ship is drawn in the first for its enemies, and in the second for its team.
    Shared<Material> HideMaterial;
    Shared<Material> OutlineMaterial;

private:
    REFLECT(BattleResources, Component, Fields(SkillPathL, SkillPathS, HideMaterial, OutlineMaterial));

    void OnCreate() override;

    AssetCache<Ref<Node>> loadedAssets;
    Ref<Node> TorpedoBlue;
    Ref<Node> TorpedoRed;
    Ref<Node> TorpedoBlue2;
    Ref<Node> TorpedoRed2;
};
