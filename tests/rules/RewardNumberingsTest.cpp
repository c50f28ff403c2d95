/*
 * Checks the decoders that turn each source's own kind numbers into one common Reward. The same
 * number differs by source, 1 being gems at sign-in but gold in mail, so each source has its own
 * function and cases. Kinds that a source does not know give an empty Reward. The remaining tests
 * look at what task boxes pay, at whether the tables hold a reward's id, and at how a chest's
 * contents are read for an arena level.
 */
#include "rules/RewardNumberings.h"
#include "config/config.pb.h"
#include "rules/ChestContents.h"
#include "tests/support/TableEdits.h"

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace {

template <class List, class Value>
void Assign(List* list, std::initializer_list<Value> values) {
    list->Assign(values.begin(), values.end());
}

Reward Money(Currency currency, std::int64_t count) {
    return Reward::Of(currency, count);
}

Reward Thing(RewardKind kind, int id, std::int64_t count, int module = 0) {
    // Quality and Parts keep their defaults here; the chest tables, which set them, build their
    // Reward themselves.
    return {.Kind = kind, .Id = id, .Count = count, .Module = module};
}

struct Case {
    const char* Name;
    Reward Decoded;
    Reward Expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
        EXPECT_EQ(each.Decoded, each.Expected) << each.Name;
    }
}

TEST(RewardNumberings, SignIn) {
    // The arguments are kind, id, count, module and whether the sign-in is a limited one, which
    // decides if kind 10 pays. Kind 8 needs a module in range, so 0 and 5 give nothing. A skin
    // comes once: its count of 9 becomes 1.
    ExpectAll({
        {"gems", RewardNumberings::Sign(1, 0, 50, 0, false), Money(Currency::Gems, 50)},
        {"gold", RewardNumberings::Sign(2, 0, 5000, 0, false), Money(Currency::Gold, 5000)},
        {"experience", RewardNumberings::Sign(3, 2, 4, 0, false), Thing(RewardKind::ShipExpPackage, 2, 4)},
        {"skin ignores its count", RewardNumberings::Sign(4, 7, 9, 0, false), Thing(RewardKind::ShipSkin, 7, 1)},
        {"crew tokens", RewardNumberings::Sign(5, 0, 30, 0, false), Money(Currency::CrewToken, 30)},
        {"a whole ship", RewardNumberings::Sign(6, 3, 10, 0, false), Thing(RewardKind::ShipParts, 3, 10)},
        {"captain", RewardNumberings::Sign(7, 5, 20, 0, false), Thing(RewardKind::CaptainPart, 5, 20)},
        {"one module", RewardNumberings::Sign(8, 3, 6, 2, false), Thing(RewardKind::ShipModulePart, 3, 6, 2)},
        {"module out of range", RewardNumberings::Sign(8, 3, 6, 5, false), Reward{}},
        {"module zero", RewardNumberings::Sign(8, 3, 6, 0, false), Reward{}},
        {"crew", RewardNumberings::Sign(9, 11, 1, 0, false), Thing(RewardKind::Crew, 11, 1)},
        {"skin tokens where limited", RewardNumberings::Sign(10, 0, 15, 0, true), Money(Currency::SkinToken, 15)},
        {"skin tokens elsewhere", RewardNumberings::Sign(10, 0, 15, 0, false), Reward{}},
        {"unknown", RewardNumberings::Sign(11, 0, 1, 0, true), Reward{}},
        {"zero", RewardNumberings::Sign(0, 0, 1, 0, true), Reward{}},
    });
}

// The row is written as protobuf text, so field names must be spelled as in the schema,
// ships_moudle included. A parse failure is reported, but the row is still returned.
Config::adventure::Record Quest(const char* text) {
    Config::adventure::Record row;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &row));
    return row;
}

