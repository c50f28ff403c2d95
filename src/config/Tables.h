#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/LoadedTable.h"
#include "config/Row.h"
#include "config/TableSchema.h"

/// A set of configuration tables. The client's is held by CfgMgr; the server has its own. Copies share their rows.
///
///     const int reload = tables.At<Config::ships>(shipId)->main_cd();
///     if (const auto coating = tables.Find<Config::coating>(coatingId)) { ... }
///     for (const auto& arena : tables.Get<Config::arena>()->records()) { ... }
///
/// Asking for a table that the set does not hold throws.
class Tables {
public:
    /// An empty set.
    Tables();

    /// The tables that the build packed. Throws if one is missing or damaged.
    static Tables BuiltIn();

    /// The row with that key (a number, or a text for the tables keyed by one), or null.
    template <class Table, class Key>
    Row<Table> Find(const Key& key) const {
        const auto& table = Loaded(Position<Table>());
        const auto* row = static_cast<const typename Table::Record*>(table->Find(key));
        return row ? Row<Table>(table, row) : Row<Table>();
    }

    /// A row that must exist; the error names the table and the key.
    template <class Table>
    Row<Table> At(int key) const {
        auto row = Find<Table>(key);
        if (!row) {
            ThrowNoRow(Position<Table>(), key);
        }
        return row;
    }

    /// The one row of a settings table.
    template <class Table>
    Row<Table> Settings() const {
        return At<Table>(1);
    }

    template <class Table>
    Shared<const Table> Get() const {
        const auto& table = Loaded(Position<Table>());
        return {table, static_cast<const Table*>(&table->Contents())};
    }

    Shared<const google::protobuf::Message> Get(std::string_view name) const;
    const LoadedTable& Named(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::int64_t Version(std::string_view name) const;

    /// Takes the table in place of the one of its name, whatever their versions. Rows that are held stay valid.
    void Put(std::unique_ptr<const google::protobuf::Message> table);

private:
    template <class Table>
    static int Position() {
        static const int position = TableSchema::PositionOf(*Table::descriptor());
        return position;
    }

    const Shared<const LoadedTable>& Loaded(int position) const;
    [[noreturn]] static void ThrowNoRow(int position, int key);

    std::vector<Shared<const LoadedTable>> tables;
};
