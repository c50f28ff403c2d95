#pragma once

#include "server/store/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace Server {

/// The records of one kind, in memory and in their table of the database, each under a number. The only ways to
/// change one are Add, Edit and Remove, which commit before they return, so no change can be left unstored and a
/// handler's answer, sent after it, never promises what a restart would lose.
///
///     records.Edit(id, [&](Clan& clan) { clan.set_description(text); });
template <class Record>
class Shelf {
public:
    Shelf(Database& database, std::string table) : database(database), table(std::move(table)) {
        database.AddTable(this->table);
        for (const auto& [id, bytes] : database.ReadRows(this->table)) {
            if (!records[id].ParseFromString(bytes)) {
                throw std::runtime_error(fmt::format("The stored record {} of {} is damaged", id, this->table));
            }
        }
    }

    const std::map<std::int64_t, Record>& All() const { return records; }

    const Record* Find(std::int64_t id) const {
        const auto found = records.find(id);
        return found != records.end() ? &found->second : nullptr;
    }

    /// One above the highest, or `first` on an empty shelf.
    std::int64_t NextId(std::int64_t first = 1) const { return records.empty() ? first : records.rbegin()->first + 1; }

    /// Stores it under that number, in place of any record there.
    const Record& Add(std::int64_t id, Record record) {
        database.WriteRow(table, id, record.SerializeAsString());
        return records[id] = std::move(record);
    }

    /// Runs `change` on a copy and commits it; a record that is not there starts empty. If either throws, the record
    /// is as it was.
    void Edit(std::int64_t id, const std::function<void(Record&)>& change) {
        const auto found = records.find(id);
        Record changed = found != records.end() ? found->second : Record();
        change(changed);
        const std::string bytes = changed.SerializeAsString();
        if (found == records.end() || bytes != found->second.SerializeAsString()) {
            database.WriteRow(table, id, bytes);
            records[id] = std::move(changed);
        }
    }

    void Remove(std::int64_t id) {
        if (records.contains(id)) {
            database.DeleteRow(table, id);
            records.erase(id);
        }
    }

private:
    Database& database;
    std::string table;
    std::map<std::int64_t, Record> records;
};

/// Removes the elements of a repeated field that match, keeping the order of the rest.
template <class Repeated, class Predicate>
void EraseIf(Repeated& repeated, Predicate matches) {
    const auto kept = std::remove_if(repeated.begin(), repeated.end(), matches);
    repeated.erase(kept, repeated.end());
}

} // namespace Server
