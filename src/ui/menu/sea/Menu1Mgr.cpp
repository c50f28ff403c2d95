/*
 * Sets up and runs the sea behind the menu. OnCreate launches the player's ships and the
 * transport. While it is enabled, two tasks put enemies and flotsam on birth points ahead, and
 * OnFrame turns the ring, the sky and the water. The ships work through the shared Enemys and Mais
 * lists: an enemy that is struck off Enemys ends the fight against it and, once the list is empty,
 * lets the next one come.
 */
#include "ui/menu/sea/Menu1Mgr.h"

#include "assets/quality/OmbrackReflection.h"
#include "battle/assets/ShipResources.h"
#include "battle/ship/ShipSkin.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "ui/menu/scenery/FlyTo.h"
#include "ui/menu/sea/Menu1AI.h"
#include "ui/menu/sea/Menu1EAI.h"
#include "ui/menu/sea/Menu1Ship.h"
#include "ui/menu/sea/Menu1Yunshu.h"

REGISTER(Menu1Mgr);

namespace {

constexpr float RingRadius = 1250;
/// How far along the ring things appear.
constexpr float BirthLead = 250;
constexpr float BirthClearance = 100;

/// Shells in one attack where there is no fleet to count, and the mean damage of one.
constexpr int UsualFirepower = 100;
constexpr float MeanDamage = 1.5f;

constexpr float LootSpeed = 100;
constexpr float LootGravityScale = 3;

void ShowShadowOf(Node& ship, bool shows) {
    if (const Ref<Node> shadow = ship.FindDeep("shadow")) {
        shadow->SetActive(shows);
    }
}

bool IsNight() {
    const int hour = DateTime::Now().Local().Hour;
    // Hours 6 and 18 both count as day, so night lasts from 19:00 to 5:59.
    return hour < 6 || hour > 18;
}

/// One of the other built ships, a different one each day.
std::optional<int> CompanionOfTheDay() {
    std::vector<int> others;
    for (const auto& [id, ship] : GameData::AllShips) {
        if (ship->Builded && id != GameData::MyPlayerInfo->nowShip) {
            others.push_back(id);
        }
    }
    const DateTime now = DateTime::Now();
    // Counts from 1 on the first of January. On the first of February it is 32, which with three
    // candidates picks index 32 % 3 = 2.
    const int dayOfYear = (now - DateTime::FromLocal({now.Local().Year})).Days() + 1;
    return others.empty() ? std::nullopt : std::optional(others[dayOfYear % others.size()]);
}

float SecondsBetweenProps() {
    const int idleHours = ToInt((DateTime::Now() - GameData::MyPlayerInfo->onlineHookTime).TotalHours());
    const auto row = CfgMgr::GetRecordById<Config::on_hook>(idleHours + 1);
    const float perHour = (row ? row : CfgMgr::GetRecordById<Config::on_hook>(1))->event_frequency();
    // Turns a number per hour into a pause: 12 an hour gives 300 seconds. At 0 the pause is
    // infinite and nothing drifts in.
    return perHour > 0 ? 3600 / perHour : std::numeric_limits<float>::infinity();
}

// Entry 0 of the rates is passed over, and entry kind + 1 is the share of that kind. With shares
// of 0.5, 0.3 and 0.2, a roll of 60 falls to 10 and then to -20, which gives kind 1. Kind 0 also
// takes what the shares leave over.
int DrawPropKind() {
    const auto settings = CfgMgr::Settings<Config::on_hook_config>();
    int roll = Random::Range(0, 100);
    for (int kind = 0; kind + 1 < settings->drifters_rate_size(); ++kind) {
        roll -= ToInt(settings->drifters_rate(kind + 1) * 100);
        if (roll < 0) {
            return kind;
        }
    }
    return 0;
}

} // namespace

bool Menu1Mgr::IsLeft(const Node& trans) {
    // The ring is centred on the origin, so the distance from there is enough to tell.
    return glm::length(trans.Position()) < RingRadius;
}

