/*
 * Follows a request for cannon parts between two clients. The asker joins the clan, asks for parts
 * of his first ship and reports his progress through the questions "joined", "asked" and "seen".
 * The giver's handler turns these into a clock move and two flags, which hold back his gifts until
 * the asker is ready. The giver donates once from the clan page and the rest from the chat dialog,
 * and the counts are compared on his client and finally with the server's account.
 */
#include "data/GameData.h"
#include "data/records/MyShip.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/ui/controls/Button.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/clan/donations/AskForMgr.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t AnHourAndAMinute = 3600 + 60;
// Moved past before each further gift, since the row rests after one.
constexpr std::int64_t ARest = 61;

/// The open request of another member, if one has come.
Shared<MyClanChat> OthersRequest() {
    // Takes the first match in the order of the map, which is enough here because one other member
    // asks once.
    for (const auto& [id, entry] : GameData::ClanChats) {
        if (entry->msgType == Msg::CCT_Request && !GameData::IsMe(entry->senderId)) {
            return entry;
        }
    }
    return nullptr;
}

int Given(const MyClanChat& request) {
    // The fields of the message are split at commas and count from 0: 1 is the ship, 3 the pieces
    // wanted and 4 the pieces given so far. A message with fewer fields throws.
    return Parse<int>(Split(request.msg, ',').at(4));
}

int CannonParts(int shipId) {
    return GameData::AllShips.at(shipId)->CannonPices;
}

} // namespace

/// A: joins B's clan, asks for cannon parts of his ship once he may, and sees the pieces come in.
CHILD_ROLE(Asker) {
    GameRig rig;
    ClanJourney::JoinAsNewcomer(rig, "Starbuck", "Pequod");
    // A new member waits before he may ask.
    ChildRole::Ask("joined");
    // The parent moves the server's clock on by 3660 seconds before he answers "joined", so the
    // wait is over by now.
    rig.Tap("ChatTabBtn");
    rig.Tap("AskForPartsBtn");
    rig.WaitFor("RequestDonationsPanel");
    rig.RunFor(1);
    rig.Shoot("clan/request_donations");
    ASSERT_TRUE(AskForMgr::Ins && !AskForMgr::Ins->Ships.empty());
    const int ship = AskForMgr::Ins->Ships.front()->CfgId;
    // Read before the request goes out, so that the first gift is sure to show as a rise.
    const int before = CannonParts(ship);
    rig.Tap("AskShipRow/AskCannon");
    rig.RunUntil([] { return !AskForMgr::Ins; }, 5);
    rig.RunFor(0.5);
    EXPECT_FALSE(rig.WaitFor("AskForPartsBtn")->Get<Button>()->Interactable());
    rig.Shoot("clan/request_resting");
    // The others give only once he has seen his request wait alone.
    ChildRole::Ask("asked");
    rig.RunUntil([&] { return CannonParts(ship) > before; }, 60);
    ClanJourney::AwaitNoticesGone(rig);
    rig.Shoot("clan/request_own");
    // The giver waits for this before he gives again, so the picture above shows the request after
    // a single gift.
    ChildRole::Ask("seen");
}

TEST(Donations, AMemberAsksForPartsAndAnotherGivesFromTheClanPageAndTheChatDialog) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_gem(500);
        for (Msg::Ship& ship : *account.mutable_ships()) {
            // Every ship gets 20, because the ship that will be asked for is not known yet and the
            // giver must have enough of its parts.
            ship.set_cannonpices(20);
        }
    });
    ClanJourney::Found(rig, "Pequod", 0);
    bool hasAsked = false;
    bool seen = false;
    const auto asker = rig.StartClient(Asker);
    // Runs while the giver's rig is waiting, so it just moves the clock or sets a flag and leaves
    // the taps to the test body. Other questions go on to the handler that the rig had set.
    asker->Answer = [&, served = asker->Answer](const std::string& question) {
        if (question == "joined") {
            rig.MoveServerClock(AnHourAndAMinute);
        } else if (question == "asked") {
            hasAsked = true;
        } else if (question == "seen") {
            seen = true;
        } else {
            return served(question);
        }
        return std::string();
    };
    // The asker's word and the pushed chat entry come by different ways, so both are awaited
    // before the request is read.
    rig.RunUntil([&] { return hasAsked && OthersRequest() != nullptr; }, 90);
    rig.Tap("RequestTabBtn");
    rig.RunFor(0.5);
    rig.Shoot("clan/requests");

    // Field 1 names the ship, whose parts are then counted on the giver's side.
    const int asked = Parse<int>(Split(OthersRequest()->msg, ',').at(1));
    const int partsBefore = CannonParts(asked);
    const int tokensBefore = GameData::MyPlayerInfo->clanToken;
    rig.Tap("AskForRow/DonateBtn");
    rig.RunUntil([] { return Given(*OthersRequest()) == 1; }, 10);
    rig.RunFor(0.5);
    EXPECT_EQ(CannonParts(asked), partsBefore - 1);
    EXPECT_GT(GameData::MyPlayerInfo->clanToken, tokensBefore);
    EXPECT_TRUE(rig.WaitFor("AskForRow/RemainingTime")->ActiveInScene());
    // The toast of the gift goes before the picture of the resting row.
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);
    rig.Shoot("clan/request_given");
    rig.RunUntil([&] { return seen; }, 60);

    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog");
    rig.Tap("RequestsTab");
    rig.RunFor(0.5);
    rig.Shoot("clan/chat_requests_resting");
    EXPECT_TRUE(WhatStandsBehind::CloseClearsWhatStandsBehind(rig, "ChatDialog"));
    EXPECT_TRUE(WhatStandsBehind::HoldsItsButtons(rig, "ChatDialog"));
    const int wanted = Parse<int>(Split(OthersRequest()->msg, ',').at(3));
    // Starts at 1 for the gift made on the clan page. With 10 wanted, nine more follow, and the
    // last round waits for the count to go from 9 to 10.
    for (int given = 1; given < wanted; ++given) {
        rig.MoveDate(ARest);
        rig.RunFor(0.5);
        rig.Tap("ClanBoardPanel/AskForRow/DonateBtn");
        // The last round still finds the filled request in ClanChats, although its row leaves the
        // board.
        rig.RunUntil([&] { return Given(*OthersRequest()) == given + 1; }, 10);
        rig.RunFor(1);
        if (given == 1) {
            rig.Shoot("clan/chat_requests");
        }
    }
    // The filled request leaves the board.
    EXPECT_FALSE(rig.CanReach("ClanBoardPanel/AskForRow"));
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);
    rig.Shoot("clan/chat_requests_filled");
    EXPECT_TRUE(WhatStandsBehind::CloseClearsWhatStandsBehind(rig, "ChatDialog"));
    EXPECT_TRUE(WhatStandsBehind::HoldsItsButtons(rig, "ChatDialog"));
    // One piece from the clan page and wanted - 1 from the dialog.
    EXPECT_EQ(CannonParts(asked), partsBefore - wanted);
    const Server::Account& stored = *rig.TheServer().Players().Find(GameData::MyPlayerInfo->id);
    // The client's running count of tokens must agree with what the server has stored.
    EXPECT_EQ(stored.player().clantoken(), GameData::MyPlayerInfo->clanToken);
    asker->Finish();
}
