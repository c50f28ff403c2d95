#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

/// The chest in one battle-chest slot, or the extra chest.
struct MyChest {
    /// The values of `State`.
    enum { Locked, Unlocking, Queued };

    static Shared<MyChest> ParseMsg(const Msg::BattleChest& message);
    void MergeMsg(const Msg::BattleChest& message);

    /// Follows the server's count of the seconds left.
    void CorrectOpenTime(int remainTime);

    int Idx = 0;     ///< The slot, from 1.
    int BoxId = 0;   ///< The row of `Config::chest`.
    int Quality = 1; ///< At the player's arena level.
    int Arena = 0;
    int State = Locked;
    DateTime OpenTime;
    int OpenNeed = 0; ///< Seconds that unlocking takes; not refreshed while it runs.
    bool Mvp = false;
    int AdOpenTimes = 0; ///< Adverts that may still shorten the wait.
};
