/*
 * Carries out the rules that the check groups state. Checker::Columns makes a ColumnCheck with the
 * rows of one table and the named columns, the filters drop rows or set skip flags, and a check
 * runs at once and writes to Checker::Faults through Expect. Filters therefore have to come before
 * the check they are meant for, and they stay in force for later checks of the same chain. Cells
 * are read through protobuf reflection, so rules can name columns as text.
 */
#include "tools/packer/Checker.h"

#include "engine/core/maths/Math.h"
#include "engine/core/strings/Strings.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>
#include <stdexcept>

namespace {

using Message = ColumnCheck::Message;
using Column = ColumnCheck::Column;

// A misspelt column is a mistake in a rule and not in the data, so it throws and ends the run
// instead of becoming a fault. The result is never null.
const Column* ColumnOf(std::string_view table, std::string_view name) {
    const Column* column =
        TableSchema::RowType(TableSchema::PositionOf(table).value()).FindFieldByName(std::string(name));
    if (!column) {
        throw std::logic_error(fmt::format("a rule names the column {}, which {} does not have", name, table));
    }
    return column;
}

// The column must be a list: protobuf's FieldSize does not accept single fields. This binds
// Length, MinLength and EqualLengths too.
int LengthOf(const Message& row, const Column* column) {
    return row.GetReflection()->FieldSize(row, column);
}

// Gives a single cell as a list of one, so that the number rules need not tell the two apart.
// Columns must be float or int32, as the typed getters accept no other type. A float is widened to
// double, so a cell of 0.1 appears in a fault as 0.10000000149011612.
std::vector<double> NumbersOf(const Message& row, const Column* column) {
    const auto* cells = row.GetReflection();
    const bool isFloat = column->cpp_type() == Column::CPPTYPE_FLOAT;
    if (!column->is_repeated()) {
        return {isFloat ? double{cells->GetFloat(row, column)} : cells->GetInt32(row, column)};
    }
    std::vector<double> numbers;
    for (int index = 0; index < LengthOf(row, column); ++index) {
        numbers.push_back(isFloat ? double{cells->GetRepeatedFloat(row, column, index)}
                                  : cells->GetRepeatedInt32(row, column, index));
    }
    return numbers;
}

// A list becomes one text, such as "1, 2", so Distinct compares whole lists and not their entries.
std::string TextOf(const Message& row, const Column* column) {
    if (column->cpp_type() == Column::CPPTYPE_STRING && !column->is_repeated()) {
        return row.GetReflection()->GetString(row, column);
    }
    return fmt::format("{}", fmt::join(NumbersOf(row, column), ", "));
}

std::optional<std::string> Unless(bool holds, std::string problem) {
    return holds ? std::nullopt : std::optional(std::move(problem));
}

// The number is made an int before it is compared, which suits the kind codes and ids that the
// filters are given.
bool IsAmong(double number, std::initializer_list<int> values) {
    return std::ranges::find(values, ToInt(number)) != values.end();
}

} // namespace

// The table name is kept as a view and must outlive the chain, as a literal does. The column names
// are used up here, so a temporary string will do for them. The rows are pointers into the loaded
// tables.
ColumnCheck::ColumnCheck(Checker& checker, std::string_view table, std::string_view columnNames)
    : checker(checker), table(table), rows(TableSchema::RowsOf(*checker.Data.Get(table))) {
    for (const std::string& name : Words(columnNames)) {
        columns.push_back(ColumnOf(table, name));
    }
}

// Keeps the rows whose value is one of those given, and a second call narrows what the first has
// left. Only the first entry of a list column counts, and an empty list makes at() throw.
ColumnCheck& ColumnCheck::Where(std::string_view column, std::initializer_list<int> values) {
    const Column* filter = ColumnOf(table, column);
    std::erase_if(rows, [&](const Message* row) { return !IsAmong(NumbersOf(*row, filter).at(0), values); });
    return *this;
}

ColumnCheck& ColumnCheck::Except(std::string_view column, int value) {
    const Column* filter = ColumnOf(table, column);
    std::erase_if(rows, [&](const Message* row) { return NumbersOf(*row, filter).at(0) == value; });
    return *this;
}

// Heeded by the number rules and by Distinct. The rules on length and order still see zeros.
ColumnCheck& ColumnCheck::UnlessZero() {
    skipsZero = true;
    return *this;
}

ColumnCheck& ColumnCheck::OnlyEntry(int index) {
    onlyEntry = index;
    return *this;
}

