#pragma once

#include "config/Row.h"
#include "engine/scene/Node.h"
#include "ui/menu/sea/Menu1Target.h"

class MainGun;

/// A ship of the idle sea: its guns, its hit points and its sinking. The fights are scenery.
class Menu1Ship : public Component, public Menu1Target {
public:
    static constexpr int OwnTeam = 1;
    static constexpr int EnemyTeam = 2;

    static Ref<Menu1Ship> Spawn(int cfgId, int team, const Ref<Node>& parent);

    void BeShoot(int damage) override;

    /// The shells of one attack with the fewest guns that it attacks with.
    int Firepower() const;

    /// Turns at the rate, in degrees a second, until enough guns bear on the target, and gives those guns. With
    /// `withRing` it turns only while the fleet is under way. ITurnBack undoes the turn.
    Task<std::vector<Ref<MainGun>>> IAim(Ref<Node> target, float rate, bool withRing);
    Task<> ITurnBack(bool withRing);
    Task<> IFire(std::vector<Ref<MainGun>> gunList, Ref<Node> target);

    int HP = 100;
    bool Die = false;
    int Team = OwnTeam;

private:
    REFLECT(Menu1Ship, Component);

    void OnAfterFrame() override;

    std::size_t GunsNeeded() const;
    float TurningTime(bool withRing) const;
    Task<> IWreck();

    Row<Config::ships> Record;
    std::vector<Ref<MainGun>> MainGuns;
    Ref<Node> FireFx;
    float turnRate = 0;
    float turnedTime = 0;
};
