#pragma once

#include "data/battle/PVPPlayer.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

/// Everything that the client knows about the battle it is in. One is made before `Ready` is sent, and lives until
/// the return to the menu. The mode and the map are in `GameData`.
class BattleInfo : public Component {
public:
    template <class T>
    using ByPlayer = OrderedMap<int64_t, T>;

    /// By team, then by birth slot.
    template <class T>
    using ByBirthSlot = OrderedMap<int, OrderedMap<int, T>>;

    static inline Ref<BattleInfo> Ins;

    /// Takes the roster, the timers and the snapshots of an accepted `Begin`. Of one id listed twice, the first counts.
    void MergeMsg(const Msg::Begin& begin);

    /// Replaces the roster with these entries, in their order. Of one id listed twice, the first counts.
    void MergeRoster(const google::protobuf::RepeatedPtrField<Msg::PVPPlayer>& entries);

    /// Finds `MyInfo` in the roster; it stays as it is if the player is not listed.
    void ProcessingData();

    /// Adds one stack of a chapter buff.
    void AddCurBuffs(int id);

    /// What the stacks of a buff come to: an amount for ids 5 to 9, a fraction for the others.
    float GetBuffAdd(int id) const;

    /// Clears the sea between two levels of a chapter.
    void ClearNeedHides();

    int64_t RoomID = 0;
    std::vector<Shared<PVPPlayer>> Players; ///< In the server's order.
    ByPlayer<Shared<PVPPlayer>> PlayerMap;
    Shared<PVPPlayer> MyInfo;
    int RealCnt = 0;         ///< Players that are not bots.
    bool IsAIHolder = false; ///< This client plays the bots and votes the hits.
    bool GameOver = false;

    // On the scale of `Clock::Monotonic`.
    float BeginTime = 0;  ///< The countdown ends.
    float UnlockTime = 0; ///< The mode's objective opens.

    ByBirthSlot<Vec3> BirthPos;
    ByBirthSlot<Quat> BirthRot;
    ByBirthSlot<Vec3> BirthPos2; ///< For the escort's second stage.
    ByBirthSlot<Quat> BirthRot2;
    OrderedMap<int, Vec3> ItemPos;
    float MainFocusK = 0; ///< How well the main guns are aimed.

    // The state of the ships, for a client that joins a running battle.
    ByPlayer<Msg::SyncTrans> ReConnTrans;
    ByPlayer<int> ReConnTorpedoIds;
    ByPlayer<DateTime> ReConnInvisibleDurs;
    ByPlayer<DateTime> ReConnFrozenDurs;
    ByPlayer<DateTime> ReConnSealDurs;
    OrderedMap<int, ByPlayer<DateTime>> ItemCds; ///< By item kind: until when its effect lasts.
    DateTime ReConnMyRebirthTime;

    float EndTime = 0;                                ///< Seconds left, as the last push of the mode gave them.
    OrderedMap<int, int> TeamKillNum{{1, 0}, {2, 0}}; ///< As counted on this client.
    int Team1KillCout = 0;                            ///< As the server reports them.
    int Team2KillCout = 0;
    std::vector<Msg::AloneItem> AloneItems; ///< The free-for-all's standings.

    // Stronghold
    Vec3 StrongholdPos{0};
    float StrongholdProcess = 0;
    int StrongholdIn = 0;
    int StrongholdState = 0;
    int Team1Process = 0;
    int Team2Process = 0;

    // Flags
    OrderedMap<int, Msg::FlagProducer> FlagProducers;
    Shared<Msg::GrabFlagProcess> flagProcess;

    // Escort
    Vec3 HuSongShipPos{0};
    float HuSongShipR = 0;
    float HuSongProcess = 0;
    int HuSongIn = 0;
    int HuSongInNum = 0;
    int HuSongStep = 0;
    float TotalTime = 0;
    float TotalDistance = 0;
    float HalfDistance = 0;

    // The clan boss
    int Damage2Boss = 0;

    // Chapters
    std::vector<int> WaitChooseBuffs;
    OrderedMap<int, int> CurPveBuffs; ///< Stacks by buff.
    std::vector<int> CurPveBuffList;  ///< In the order first taken.
    int PveShipId = 0;
    int PveCurHp = 0;
    int PveIndex = 0;
    bool HasPveReBirthTime = false;
    float PveRemainingTime = 0;
    std::vector<Ref<Node>> NeedHides;  ///< Go back to the pool when the level changes.
    std::vector<Ref<Node>> NeedHides2; ///< Are destroyed then.

private:
    REFLECT(BattleInfo, Component);

    void OnCreate() override;
    void MergeSnapshots(const Msg::Begin& begin);
};
