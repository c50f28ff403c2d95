/*
 * Fills a captain from a server message; parsing merges into a new record, so both ways set the
 * same fields.
 */
#include "data/records/MyCaptain.h"

Shared<MyCaptain> MyCaptain::ParseMsg(const Msg::Captain& message) {
    const auto captain = MakeShared<MyCaptain>();
    captain->MergeMsg(message);
    return captain;
}

void MyCaptain::MergeMsg(const Msg::Captain& message) {
    CfgId = message.cfgid();
    Lv = message.lv();
    UseTimes = message.usetimes();
    Owned = message.onwed();
    Pices = message.pices();
}
