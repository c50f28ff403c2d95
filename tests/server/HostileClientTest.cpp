/*
 * Drives a test server with requests that parse but carry extreme numbers, random ids or
 * misleading texts, then checks the answers, the stored records and what other players receive.
 * The random tests fill messages through protobuf reflection, so they need no code for each kind
 * of message. The text tests draw on shared lists of texts to refuse and to accept, and send them
 * through small request builders. Several tests write names straight into the store, past the
 * rules that a request meets, and later steps often rely on the state that earlier ones leave.
 */
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "server/records/ChatRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "tests/server/ServerTest.h"

namespace {

using google::protobuf::FieldDescriptor;

/// Sends well-formed messages with extreme values. A fault shows as a logged error or a sanitizer's report.
class HostileClient : public ServerTest {
protected:
    // Raises the log threshold for the length of one test. The destructor sets Warning outright
    // and does not restore whatever level stood before.
    HostileClient() { Log::SetLevel(LogLevel::Error); }
    ~HostileClient() override { Log::SetLevel(LogLevel::Warning); }

    // Fills the singular number, bool and enum fields at random and leaves strings, nested
    // messages and repeated fields at their defaults. The caller passes the ids, so that it can
    // mix real ones, which get past a lookup, with ones that name nobody.
    std::string RandomBody(int code, const std::vector<std::int64_t>& ids) {
        using Limits = std::numeric_limits<int>;
        // The value 1 fills three of the ten places, so that ordinary values turn up among the
        // extremes and some messages get further than the first range check.
        const std::vector<int> numbers = {0, 1, 1, 1, 2, 3, 11, -1, Limits::min(), Limits::max()};
        const std::vector<float> floats = {0, 1, 150, -1, 3e38f, -3e38f};
        const auto message = MsgTypes::Create(code);
        const auto& access = *message->GetReflection();
        for (int index = 0; index < message->GetDescriptor()->field_count(); ++index) {
            const FieldDescriptor* field = message->GetDescriptor()->field(index);
            // TYPE_GROUP matches none of the branches below, which is how a repeated field is
            // skipped. The singular setters would abort the test on one.
            const auto type = field->is_repeated() ? FieldDescriptor::TYPE_GROUP : field->type();
            if (type == FieldDescriptor::TYPE_INT32) {
                access.SetInt32(message.get(), field, random.Pick(numbers));
            } else if (type == FieldDescriptor::TYPE_INT64) {
                access.SetInt64(message.get(), field, random.Pick(ids));
            } else if (type == FieldDescriptor::TYPE_FLOAT) {
                access.SetFloat(message.get(), field, random.Pick(floats));
            } else if (type == FieldDescriptor::TYPE_BOOL) {
                access.SetBool(message.get(), field, random.Value() < 0.5f);
            } else if (type == FieldDescriptor::TYPE_ENUM) {
                // SetEnumValue takes a plain number, so values that the enum does not name, such
                // as -1 or 11, are sent as well.
                access.SetEnumValue(message.get(), field, random.Pick(numbers));
            }
        }
        return Common::PackMsg(*message, static_cast<Msg::MsgType>(code));
    }

    // The fixed seed gives the same sequence of picks for the same sequence of calls, which makes
    // a failure easier to repeat.
    RandomGenerator random{7};
};

// Goes through the codes that have an answer eight times, with fresh random values each time.
// Requests may be refused or the link closed; what must hold is that the server goes on and that
// the player can log in again.
TEST_F(HostileClient, CannotUpsetTheMainServer) {
    Sailor sailor = LogIn("ann");
    for (int round = 0; round < 8; ++round) {
        for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
            if (!MsgTypes::AnswerTo(code)) {
                continue;
            }
            sailor.Main->SendBody(RandomBody(code, {0, 1, -1, sailor.Id}));
            // Closed or not, as the server has decided on what it read: a loaded machine may take a while to tell.
            AwaitHeard(*sailor.Main);
            // A code may have cost the player the link. Logging in again puts a live link under
            // the next code, which would otherwise go unread and test nothing.
            if (sailor.Main->WasClosed() || !Holds(*sailor.Main)) {
                sailor = LogIn("ann");
            }
        }
    }
    // Amounts as low as the least int were sent, so a negative balance here would mean that one of
    // them had been taken as a price or a count.
    EXPECT_GE(sailor.Record().gem(), 0);
}