TEST(RewardNumberings, QuestsPayInThePanelsOrderAndPiecesOfUntoldModules) {
    using Rewards = std::vector<Reward>;
    // The first number is the ship, the next four are the pieces for modules 1 to 4. The first
    // amount above 0 decides: [3, 0, 0, 5, 2] pays 5 pieces of module 3, and the 2 for module 4 is
    // not paid.
    EXPECT_EQ(RewardNumberings::Quest(Quest("gold: 80 ships_moudle: [3, 0, 0, 5, 2]")),
              (Rewards{Money(Currency::Gold, 80), Thing(RewardKind::ShipModulePart, 3, 5, 3)}));
    EXPECT_EQ(RewardNumberings::Quest(Quest("chest_id: 24 gem: 30 sailor_fragment: 20")),
              (Rewards{Money(Currency::Gems, 30), Money(Currency::CrewToken, 20), Thing(RewardKind::Chest, 24, 1)}));
    // ships_random names no module, so its pieces carry module 0.
    EXPECT_EQ(RewardNumberings::Quest(Quest("captains: [5, 6] ships_random: [7, 12]")),
              (Rewards{Thing(RewardKind::CaptainPart, 5, 6), Thing(RewardKind::ShipModulePart, 7, 12, 0)}));
    // Lists that lack an amount, or hold only zeros, pay nothing instead of failing.
    EXPECT_EQ(RewardNumberings::Quest(Quest("captains: [5] ships_moudle: [3, 0, 0, 0, 0] ships_random: [7]")),
              Rewards{});
}

TEST(RewardNumberings, ChestTables) {
    // For these chests Module holds the model kind, and Id stays unset because kind and quality
    // describe the chest.
    const auto chest = [](int modelKind, int quality, int parts = 1) {
        return Reward{.Kind = RewardKind::Chest, .Count = 1, .Module = modelKind, .Quality = quality, .Parts = parts};
    };
    // From kind 4 on, the model kind is the kind minus 4. Kind 4 keeps its quality, while 5, 6 and
    // 7 take 1 off but stop at 1: kind 5 with quality 3 gives model 1 and quality 2. The flag
    // marks the exchange, where 7 means skin tokens instead.
    ExpectAll({
        {"gems", RewardNumberings::ChestTable(1, 0, 80, false), Money(Currency::Gems, 80)},
        {"gold", RewardNumberings::ChestTable(2, 0, 900, false), Money(Currency::Gold, 900)},
        {"crew tokens", RewardNumberings::ChestTable(3, 0, 12, false), Money(Currency::CrewToken, 12)},
        {"kind 4 keeps its quality", RewardNumberings::ChestTable(4, 1, 1, false), chest(0, 1)},
        {"the amount is the chest's pieces", RewardNumberings::ChestTable(4, 1, 12, false), chest(0, 1, 12)},
        {"kind 5 lowers it", RewardNumberings::ChestTable(5, 3, 1, false), chest(1, 2)},
        {"but never below 1", RewardNumberings::ChestTable(6, 1, 1, false), chest(2, 1)},
        {"7 is skin tokens in the exchange", RewardNumberings::ChestTable(7, 0, 5, true),
         Money(Currency::SkinToken, 5)},
        {"7 is a chest elsewhere", RewardNumberings::ChestTable(7, 4, 1, false), chest(3, 3)},
        {"nothing below 1", RewardNumberings::ChestTable(0, 0, 5, true), Reward{}},
    });
}

