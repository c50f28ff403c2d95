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