// Plays a battle in each mode from 1 to FreeForAll while the player sends random battle messages.
// The battle must run to its end, keep the player's link open and name a winner.
TEST_F(HostileClient, CannotUpsetABattleOfAnyMode) {
    const std::vector<int> codes = {
        Msg::TheGameConfig,     Msg::TheSyncTrans,         Msg::TheHuSongGameConfig,   Msg::TheHuSongGo,
        Msg::ThePickFlag,       Msg::TheSyncMainFire,      Msg::TheMainHitVote,        Msg::TheSyncSpeedUp,
        Msg::TheHornsHitVote,   Msg::TheSyncSubFire,       Msg::TheSubHitVote,         Msg::TheSyncTorpedoFire,
        Msg::TheTorpedoHitVote, Msg::TheCaptainFire,       Msg::TheCaptainHitVote,     Msg::TheFinalHitVote,
        Msg::ThePutMine,        Msg::TheMineBomb,          Msg::TheSyncShotFire,       Msg::TheShotHitVote,
        Msg::TheSyncLock,       Msg::TheSyncSkillBlessing, Msg::TheSyncSkillTreatment, Msg::TheSyncNovaTreatment,
    };
    Sailor sailor = LogIn("ann");
    // At the top score the bots have every ship and captain.
    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_bestscore(99999); });
    // The cast from a counter relies on the modes having consecutive values from 1, with
    // FreeForAll the last. A mode added after it would not be played.
    for (int mode = 1; mode <= static_cast<int>(Server::Mode::FreeForAll); ++mode) {
        StartBattle(static_cast<Server::Mode>(mode), {&sailor});
        // The room lasts until the server ends the battle, so the length of the loop is the
        // battle's own. Each turn sends ten messages and then lets time run; without RunFor the
        // battle would not move towards its end.
        while (server->Battles().RoomOf(sailor.Id) != nullptr) {
            for (int sent = 0; sent < 10; ++sent) {
                sailor.Battle->SendBody(RandomBody(random.Pick(codes), {-1, sailor.Id, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
            }
            RunFor(1);
            // An ASSERT, since the messages of the following turns would reach nobody over a
            // closed link and the test would pass without having tried them.
            ASSERT_FALSE(sailor.Battle->WasClosed());
        }
        EXPECT_NE(sailor.Main->Await<Msg::GameOver>().winteam(), 0);
    }
}

/// Characters that show as nothing, or as whatever the reader's font makes of a private character, so that a name
/// holding one looks like another's or a line like none.
constexpr char32_t Invisible[] = {
    // controls and separators
    0x0080, 0x0085, 0x009F, 0x2028, 0x2029,
    // default-ignorable characters
    0x00AD, 0x034F, 0x061C, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180B, 0x180D, 0x180E, 0x180F, 0x200B, 0x200C, 0x200D,
    0x200E, 0x200F, 0x2060, 0x2064, 0x2065, 0x206A, 0x206F, 0x3164, 0xFE00, 0xFE0E, 0xFE0F, 0xFEFF, 0xFFA0, 0xFFF0,
    0xFFF8, 0x1BCA0, 0x1BCA3, 0x1D173, 0x1D17A, 0xE0000, 0xE0001, 0xE0020, 0xE0067, 0xE007F, 0xE0100, 0xE01EF, 0xE0FFF,
    // other format characters: prefixed number signs, the interlinear annotation marks, hieroglyph controls
    0x0600, 0x06DD, 0xFFF9, 0xFFFA, 0xFFFB, 0x110BD, 0x13430,
    // private use and noncharacters
    0xE000, 0xF8FF, 0xF0000, 0xFFFFD, 0x100000, 0x10FFFD, 0xFDD0, 0xFFFE};

/// Texts that would break a line or a record where other players see it, turn round what follows them, or hide
/// something: each invisible character between two letters and alone.
const std::vector<std::string> UnshowableTexts = [] {
    // The text with a NUL is built with its length, 3 + 1 + 4 = 8 bytes, because a plain literal
    // would be cut at the NUL and leave the harmless "nul".
    std::vector<std::string> texts = {
        "line\nbreak",
        "carriage\rreturn",
        "tab\tstop",
        std::string("nul\0byte", 8),
        "bell\a",
        "\x1b[31mred",
        "del\x7f",
        "\u202Eexe.txt",
        "\u202Bembed",
        "\u2067isolate",
        // a black flag that hides "meet-at-dawn" in tags, which no flag spells
        "\U0001F3F4\U000E006D\U000E0065\U000E0065\U000E0074\U000E002D\U000E0061\U000E0074\U000E002D\U000E0064\U000E0061"
        "\U000E0077\U000E006E\U000E007F",
    };
    // Each character yields two texts. For U+200B they are "Tash", the character, "tego", which
    // reads like the plain word, and the character alone, which reads like an empty line.
    // Invisible is constexpr, so it is ready when this list is built at start-up.
    for (const char32_t character : Invisible) {
        const std::string alone = EncodeUtf8(std::u32string(1, character));
        texts.push_back("Tash" + alone + "tego");
        texts.push_back(alone);
    }
    return texts;
}();

/// Texts of nothing but blanks, refused as names and as lines though each blank may stand between words.
const std::vector<std::string> BlankTexts = {"\u3000", "\u2800", "\u00A0", "\u3000\u2800\u00A0", " \u3000 "};

/// Chinese with a full-width space between its words, other blanks inside, pictures, pictures joined into one, a
/// keycap, a flag of a country's part, and markup, which the client shows as text.
const std::vector<std::string> ShowableTexts = {
    "ahoy",
    "白鲸号",
    "白鲸\u3000号",
    "Ahab\u00A0\u2800Jr",
    "\U0001F433 ahoy",
    "\U0001F468\u200D\U0001F469\u200D\U0001F467",
    "\U0001F3F3\uFE0F\u200D\U0001F308",
    "\u2764\uFE0E",
    "1\uFE0F\u20E3",
    "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
    "\U0001F469\U0001F3FD\u200D\U0001F4BB",
    "<b>Ahab</b>",
};

// Picks the addressee's field at compile time: a target id if the request has one, else a room id,
// else none. The world and clan requests fall in the last case, so their callers pass 0 and it
// goes unused.
template <class Request>
Request Saying(const std::string& text, std::int64_t to) {
    Request request;
    request.set_msg(text);
    if constexpr (requires { request.set_targetid(to); }) {
        request.set_targetid(to);
    } else if constexpr (requires { request.set_roomid(to); }) {
        request.set_roomid(to);
    }
    return request;
}

// Sends the same texts through every channel in the table below and checks two things for each:
// whether the stored chat grew and whether a listener got the line. A refused text must change
// neither, and an accepted one must add exactly one to both.
TEST_F(HostileClient, CannotShowOthersALineThatBreaksTurnsRoundOrHides) {
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    const Sailor cid = LogIn("cid");
    Server::WorldRecords& records = server->Records();
    Server::FriendRecords::Befriend(records, ann.Id, bob.Id);
    AddClan(1, "#ANN", {{ann.Id, Msg::Leader}, {bob.Id, Msg::Member}});
    IntoClanBattleWindow();
    const std::int64_t clanRoom = ann.Main->Ask(Make<Msg::CreateClanMatchRoomR>("type: 1")).roomid();
    // Bob is the listener for the clan room, so the test stops here if he is not in it.
    ASSERT_EQ(bob.Main->Ask(Make<Msg::JoinClanMatchRoomR>("roomId: {}", clanRoom)).rlt(),
              Msg::JoinClanMatchRoomA::Success);
    // Cid is alone in the team room and both speaks and listens there, which relies on the server
    // sending a line back to its speaker.
    const std::int64_t teamRoom = cid.Main->Ask<Msg::CreateTeamBattleRoomR>().roomid();
    // A chat with no record yet counts as 0 lines, so the first accepted line still shows as a
    // rise from 0 to 1.
    const auto linesOf = [&](std::int64_t key) {
        const Server::Conversation* chat = records.Chats.Find(key);
        return chat != nullptr ? chat->lines_size() : 0;
    };

    // Say sends one text, Kept counts the lines stored, and Heard takes the lines that have
    // arrived, so that a second call counts only newer ones. The functions capture the test's
    // locals by reference and must not outlive it.
    struct Channel {
        std::string Name;
        std::function<void(const std::string&)> Say;
        std::function<int()> Kept;
        std::function<std::size_t()> Heard;
        bool CoolsDown = false;
        /// It says its words as the name of the player answered, where a blank names nobody.
        bool SaysReplyName = false;
    };
    const Channel channels[] = {
        {"world", [&](const std::string& text) { ann.Main->Ask(Saying<Msg::WorldChatTalkR>(text, 0)); },
         [&] { return linesOf(Server::RecordKeys::WorldChat); },
         [&] { return bob.Main->Take<Msg::WorldChat>().size(); }, true},
        {"world reply",
         [&](const std::string& text) {
             // The message itself is acceptable, so that a refusal can come only from the reply
             // name.
             auto request = Saying<Msg::WorldChatTalkR>("ahoy", 0);
             request.set_replyname(text);
             ann.Main->Ask(request);
         },
         [&] { return linesOf(Server::RecordKeys::WorldChat); },
         [&] { return bob.Main->Take<Msg::WorldChat>().size(); }, true, true},
        {"friend", [&](const std::string& text) { ann.Main->Ask(Saying<Msg::FriendChatTalkR>(text, bob.Id)); },
         [&] { return linesOf(Server::RecordKeys::PairOf(ann.Id, bob.Id)); },
         [&] { return bob.Main->Take<Msg::FriendChat>().size(); }},
        {"clan", [&](const std::string& text) { ann.Main->Ask(Saying<Msg::ClanTalkR>(text, 0)); },
         [&] { return records.Clans.Find(1)->chats_size(); }, [&] { return bob.Main->Take<Msg::ClanChat>().size(); }},
        {"clan room", [&](const std::string& text) { ann.Main->Ask(Saying<Msg::ClanBattleChatTalkR>(text, clanRoom)); },
         [&] { return static_cast<int>(records.Rooms.Find(clanRoom)->Chat.size()); },
         [&] { return bob.Main->Take<Msg::ClanBattleChat>().size(); }},
        {"team room", [&](const std::string& text) { cid.Main->Ask(Saying<Msg::TeamBattleChatTalkR>(text, teamRoom)); },
         [&] { return static_cast<int>(records.Rooms.Find(teamRoom)->Chat.size()); },
         [&] { return cid.Main->Take<Msg::TeamBattleChat>().size(); }},
    };
    // One more than the cooldown, so that the next line falls clearly after it and not on its
    // edge.
    const int worldChatPause = Data().Settings<Config::game_config>()->world_chat_cd() + 1;
    for (const Channel& channel : channels) {
        // Clears clan lines that reached bob during the set-up or under an earlier channel. Left
        // in place, they would be counted by the clan channel's first Heard.
        bob.Main->Take<Msg::ClanChat>();
        std::vector<std::string> refused = UnshowableTexts;
        // A blank reply name is accepted, as it answers nobody, so the blanks are not expected to
        // be refused on that channel.
        if (!channel.SaysReplyName) {
            refused.insert(refused.end(), {"", "   "});
            refused.insert(refused.end(), BlankTexts.begin(), BlankTexts.end());
        }
        // No time passes between refused texts, and the first showable one follows at once. It
        // must get through, so a refused line may not start the world chat's cooldown.
        for (const std::string& text : refused) {
            const int kept = channel.Kept();
            channel.Say(text);
            EXPECT_EQ(channel.Kept(), kept) << channel.Name << ": " << text;
            EXPECT_EQ(channel.Heard(), 0u) << channel.Name << ": " << text;
        }
        for (const std::string& text : ShowableTexts) {
            const int kept = channel.Kept();
            channel.Say(text);
            EXPECT_EQ(channel.Kept(), kept + 1) << channel.Name << ": " << text;
            EXPECT_EQ(channel.Heard(), 1u) << channel.Name << ": " << text;
            // The pause also follows the last text, since the next channel may be the world chat
            // again and would otherwise start inside the cooldown.
            if (channel.CoolsDown) {
                RunFor(worldChatPause);
            }
        }
    }
}

// Like the builders below, it sets the name through the setter, so that quotes, line breaks and
// NULs arrive as they are.
Msg::ChangeCrewFormNameR NamingForm(const std::string& name) {
    Msg::ChangeCrewFormNameR request;
    request.set_crewformindex(2);
    request.set_name(name);
    return request;
}

// A rename carries name and region together. Passing the player's present region makes it a change
// of name alone, and passing the present name makes it a change of country.
Msg::RenameR Renaming(const std::string& name, const std::string& region) {
    Msg::RenameR request;
    request.set_name(name);
    request.set_region(region);
    return request;
}

Msg::RenameGuildR RenamingClan(const std::string& name) {
    Msg::RenameGuildR request;
    request.set_tag("#ANN");
    request.set_name(name);
    return request;
}

// The description is set after Make, not formatted into its text, where a quote or a line break
// would break the parse instead of reaching the server.
Msg::EditClanR Describing(const std::string& description, const std::string& region) {
    auto request = Make<Msg::EditClanR>(R"(region: "{}" condition: 1 requireScoreIdx: 1 icon: 3)", region);
    request.set_description(description);
    return request;
}

// Tries the texts wherever a player or clan is given words: player name, clan name at founding and
// renaming, clan description and crew form name. Each request has its own error for a bad text, so
// the expected codes differ although the reason is the same.
TEST_F(HostileClient, CannotNameAPlayerOrClanWithALineBreakATurnOrAHiddenCharacter) {
    const Sailor ann = LogIn("ann");
    const Sailor cid = LogIn("cid");
    AddClan(1, "#ANN", {{ann.Id, Msg::Leader}});
    const std::string region = cid.Record().region();
    for (const std::string& text : UnshowableTexts) {
        EXPECT_EQ(cid.Main->Ask(Renaming(text, region)).rlt(), Msg::RenameA::Err_Illegal) << text;

        auto founding = Make<Msg::CreateClanR>(R"(region: "{}" condition: 1 requireScoreIdx: 1 icon: 3)", region);
        founding.set_name(text);
        EXPECT_EQ(cid.Main->Ask(founding).rlt(), Msg::CreateClanA::Err_Sensitive) << text;
        // An acceptable name takes the place of the bad one, so that the description is what gets
        // the founding refused. The separate error code shows which of the two was at fault.
        founding.set_name("Pequod");
        founding.set_description(text);
        EXPECT_EQ(cid.Main->Ask(founding).rlt(), Msg::CreateClanA::Err_Des_Sensitive) << text;

        EXPECT_EQ(ann.Main->Ask(Describing(text, region)).rlt(), Msg::EditClanA::Err_Des_Sensitive) << text;
        EXPECT_EQ(ann.Main->Ask(RenamingClan(text)).rlt(), Msg::RenameGuildA::Err_Sensitive) << text;
        EXPECT_EQ(cid.Main->Ask(NamingForm(text)).rlt(), Msg::ChangeCrewFormNameA::Err_Sensitive) << text;
    }
    // Descriptions are left out here: the blanks are tried as names only.
    for (const std::string& name : BlankTexts) {
        EXPECT_EQ(cid.Main->Ask(Renaming(name, region)).rlt(), Msg::RenameA::Err_Illegal) << name;
        auto founding = Make<Msg::CreateClanR>(R"(region: "{}" condition: 1 requireScoreIdx: 1 icon: 3)", region);
        founding.set_name(name);
        EXPECT_EQ(cid.Main->Ask(founding).rlt(), Msg::CreateClanA::Err_Sensitive) << name;
        EXPECT_EQ(ann.Main->Ask(RenamingClan(name)).rlt(), Msg::RenameGuildA::Err_Sensitive) << name;
        EXPECT_EQ(cid.Main->Ask(NamingForm(name)).rlt(), Msg::ChangeCrewFormNameA::Err_Sensitive) << name;
    }
    EXPECT_EQ(server->Records().Clans.Find(1)->name(), "ANN");
    // Cid must still be without a clan. Had one founding gone through, the later ones could have
    // been refused for membership and not for their text.
    EXPECT_TRUE(cid.Record().clantag().empty());

    // Gems for the long run of renames that follows, so that none fails for want of them.
    for (const Sailor& sailor : {ann, cid}) {
        server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(99999); });
    }
    // Player and clan take the same text in one pass and both succeed, so player names and clan
    // names do not compete with each other.
    for (const std::string& text : ShowableTexts) {
        EXPECT_EQ(cid.Main->Ask(Renaming(text, region)).rlt(), Msg::RenameA::Success) << text;
        EXPECT_EQ(ann.Main->Ask(RenamingClan(text)).rlt(), Msg::RenameGuildA::Success) << text;
        EXPECT_EQ(ann.Main->Ask(Describing(text, region)).rlt(), Msg::EditClanA::Success) << text;
        EXPECT_EQ(cid.Main->Ask(NamingForm(text)).rlt(), Msg::ChangeCrewFormNameA::Success) << text;
    }
    // The last showable text holds markup, so these two also check that it is stored unchanged,
    // neither stripped nor escaped.
    EXPECT_EQ(cid.Record().name(), ShowableTexts.back());
    EXPECT_EQ(server->Records().Clans.Find(1)->description(), ShowableTexts.back());
}