TEST(RewardNumberings, MailPassAdvertAndTopUp) {
    // Mail and pass take kind, id, count and module; an advert has only kind and count, so its
    // chest id travels in the count. A bad module is refused by mail, while the pass turns 0 and 9
    // into module 4, the ram. A pass chest keeps its kind, 5, as Module. Piece takes ship,
    // captain, module and count, and a captain's piece drops the module.
    ExpectAll({
        {"mail gold", RewardNumberings::Mail(1, 0, 100, 0), Money(Currency::Gold, 100)},
        {"mail gems", RewardNumberings::Mail(2, 0, 10, 0), Money(Currency::Gems, 10)},
        {"mail module", RewardNumberings::Mail(3, 4, 8, 3), Thing(RewardKind::ShipModulePart, 4, 8, 3)},
        {"mail bad module", RewardNumberings::Mail(3, 4, 8, 0), Reward{}},
        {"mail captain", RewardNumberings::Mail(4, 2, 5, 0), Thing(RewardKind::CaptainPart, 2, 5)},
        {"mail bought tokens", RewardNumberings::Mail(5, 0, 60, 0), Money(Currency::RmbToken, 60)},
        {"mail crew tokens", RewardNumberings::Mail(6, 0, 6, 0), Money(Currency::CrewToken, 6)},
        {"mail border", RewardNumberings::Mail(7, 2, 1, 0), Thing(RewardKind::AvatarBorder, 2, 1)},
        {"mail experience", RewardNumberings::Mail(8, 1, 3, 0), Thing(RewardKind::ShipExpPackage, 1, 3)},
        {"mail skin", RewardNumberings::Mail(9, 12, 1, 0), Thing(RewardKind::ShipSkin, 12, 1)},
        {"mail skin tokens", RewardNumberings::Mail(10, 0, 9, 0), Money(Currency::SkinToken, 9)},
        {"mail error kind", RewardNumberings::Mail(0, 0, 9, 0), Reward{}},
        {"pass vip", RewardNumberings::Pass(0, 0, 0, 0), Thing(RewardKind::PassVip, 0, 1)},
        {"pass gems", RewardNumberings::Pass(1, 0, 20, 0), Money(Currency::Gems, 20)},
        {"pass chest", RewardNumberings::Pass(5, 2, 1, 0), Thing(RewardKind::Chest, 2, 1, 5)},
        {"pass part: any other module is the ram", RewardNumberings::Pass(8, 6, 4, 9),
         Thing(RewardKind::ShipModulePart, 6, 4, 4)},
        {"pass part: module 0 is the ram too", RewardNumberings::Pass(8, 6, 4, 0),
         Thing(RewardKind::ShipModulePart, 6, 4, 4)},
        {"pass crew tokens", RewardNumberings::Pass(7, 0, 4, 0), Money(Currency::CrewToken, 4)},
        {"pass unknown", RewardNumberings::Pass(11, 0, 4, 0), Reward{}},
        {"advert crew tokens", RewardNumberings::Advert(3, 25), Money(Currency::CrewToken, 25)},
        {"advert chest takes its id from the count", RewardNumberings::Advert(4, 3), Thing(RewardKind::Chest, 3, 1)},
        {"advert unknown", RewardNumberings::Advert(5, 3), Reward{}},
        {"top-up skin", RewardNumberings::TopUp(4, 21, 1), Thing(RewardKind::ShipSkin, 21, 1)},
        {"top-up skin tokens", RewardNumberings::TopUp(10, 0, 40), Money(Currency::SkinToken, 40)},
        {"top-up has no kind 3", RewardNumberings::TopUp(3, 0, 40), Reward{}},
        {"daily sign-in gold", RewardNumberings::DailySign(1, 300), Money(Currency::Gold, 300)},
        {"daily sign-in gems", RewardNumberings::DailySign(2, 30), Money(Currency::Gems, 30)},
        {"daily sign-in crew tokens", RewardNumberings::DailySign(3, 3), Money(Currency::CrewToken, 3)},
        {"daily sign-in pieces come apart", RewardNumberings::DailySign(0, 3), Reward{}},
        {"a captain's piece whatever its module", RewardNumberings::Piece(0, 4, 3, 2),
         Thing(RewardKind::CaptainPart, 4, 2)},
        {"a ship's ram", RewardNumberings::Piece(6, 0, 4, 5), Thing(RewardKind::ShipModulePart, 6, 5, 4)},
        {"a ship piece of no module", RewardNumberings::Piece(6, 0, 0, 5), Reward{}},
    });
}

// Gives two boxes known contents: one pays gold and has no chest, the other pays gems and has
// chest 2. googletest builds a new fixture for each test, so each one edits its own tables.
class TaskBoxes : public testing::Test {
protected:
    TaskBoxes() {
        // Rows are edited by an id from 1, while TaskBox counts boxes from 0, so row 1 is box 0.
        EditRow<Config::quest_award>(tables, 1, [](auto& box) {
            box.set_award_type(1);
            Assign(box.mutable_award_gold(), {100, 200, 300});
            box.set_award_chest_id(0);
        });
        EditRow<Config::quest_award>(tables, 2, [](auto& box) {
            box.set_award_type(2);
            Assign(box.mutable_award_gem(), {5, 10});
            box.set_award_chest_id(2);
        });
    }

    // Declared below the constructor but initialised before its body runs, so the edits there find
    // the tables filled.
    Tables tables = Tables::BuiltIn();
};

