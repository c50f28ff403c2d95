/*
 * Logs a player in to a local server and takes him through battles, with his orders sent as
 * messages. The constructor hands the rig the server's pump before it logs in, since the awaited
 * replies need the server to run. EnterBattle ends the last battle, sets up the account, matches,
 * connects and only then loads the scene, while EnterLocalBattle goes without the server's match.
 * Both use OpenBattle for the battle's node and a new display recorder, and LeaveBattle clears the
 * scene away again.
 */
#include "tests/rig/battle/BattleRig.h"

#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"

namespace {

constexpr int SeasonedScore = 1000;
constexpr int SeasonedFights = 30;

void Season(Server::Account& account) {
    Msg::Player& player = *account.mutable_player();
    player.set_score(SeasonedScore);
    player.set_bestscore(SeasonedScore);
    player.set_fighttimes(SeasonedFights);
    player.set_newfightcnt(SeasonedFights);
}

ShipControl& NthOther(int index, bool isEnemy) {
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        // The index counts down only on ships that pass the first two tests. With index 1 the
        // first match lowers it to 0 and the second is returned. A negative index matches nothing
        // and ends in the throw.
        if (!ship->IsOwn() && ship->IsEnemyOf(BattleRig::Own()) == isEnemy && index-- == 0) {
            return *ship;
        }
    }
    throw std::out_of_range("the battle has no such ship");
}

} // namespace

BattleRig::BattleRig(const RigSettings& settings)
    : Rig(settings), server({.MatchWaitSeconds = 0, .PrepareAccount = Season}) {
    SettleWith([this] { return server.Pump().IsBusy(); });
    LogIn();
}

BattleRig::~BattleRig() {
    // While the server is still there.
    Scenes::Clear();
}

void BattleRig::EnterBattle(const BattleSetup& setup) {
    LeaveBattle();
    TheServer().Options().Mode = setup.Mode;
    TheServer().Players().Edit(GameData::MyPlayerInfo->id, [&](Server::Account& account) {
        account.mutable_player()->set_nowship(setup.ShipId);
        account.mutable_player()->set_nowcaptain(setup.CaptainId);
    });
    Await(MainClient::Ins->JoinMatch(1));
    if (setup.EditRoster) {
        // The plan is copied, because its room is abandoned before a new one opens with the edited
        // roster. This has to come before the client connects, so that it joins the new room.
        Server::BattlePlan plan = Room().Plan();
        setup.EditRoster(plan.Roster);
        Room().Abandon();
        TheServer().Battles().Open(plan);
    }

    OpenBattle();
    Await(PVPClient::Ins->Connect());
    Await(PVPClient::Ins->Ready());
    BattleInfo::Ins->ProcessingData();
    RunUntil([this] { return Room().Field().Now >= 0; });

    Scenes::Load(fmt::format("battle{}_{}", GameData::Mode, GameData::MapID));
    RunUntil(Battle::VotesHits);
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (!setup.BotsFight) {
            // The holder takes its hands off the ship of a player who is back.
            Msg::BackPlayer back;
            back.set_playerid(id);
            Receive(back);
        }
    }
}

void BattleRig::EnterLocalBattle(std::string_view scene, const std::function<void()>& prepare) {
    LeaveBattle();
    OpenBattle();
    // Runs once BattleInfo exists and before the scene loads, so the scene starts with what was
    // filled in.
    prepare();
    Scenes::Load(scene);
    Step(2);
}

ShipControl& BattleRig::Enemy(int index) {
    return NthOther(index, true);
}

ShipControl& BattleRig::Friend(int index) {
    return NthOther(index, false);
}

void BattleRig::Place(ShipControl& ship, Vec3 position, float yaw) {
    ship.InitPos(position, FromYaw(yaw));
    // GetTrans is read after InitPos, so the server is told the new place and not the old one.
    Battle::Send(ship.GetTrans());
    Step();
}

void BattleRig::FireMain(ShipControl& ship, ShipControl& target) {
    // Dropping the lock first means the target is set from none, even if the ship was already
    // locked on to it.
    ship.ChangeTargetShip(nullptr);
    ship.ChangeTargetShip(target.GetNode());
    Msg::SyncMainFire order = ship.GetSyncMainFire();
    order.set_k(1);
    Battle::Send(order);
}

// Each kind of second weapon has its own order: the crossbow names its target by id, the flame
// takes points on the sea, and the rest send a torpedo order towards the target's present
// position.
void BattleRig::FireSub(ShipControl& ship, ShipControl& target) {
    ship.ChangeTargetShip(target.GetNode());
    const Vec3 aim = target.Position();
    if (ship.SubWeapon() == Weapon::Crossbow) {
        Msg::SyncSubFire order;
        order.set_playerid(ship.Id());
        order.set_targetid(target.Id());
        Battle::Send(order);
    } else if (ship.SubWeapon() == Weapon::Flame) {
        Msg::SyncShotFire order;
        order.set_playerid(ship.Id());
        order.add_targetx(aim.x);
        // The message's y is the world's z, since the sea lies in the plane of x and z.
        order.add_targety(aim.z);
        Battle::Send(order);
    } else {
        Battle::Send(ship.GetSyncTorpedoFire(aim));
    }
}

void BattleRig::Dash(const ShipControl& ship) {
    Msg::SyncSpeedUp order;
    order.set_playerid(ship.Id());
    Battle::Send(order);
}

// Looked up at each call, as EnterBattle may replace the room. Do not keep the reference from one
// battle to the next.
Server::Room& BattleRig::Room() {
    Server::Room* room = TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id);
    if (room == nullptr) {
        throw std::runtime_error("the player is in no battle");
    }
    return *room;
}

void BattleRig::LogIn() {
    GameConfig::MainServerHost = "127.0.0.1";
    GameConfig::MainServerPort = TheServer().Options().MainPort;
    GameData::Init();
    GameData::BattleMode = GameConfig::BM_Normal;
    GameData::IsGuide = false;

    const Ref<Node> root = Node::Create("Root");
    root->KeepAlive();
    const Ref<MainClient> client = root->Add<MainClient>();
    Await(client->Connect());
    Await(client->DeviceLogin("rig", "rig", ""));
    Await(client->GetPlayerInfo());
    Await(client->GetAllShips());
    Await(client->GetAllCaptains());
}

void BattleRig::LeaveBattle() {
    if (!battleBase) {
        return;
    }
    // Room() throws if the player is in no battle, so the server is asked to finish only while the
    // link is up and the battle still runs.
    if (Battle::IsLinkUp() && !Battle::IsOver()) {
        Room().Finish(1);
        RunUntil(Battle::IsOver);
    }
    for (const Ref<Node>& node : Scenes::TopNodes()) {
        // The client's node holds the login, which the next battle needs.
        if (node != MainClient::Ins->GetNode()) {
            node->Destroy();
        }
    }
    Step();
}

void BattleRig::OpenBattle() {
    battleBase = Node::Create("PvPBase");
    battleBase->KeepAlive();
    battleBase->Add<BattleInfo>();
    battleBase->Add<PVPClient>();
    // This destroys the last battle's recorder, so references from Display() end here and Ins has
    // to be set again.
    display = std::make_unique<DisplayRecorder>();
    BattleDisplay::Ins = display.get();
}