/// Flags of England, Scotland and Wales, after a name.
const std::string England = "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
// A black flag, tag characters spelling "gbsct" and a closing tag; England's spell "gbeng" and
// Wales's "gbwls". The flags differ only in characters that show as nothing by themselves, so a
// comparison that dropped these would make them one name.
const std::string Scotland = "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
const std::string Wales = "\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F";

// For each case bob holds a name as player and as clan, and others claim a similar one in three
// ways: cid renames and founds a clan, and ann renames hers.
TEST_F(HostileClient, CannotTakeANameThatLooksTheSameAsAnotherPlayersOrClans) {
    // Illegal means refused for its spelling, whoever holds what. Taken means well spelt but equal
    // to the held name once both are folded for comparison. Free means that both may exist side by
    // side.
    enum class Claim { Illegal, Taken, Free };
    struct Case {
        std::string Held;
        std::string Claimed;
        Claim Verdict;
    };
    // The Taken cases show what the comparison evens out: the kind and number of blanks between
    // words, composed and decomposed accents, case, with "ß" equal to "SS", full-width letters,
    // and emoji joiners and selectors. The Free ones show its limits: a blank inside Chinese text
    // still counts, and so does a Cyrillic letter that looks like a Latin one.
    const Case cases[] = {
        {"Ahab", "Ahab\u3000", Claim::Illegal},
        {"Ahab", "Ahab\u00A0", Claim::Illegal},
        {"Ahab", "Ahab\u2800", Claim::Illegal},
        {"Ahab", "\u2003Ahab", Claim::Illegal},
        {"Ahab", "Ahab\uFFF9", Claim::Illegal},
        {"Ahab\U0001F3F4", "Ahab\U0001F3F4\U000E0074\U000E0061\U000E0067\U000E007F", Claim::Illegal},
        {"Moby Dick", "Moby\u00A0Dick", Claim::Taken},
        {"Moby Dick", "Moby\u2002Dick", Claim::Taken},
        {"Moby Dick", "Moby \u3000 Dick", Claim::Taken},
        {"José", "Jose\u0301", Claim::Taken},
        {"José", "JOSÉ", Claim::Taken},
        {"Straße", "STRASSE", Claim::Taken},
        {"Pequod", "\uFF30\uFF45\uFF51\uFF55\uFF4F\uFF44", Claim::Taken},
        {"Ahab\U0001F600", "Ahab\U0001F600\uFE0F", Claim::Taken},
        {"\u2194\u2194", "\u2194\u200D\u2194", Claim::Taken},
        {"白鲸号", "白鲸\u3000号", Claim::Free},
        {"Ahab", "\U0001F468\u200D\U0001F469\u200D\U0001F467", Claim::Free},
        {"1", "1\uFE0F\u20E3", Claim::Free},
        {"Ahab" + Scotland, "Ahab" + England, Claim::Free},
        {"Ahab" + England, "Ahab" + Wales, Claim::Free},
        {"Ahab\U0001F3F4", "Ahab" + Scotland, Claim::Free},
        {"Ahab", "Ahab2", Claim::Free},
        {"Ahab", "\u0410hab", Claim::Free},
    };
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    const Sailor cid = LogIn("cid");
    AddClan(1, "#ANN", {{ann.Id, Msg::Leader}});
    AddClan(2, "#BOB", {{bob.Id, Msg::Leader}});
    for (const Sailor& sailor : {ann, cid}) {
        server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(99999); });
    }
    const std::string region = cid.Record().region();
    for (const Case& each : cases) {
        // Written straight into the store, so the held name meets no rule and costs nothing. The
        // claims below then show that the comparison follows such edits too.
        server->Players().Edit(bob.Id,
                               [&](Server::Account& account) { account.mutable_player()->set_name(each.Held); });
        server->Records().Clans.Edit(2, [&](Server::Clan& clan) { clan.set_name(each.Held); });
        // Read anew in each case, because a Free case before this one has changed it.
        const std::string name = cid.Record().name();
        const auto renamed = cid.Main->Ask(Renaming(each.Claimed, region)).rlt();
        const auto clanRenamed = ann.Main->Ask(RenamingClan(each.Claimed)).rlt();
        if (each.Verdict == Claim::Free) {
            EXPECT_EQ(renamed, Msg::RenameA::Success) << each.Claimed;
            EXPECT_EQ(clanRenamed, Msg::RenameGuildA::Success) << each.Claimed;
            // Skips the founding, which would succeed and leave cid in a clan, so that the
            // foundings of later cases could fail for that reason.
            continue;
        }
        auto founding = Make<Msg::CreateClanR>(R"(region: "{}" condition: 1 requireScoreIdx: 1 icon: 3)", region);
        founding.set_name(each.Claimed);
        const auto founded = cid.Main->Ask(founding).rlt();
        const bool illegal = each.Verdict == Claim::Illegal;
        EXPECT_EQ(renamed, illegal ? Msg::RenameA::Err_Illegal : Msg::RenameA::Err_Repeated) << each.Claimed;
        EXPECT_EQ(founded, illegal ? Msg::CreateClanA::Err_Sensitive : Msg::CreateClanA::Err_Repeated) << each.Claimed;
        // The codes do not line up between requests: a clan rename answers Err_Illegal for a name
        // that is taken, while a player rename answers Err_Illegal for a bad spelling.
        EXPECT_EQ(clanRenamed, illegal ? Msg::RenameGuildA::Err_Sensitive : Msg::RenameGuildA::Err_Illegal)
            << each.Claimed;
        EXPECT_EQ(cid.Record().name(), name) << each.Claimed;
    }
    EXPECT_TRUE(cid.Record().clantag().empty());

    // The world chat heads a line with its sender's stored name, so a line can no longer pass for the real Ahab's.
    server->Players().Edit(bob.Id, [](Server::Account& account) { account.mutable_player()->set_name("Ahab"); });
    ASSERT_EQ(cid.Main->Ask(Renaming("Ahab\u3000", region)).rlt(), Msg::RenameA::Err_Illegal);
    cid.Main->Ask(Saying<Msg::WorldChatTalkR>("ahoy", 0));
    const auto heard = bob.Main->Take<Msg::WorldChat>();
    ASSERT_EQ(heard.size(), 1u);
    // The line is region, score, name and words, joined by commas. The name comes from the stored
    // record and so stays what it was before the refused rename.
    EXPECT_EQ(heard.front().msg(), fmt::format("{},{},{},ahoy", region, cid.Record().score(), cid.Record().name()));
    // This rests on the order of the cases: the last rename that went through begins with the
    // Cyrillic letter. Ending the table on a Free name such as "Ahab2" would make it fail.
    EXPECT_EQ(cid.Record().name().find("Ahab"), std::string::npos);
}

