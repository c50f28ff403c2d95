#include "server/world/PlayerText.h"

#include <gtest/gtest.h>

namespace {

using Server::PlayerText::Carrier;

TEST(PlayerText, StoresTextAsWrittenUpToItsLengthAndRefusesWhatBreaksARecord) {
    struct Case {
        const char* Text;
        std::size_t Longest;
        Carrier Where;
        bool Storable;
    };
    const Case cases[] = {
        {"Ahab", 4, Carrier::CommaRecord, true},          {"Ahab", 3, Carrier::CommaRecord, false},
        {"船长船长", 4, Carrier::CommaRecord, true},      {"<size=999>{0}%s../x", 30, Carrier::CommaRecord, true},
        {"a,b", 10, Carrier::CommaRecord, false},         {"a,b", 10, Carrier::Plain, true},
        {"line\nbreak", 20, Carrier::CommaRecord, false}, {"tab\there", 20, Carrier::Plain, true},
        {"\xff\xfe", 10, Carrier::Plain, false},          {"", 10, Carrier::CommaRecord, true},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Server::PlayerText::IsStorable(each.Text, each.Longest, each.Where), each.Storable) << each.Text;
    }
}

} // namespace
