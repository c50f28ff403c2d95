/*
 * Checks the marks on captains and ships against tables of cases, one row at a time. The card test
 * fills one and the same card again for each row, so a mark left over from the row before would
 * show up. The task test puts a single daily task into the client's list and asks about one fixed
 * ship and one fixed captain.
 */
#include "config/CfgMgr.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "tests/journeys/preparation/PreparationRig.h"
#include "ui/fleet/TaskMarks.h"
#include "ui/fleet/captains/CaptainItemUI.h"

#include <gtest/gtest.h>

TEST(CaptainCard, MarksWhatCanBeDoneWithHim) {
    PreparationRig rig;
    rig.StandInMenu();
    const auto card = Templates::Load("Menu/CaptainListCard")->Instantiate<CaptainItemUI>(MenuMgr::Ins->DialogPanel);
    // The same 9999 pieces give a lock, a plus, an upgrade or no mark at all, depending on the
    // captain and his state. At level 10 there is nothing left to upgrade.
    const struct {
        MyCaptain Captain;
        std::string Mark;
        bool IsNew;
    } cases[] = {
        {{.CfgId = 16, .Lv = 1, .Pices = 9999}, "icons/lock", false},
        {{.CfgId = 1, .Lv = 1}, "icons/search", true},
        {{.CfgId = 1, .Lv = 1, .Pices = 9999, .IsLoked = true}, "icons/plus", false},
        {{.CfgId = 1, .Lv = 1, .Owned = true, .Pices = 9999}, "icons/upgrade", false},
        {{.CfgId = 1, .Lv = 10, .Owned = true, .Pices = 9999}, "", false},
    };
    for (const auto& [captain, mark, isNew] : cases) {
        SCOPED_TRACE(mark);
        // The rows are constant, so the card gets a clone, and the flag that it works out is read
        // back from the card.
        card->Init(captain.Clone());
        EXPECT_EQ(rig.IsShown("StateIcon"), !mark.empty());
        EXPECT_EQ(card->GetNode()->Find<Image>("StateIcon")->GetSprite(), mark.empty() ? nullptr : Sprite::Get(mark));
        EXPECT_EQ(rig.IsShown("DialogPanel/NewTag"), isNew);
        EXPECT_EQ(rig.IsShown("LV"), mark != "icons/lock");
        EXPECT_EQ(card->Captain()->IsLoked2, mark == "icons/plus" || mark == "icons/upgrade");
    }
}

TEST(TaskMarks, FollowTheUnfinishedTasks) {
    const auto twinTorpedoShip = CfgMgr::GetRecordById<Config::ships>(3);
    const auto captain = CfgMgr::GetRecordById<Config::captains>(2);
    const struct {
        int Kind, Param, Done;
        bool MarksShip, MarksCaptain;
    } cases[] = {
        {2, 3, 0, true, false},  {3, 3, 0, true, false}, {8, 1, 0, false, false}, {7, 0, 0, true, false},
        {7, 0, 1, false, false}, {4, 2, 0, false, true}, {4, 3, 0, false, false}, {6, 1, 0, false, true},
    };
    for (const auto& row : cases) {
        const auto task = MakeShared<Msg::DailyTask>();
        task->set_battletaskid(row.Kind);
        task->set_param(row.Param);
        // One step completes a task, so a row with Done at 1 is finished and must mark nothing.
        task->set_condition(1);
        task->set_process(row.Done);
        // Each row overwrites the same key, so the task of an earlier row cannot add its mark.
        GameData::MyTaskList[1] = task;
        EXPECT_EQ(TaskMarks::ForShip(*twinTorpedoShip), row.MarksShip) << row.Kind;
        EXPECT_EQ(TaskMarks::ForCaptain(*captain), row.MarksCaptain) << row.Kind;
    }
}
