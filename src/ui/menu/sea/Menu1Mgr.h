#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

class Environment;
class Material;
class Menu1AI;
class Renderer;
class ShipSkin;

/// The living sea behind the menu. The player's ships sail round a ring about the origin and fight what appears ahead
/// of them, under a sky that follows the device's clock. Full-screen views disable it.
class Menu1Mgr : public Component {
public:
    static constexpr float AttackRange = 200;
    static constexpr float PickRange = 100;
    /// Of a ship that brings its guns to bear, in degrees a second.
    static constexpr float TurnRate = 10;

    /// The entries of `monsters_life`.
    enum class EnemyKind { Monster = 1, Ship = 2 };

    static inline Ref<Menu1Mgr> Ins;

    /// Whether it lies inside the ring, which is to port of the fleet.
    static bool IsLeft(const Node& trans);
    /// Hit points that last about the configured number of the fleet's attacks. It also serves without a fleet.
    static int LifeOf(EnemyKind kind);

    bool HasEnemy(const Ref<Node>& enemy) const;
    void OnEnemySunk(const Ref<Node>& enemy);
    /// Throws a piece of loot from there to the transport.
    void FlyPickFx(Vec3 spos);

    // What the sea does to the menu (Menu1MgrMenu.cpp)
    void RewardSeaMonster(const Node& monster) const;
    void PlaceIdleTips(const Node& transport) const;
    void ShowIdleTips() const;
    void CollectIdleReward() const;

    std::vector<Ref<Node>> Enemys;
    std::vector<Ref<Menu1AI>> Mais;
    /// The ring turns.
    bool Moving = false;
    Ref<Node> Bullet;
    /// The transport's anchor.
    Ref<Node> ShipPos3;
    /// The dressing of the first and the second own ship.
    Ref<ShipSkin> SS1;
    Ref<ShipSkin> SS2;

private:
    REFLECT(Menu1Mgr, Component, Fields(RotateSpeed, Center, ShipPos1, ShipPos2, ShipPos3, FrontPos),
            Fields(Bullet, ZhangYu, YunshuShip, Props, PickFx), Fields(Yun, Water, DayLight, NightLight));

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<ShipSkin> LaunchOwnShip(int cfgId, const Ref<Node>& anchor);
    void ShowSky();
    /// The mirroring water shows the fleet's reflections, and the simple water their shadows.
    void ResetQuality(int quality);
    Task<Ref<Node>> IChooseBirthPoint(int first);
    Task<> IBirthEnemy();
    Task<> IBirthProp();

    /// Degrees a second.
    float RotateSpeed = 0.45f;
    Ref<Node> Center;
    Ref<Node> ShipPos1;
    Ref<Node> ShipPos2;
    /// Its children are the birth points.
    Ref<Node> FrontPos;

    // Templates: the sea monster, the transport, the flotsam and the flying loot.
    Ref<Node> ZhangYu;
    Ref<Node> YunshuShip;
    std::vector<Ref<Node>> Props;
    Ref<Node> PickFx;

    Ref<Node> Yun;
    Ref<Renderer> Water;
    Ref<Environment> DayLight;
    Ref<Environment> NightLight;

    bool nextZhangYu = false;
    /// The graphics quality last applied.
    int nowQuality = -1;
};
