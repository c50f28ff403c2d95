#include "config/ConfigReflection.h"
#include "config/TableFile.h"
#include "config/TableSchema.h"
#include "config/XXTEA.h"
#include "config/config.pb.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TEST(ConfigSchema, KeepsItsTablesInOrder) {
    ASSERT_EQ(TableSchema::Names().size(), 102u);
    EXPECT_EQ(TableSchema::Names().front(), "achievement");
    EXPECT_EQ(TableSchema::PositionOf("languages_Chinese"), 32);
    EXPECT_EQ(TableSchema::PositionOf("ships"), 66);
    EXPECT_EQ(TableSchema::Names().back(), "winrate");
}

// Stored files and peers depend on every number and kind, so a change here must be a deliberate one.
TEST(ConfigSchema, KeepsItsColumns) {
    std::map<std::string, int> kinds;
    for (int position = 0; position < std::ssize(TableSchema::Names()); ++position) {
        const auto& row = TableSchema::RowType(position);
        for (int index = 0; index < row.field_count(); ++index) {
            const auto* column = row.field(index);
            EXPECT_EQ(column->number(), index + 1) << column->full_name();
            ++kinds[std::string(column->type_name()) + (column->is_repeated() ? " list" : "")];
        }
    }
    const std::map<std::string, int> expected{{"int32", 605}, {"string", 111},    {"int32 list", 102},
                                              {"float", 92},  {"float list", 43}, {"string list", 6},
                                              {"int64", 1}};
    EXPECT_EQ(kinds, expected);
}

TEST(ConfigSchema, DescribesEachTableAndItsRowsInOrder) {
    const auto& schema = Config::ConfigReflection::Descriptor();
    EXPECT_EQ(&schema, &Config::ConfigReflection::Descriptor());
    EXPECT_EQ(schema.package(), "Config");
    EXPECT_EQ(schema.message_type(0), Config::achievement::descriptor());
    EXPECT_EQ(schema.message_type(66), Config::ships::descriptor());
    EXPECT_EQ(schema.message_type(101), Config::winrate::descriptor());
    EXPECT_EQ(Config::ships::Record::descriptor(), Config::ships::descriptor()->nested_type(0));
    EXPECT_EQ(schema.FindMessageTypeByName("languages_Chinese")->index(), 32);
}

// Packed lists are what protoc writes; older writers sent one field per value. A column this build does not know is
// dropped, so that it does not travel on when a table is passed along.
TEST(ConfigSchema, ReadsListsInEitherFormAndDropsUnknownColumns) {
    const std::string row = std::string("\x08\x07", 2)           // id 7
                            + std::string("\x10\x02\x10\x03", 4) // lv_pices 2 and 3, one field each
                            + std::string("\xa8\x06\x05", 3);    // field 101, which no version has had
    const std::string table = "\x0a" + std::string(1, static_cast<char>(row.size())) + row;
    const auto decoded = TableFile::Decode("ship_cost", XXTEA::Encrypt(table));
    ASSERT_TRUE(decoded);
    const auto& cost = static_cast<const Config::ship_cost&>(*decoded).records(0);
    EXPECT_EQ(cost.quality(), 7);
    EXPECT_EQ(std::vector(cost.lv_pices().begin(), cost.lv_pices().end()), std::vector({2, 3}));
    EXPECT_EQ(decoded->SerializeAsString(), std::string("\x0a\x06\x08\x07\x12\x02\x02\x03", 8));
}

} // namespace
