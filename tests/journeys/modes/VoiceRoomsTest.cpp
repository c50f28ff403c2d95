/*
 * Follows the voice rooms of one battle, from joining to leaving for the menu. Two lambdas read
 * both rooms anew at each check, so each pair shows the whole battle's room first and the team's
 * second.
 */
#include "battle/flow/PVPMgr.h"
#include "data/battle/BattleInfo.h"
#include "platform/local/Permissions.h"
#include "platform/voice/MurrelMgr.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

TEST(VoiceRooms, FollowThePlayersChoicesAndAreLeftWithTheBattle) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    const std::string all = std::to_string(BattleInfo::Ins->RoomID);
    // The team's room is the battle's number with the team's written after it: room 12 and team 1
    // give "121".
    const std::string team = all + std::to_string(Battle::MyTeam());
    const MurrelMgr& voice = *MurrelMgr::Ins;
    const auto speakers = [&] { return std::pair(voice.GetRoomSpeaker(all), voice.GetRoomSpeaker(team)); };
    const auto mics = [&] { return std::pair(voice.GetRoomMic(all), voice.GetRoomMic(team)); };
    rig.RunUntil([&] { return voice.IsJoined(all) && voice.IsJoined(team); });
    EXPECT_EQ(speakers(), std::pair(false, true));

    PVPMgr::Ins->SetSpeaker(VoiceChoice::Everyone);
    // A choice of 5 must change nothing, so the pair expected is still the one for Everyone.
    PVPMgr::Ins->SetSpeaker(5);
    EXPECT_EQ(speakers(), std::pair(true, true));

    Permissions::Set(Permissions::RecordAudio, false);
    PVPMgr::Ins->SetMic(VoiceChoice::Team);
    rig.RunFor(1);
    EXPECT_TRUE(rig.ShowsText("麦克风"));
    EXPECT_EQ(mics(), std::pair(false, false));
    // While the microphone notice is up both microphones stay off; once it is dismissed the team's
    // goes on.
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_EQ(mics(), std::pair(false, true));

    PVPMgr::Ins->ToMenu();
    rig.WaitForScene("to_menu");
    EXPECT_FALSE(voice.IsJoined(all) || voice.IsJoined(team));
}

} // namespace