// Both names fold to the same key, so the pair can be set up only by direct edits. Each holder
// must still be able to send the present name again, say with a new country, without being told
// that the other has it.
TEST_F(HostileClient, PlayersWhoseNamesAnOlderRuleToldApartKeepThem) {
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    AddClan(1, "#ANN", {{ann.Id, Msg::Leader}});
    AddClan(2, "#BOB", {{bob.Id, Msg::Leader}});
    server->Players().Edit(ann.Id, [](Server::Account& account) {
        account.mutable_player()->set_name("José");
        account.mutable_player()->set_gem(99999);
    });
    server->Players().Edit(bob.Id, [](Server::Account& account) { account.mutable_player()->set_name("JOSÉ"); });
    server->Records().Clans.Edit(1, [](Server::Clan& clan) { clan.set_name("José"); });
    server->Records().Clans.Edit(2, [](Server::Clan& clan) { clan.set_name("JOSÉ"); });

    // Picks a country other than the present one, so that the request really changes something.
    const std::string country = ann.Record().region() == "FR" ? "DE" : "FR";
    EXPECT_EQ(ann.Main->Ask(Renaming("José", country)).rlt(), Msg::RenameA::Success);
    EXPECT_EQ(ann.Main->Ask(RenamingClan("José")).rlt(), Msg::RenameGuildA::Success);
    // It looks the same as the stored name but has other bytes, so it counts as a new claim and
    // meets bob's "JOSÉ". Only the exact stored spelling is let through.
    EXPECT_EQ(ann.Main->Ask(Renaming("Jose\u0301", country)).rlt(), Msg::RenameA::Err_Repeated);
    EXPECT_EQ(ann.Record().name(), "José");
    EXPECT_EQ(bob.Record().name(), "JOSÉ");
}

