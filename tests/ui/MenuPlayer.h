#pragma once

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/os/Device.h"

#include <gtest/gtest.h>

/// The built tables, and a player with a little of everything: what the shared pieces read when a screen fills them.
class MenuPlayer : public testing::Test {
protected:
    static constexpr std::int64_t PlayerId = 7;

    MenuPlayer() {
        CfgMgr::Open(Device::DataFolder(), "1.0.0");
        GameData::MyPlayerInfo = MakeShared<MyPlayer>();
        MyPlayer& player = *GameData::MyPlayerInfo;
        player.id = PlayerId;
        player.name = "Captain";
        player.gold = 12500;
        player.gem = 80;
        player.crewToken = 40;
        player.score = 900;
    }

    ~MenuPlayer() override {
        GameData::MyPlayerInfo = nullptr;
        CfgMgr::Close();
    }
};
