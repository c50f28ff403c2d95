/*
 * Decides from the player's giftProcess and times which gift box is open. RenewIfDue alone changes
 * that state, setting it back to box 1.
 */
#include "ui/economy/gifts/FreeGifts.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"

#include <array>

namespace FreeGifts {
namespace {

constexpr std::array Chests = {1, 9, 10};

} // namespace

int ChestOf(int box) {
    return box >= 1 && box <= Boxes ? Chests.at(box - 1) : Chests.front();
}

int SecondsApart() {
    return CfgMgr::Settings<Config::game_config>()->gift_dur();
}

DateTime NextDue() {
    return GameData::MyPlayerInfo->lastDaily + Duration::FromSeconds(SecondsApart());
}

bool CanTake(int box) {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // With giftProcess at 2, box 2 opens once NextDue is reached and box 3 stays shut. Box 1 never
    // waits.
    return box == player.giftProcess && (box == 1 || (box <= Boxes && DateTime::Now() >= NextDue()));
}

bool RenewIfDue() {
    MyPlayer& player = *GameData::MyPlayerInfo;
    if (player.giftProcess < AllTaken || DateTime::Now() < player.giftRefreshTime) {
        return false;
    }
    player.giftProcess = 1;
    return true;
}

} // namespace FreeGifts
