// The clan chat's comma records and the orders of the clan's lists, as tables of cases.
#include "data/GameData.h"
#include "ui/clan/chat/ClanFeed.h"
#include "ui/clan/page/MemberListHost.h"

#include <gtest/gtest.h>

namespace {

MyClanChat Entry(Msg::ClanChatType kind, std::string msg) {
    MyClanChat entry;
    entry.msgType = kind;
    entry.msg = std::move(msg);
    return entry;
}

// Talk comes as avatar, score, name and text, or just as name and text, which gives no avatar and
// a score of -1. Commas after the last separator belong to the text. Four fields with a bad score
// are dropped, not read as the short form: "12a" is no number, and 99999999999 does not fit an
// int.
TEST(ClanFeed, ReadsBothFormsOfTalkAndDropsABrokenOne) {
    struct Case {
        std::string_view Msg;
        bool Shown;
        std::string_view Avatar;
        int Score;
        std::string_view Name;
        std::string_view Text;
    };
    const std::initializer_list<Case> cases{
        {"n::http://a/b.png,1200,Ahab,Hello, whale, again", true, "n::http://a/b.png", 1200, "Ahab",
         "Hello, whale, again"},
        {"Stubb,Fine day", true, "", -1, "Stubb", "Fine day"},
        {"Stubb,a,b", true, "", -1, "Stubb", "a,b"},
        {"no comma at all", false, "", 0, "", ""},
        {"x,12a,Ahab,Hi", false, "", 0, "", ""},
        {"x,99999999999,Ahab,Hi", false, "", 0, "", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.Msg));
        const auto talk = ClanFeed::ReadTalk(std::string(each.Msg));
        // An ASSERT, because the fields below can be compared only if both sides agree that there
        // is a talk.
        ASSERT_EQ(talk.has_value(), each.Shown);
        if (talk) {
            EXPECT_EQ(talk->Avatar, each.Avatar);
            EXPECT_EQ(talk->Score, each.Score);
            EXPECT_EQ(talk->Name, each.Name);
            EXPECT_EQ(talk->Text, each.Text);
        }
    }
}

// Each kind has a long form that starts with avatar and score, and a short one without them. A job
// change needs a job after the name, where 2 and 3 fit but 0 and 9 do not; the long form may carry
// one more field. An expulsion needs two names. The CCT_Err line fails for its kind alone, as the
// same text fits a join.
TEST(ClanFeed, AClanLineThatBreaksItsFormMakesNoRow) {
    const std::initializer_list<std::pair<MyClanChat, bool>> cases{
        {Entry(Msg::CCT_Join, "a,100,Ahab"), true},
        {Entry(Msg::CCT_Join, "Ahab"), true},
        {Entry(Msg::CCT_Join, ""), false},
        {Entry(Msg::CCT_Leave, "a,1x,Ahab"), false},
        {Entry(Msg::CCT_ChangeJob, "a,100,Ahab,3"), true},
        {Entry(Msg::CCT_ChangeJob, "a,100,Ahab,3,0"), true},
        {Entry(Msg::CCT_ChangeJob, "Ahab,2"), true},
        {Entry(Msg::CCT_ChangeJob, "a,100,Ahab,9"), false},
        {Entry(Msg::CCT_ChangeJob, "Ahab,0"), false},
        {Entry(Msg::CCT_ChangeJob, "Ahab"), false},
        {Entry(Msg::CCT_Expel, "a,100,Stubb,Ahab"), true},
        {Entry(Msg::CCT_Expel, "Stubb,Ahab"), true},
        {Entry(Msg::CCT_Expel, "Stubb"), false},
        {Entry(Msg::CCT_Expel, "a,100,Stubb"), false},
        {Entry(Msg::CCT_Err, "a,100,Ahab"), false},
    };
    for (const auto& [entry, fits] : cases) {
        EXPECT_EQ(ClanFeed::FitsForm(entry), fits) << entry.msgType << " " << entry.msg;
    }
}

TEST(ClanFeed, ShowsTheNewestHundredOfItsKindsOldestFirst) {
    // The records are shared by the whole program, so entries from an earlier test would be
    // counted too.
    GameData::ClanChats.clear();
    for (int id = 1; id <= 150; ++id) {
        // Every third entry is a request, 50 of the 150, which leaves exactly 100 of talk, the
        // last of them with id 149.
        auto entry = MakeShared<MyClanChat>(Entry(id % 3 == 0 ? Msg::CCT_Request : Msg::CCT_Talk, "Ahab,hi"));
        entry->id = id;
        // Halving the id gives neighbours the same second: 148 and 149 both get 1074. Only the id
        // can then decide which is newer.
        entry->sendAt = DateTime::FromUnixSeconds(1000 + id / 2);
        GameData::ClanChats[id] = entry;
    }
    const std::array talk{Msg::CCT_Talk};
    const auto shown = ClanFeed::Newest(talk);
    ASSERT_EQ(shown.size(), 100U);
    EXPECT_EQ(shown.back()->id, 149);
    EXPECT_TRUE(
        std::ranges::is_sorted(shown, {}, [](const auto& entry) { return std::pair(entry->sendAt, entry->id); }));
    EXPECT_TRUE(std::ranges::none_of(shown, [](const auto& entry) { return entry->msgType != Msg::CCT_Talk; }));
}

Shared<Msg::Player4Clan> Member(std::int64_t id, int score, Msg::ClanJob job, int state) {
    auto member = MakeShared<Msg::Player4Clan>();
    member->set_id(id);
    member->set_score(score);
    member->set_clanjob(job);
    member->set_state(state);
    return member;
}

std::vector<std::int64_t> IdsOf(const GameData::List<Msg::Player4Clan>& members) {
    std::vector<std::int64_t> ids;
    for (const auto& member : members) {
        ids.push_back(member->id());
    }
    return ids;
}

TEST(ClanMembers, TheCardSortsByTrophiesAndTheHandOverByJob) {
    GameData::List<Msg::Player4Clan> members{
        Member(1, 500, Msg::Member, 3600), Member(2, 500, Msg::Member, 0), Member(3, 500, Msg::Member, -2),
        Member(4, 500, Msg::Leader, 0),    Member(5, 900, Msg::Member, 0), Member(6, 100, Msg::DeputyLeader, 0),
        Member(7, 500, Msg::Elders, 0),    Member(8, 500, Msg::Member, 0),
    };
    // Score comes first, so 5 leads with 900 and 6 is last with 100 although it is a deputy. Among
    // those with 500 the job decides, leader 4 before elder 7, and then the state, from -2 through
    // 0 to 3600: 3, then 2 and 8, then 1.
    ClanMembers::Sort(members);
    EXPECT_EQ(IdsOf(members), (std::vector<std::int64_t>{5, 4, 7, 3, 2, 8, 1, 6}));
    // Now the job outranks the score, so deputy 6 rises from last to second place. The plain
    // members keep the order of the first sort: 5, 3, 2, 8, 1.
    ClanMembers::SortByJob(members);
    EXPECT_EQ(IdsOf(members), (std::vector<std::int64_t>{4, 6, 7, 5, 3, 2, 8, 1}));
}

} // namespace
