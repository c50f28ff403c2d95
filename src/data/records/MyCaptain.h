#pragma once

#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"

/// One captain, hired or not.
struct MyCaptain {
    static Shared<MyCaptain> ParseMsg(const Msg::Captain& message);

    /// Takes everything from the message, and keeps the seen marks.
    void MergeMsg(const Msg::Captain& message);

    Shared<MyCaptain> Clone() const { return MakeShared<MyCaptain>(*this); }

    int CfgId = 0;
    int Lv = 0;
    int UseTimes = 0;
    bool Owned = false;
    int Pices = 0;

    bool IsLoked = false;  ///< The player has seen this captain.
    bool IsLoked2 = false; ///< The captain list has shown his hire or upgrade badge during this run.
};
