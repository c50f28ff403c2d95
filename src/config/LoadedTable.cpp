/*
 * Indexes a table by the first column of its rows, so that Find is a single hash lookup. The maps
 * point into the message that the object owns.
 */
#include "config/LoadedTable.h"

#include <google/protobuf/message.h>

#include "config/TableSchema.h"

namespace {

template <class Index, class Key>
const LoadedTable::Message* FindIn(const Index& index, Key key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

} // namespace

// The version is read through the member, since contents has been moved from; this needs table to
// be declared before version.
LoadedTable::LoadedTable(std::unique_ptr<const Message> contents)
    : table(std::move(contents)), version(TableSchema::VersionOf(*table)) {
    for (const Message* row : TableSchema::RowsOf(*table)) {
        const auto* key = row->GetDescriptor()->field(0);
        if (key->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING) {
            // Generated messages hand out their own string, so the view lives as long as the row.
            std::string unused;
            rowsByText[row->GetReflection()->GetStringReference(*row, key, &unused)] = row;
        } else {
            // Keys that are not text must be int32, as GetInt32 accepts nothing else.
            rowsByNumber[row->GetReflection()->GetInt32(*row, key)] = row;
        }
    }
}

// Defined here because the header only declares Message, and deleting it needs the full type.
LoadedTable::~LoadedTable() = default;

const LoadedTable::Message* LoadedTable::Find(int key) const {
    return FindIn(rowsByNumber, key);
}

const LoadedTable::Message* LoadedTable::Find(std::string_view key) const {
    return FindIn(rowsByText, key);
}
