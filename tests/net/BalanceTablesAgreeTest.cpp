// Holds the client's table of the balances in each answer to the server's. The server writes the player's balances
// into the answer fields of `server/world/Balances.cpp`; the client's `BalanceTable.h` says which fields it takes as a
// new balance and which it adds as an amount earned. A field that one side reads and the other does not write leaves
// the player's purse wrong in the game until he logs in again. The client's table is read as the build compiled it, so
// an entry that is commented out or left out by the preprocessor is no entry.

#include "net/requests/BalanceTable.h"
#include "protocol/msg_type.pb.h"
#include "rules/Reward.h"
#include "server/world/Balances.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

/// A row of the server's table: an answer, its field, and the field of the player's record that it repeats.
struct ServerRow {
    std::string Answer;
    std::string Field;
    std::string InPlayer;
};

/// An entry of the client's table: an answer, the field that it reads (empty if it reads none that holds a number),
/// and the balance that it merges that field into.
struct ClientEntry {
    std::string Answer;
    std::string Field;
    Currency Balance = Currency::None;
    bool Replaces = false;
};

/// The server's rows that repeat no currency, and why the client keeps them out of its balances.
struct NoCurrency {
    const char* InAnswer;
    const char* InPlayer;
    const char* Why;
};

constexpr NoCurrency NoCurrencies[] = {
    {"playerLv", "lv", "the player's level, which the level-up panel takes in"},
    {"playerExp", "exp", "the player's experience, which the level bar takes in"},
    {"exp", "exp", "the experience that a gift of parts earns, which the level bar takes in"},
    {"curScore", "score", "the trophies, which the season's change shows"},
    {"freeProcess", "freeProcess", "the progress towards the free chest, which the chest bar shows"},
    {"adGemRemainingTimes", "adGemRemainingTimes", "the adverts for gems left today, which the advert panel counts"},
};

constexpr Currency Currencies[] = {
    Currency::Gold,        Currency::Gems,           Currency::RmbToken,
    Currency::CrewToken,   Currency::SkinToken,      Currency::ClanToken,
    Currency::SeasonToken, Currency::ShipPartsToken, Currency::CaptainPartsToken,
};

/// The field of the player's record that holds the balance, or empty for none.
std::string PlayerFieldOf(Currency balance) {
    const char* field = Server::Balances::FieldOf(balance);
    return field != nullptr ? field : "";
}

bool IsCurrencyField(std::string_view inPlayer) {
    return std::ranges::any_of(Currencies, [&](Currency balance) { return inPlayer == PlayerFieldOf(balance); });
}

/// Every row of the server's table, found by asking it about every answer.
std::vector<ServerRow> ServerRows() {
    std::vector<ServerRow> rows;
    const google::protobuf::EnumDescriptor* types = Msg::MsgType_descriptor();
    for (int index = 0; index < types->value_count(); ++index) {
        const google::protobuf::EnumValueDescriptor* type = types->value(index);
        for (const Server::Balances::Repeated& field :
             Server::Balances::RepeatedIn(static_cast<Msg::MsgType>(type->number()))) {
            // "TheBuyChestA" names the answer "BuyChestA".
            rows.push_back({type->name().substr(3), field.InAnswer, field.InPlayer});
        }
    }
    return rows;
}

/// What the probe puts into the field of that index; no two fields share one.
std::int64_t MarkOf(int index) {
    return 1000 + index;
}

/// The answer with each field that holds a single number set to its mark.
template <class Answer>
Answer Probe() {
    Answer probe;
    const google::protobuf::Reflection* reflection = probe.GetReflection();
    const google::protobuf::Descriptor* described = Answer::descriptor();
    for (int index = 0; index < described->field_count(); ++index) {
        const google::protobuf::FieldDescriptor* field = described->field(index);
        if (field->is_repeated()) {
            continue;
        }
        const std::int64_t mark = MarkOf(index);
        switch (field->cpp_type()) {
        case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
            reflection->SetInt32(&probe, field, static_cast<std::int32_t>(mark));
            break;
        case google::protobuf::FieldDescriptor::CPPTYPE_INT64:
            reflection->SetInt64(&probe, field, mark);
            break;
        case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
            reflection->SetUInt32(&probe, field, static_cast<std::uint32_t>(mark));
            break;
        case google::protobuf::FieldDescriptor::CPPTYPE_UINT64:
            reflection->SetUInt64(&probe, field, static_cast<std::uint64_t>(mark));
            break;
        default:
            break;
        }
    }
    return probe;
}