// Both ends are allowed. A NaN fails both comparisons and so ends up as a fault.
ColumnCheck& ColumnCheck::Within(double least, double most) {
    return EachNumber([=](double number) -> Fault {
        if (number >= least && number <= most) {
            return {};
        }
        return fmt::format("{} is not between {} and {}", number, least, most);
    });
}

ColumnCheck& ColumnCheck::Positive() {
    return EachNumber([](double number) { return number > 0 ? Fault() : fmt::format("{} is not above 0", number); });
}

ColumnCheck& ColumnCheck::OneOf(std::initializer_list<int> values) {
    // Capturing by reference is enough, because EachNumber has finished with the rule before this
    // method returns.
    return EachNumber([&](double number) {
        return Unless(IsAmong(number, values), fmt::format("{} is none of {}", number, fmt::join(values, ", ")));
    });
}

ColumnCheck& ColumnCheck::RefersTo(std::string_view other) {
    const LoadedTable& target = checker.Data.Named(other);
    return EachNumber(
        [&](double key) { return target.Find(ToInt(key)) ? Fault() : fmt::format("{} has no row {}", other, key); });
}

ColumnCheck& ColumnCheck::NamesText(std::string_view prefix, std::string_view suffix) {
    return EachNumber([&](double number) {
        // The key needs a whole number to be written without a fraction: the prefix league_lv and
        // the cell 3 give league_lv3.
        const std::string key = fmt::format("{}{}{}", prefix, number, suffix);
        return checker.Data.Find<Config::languages_Chinese>(key) ? Fault() : "there is no text " + key;
    });
}

ColumnCheck& ColumnCheck::Length(int length) {
    return EachCell([=](const Message& row, const Column* column) {
        const int found = LengthOf(row, column);
        return Unless(found == length, fmt::format("has {} entries, not {}", found, length));
    });
}

ColumnCheck& ColumnCheck::MinLength(int length) {
    return EachCell([=](const Message& row, const Column* column) {
        const int found = LengthOf(row, column);
        return Unless(found >= length, fmt::format("has {} entries, not at least {}", found, length));
    });
}

ColumnCheck& ColumnCheck::EqualLengths() {
    // The first named column is the measure, and faults are reported on the others. With lengths
    // 3, 3 and 2 the third column is at fault.
    return EachCell([first = columns.at(0)](const Message& row, const Column* column) {
        return Unless(LengthOf(row, column) == LengthOf(row, first), "is not as long as " + first->name());
    });
}

ColumnCheck& ColumnCheck::RisesAlongList() {
    return InOrderAlongLists(false);
}

ColumnCheck& ColumnCheck::RisesByRow() {
    return InOrderByRows(false);
}

ColumnCheck& ColumnCheck::ClimbsAlongList() {
    return InOrderAlongLists(true);
}

ColumnCheck& ColumnCheck::ClimbsByRow() {
    return InOrderByRows(true);
}

ColumnCheck& ColumnCheck::Distinct() {
    for (const Column* column : columns) {
        // A fresh set for each column, so the same value may occur in two different columns.
        std::set<std::string> seen;
        for (const Message* row : rows) {
            const std::string value = TextOf(*row, column);
            const bool skipped = skipsZero && (value.empty() || value == "0");
            // A skipped value is not put into the set, so any number of rows may hold 0 or an
            // empty text under UnlessZero. The first row with a value passes and the later ones
            // are reported.
            checker.Expect(skipped || seen.insert(value).second, *row, column->name(),
                           "an earlier row has the same " + value);
        }
    }
    return *this;
}

ColumnCheck& ColumnCheck::InOrderAlongLists(bool strictly) {
    return EachCell([=](const Message& row, const Column* column) {
        const auto numbers = NumbersOf(row, column);
        // The strict form looks for a neighbour pair that is equal or falling: 1, 3, 3 fails it
        // but counts as sorted. Lists with fewer than two entries pass either way.
        const bool ordered = strictly ? std::ranges::adjacent_find(numbers, std::greater_equal()) == numbers.end()
                                      : std::ranges::is_sorted(numbers);
        return Unless(ordered,
                      strictly ? "does not rise from one entry to the next" : "falls from one entry to the next");
    });
}

