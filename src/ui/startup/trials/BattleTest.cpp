/*
 * Adds the clients and battle components to its own node, then takes each step into a match in
 * order, awaiting one before the next. The components come first because `Iawake` reaches them
 * through `mc` and `Ins`. Nodes in `NeedHide` appear only after `ProcessingData` has run.
 */
#include "ui/startup/trials/BattleTest.h"

#include "battle/assets/BattleResources.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"

REGISTER(BattleTest);

void BattleTest::OnCreate() {
    ShowBattle(false);
    mc = GetNode()->Add<MainClient>();
    GetNode()->Add<BattleInfo>();
    GetNode()->Add<PVPClient>();
    GetNode()->Add<BattleResources>();
    Start(Iawake());
}

Task<> BattleTest::Iawake() {
    co_await mc->Connect();
    co_await mc->DeviceLogin(GameData::DeviceID(), GameData::DeviceID(), "CN");
    co_await mc->UpdateTable();
    co_await mc->GetPlayerInfo();
    co_await mc->JoinMatch(1);
    co_await PVPClient::Ins->Connect();
    co_await PVPClient::Ins->Ready();
    BattleInfo::Ins->ProcessingData();
    ShowBattle(true);
}

void BattleTest::ShowBattle(bool isShown) const {
    for (const Ref<Node>& node : NeedHide) {
        node->SetActive(isShown);
    }
}