/// A number in the full-width digits of Chinese input, which look like the plain ones, and back.
std::string FullWidth(std::int64_t number) {
    // Adds each digit's distance from '0' to U+FF10, so 12 becomes U+FF11 U+FF12.
    std::u32string digits;
    for (const char digit : std::to_string(number)) {
        digits += static_cast<char32_t>(U'\uFF10' + (digit - '0'));
    }
    return EncodeUtf8(digits);
}

// Undoes FullWidth for characters from U+FF10 to U+FF19 and leaves the rest alone, so that two
// names which differ only in the width of their digits come out equal.
std::string PlainDigits(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        if (character >= U'\uFF10' && character <= U'\uFF19') {
            character = U'0' + (character - U'\uFF10');
        }
    }
    return EncodeUtf8(characters);
}

// A newcomer's name is the configured word and the new id. If the next id were 12, ann would take
// the word with 12 and bob the word with a full-width 13, and then cid and dan would arrive as 12
// and 13. Both renames are allowed, so the server has to find the newcomers other names.
TEST_F(HostileClient, CannotTakeTheNamesThatTheNextNewcomersWillBeGiven) {
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    for (const Sailor& sailor : {ann, bob}) {
        server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(99999); });
    }
    const std::string word = Data().Settings<Config::player_init>()->name();
    ASSERT_EQ(ann.Record().name(), fmt::format("{}{}", word, ann.Id));
    const Server::PlayerId next = server->Players().NextId();
    const std::string region = ann.Record().region();
    ASSERT_EQ(ann.Main->Ask(Renaming(fmt::format("{}{}", word, next), region)).rlt(), Msg::RenameA::Success);
    ASSERT_EQ(bob.Main->Ask(Renaming(word + FullWidth(next + 1), region)).rlt(), Msg::RenameA::Success);

    const Sailor cid = LogIn("cid");
    const Sailor dan = LogIn("dan");
    // Confirms that ids are given out in turn; otherwise bob's name would not have stood in dan's
    // way.
    ASSERT_EQ(dan.Id, next + 1);
    std::set<std::string> seen;
    for (const Sailor& sailor : {ann, bob, cid, dan}) {
        // Insert reports false for a name already seen, with digits of both widths treated alike.
        EXPECT_TRUE(seen.insert(PlainDigits(sailor.Record().name())).second) << sailor.Record().name();
    }
    EXPECT_TRUE(cid.Record().name().starts_with(word)) << cid.Record().name();
    // The name given went into the index as any chosen one does.
    EXPECT_EQ(ann.Main->Ask(Renaming(dan.Record().name(), region)).rlt(), Msg::RenameA::Err_Repeated);
}