int Menu1Mgr::LifeOf(EnemyKind kind) {
    // Without a manager there are no ships to add up, so the usual firepower stands in. An entry
    // of 3 attacks then gives 3 * 150 = 450 hit points.
    int firepower = Ins ? 0 : UsualFirepower;
    for (const Ref<Menu1AI>& own : Ins ? Ins->Mais : std::vector<Ref<Menu1AI>>()) {
        firepower += own->Get<Menu1Ship>()->Firepower();
    }
    const int attacks = Entry(CfgMgr::Settings<Config::on_hook_config>()->monsters_life(), static_cast<int>(kind));
    return std::max(1, attacks * ToInt(static_cast<float>(firepower) * MeanDamage));
}

bool Menu1Mgr::HasEnemy(const Ref<Node>& enemy) const {
    return std::ranges::count(Enemys, enemy) > 0;
}

void Menu1Mgr::OnEnemySunk(const Ref<Node>& enemy) {
    // Struck off at once, while its node may still exist, so that the own ships stop firing at it.
    // Erasing it again when it is disabled does no harm.
    std::erase(Enemys, enemy);
    FlyPickFx(enemy->Position());
}

void Menu1Mgr::FlyPickFx(Vec3 spos) {
    const Ref<Node> loot = PickFx->Instantiate(spos, FromYaw(0));
    // FlyTo leaves it to its callback to end the flight, which destroying the loot does.
    const auto land = [this, loot] {
        loot->Destroy();
        ShipPos3->GetBelow<Menu1Yunshu>()->ShowGetFx();
    };
    loot->Add<FlyTo>()->Init(spos, ShipPos3, Vec3(0), LootSpeed, LootGravityScale, {this, land});
}

void Menu1Mgr::OnCreate() {
    Ins = this;
    // The angle whose chord on the ring is BirthLead long: 2 * asin(125 / 1250) is about 11.5
    // degrees. It is negative because Center turns that way too.
    FrontPos->Parent()->SetLocalRotation(FromYaw(-2 * std::asin(BirthLead / 2 / RingRadius) * RadToDeg));
    SS1 = LaunchOwnShip(GameData::MyPlayerInfo->nowShip, ShipPos1);
    // With no other ship built, the second anchor stays empty and SS2 stays null.
    if (const std::optional<int> companion = CompanionOfTheDay()) {
        SS2 = LaunchOwnShip(*companion, ShipPos2);
    }
    YunshuShip->Instantiate(ShipPos3);
    // Comes after the launches, because it sets the shadows of the ships already at the anchors.
    ResetQuality(Quality::Level());
}

void Menu1Mgr::OnEnable() {
    // The message only sets a flag, which the next birth uses up.
    MainClient::Ins->OpFuncs.Set<Msg::SeaMonster>(this, [this](const Msg::SeaMonster&) { nextZhangYu = true; });
    ShowSky();
    Start(IBirthEnemy());
    Start(IBirthProp());
}

void Menu1Mgr::OnFrame() {
    if (Quality::Level() != nowQuality) {
        ResetQuality(Quality::Level());
    }
    ShowSky();
    // One own ship that is not attacking is enough to keep the ring turning. It stops only when
    // all of them fight.
    Moving = std::ranges::any_of(Mais, [](const Ref<Menu1AI>& own) { return !own->Attacking(); });
    if (Moving) {
        Center->Turn(Axis::Up, -RotateSpeed * Time::Delta());
    }
}

void Menu1Mgr::OnDisable() {
    // OnEnable starts both birth tasks anew, so without this each return to the menu would add
    // another pair.
    StopAllTasks();
    if (MainClient::Ins) {
        MainClient::Ins->OpFuncs.Remove(MsgTypeOf<Msg::SeaMonster>, this);
    }
}

