#include "config/TableSchema.h"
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

} // namespace