/// The name of the answer's field that an entry reads, found by the mark that it reads from the probe; empty if it
/// reads no mark.
template <class Answer>
std::string FieldReadBy(const BalanceField<Answer>& entry) {
    const std::int64_t read = entry.read(Probe<Answer>());
    const google::protobuf::Descriptor* described = Answer::descriptor();
    for (int index = 0; index < described->field_count(); ++index) {
        if (read == MarkOf(index)) {
            return described->field(index)->name();
        }
    }
    return "";
}

/// Adds the entries of one answer's table.
template <class Answer>
void Read(const BalanceFields<Answer>& table, std::vector<ClientEntry>& entries) {
    for (const BalanceField<Answer>& entry : table) {
        entries.push_back(
            {Answer::descriptor()->name(), FieldReadBy(entry), entry.balance, entry.merge == BalanceMerge::Replace});
    }
}

template <class Message>
void ReadIfListed(std::vector<ClientEntry>& entries) {
    if constexpr (HasBalanceFields<Message>) {
        Read(BalancesOf<Message>, entries);
    }
}

/// Every entry of the client's table as the build compiled it, out of the tables of all the schema's messages.
std::vector<ClientEntry> ClientEntries() {
    std::vector<ClientEntry> entries;
#define MESSAGE(Name) ReadIfListed<Msg::Name>(entries);
#define REQUEST(Name, AnswerName)
#include "protocol/MessageList.inc"
#undef MESSAGE
#undef REQUEST
    return entries;
}

bool SameField(const ServerRow& row, const ClientEntry& entry) {
    return row.Answer == entry.Answer && row.Field == entry.Field;
}

std::string Describe(const ClientEntry& entry) {
    return fmt::format("{} {}::{} in {}", entry.Replaces ? "Replaces" : "Adds", entry.Answer, entry.Field,
                       PlayerFieldOf(entry.Balance));
}

/// Entries that read no field of their answer that holds a number, or merge into no balance of the player's.
std::vector<std::string> Unreadable(const std::vector<ClientEntry>& entries) {
    std::vector<std::string> problems;
    for (const ClientEntry& entry : entries) {
        if (entry.Field.empty() || PlayerFieldOf(entry.Balance).empty()) {
            problems.push_back(Describe(entry));
        }
    }
    return problems;
}

/// Balances that the client replaces from a field that the server does not fill with that balance.
std::vector<std::string> ReplacedUnwritten(const std::vector<ServerRow>& rows,
                                           const std::vector<ClientEntry>& entries) {
    std::vector<std::string> problems;
    for (const ClientEntry& entry : entries) {
        const bool written = std::ranges::any_of(rows, [&](const ServerRow& row) {
            return SameField(row, entry) && row.InPlayer == PlayerFieldOf(entry.Balance);
        });
        if (entry.Replaces && !written) {
            problems.push_back(Describe(entry) + " has no row of the server's");
        }
    }
    return problems;
}

/// Currencies that the server repeats in a field that the client does not take as the new balance.
std::vector<std::string> RepeatedUntaken(const std::vector<ServerRow>& rows, const std::vector<ClientEntry>& entries) {
    std::vector<std::string> problems;
    for (const ServerRow& row : rows) {
        const bool taken = std::ranges::any_of(entries, [&](const ClientEntry& entry) {
            return entry.Replaces && SameField(row, entry) && PlayerFieldOf(entry.Balance) == row.InPlayer;
        });
        if (IsCurrencyField(row.InPlayer) && !taken) {
            problems.push_back(fmt::format("{}::{} repeats {} with no Replaces entry of the client's", row.Answer,
                                           row.Field, row.InPlayer));
        }
    }
    return problems;
}

