#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class Text;

/// The banner that stands over the menu until the server has found a battle. It counts the seconds, lets the player
/// cancel, and gives up in the end. The back key does not close it.
///
/// It asks for a normal match, unless its opener says otherwise in the frame in which it opens.
class WaitBattleBeginMgr : public Component {
public:
    /// The room of a clan match or a team battle, whose start the server pushes.
    void SetRoomId(int64_t roomid) { RoomId = roomid; }
    /// The ids are joined by commas.
    void InitByActiveMatch(int type, std::string shipIds, std::string captainIds);
    void Cancel();

private:
    REFLECT(WaitBattleBeginMgr, Component, Fields(RemainingTime, CancelBtn), Actions(Cancel));

    void OnCreate() override;

    Task<> IWait();
    Task<bool> IStartActiveMatch();
    Task<> IRemainig();
    Task<> ITimeOut();
    Task<> ICancel();

    template <class Push>
    void OnRoomStarted(const Push& start);
    void OnHostCancelled(int64_t roomId);
    void Dismiss();
    void GiveUp();

    /// Shows the seconds waited.
    Ref<Text> RemainingTime;
    Ref<Node> CancelBtn;

    float WaitSecond = 0;
    bool WaitBeginNotify = true;
    int64_t RoomId = 0;
    int ActiveMatchType = 0;
    std::string ActiveMatchShipIds;
    std::string ActiveMatchCaptainIds;
};
