#pragma once

#include "net/link/LinkClient.h"

#include <cstdint>

/// The link to the battle server named in `GameData`. The battle sends its messages with `Send`, and hears the
/// server's through `OpFuncs`.
class PVPClient : public LinkClient {
public:
    static inline Ref<PVPClient> Ins;

    /// Joins the battle. True if the server has accepted; `BattleInfo` and the battle clock are then set.
    Task<bool> Ready();

    /// Asks which battle this headless host is to hold, and as which player.
    Task<> AIH();

    /// Fetches the score so far and has the battle's display show it.
    Task<> BattleRecords();

    void SendLock(int64_t sender, int64_t target);

    /// The age in seconds of a message that its sender stamped with `GameData::GetNowTimeStamp`.
    static float CalDelay(int64_t sendTime);

    void OnMsgReceiveDo(std::string_view payload) override;

private:
    REFLECT(PVPClient, Component);

    void OnCreate() override;
    Endpoint Server() const override;
    void OnDisconnectDo() override;
    void OnPingTick(int sinceSent) override;
};