/// Amounts that the client adds from a field in which the server repeats a balance.
std::vector<std::string> AddedBalances(const std::vector<ServerRow>& rows, const std::vector<ClientEntry>& entries) {
    std::vector<std::string> problems;
    for (const ClientEntry& entry : entries) {
        for (const ServerRow& row : rows) {
            if (!entry.Replaces && SameField(row, entry)) {
                problems.push_back(Describe(entry) + " repeats " + row.InPlayer + " on the server");
            }
        }
    }
    return problems;
}

class BalanceTablesAgree : public testing::Test {
protected:
    std::vector<ServerRow> rows = ServerRows();
    std::vector<ClientEntry> entries = ClientEntries();
};

TEST_F(BalanceTablesAgree, BothTablesAreReadAndNameRealFieldsAndCurrencies) {
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(Unreadable(entries), std::vector<std::string>{});
}

TEST_F(BalanceTablesAgree, EachBalanceThatTheClientReplacesIsOneThatTheServerRepeats) {
    EXPECT_EQ(ReplacedUnwritten(rows, entries), std::vector<std::string>{});
}

TEST_F(BalanceTablesAgree, EachCurrencyThatTheServerRepeatsIsOneThatTheClientReplaces) {
    EXPECT_EQ(RepeatedUntaken(rows, entries), std::vector<std::string>{});
}

TEST_F(BalanceTablesAgree, NoAmountThatTheClientAddsIsABalanceThatTheServerRepeats) {
    EXPECT_EQ(AddedBalances(rows, entries), std::vector<std::string>{});
}

// Two answers' tables as an edit might leave them, each with one live entry and one that the build never sees.
const BalanceFields<Msg::SendClanPackA> PackTableWithAnEntryCommentedOut{
    Replaces<&Msg::SendClanPackA::currmbtoken>(Currency::RmbToken),
    // Replaces<&Msg::SendClanPackA::curgem>(Currency::Gems),
};

const BalanceFields<Msg::BuyGemA> GemTableWithAnEntryLeftOut{
#if 0
    Replaces<&Msg::BuyGemA::currmbtoken>(Currency::RmbToken),
#endif
    Replaces<&Msg::BuyGemA::gem>(Currency::Gems),
};

TEST_F(BalanceTablesAgree, AnEntryCommentedOutOrLeftOutByThePreprocessorCountsAsMissing) {
    std::erase_if(
        entries, [](const ClientEntry& entry) { return entry.Answer == "SendClanPackA" || entry.Answer == "BuyGemA"; });
    Read(PackTableWithAnEntryCommentedOut, entries);
    Read(GemTableWithAnEntryLeftOut, entries);
    EXPECT_EQ(Unreadable(entries), std::vector<std::string>{});
    EXPECT_EQ(ReplacedUnwritten(rows, entries), std::vector<std::string>{});
    const std::vector<std::string> missing = {
        "BuyGemA::curRmbToken repeats rmbToken with no Replaces entry of the client's",
        "SendClanPackA::curGem repeats gem with no Replaces entry of the client's",
    };
    std::vector<std::string> found = RepeatedUntaken(rows, entries);
    std::ranges::sort(found);
    EXPECT_EQ(found, missing);
}

TEST_F(BalanceTablesAgree, TheRowsLeftOutAreExactlyThoseOfNoCurrency) {
    std::set<std::pair<std::string, std::string>> found;
    for (const ServerRow& row : rows) {
        if (IsCurrencyField(row.InPlayer)) {
            continue;
        }
        found.insert({row.Field, row.InPlayer});
        const bool listed = std::ranges::any_of(NoCurrencies, [&](const NoCurrency& left) {
            return row.Field == left.InAnswer && row.InPlayer == left.InPlayer;
        });
        EXPECT_TRUE(listed) << row.Answer << "::" << row.Field << " repeats " << row.InPlayer
                            << ", which is no currency: say why the client leaves it out";
    }
    for (const NoCurrency& left : NoCurrencies) {
        EXPECT_FALSE(IsCurrencyField(left.InPlayer)) << left.InPlayer << " is a currency, yet left out as " << left.Why;
        EXPECT_TRUE(found.contains({left.InAnswer, left.InPlayer})) << left.InAnswer << " is in no row of the server's";
    }
}

} // namespace
