/*
 * Checks the chain of adventure quests through a real login and the server's answers. A quest
 * gains progress from battles or is set directly in the account, a claim pays its row of the table
 * and moves the player to the next quest, and the current quest is read back from the stored
 * record. Only the current quest can be claimed, and only once its progress suffices.
 */
#include "config/config.pb.h"
#include "tests/server/ServerTest.h"

using Server::Mode;

namespace {

/// Ann, of team 1, holds the AI; Bob is in team 2.
class Adventure : public ServerTest {
protected:
    Msg::ReceiveAdventureRewardA Claim(int id) {
        return ann.Main->Ask(Make<Msg::ReceiveAdventureRewardR>("id: {}", id));
    }

    // Writes the account directly and so skips the play that would lead there. Nothing checks the
    // pair, so a test may set a quest or a progress that play would not reach.
    void SetQuest(int id, int progress) {
        server->Players().Edit(ann.Id, [&](Server::Account& account) {
            account.mutable_player()->mutable_curadventure()->set_id(id);
            account.mutable_player()->mutable_curadventure()->set_progress(progress);
        });
    }

    Msg::Adventure Quest() { return ann.Record().curadventure(); }

    Sailor ann = LogIn("ann");
    Sailor bob = LogIn("bob");
};

TEST_F(Adventure, AWonBattleFinishesTheFirstQuestWhichPaysOnceAndLeadsOn) {
    EXPECT_EQ(Quest().ShortDebugString(), "id: 1");
    // The right quest without its progress is refused with Other, while a wrong number gives
    // Err_Id.
    EXPECT_EQ(Claim(1).rlt(), Msg::ReceiveAdventureRewardA::Other);

    StartBattle(Mode::KillRace, {&ann, &bob});
    Sink(ann, ann.Id, bob.Id);
    // Team 1 is Ann's, so the win counts for her quest.
    server->Battles().RoomOf(ann.Id)->Finish(1);
    ann.Main->Await<Msg::GameOver>();
    EXPECT_EQ(Quest().progress(), 1);
    EXPECT_EQ(Claim(2).rlt(), Msg::ReceiveAdventureRewardA::Err_Id);

    const auto row = Data().At<Config::adventure>(1);
    // A copy taken before the claim, since the gold is compared with it after the restart.
    const Msg::Player before = ann.Record();
    const auto paid = Claim(1);
    ASSERT_EQ(paid.rlt(), Msg::ReceiveAdventureRewardA::Success);
    EXPECT_EQ(paid.rewardgold(), row->gold());
    ASSERT_EQ(paid.pices_size(), 1);
    EXPECT_EQ(paid.pices(0).ShortDebugString(),
              fmt::format("shipCfgId: {} piceCnt: {} piceType: MT_Cannon", row->ships_moudle(0), row->ships_moudle(2)));
    // The claim has moved her on to quest 2, so a repeated claim now names the wrong quest and
    // cannot pay twice.
    EXPECT_EQ(Claim(1).rlt(), Msg::ReceiveAdventureRewardA::Err_Id);

    // Only what was stored survives this, so the new login proves that both the gold and the step
    // to quest 2 were written.
    Restart();
    ann = LogIn("ann");
    EXPECT_EQ(Quest().ShortDebugString(), "id: 2");
    EXPECT_EQ(ann.Record().gold(), before.gold() + row->gold());
}

TEST_F(Adventure, PiecesOfRandomModulesComeOneByOneAndAQuestOfLevelsStartsFromWhatIsThere) {
    const auto row = Data().At<Config::adventure>(3);
    SetQuest(3, row->condition());
    server->Players().Edit(ann.Id, [&](Server::Account& account) {
        // Raised before the claim, so that the quest that follows finds the level already reached
        // and starts at progress 1 instead of 0.
        Server::FindById(*account.mutable_ships(), row->param(0))->set_lv(99);
    });
    const auto paid = Claim(3);
    ASSERT_EQ(paid.rlt(), Msg::ReceiveAdventureRewardA::Success);
    // The row gives a ship and a number of pieces. Each piece is drawn by itself and arrives as
    // its own entry of count 1, and as the module is random only its lower bound can be checked.
    EXPECT_EQ(paid.pices_size(), row->ships_random(1));
    for (const Msg::Pice& piece : paid.pices()) {
        EXPECT_EQ(piece.shipcfgid(), row->ships_random(0));
        EXPECT_EQ(piece.picecnt(), 1);
        EXPECT_GE(piece.picetype(), Msg::MT_Armor);
    }
    EXPECT_EQ(Quest().ShortDebugString(), "id: 4 progress: 1");
}

TEST_F(Adventure, TheLastChestLeadsToTheEndWhereNothingIsClaimable) {
    const int rows = Data().Get<Config::adventure>()->records_size();
    // The last quest that pays is the one before the last row. The final row marks the end of the
    // chain, and claiming it fails even with progress.
    const auto last = Data().At<Config::adventure>(rows - 1);
    // Progress beyond the condition must be accepted as well.
    SetQuest(last->id(), last->condition() + 5);
    const auto paid = Claim(last->id());
    ASSERT_EQ(paid.rlt(), Msg::ReceiveAdventureRewardA::Success);
    EXPECT_GT(paid.pices_size(), 0);
    EXPECT_EQ(paid.rewardgem(), last->gem());
    EXPECT_EQ(Quest().id(), rows);

    SetQuest(rows, 1);
    EXPECT_EQ(Claim(rows).rlt(), Msg::ReceiveAdventureRewardA::Err_Id);
    EXPECT_EQ(Claim(0).rlt(), Msg::ReceiveAdventureRewardA::Err_Id);
}

} // namespace