Ref<ShipSkin> Menu1Mgr::LaunchOwnShip(int cfgId, const Ref<Node>& anchor) {
    const Ref<Menu1Ship> ship = Menu1Ship::Spawn(cfgId, Menu1Ship::OwnTeam, anchor);
    Mais.push_back(ship->GetNode()->Add<Menu1AI>());
    const Ref<ShipSkin> skin = ship->Get<ShipSkin>();
    skin->ResetToMain();
    // A ship without a captain has no positive id here.
    if (const int captain = GameData::AllShips.at(cfgId)->CaptainId; captain > 0) {
        ShipResources::CaptainIns(captain, ship->GetNode()->FindDeep("CaptainPos"));
    }
    return skin;
}

void Menu1Mgr::ShowSky() {
    const bool night = IsNight();
    const bool mirrors = Quality::Level() >= Quality::High;
    DayLight->SetEnabled(!night);
    NightLight->SetEnabled(night);
    Yun->SetActive(!night);
    Water->Get<OmbrackReflection>()->SetEnabled(mirrors);
    if (mirrors) {
        Water->Materials = {Material::Get(night ? "MirrorNightWater" : "MirrorWater")};
    } else {
        Water->Materials = {Material::Get(night ? "SimpleNightWater" : "SimpleWater")};
    }
}

void Menu1Mgr::ResetQuality(int quality) {
    nowQuality = quality;
    if (quality != Quality::Normal && quality != Quality::High) {
        return;
    }
    for (const Ref<Node>& anchor : {ShipPos1, ShipPos2, ShipPos3}) {
        // An anchor may have no ship, as the second has none without a companion.
        if (anchor->ChildCount() > 0) {
            ShowShadowOf(*anchor->Child(0), quality == Quality::Normal);
        }
    }
}

// Draws a new point each frame until one is clear of obstacles, so it waits for as long as all of
// them are blocked. `first` leaves out the points before it.
Task<Ref<Node>> Menu1Mgr::IChooseBirthPoint(int first) {
    while (true) {
        const Ref<Node> point = FrontPos->Child(Random::Range(first, FrontPos->ChildCount()));
        if (!Physics::AnyInSphere(point->Position(), BirthClearance, {"Obstacle"})) {
            co_return point;
        }
        co_await NextFrame();
    }
}

Task<> Menu1Mgr::IBirthEnemy() {
    // Half is waited after the sea is clear and half after the birth. With an interval of 60, an
    // enemy comes 30 seconds or more after the last was sunk, and at least 60 after the last
    // appeared.
    const float halfInterval = CfgMgr::Settings<Config::on_hook_config>()->monsters_interval() / 2;
    while (true) {
        co_await Until([this] { return Enemys.empty(); });
        co_await Seconds(halfInterval);
        const Ref<Node> point = co_await IChooseBirthPoint(0);
        if (std::exchange(nextZhangYu, false)) {
            ZhangYu->Instantiate(point->Position(), point->Rotation());
        } else {
            const int cfgId = Random::Pick(CfgMgr::GetTable<Config::ships>()->records()).id();
            Node& enemy = *Menu1Ship::Spawn(cfgId, Menu1Ship::EnemyTeam, point)->GetNode();
            // Spawned at the birth point and then cut loose, so that it stays put if the point
            // moves on.
            enemy.SetParentKeepingPose(nullptr);
            enemy.Add<Menu1EAI>();
            if (nowQuality == Quality::Normal) {
                ShowShadowOf(enemy, false);
            }
        }
        co_await Seconds(halfInterval);
    }
}

Task<> Menu1Mgr::IBirthProp() {
    while (true) {
        // Worked out again for each prop, since the rate depends on how long the player has been
        // idle.
        co_await Seconds(SecondsBetweenProps());
        const Ref<Node> prop = Props.at(DrawPropKind());
        // Starts at 1, so flotsam never appears at the first point, which is left to enemies.
        const Ref<Node> point = co_await IChooseBirthPoint(1);
        prop->Instantiate(point->Position(), point->Rotation());
    }
}
