#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/Tables.h"

/// The client's configuration tables: of each, the newer of the built-in copy and the one last downloaded.
///
///     const auto ship = CfgMgr::GetRecordById<Config::ships>(shipId);
///     const int limit = CfgMgr::Settings<Config::game_config>()->friend_max_num();
///
/// The tables load at first use. Main thread only.
class CfgMgr {
public:
    using Key = std::variant<int, std::string_view>;
    using Value = std::variant<std::monostate, int, std::int64_t, float, std::string, std::vector<int>,
                               std::vector<float>, std::vector<std::string>>;

    /// What GetConfigValue gives for a key that has no row.
    static constexpr std::string_view MissingKey = "Key不存在";

    /// Says where downloads are kept, and forgets what was loaded. Downloads of another app version are deleted.
    /// Until this is called, the built-in tables serve and downloads last only for the run.
    static void Open(const std::filesystem::path& dataFolder, std::string_view appVersion);

    /// Forgets the folder and what was loaded.
    static void Close();

    /// For the formulas in rules/.
    static const Tables& All();

    static const std::vector<std::string>& TableNames();
    static bool ContainsTable(std::string_view name);
    static std::int64_t GetTableVersion(std::string_view name);
    static Shared<const google::protobuf::Message> GetTable(std::string_view name);

    template <class Table>
    static Shared<const Table> GetTable() {
        return All().Get<Table>();
    }

    /// The one row of a settings table.
    template <class Table>
    static Row<Table> Settings() {
        return All().Settings<Table>();
    }

    /// Applies a downloaded table file unless it is older than the loaded one, and stores it for later runs.
    /// A damaged file changes nothing. Throws for an unknown name and when the file cannot be written.
    static void SaveTable(std::string_view name, std::string_view file);

    /// Reads a cell by names, the column's in PascalCase. Gives nothing for an unknown table or column, and MissingKey
    /// for an unknown row. Throws if the key is a text where the table's is a number, or the other way round.
    static Value GetConfigValue(std::string_view table, Key record, std::string_view property);

    // Each lookup gives null for a key without a row, and compiles only for the tables that have its key column.

    template <class Table>
        requires(Table::Record::kIdFieldNumber == 1)
    static Row<Table> GetRecordById(int id) {
        return All().Find<Table>(id);
    }

    template <class Table>
        requires(Table::Record::kLvFieldNumber == 1)
    static Row<Table> GetRecordByLv(int lv) {
        return All().Find<Table>(lv);
    }

    template <class Table>
        requires(Table::Record::kQualityFieldNumber == 1)
    static Row<Table> GetRecordByQuality(int quality) {
        return All().Find<Table>(quality);
    }

    template <class Table>
        requires(Table::Record::kRankFieldNumber == 1)
    static Row<Table> GetRecordByRank(int rank) {
        return All().Find<Table>(rank);
    }

    template <class Table>
        requires(Table::Record::kTpFieldNumber == 1)
    static Row<Table> GetRecordByTp(int tp) {
        return All().Find<Table>(tp);
    }

    template <class Table>
        requires(Table::Record::kChestIdFieldNumber == 1)
    static Row<Table> GetRecordByChestId(int chestId) {
        return All().Find<Table>(chestId);
    }

    template <class Table>
        requires(Table::Record::kUnlockNumFieldNumber == 1)
    static Row<Table> GetRecordByUnlockNum(int unlockNum) {
        return All().Find<Table>(unlockNum);
    }

    template <class Table>
        requires(Table::Record::kTypeIdFieldNumber == 1)
    static Row<Table> GetRecordByTypeId(int typeId) {
        return All().Find<Table>(typeId);
    }

    template <class Table>
        requires(Table::Record::kAbbrFieldNumber == 1)
    static Row<Table> GetRecordByAbbr(std::string_view abbr) {
        return All().Find<Table>(abbr);
    }

    template <class Table>
        requires(Table::Record::kKeyFieldNumber == 1)
    static Row<Table> GetRecordByKey(std::string_view key) {
        return All().Find<Table>(key);
    }
};