TEST_F(TaskBoxes, PayGoldOrGemsByArenaAndLastEntryPastTheList) {
    // The level indexes the list from 0 and is held within it: 9 reads the last entry, 300, and -1
    // the first, 100. A gem count passed as the last argument replaces the table's, 33 instead of
    // 5.
    ExpectAll({
        {"gold at level 1", RewardNumberings::TaskBox(tables, 0, 1), Money(Currency::Gold, 200)},
        {"gold past the list", RewardNumberings::TaskBox(tables, 0, 9), Money(Currency::Gold, 300)},
        {"gold below the list", RewardNumberings::TaskBox(tables, 0, -1), Money(Currency::Gold, 100)},
        {"gems", RewardNumberings::TaskBox(tables, 1, 0), Money(Currency::Gems, 5)},
        {"gems the server sent", RewardNumberings::TaskBox(tables, 1, 0, 33), Money(Currency::Gems, 33)},
        {"no such box", RewardNumberings::TaskBox(tables, 99, 0), Reward{}},
        {"a chest", RewardNumberings::TaskBoxChest(tables, 1), Thing(RewardKind::Chest, 2, 1)},
        {"no chest", RewardNumberings::TaskBoxChest(tables, 0), Reward{}},
    });
}

TEST(RewardNumberings, KnowsOnlyWhatTheTablesHold) {
    const Tables tables = Tables::BuiltIn();
    const int ship = tables.Get<Config::ships>()->records(0).id();
    EXPECT_TRUE(RewardNumberings::IsKnown(tables, Thing(RewardKind::ShipModulePart, ship, 1, 1)));
    EXPECT_FALSE(RewardNumberings::IsKnown(tables, Thing(RewardKind::ShipModulePart, 9999, 1, 1)));
    EXPECT_FALSE(RewardNumberings::IsKnown(tables, Thing(RewardKind::CaptainPart, -3, 1)));
    EXPECT_FALSE(RewardNumberings::IsKnown(tables, Thing(RewardKind::ShipSkin, 9999, 1)));
    EXPECT_FALSE(RewardNumberings::IsKnown(tables, Thing(RewardKind::Chest, 9999, 1)));
    // Money has no id to look up, so gold is known without one, while an empty Reward is not.
    EXPECT_TRUE(RewardNumberings::IsKnown(tables, Money(Currency::Gold, 1)));
    EXPECT_FALSE(RewardNumberings::IsKnown(tables, Reward{}));
}

TEST(ChestContents, ReadsTheArenaLevelsColumnsAndWhatCannotDrop) {
    Tables tables = Tables::BuiltIn();
    const int id = tables.Get<Config::chest>()->records(0).id();
    EditRow<Config::chest>(tables, id, [](auto& chest) {
        chest.set_type(1);
        Assign(chest.mutable_quality(), {1, 2, 3});
        Assign(chest.mutable_gold(), {10.4F, 20.6F});
        Assign(chest.mutable_pices_count(), {4, 8});
        Assign(chest.mutable_ordinary_pices(), {3.0F, 6.0F});
        Assign(chest.mutable_rare_pices(), {1.0F, 1.5F});
        chest.mutable_epic_pices()->Clear();
        chest.mutable_legend_pices()->Clear();
        // The built-in rates are cleared first, as adding would only append behind them. The
        // legend tier is then given none, which makes it the case without a rate.
        for (auto* rates : {chest.mutable_ordinary_pices_dr(), chest.mutable_rare_pices_dr(),
                            chest.mutable_epic_pices_dr(), chest.mutable_legend_pices_dr()}) {
            rates->Clear();
        }
        *chest.add_ordinary_pices_dr() = "80%";
        *chest.add_rare_pices_dr() = "20%";
        *chest.add_epic_pices_dr() = "N";
    });
    // Level 1 reads the second entry of each amount list. Gold of 20.6 is cut to 20, whereas a
    // tier keeps its fraction, 1.5 rare pieces.
    const ChestContents contents = ChestContents::Of(tables, id, 1);
    EXPECT_EQ(contents.Quality, 2);
    EXPECT_EQ(contents.Gold, 20) << "the fraction dropped";
    EXPECT_EQ(contents.PartCount, 8);
    EXPECT_FLOAT_EQ(contents.Tiers.at(1).Parts, 1.5F);
    EXPECT_EQ(contents.Tiers.at(0).DropRate, "80%");
    EXPECT_TRUE(contents.Tiers.at(1).CanDrop);
    EXPECT_FALSE(contents.Tiers.at(2).CanDrop) << "N";
    EXPECT_FALSE(contents.Tiers.at(3).CanDrop) << "no rate";
    // Quality has three entries, so level 7 falls back to the last one, 3.
    EXPECT_EQ(ChestContents::Of(tables, id, 7).Quality, 3) << "past the list";
    // An unknown chest gives contents with id 0 instead of throwing.
    EXPECT_EQ(ChestContents::Of(tables, 9999, 1).ChestId, 0);
}

} // namespace
