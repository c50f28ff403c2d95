// Holds the client's table of the balances in each answer to the server's. The server writes the player's balances
// into the answer fields of `server/world/Balances.cpp`; the client's `BalanceTable.h` says which fields it takes as a
// new balance and which it adds as an amount earned. A field that one side reads and the other does not write leaves
// the player's purse wrong in the game until he logs in again.

#include "engine/core/files/Files.h"
#include "engine/core/strings/Strings.h"
#include "protocol/msg_type.pb.h"
#include "rules/Reward.h"
#include "server/world/Balances.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>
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

/// An entry of the client's table.
struct ClientEntry {
    std::string Answer;
    std::string Field;
    std::string Currency;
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

/// The currencies as `BalanceTable.h` names them.
const std::pair<const char*, Currency> CurrencyNames[] = {
    {"Gold", Currency::Gold},
    {"Gems", Currency::Gems},
    {"RmbToken", Currency::RmbToken},
    {"CrewToken", Currency::CrewToken},
    {"SkinToken", Currency::SkinToken},
    {"ClanToken", Currency::ClanToken},
    {"SeasonToken", Currency::SeasonToken},
    {"ShipPartsToken", Currency::ShipPartsToken},
    {"CaptainPartsToken", Currency::CaptainPartsToken},
};

/// The field of the player's record that holds a currency of the client's table, or nothing for a name it lacks.
std::optional<std::string> PlayerFieldOf(std::string_view currencyName) {
    for (const auto& [name, currency] : CurrencyNames) {
        if (currencyName == name) {
            return Server::Balances::FieldOf(currency);
        }
    }
    return std::nullopt;
}

bool IsCurrencyField(std::string_view inPlayer) {
    return std::ranges::any_of(CurrencyNames,
                               [&](const auto& entry) { return inPlayer == Server::Balances::FieldOf(entry.second); });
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

/// Every entry of the client's table, read from its source: `Replaces<&Msg::Answer::field>(Currency::Name`.
std::vector<ClientEntry> ClientEntries() {
    // Tests run from the root of the checkout.
    const auto source = Files::Read("src/net/requests/BalanceTable.h");
    EXPECT_TRUE(source.has_value()) << "Run the test from the root of the checkout";
    const std::regex entry(R"((Replaces|Adds)<&Msg::(\w+)::(\w+)>\(\s*Currency::(\w+))");
    std::vector<ClientEntry> entries;
    const std::string text = source.value_or("");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), entry); match != std::sregex_iterator(); ++match) {
        entries.push_back({(*match)[2], (*match)[3], (*match)[4], (*match)[1] == "Replaces"});
    }
    return entries;
}

/// Protobuf's accessors are the field's name in lower case.
bool SameField(const ServerRow& row, const ClientEntry& entry) {
    return row.Answer == entry.Answer && ToLower(row.Field) == entry.Field;
}

std::string Describe(const ClientEntry& entry) {
    return fmt::format("{} {}::{} in {}", entry.Replaces ? "Replaces" : "Adds", entry.Answer, entry.Field,
                       entry.Currency);
}

class BalanceTablesAgree : public testing::Test {
protected:
    std::vector<ServerRow> rows = ServerRows();
    std::vector<ClientEntry> entries = ClientEntries();
};

TEST_F(BalanceTablesAgree, BothTablesAreReadAndNameRealFieldsAndCurrencies) {
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(entries.empty());
    for (const ClientEntry& entry : entries) {
        const google::protobuf::Descriptor* answer =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("Msg." + entry.Answer);
        ASSERT_NE(answer, nullptr) << Describe(entry);
        const bool hasField = std::ranges::any_of(std::views::iota(0, answer->field_count()), [&](int index) {
            return ToLower(answer->field(index)->name()) == entry.Field;
        });
        EXPECT_TRUE(hasField) << Describe(entry);
        EXPECT_TRUE(PlayerFieldOf(entry.Currency)) << Describe(entry);
    }
}

TEST_F(BalanceTablesAgree, EachBalanceThatTheClientReplacesIsOneThatTheServerRepeats) {
    for (const ClientEntry& entry : entries) {
        if (!entry.Replaces) {
            continue;
        }
        const bool written = std::ranges::any_of(rows, [&](const ServerRow& row) {
            return SameField(row, entry) && row.InPlayer == PlayerFieldOf(entry.Currency);
        });
        EXPECT_TRUE(written) << Describe(entry) << " has no row of the server's";
    }
}

TEST_F(BalanceTablesAgree, EachCurrencyThatTheServerRepeatsIsOneThatTheClientReplaces) {
    for (const ServerRow& row : rows) {
        if (!IsCurrencyField(row.InPlayer)) {
            continue;
        }
        const bool taken = std::ranges::any_of(entries, [&](const ClientEntry& entry) {
            return entry.Replaces && SameField(row, entry) && PlayerFieldOf(entry.Currency) == row.InPlayer;
        });
        EXPECT_TRUE(taken) << row.Answer << "::" << row.Field << " repeats " << row.InPlayer
                           << " with no Replaces entry of the client's";
    }
}

TEST_F(BalanceTablesAgree, NoAmountThatTheClientAddsIsABalanceThatTheServerRepeats) {
    for (const ClientEntry& entry : entries) {
        if (entry.Replaces) {
            continue;
        }
        for (const ServerRow& row : rows) {
            EXPECT_FALSE(SameField(row, entry)) << Describe(entry) << " repeats " << row.InPlayer << " on the server";
        }
    }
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