ColumnCheck& ColumnCheck::InOrderByRows(bool strictly) {
    for (const Column* column : columns) {
        // Neighbours are taken among the rows that the filters have left, so rows dropped by Where
        // do not break the order. List columns compare like words, by the first entry that
        // differs: 2, 1 is higher than 1, 9.
        for (std::size_t place = 1; place < rows.size(); ++place) {
            const auto value = NumbersOf(*rows[place], column);
            const auto before = NumbersOf(*rows[place - 1], column);
            checker.Expect(strictly ? value > before : value >= before, *rows[place], column->name(),
                           strictly ? "is not higher than in the row before" : "is lower than in the row before");
        }
    }
    return *this;
}

// Every check but Distinct and the order by rows goes through here. A cell yields at most one
// fault, and the remaining cells are still looked at.
ColumnCheck& ColumnCheck::EachCell(const std::function<Fault(const Message&, const Column*)>& rule) {
    for (const Message* row : rows) {
        for (const Column* column : columns) {
            if (const Fault fault = rule(*row, column)) {
                checker.Expect(false, *row, column->name(), *fault);
            }
        }
    }
    return *this;
}

ColumnCheck& ColumnCheck::EachNumber(const std::function<Fault(double)>& rule) {
    return EachCell([&](const Message& row, const Column* column) -> Fault {
        int index = 0;
        for (const double number : NumbersOf(row, column)) {
            // Without OnlyEntry, value_or gives back the index itself, so no entry is skipped for
            // its place.
            const bool skipped = onlyEntry.value_or(index) != index || (skipsZero && number == 0);
            if (Fault fault = skipped ? Fault() : rule(number)) {
                // Stops at the first bad number of the cell: 5, -1, -2 under Positive reports just
                // the -1.
                return fault;
            }
            // Counts skipped entries too, since OnlyEntry means the place in the list.
            ++index;
        }
        return {};
    });
}

int Checker::RowCount(std::string_view table) const {
    return static_cast<int>(TableSchema::RowsOf(*Data.Get(table)).size());
}

void Checker::HasRows(std::string_view table, std::initializer_list<int> keys) {
    for (const int key : keys) {
        if (!Data.Named(table).Find(key)) {
            // Written straight to the list, because Expect needs a row to name and here there is
            // none.
            Faults.push_back(fmt::format("table {}, row {}: is missing", table, key));
        }
    }
}

void Checker::KeysRun(std::string_view table, int atLeast, int first, int step) {
    int expected = first;
    for (const Message* row : TableSchema::RowsOf(*Data.Get(table))) {
        // Compared as text, so that tables with string keys can be checked as well.
        if (KeyOf(*row) != std::to_string(expected)) {
            Expect(false, *row, row->GetDescriptor()->field(0)->name(), fmt::format("should be {}", expected));
            // One gap shifts all the keys after it, so only the first is reported. With step 100
            // the keys 0, 100, 300, 400 give one fault: 300 should be 200.
            return;
        }
        expected += step;
    }
    // By now the keys have run without a gap, so expected is the first one missing. Three rows
    // where five are needed give a fault for row 4, and none for row 5.
    if (RowCount(table) < atLeast) {
        HasRows(table, {expected});
    }
}

void Checker::KeysAre(std::string_view table, int count) {
    // Reports gaps and missing rows; the test below adds the surplus. With a count of 6 and seven
    // rows, row 7 is named.
    KeysRun(table, count);
    if (RowCount(table) > count) {
        Faults.push_back(fmt::format("table {}, row {}: the game knows only {} rows", table, count + 1, count));
    }
}

void Checker::Expect(bool holds, const Message& row, std::string_view column, std::string_view problem) {
    if (!holds) {
        // A row type is declared inside the message of its table, so the enclosing type carries
        // the table's name.
        const std::string& table = row.GetDescriptor()->containing_type()->name();
        Faults.push_back(fmt::format("table {}, row {}, column {}: {}", table, KeyOf(row), column, problem));
    }
}

void Checker::ExpectRow(std::string_view table, int key, const Message& row, std::string_view column) {
    Expect(Data.Named(table).Find(key), row, column, fmt::format("{} has no row {}", table, key));
}

void Checker::ExpectText(std::string_view key, const Message& row, std::string_view column) {
    Expect(Data.Find<Config::languages_Chinese>(key).Get(), row, column, fmt::format("there is no text {}", key));
}

std::string Checker::KeyOf(const Message& row) {
    // The key is the first field declared in the row, and it must be a string or an int32.
    const Column* key = row.GetDescriptor()->field(0);
    return key->cpp_type() == Column::CPPTYPE_STRING ? row.GetReflection()->GetString(row, key)
                                                     : std::to_string(row.GetReflection()->GetInt32(row, key));
}