// Follows the index of taken names through the ways a name can be released: a rename, an undone
// batch and a dissolved clan. Claims are made in another case, so that they test the folded key
// and not the exact text.
TEST_F(HostileClient, ANameIsFreeOnceItsHolderLeavesItOrItsChangeIsUndone) {
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    for (const Sailor& sailor : {ann, bob}) {
        server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(99999); });
    }
    const std::string region = bob.Record().region();
    const auto founding = [&](const std::string& name) {
        auto request = Make<Msg::CreateClanR>(R"(region: "{}" condition: 1 requireScoreIdx: 1 icon: 3)", region);
        request.set_name(name);
        return request;
    };

    ASSERT_EQ(ann.Main->Ask(Renaming("Ahab", region)).rlt(), Msg::RenameA::Success);
    EXPECT_EQ(bob.Main->Ask(Renaming("AHAB", region)).rlt(), Msg::RenameA::Err_Repeated);
    ASSERT_EQ(ann.Main->Ask(Renaming("Starbuck", region)).rlt(), Msg::RenameA::Success);
    EXPECT_EQ(bob.Main->Ask(Renaming("AHAB", region)).rlt(), Msg::RenameA::Success);
    EXPECT_EQ(ann.Main->Ask(Renaming("ahab", region)).rlt(), Msg::RenameA::Err_Repeated);

    // A name set in a batch that is then undone was never taken.
    {
        // The batch ends with the block and nothing keeps its changes, so both edits are rolled
        // back there. The claims have to come after the brace, since inside it the names would
        // still be held.
        const Server::Database::Batch undone(server->Store());
        server->Players().Edit(ann.Id,
                               [](Server::Account& account) { account.mutable_player()->set_name("Fedallah"); });
        server->Records().Clans.Add(7, [] {
            Server::Clan clan;
            clan.set_name("Rachel");
            return clan;
        }());
    }
    EXPECT_EQ(bob.Main->Ask(Renaming("FEDALLAH", region)).rlt(), Msg::RenameA::Success);
    EXPECT_EQ(bob.Main->Ask(founding("RACHEL")).rlt(), Msg::CreateClanA::Success);

    // The names stored before a restart are taken after it, and a clan that dissolves leaves its name free.
    ASSERT_EQ(ann.Main->Ask(founding("Pequod")).rlt(), Msg::CreateClanA::Success);
    // The links from before the restart are not used again, so ann logs in anew. The region was
    // copied into a string and stays valid.
    Restart();
    const Sailor annAgain = LogIn("ann");
    const Sailor cid = LogIn("cid");
    server->Players().Edit(cid.Id, [](Server::Account& account) { account.mutable_player()->set_gem(99999); });
    EXPECT_EQ(cid.Main->Ask(Renaming("STARBUCK", region)).rlt(), Msg::RenameA::Err_Repeated);
    // The refusal leaves cid without a clan, which the founding at the end needs.
    EXPECT_EQ(cid.Main->Ask(founding("PEQUOD")).rlt(), Msg::CreateClanA::Err_Repeated);
    ASSERT_EQ(annAgain.Main->Ask<Msg::LeaveClanR>().rlt(), Msg::LeaveClanA::Success);
    EXPECT_EQ(cid.Main->Ask(founding("PEQUOD")).rlt(), Msg::CreateClanA::Success);
}

