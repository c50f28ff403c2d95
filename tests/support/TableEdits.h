#pragma once

#include "config/Tables.h"

/// Replaces a table with a copy in which one row has been changed.
///
///     EditRow<Config::ships>(tables, 1, [](auto& ship) { ship.set_speed(10); });
template <class Table, class Edit>
void EditRow(Tables& tables, int key, Edit edit) {
    const auto original = tables.Get<Table>();
    const auto row = tables.At<Table>(key);
    auto copy = std::make_unique<Table>(*original);
    for (int place = 0; place < original->records_size(); ++place) {
        if (&original->records(place) == row.Get()) {
            edit(*copy->mutable_records(place));
        }
    }
    tables.Put(std::move(copy));
}

/// The same as a new version of the table, which a client downloads when it logs in.
template <class Table, class Edit>
void EditRowForClients(Tables& tables, int key, Edit edit) {
    EditRow<Table>(tables, key, edit);
    auto copy = std::make_unique<Table>(*tables.Get<Table>());
    copy->set_version(copy->version() + 1);
    tables.Put(std::move(copy));
}
