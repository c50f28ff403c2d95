#pragma once

#include "battle/ship/ShipControl.h"
#include "net/PVPClient.h"

class Podium;
class ShotBullet;
class SkillMine;

/// The manager of a battle scene, and the base of the managers of the modes. It spawns the fleet, replays what the
/// battle server relays, applies the hits that the server decides, mends a lost link and ends the battle.
/// Boss, chapter and tutorial battles have no server, and it handles no message in them.
///
/// A mode overrides the hooks that it needs, calls the base's, and adds its own messages with `Handle`.
class PVPMgr : public Component {
public:
    static inline Ref<PVPMgr> Ins;

    /// Null if no ship of the battle has that id.
    Ref<ShipControl> FindShip(int64_t playerId) const { return Ships.ValueOr(playerId); }

    /// Spawns a ship and lists it. That of `BattleInfo::MyInfo` becomes `MyShipControl`.
    Ref<ShipControl> AddShip(const Shared<PVPPlayer>& player, Vec3 position = Vec3(0), Quat rotation = FromYaw(0));
    /// A roster entry for the local player, with his name and standing and that ship of his fleet.
    static Shared<PVPPlayer> OwnEntry(int shipId);
    void DestoryShips();
    void Reborth(int64_t playerId);

    void ResetQuality(int quality);

    /// Removes the fleet, shows the result and the podium, and tells the main server that the result has arrived.
    void DoGameOver(const Msg::GameOver& result);
    void ToMenu();

    /// Each takes a `VoiceChoice`. Without the right to record, `SetMic` first explains why it is needed.
    void SetSpeaker(int speakerState);
    void SetMic(int micState);
    void RealSetMic(int micState);

    /// Every ship by its player's id, in the order of the roster.
    OrderedMap<int64_t, Ref<ShipControl>> Ships;
    Ref<ShipControl> MyShipControl;
    /// The battle items in the water, by their ids.
    OrderedMap<int64_t, Ref<Node>> Items;
    /// The mines in the water, by their ids.
    OrderedMap<int, Ref<SkillMine>> Mines;
    /// The relayed shotgun shells in flight, by their numbers.
    std::map<int, Ref<ShotBullet>> ShotBullets;

    /// Hidden when the battle ends.
    std::vector<Ref<Node>> NeedHideTransforms;
    /// Filled when the battle ends; the game-over screens show it.
    Ref<Podium> GameOverShips;

    /// From a ship up to the height at which the player listens.
    Vec3 ALToShipDistance{0};

    /// Poses may be sent: the ships stand where the server last knew them.
    bool CanSyncTrans = false;
    bool WaitReconnectResult = false;

    /// The frame rate was too low, and the graphics have been lowered.
    bool NeedTips = false;
    /// The player has asked for the high graphics all the same.
    bool HasChanged = false;

    /// Sends where the mode's objects lie, and sends it again after each reconnect: the server has no maps, and one
    /// that missed the first has only this client to learn them from.
    void SendLayout(std::string payload);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

protected:
    /// Has a message of the battle server handled until the battle is over or this manager is gone.
    template <class Manager, class Message>
    void Handle(void (Manager::*handler)(const Message&)) {
        Listen(MsgTypeOf<Message>, Unpacking(handler), true);
    }

    /// The same for a message that still counts once the battle is over.
    template <class Manager, class Message>
    void HandleAfterTheEnd(void (Manager::*handler)(const Message&)) {
        Listen(MsgTypeOf<Message>, Unpacking(handler), false);
    }

    /// The ship that a message names. An unknown one is logged and gives null.
    Ref<ShipControl> NamedShip(int64_t playerId) const;

    /// Whether the numbers of a message can be positions, speeds or times. If not, that is logged.
    static bool AreSane(std::initializer_list<float> numbers);

    /// Adds the armour, skins and coating that the ship has in the fleet, and the player's present captain.
    static void Equip(PVPPlayer& entry);

    /// The main server reports the result.
    virtual void OnMsgGameOver(const Msg::GameOver& result);

    /// The link is back in place, and the state that its Begin brought has been taken into `BattleInfo`.
    virtual void OnRelinked() {}

private:
    REFLECT(PVPMgr, Component, Fields(NeedHideTransforms), Optional(GameOverShips, NormalWater, SimpleWater));

    template <class Manager, class Message>
    std::function<void(std::string_view)> Unpacking(void (Manager::*handler)(const Message&)) {
        return [this, handler](std::string_view body) {
            (static_cast<Manager*>(this)->*handler)(Common::UnpackMsg<Message>(body));
        };
    }

