#pragma once

#include "config/config.pb.h"
#include "engine/core/Shared.h"

/// A row of a table, such as `Row<Config::ships>`. It keeps its table alive, and throws if it is used while null.
template <class Table>
using Row = Shared<const typename Table::Record>;

[[noreturn]] void ThrowNoEntry(int index, int size);

/// An entry of a list column, or a row by its position. The generated accessors abort on a bad index; this throws.
///
///     const int price = Entry(cost->ship_prices(), grade + 1);
template <class List>
const auto& Entry(const List& list, int index) {
    if (index < 0 || index >= list.size()) {
        ThrowNoEntry(index, list.size());
    }
    return list[index];
}
