#include "ui/clan/donations/GuildChatAskForItemUI.h"

#include <gtest/gtest.h>

namespace {

TEST(ClanRequestLine, ReadsItsSixFieldsAndDropsALineThatBreaksItsForm) {
    const auto line = GuildChatAskForItemUI::Read("Ahab, the <b>first</b>,3,2,10,4,1");
    EXPECT_FALSE(line.has_value()) << "a comma in the name shifts every field";

    const auto read = GuildChatAskForItemUI::Read("<size=999>#{0},3,2,10,4,1");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Asker, "<size=999>#{0}");
    EXPECT_EQ(read->Ship, 3);
    EXPECT_EQ(read->Module, 2);
    EXPECT_EQ(read->Wanted, 10);
    EXPECT_EQ(read->Given, 4);
    EXPECT_EQ(read->OwnGifts, 1);

    for (const char* broken : {"Ahab,3,2,10,4", "Ahab,x,2,10,4,1", "Ahab,3,2,10,99999999999,1", "", "Ahab"}) {
        EXPECT_FALSE(GuildChatAskForItemUI::Read(broken).has_value()) << broken;
    }
}

} // namespace