    void Listen(Msg::MsgType type, std::function<void(std::string_view)> handler, bool untilOver);
    void HandleBattleMessages();
    void WatchFrameRate();
    Task<> SyncGame();

    // PVPMgrSpawn.cpp
    void SpawnFleet();
    void SpawnRoster();
    void SpawnForBoss();
    void SpawnAlone(int shipId, CaptainSkill captain);

    // PVPMgrReplay.cpp
    void OnSyncTrans(const Msg::SyncTrans& message);
    void OnSyncLock(const Msg::SyncLock& message);
    void OnSyncMainFire(const Msg::SyncMainFire& message);
    void OnSyncSubFire(const Msg::SyncSubFire& message);
    void OnSyncTorpedoFire(const Msg::SyncTorpedoFire& message);
    void OnMsgSyncTorpedoCollide(const Msg::SyncTorpedoCollide& message);
    void OnMsgSyncTorpedoDestroy(const Msg::SyncTorpedoDestroy& message);
    void OnMsgSyncShotFire(const Msg::SyncShotFire& message);
    void OnMsgShotBomb(const Msg::SyncShotBomb& message);
    void OnMsgSyncSpeedUp(const Msg::SyncSpeedUp& message);
    void OnMsgSyncUnFrozen(const Msg::SyncUnFrozen& message);
    void OnMsgCaptainLock(const Msg::CaptainLock& message);
    void OnMsgCaptainFire(const Msg::CaptainFire& message);
    void OnMsgPutMine(const Msg::PutMine& message);
    void OnMsgMineBomb(const Msg::MineBomb& message);
    void OnMsgSyncNovaTreatment(const Msg::SyncNovaTreatment& message);
    void OnMsgSyncSkillBlessing(const Msg::SyncSkillBlessing& message);
    void OnMsgBattleQuickMsg(const Msg::BattleQuickMsg& message);

    // PVPMgrHits.cpp
    struct ServerHit;
    template <class Message>
    std::optional<ServerHit> ReadHit(const Message& message) const;

    void OnMsgMainHit(const Msg::MainHit& message);
    void OnMsgHornsHit(const Msg::HornsHit& message);
    void OnMsgSubHit(const Msg::SubHit& message);
    void OnMsgShotHit(const Msg::SyncShotHit& message);
    void OnMsgTorpedoHit(const Msg::TorpedoHit& message);
    void OnMsgCaptainHit(const Msg::CaptainHit& message);
    void OnMsgFinalHit(const Msg::FinalHit& message);
    void OnMsgPlayerHPs(const Msg::PlayerHPs& message);
    void OnMsgReborth(const Msg::Reborth& message);

    // PVPMgrItems.cpp
    void OnMsgItemSync(const Msg::ItemSync& message);
    void OnMsgPickupItem(const Msg::PickupItem& message);

    // PVPMgrHolder.cpp
    void OnMsgAIHolder(const Msg::AIHolder& message);
    void OnMsgLostPlayer(const Msg::LostPlayer& message);
    void OnMsgBackPlayer(const Msg::BackPlayer& message);
    void StartDriver(int64_t playerId);
    void StopDriver(int64_t playerId);
    void RemoveDrivers();

    // PVPMgrReconnect.cpp
    void OnDisconnectDo();
    Task<> IReconnect();
    Task<> IAwaitResult();
    Task<> IAskForResult();
    Task<> IDealReconnect();

    // PVPMgrVoice.cpp
    Task<> IJoinMurrelRoom();
    bool IsInVoiceRooms() const;
    void LeaveVoiceRooms();

    // PVPMgrEnd.cpp
    void ShowBadBattle();

    Ref<Node> NormalWater;
    Ref<Node> SimpleWater;

    /// The bot drivers that this client has put on ships, by player.
    std::map<int64_t, Ref<Component>> drivers;
    /// The holder named by the last announcement that was acted on.
    int64_t mCurAiHodlerID = 0;

    TaskHandle iToMenu;
    /// The server has refused to take the player back, or has declared the battle void.
    bool isShowingTips = false;
    /// The main server has since said whether the battle is over.
    bool hasResultAnswer = false;

    /// The layouts that the mode's objects have sent, packed.
    std::vector<std::string> layouts;

    /// The voice rooms of the whole battle and of the own team; empty until they are joined.
    std::string RoomID;
    std::string teamRoomID;

    /// When the frame rate was last good.
    float last20 = 0;
};
