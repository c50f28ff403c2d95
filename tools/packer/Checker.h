#pragma once

#include "config/Tables.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class Checker;

/// Rules for some columns of one table. The first group of calls narrows what is looked at, the second checks it.
/// A rule on numbers holds for every entry of a list.
///
///     check.Columns("top_up", "reward_id").Where("type_id", {4}).RefersTo("ship_skin");
class ColumnCheck {
public:
    using Message = google::protobuf::Message;
    using Column = google::protobuf::FieldDescriptor;

    ColumnCheck(Checker& checker, std::string_view table, std::string_view columnNames);

    ColumnCheck& Where(std::string_view column, std::initializer_list<int> values);
    ColumnCheck& Except(std::string_view column, int value);
    ColumnCheck& UnlessZero();

    /// Only that entry of the lists that have it.
    ColumnCheck& OnlyEntry(int index);

    ColumnCheck& Within(double least, double most);
    ColumnCheck& Positive();
    ColumnCheck& OneOf(std::initializer_list<int> values);
    ColumnCheck& RefersTo(std::string_view table);

    /// The language table has the key made of the prefix, the number and the suffix.
    ColumnCheck& NamesText(std::string_view prefix, std::string_view suffix = "");

    ColumnCheck& Length(int length);
    ColumnCheck& MinLength(int length);
    ColumnCheck& EqualLengths();
    ColumnCheck& RisesAlongList();
    ColumnCheck& RisesByRow();

    // As the two above, with no two neighbours equal: for values that are divided by their differences, or that
    // bound ranges which must not be empty.
    ColumnCheck& ClimbsAlongList();
    ColumnCheck& ClimbsByRow();

    /// No two rows hold the same value, where the readers take the first row that has it.
    ColumnCheck& Distinct();

private:
    using Fault = std::optional<std::string>;

    ColumnCheck& EachCell(const std::function<Fault(const Message&, const Column*)>& rule);
    ColumnCheck& EachNumber(const std::function<Fault(double)>& rule);
    ColumnCheck& InOrderAlongLists(bool strictly);
    ColumnCheck& InOrderByRows(bool strictly);

    Checker& checker;
    std::string_view table;
    std::vector<const Column*> columns;
    std::vector<const Message*> rows;
    bool skipsZero = false;
    std::optional<int> onlyEntry;
};

/// Collects the faults found in a complete set of tables. Each names its table, row and column.
class Checker {
public:
    explicit Checker(const Tables& tables) : Data(tables) {}

    const Tables& Data;
    std::vector<std::string> Faults;

    /// Several columns are named with blanks between them.
    ColumnCheck Columns(std::string_view table, std::string_view columnNames) { return {*this, table, columnNames}; }

    int RowCount(std::string_view table) const;
    void HasRows(std::string_view table, std::initializer_list<int> keys);

    /// The keys run from `first` in steps, in file order, and there are at least so many.
    void KeysRun(std::string_view table, int atLeast, int first = 1, int step = 1);

    /// The keys are exactly 1 to `count`, in file order.
    void KeysAre(std::string_view table, int count);

    /// For the rules that need code of their own.
    void Expect(bool holds, const google::protobuf::Message& row, std::string_view column, std::string_view problem);
    void ExpectRow(std::string_view table, int key, const google::protobuf::Message& row, std::string_view column);
    void ExpectText(std::string_view key, const google::protobuf::Message& row, std::string_view column);

    /// A row's key as it is shown in a fault.
    static std::string KeyOf(const google::protobuf::Message& row);
};
