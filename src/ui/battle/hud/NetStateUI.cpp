/*
 * Smooths the ping into a warning that doesn't flicker. `NetStateTime` grows only while the link
 * contradicts the present state, and one frame that agrees with it starts the wait again.
 */
#include "ui/battle/hud/NetStateUI.h"

#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "net/PVPClient.h"

REGISTER(NetStateUI);

void NetStateUI::OnCreate() {
    const auto settings = CfgMgr::Settings<Config::game_config>();
    NetStateChangeTime = settings->battle_net_state_dur();
    MaxNetDelay = settings->battle_net_max_delay();
}

void NetStateUI::OnFrame() {
    if (Battle::IsOver() || !PVPClient::Ins) {
        return;
    }
    const bool isBad = static_cast<float>(PVPClient::Ins->Ping) >= MaxNetDelay;
    NetStateTime = isBad == isWarning ? 0 : NetStateTime + Time::Delta();
    // With a setting of 4, over 4 bad seconds raise the warning and over 2 good ones end it.
    if (NetStateTime > (isWarning ? NetStateChangeTime / 2 : NetStateChangeTime)) {
        isWarning = isBad;
    }
    NetStateContent->SetActive(isWarning && GameData::BadNetTips);
}
