#pragma once

#include "server/store/Database.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Server {

/// The records of one kind, in memory and in their table of the database, each under a number. The only ways to
/// change one are Add, Edit and Remove, which commit before they return, or with the open batch
/// (`Database::Batch`), so no change can be left unstored and a handler's answer, sent after it, never promises what a
/// restart would lose. When a batch is undone, the records in memory are put back with the rows.
///
///     records.Edit(id, [&](Clan& clan) { clan.set_description(text); });
template <class Record>
class Shelf {
public:
    /// Told of a record that has come or changed, or, with null, gone.
    using Watcher = std::function<void(std::int64_t id, const Record* record)>;

    Shelf(Database& database, std::string table) : database(database), table(std::move(table)) {
        database.AddTable(this->table);
        for (const auto& [id, bytes] : database.ReadRows(this->table)) {
            if (!records[id].ParseFromString(bytes)) {
                throw std::runtime_error(fmt::format("The stored record {} of {} is damaged", id, this->table));
            }
        }
    }

    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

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
        Replace(id, std::move(record));
        return records.at(id);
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
            Replace(id, std::move(changed));
        }
    }

    void Remove(std::int64_t id) {
        if (records.contains(id)) {
            database.DeleteRow(table, id);
            Replace(id, std::nullopt);
        }
    }

    /// Tells `watcher` at once of every record there is, and later of every change, an undone one too, so that an
    /// index kept beside the shelf holds what the shelf holds. Watchers are told in the order they came, and what
    /// each tells must live for as long as the shelf changes.
    void Watch(Watcher next) {
        for (const auto& [id, record] : records) {
            next(id, &record);
        }
        watchers.push_back(std::move(next));
    }

private:
    /// Puts `next` in place of the record, or removes it, and keeps the one before in case the open batch is undone,
    /// so that the records in memory stay as the rows on disk.
    void Replace(std::int64_t id, std::optional<Record> next) {
        std::optional<Record> before = Swap(id, std::move(next));
        database.OnUndo([this, id, before = std::move(before)]() mutable { Swap(id, std::move(before)); });
    }

    /// Every change in memory passes here, an undone one too, and tells the watcher.
    std::optional<Record> Swap(std::int64_t id, std::optional<Record> next) {
        std::optional<Record> before = SwapInPlace(id, std::move(next));
        for (const Watcher& watcher : watchers) {
            watcher(id, Find(id));
        }
        return before;
    }

    /// In place, so that what Find returned stays valid for a record that stays.
    std::optional<Record> SwapInPlace(std::int64_t id, std::optional<Record> next) {
        const auto found = records.find(id);
        if (found == records.end()) {
            if (next) {
                records.emplace(id, std::move(*next));
            }
            return std::nullopt;
        }
        std::optional<Record> before = std::move(found->second);
        if (next) {
            found->second = std::move(*next);
        } else {
            records.erase(found);
        }
        return before;
    }

    Database& database;
    std::string table;
    std::map<std::int64_t, Record> records;
    std::vector<Watcher> watchers;
};

/// Removes the elements of a repeated field that match, keeping the order of the rest.
template <class Repeated, class Predicate>
void EraseIf(Repeated& repeated, Predicate matches) {
    const auto kept = std::remove_if(repeated.begin(), repeated.end(), matches);
    repeated.erase(kept, repeated.end());
}

} // namespace Server
