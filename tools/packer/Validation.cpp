/*
 * Checks finished tables and gathers the faults in one Checker instead of stopping at the first.
 * Presence comes first, because the later checks read rows without asking whether there are any.
 * Then each table has its keys and named texts checked, and the rules of the four families follow.
 */
#include "tools/packer/Validation.h"

#include "engine/core/strings/Strings.h"
#include "tools/packer/Checker.h"

#include <set>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Tables that must have a row 1. The literals join into one string, so each piece but the last
// needs its closing blank, or two names would merge.
constexpr std::string_view SettingsTables =
    "game_config unlock_sys clan pve_config team_battle_config on_hook_config donate ai_other other boss_config "
    "mode5_config husong_ai_other sailor_config attr_config battle_pass_config popup_window rename_cost player_init "
    "death_match_config octopus promotion_rate loot_box";

/// Every "[[key]]" in a text column must be in the language table.
void CheckNamedTexts(Checker& check, const Message& row) {
    const auto* type = row.GetDescriptor();
    for (int index = 0; index < type->field_count(); ++index) {
        const FieldDescriptor* column = type->field(index);
        // GetString reads only single string fields, so other columns are passed over.
        if (column->cpp_type() != FieldDescriptor::CPPTYPE_STRING || column->is_repeated()) {
            continue;
        }
        const auto pieces = Split(row.GetReflection()->GetString(row, column), "[[");
        // Piece 0 is what stands before the first bracket. "Win [[a]] or [[b]]" splits into "Win
        // ", "a]] or " and "b]]", which yields the keys a and b.
        for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
            check.ExpectText(Split(pieces[piece], "]]").front(), row, column->name());
        }
    }
}

void CheckRows(Checker& check, const std::string& table) {
    std::set<std::string> keys;
    for (const Message* row : TableSchema::RowsOf(*check.Data.Get(table))) {
        // insert reports false for a key already in the set. The fault is put down to the first
        // column.
        const bool isNew = keys.insert(Checker::KeyOf(*row)).second;
        check.Expect(isNew, *row, row->GetDescriptor()->field(0)->name(), "an earlier row has the same key");
        CheckNamedTexts(check, *row);
    }
}

void CheckPresence(Checker& check) {
    for (const std::string& table : TableSchema::Names()) {
        if (!check.Data.Contains(table) || check.RowCount(table) == 0) {
            check.Faults.push_back("table " + table + ": has no rows");
        }
    }
    if (check.Faults.empty()) {
        for (const std::string& table : Words(SettingsTables)) {
            check.HasRows(table, {1});
        }
    }
}

} // namespace

std::vector<std::string> ValidateTables(const Tables& tables) {
    Checker check(tables);
    CheckPresence(check);
    if (check.Faults.empty()) {
        for (const std::string& table : TableSchema::Names()) {
            CheckRows(check, table);
        }
        CheckFleet(check);
        CheckBattle(check);
        CheckEconomy(check);
        CheckProgress(check);
    }
    return check.Faults;
}

int ArenaListLength(const Checker& check) {
    // One more than the rows, so that the row count is itself an index: 5 arenas give a length of
    // 6, with indices 0 to 5.
    return check.RowCount("arena") + 1;
}