// Words that today's rules refuse may already be stored. They must be shown as they are, and
// requests that repeat them unchanged while altering something else must go through.
TEST_F(HostileClient, WordsStoredUnderAnEarlierRuleAreStillShownAsWritten) {
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    AddClan(1, "#ANN", {{ann.Id, Msg::Leader}});
    // U+034F is in the list of invisible characters above, so a request could not set this name
    // now; the edits below put it in place.
    const std::string old = "Tash\u034Ftego";
    server->Players().Edit(ann.Id, [&](Server::Account& account) { account.mutable_player()->set_name(old); });
    server->Records().Clans.Edit(1, [&](Server::Clan& clan) { clan.set_name(old); });
    server->Records().Chats.Edit(Server::RecordKeys::WorldChat, [&](Server::Conversation& chat) {
        Server::ChatRecords::Append(*chat.mutable_lines(), ann.Id, old);
    });

    EXPECT_EQ(ann.Record().name(), old);
    // Takes the last line of the list, the one just appended.
    EXPECT_EQ(bob.Main->Ask<Msg::WorldChatListR>().chats().rbegin()->msg(), old);
    EXPECT_EQ(bob.Main->Ask(Make<Msg::ClanInfoR>(R"(clanTag: "#ANN")")).clandata().name(), old);
    // The clan's dialog sends its name with every edit, and the profile's sends the player's with a new country.
    auto edit = Describing("new words", ann.Record().region());
    edit.set_name(old);
    EXPECT_EQ(ann.Main->Ask(edit).rlt(), Msg::EditClanA::Success);
    const std::string country = ann.Record().region() == "FR" ? "DE" : "FR";
    EXPECT_EQ(ann.Main->Ask(Renaming(old, country)).rlt(), Msg::RenameA::Success);
    EXPECT_EQ(ann.Record().name(), old);
    EXPECT_EQ(ann.Record().region(), country);
    // One letter more makes it a new name, which is judged by the present rule and refused for the
    // character it still holds.
    EXPECT_EQ(ann.Main->Ask(Renaming(old + "s", country)).rlt(), Msg::RenameA::Err_Illegal);
}

} // namespace
