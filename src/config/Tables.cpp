/*
 * Holds one shared LoadedTable for each position in the schema. A name or a message type is turned
 * into a position, and Loaded throws if that slot is empty. Put swaps in a new object instead of
 * changing the old one, so copies of the set keep what they had.
 */
#include "config/Tables.h"

#include <fmt/format.h>
#include <stdexcept>

#include "config/TableFile.h"

using google::protobuf::Message;

namespace {

[[noreturn]] void ThrowNoTable(std::string_view name) {
    throw std::runtime_error(fmt::format("no static config table:{}", name));
}

int KnownPosition(std::string_view name) {
    const auto position = TableSchema::PositionOf(name);
    if (!position) {
        ThrowNoTable(name);
    }
    return *position;
}

} // namespace

Tables::Tables() : tables(TableSchema::Names().size()) {}

Tables Tables::BuiltIn() {
    Tables builtIn;
    for (const std::string& name : TableSchema::Names()) {
        builtIn.Put(TableFile::LoadBuiltIn(name));
    }
    return builtIn;
}

Shared<const Message> Tables::Get(std::string_view name) const {
    const auto& table = Loaded(KnownPosition(name));
    // Points at the message but shares ownership of its LoadedTable, so a later Put does not
    // invalidate it.
    return {table, &table->Contents()};
}

const LoadedTable& Tables::Named(std::string_view name) const {
    return *Loaded(KnownPosition(name));
}

bool Tables::Contains(std::string_view name) const {
    const auto position = TableSchema::PositionOf(name);
    // An unknown name gives false here, where Get and Named throw.
    return position && tables[*position].Get();
}

std::int64_t Tables::Version(std::string_view name) const {
    return Named(name).Version();
}

void Tables::Put(std::unique_ptr<const Message> table) {
    // The message's own type picks the slot, and it must be read before the table is moved away.
    auto& slot = tables.at(TableSchema::PositionOf(*table->GetDescriptor()));
    slot = MakeShared<const LoadedTable>(std::move(table));
}

const Shared<const LoadedTable>& Tables::Loaded(int position) const {
    const auto& table = tables[position];
    if (!table) {
        ThrowNoTable(TableSchema::Names()[position]);
    }
    return table;
}

void Tables::ThrowNoRow(int position, int key) {
    throw std::out_of_range(fmt::format("table {} has no row {}", TableSchema::Names()[position], key));
}
