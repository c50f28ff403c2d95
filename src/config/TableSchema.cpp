/*
 * Handles tables through their protobuf descriptions, for callers that lack the generated type. It
 * rests on a fixed layout: each top-level message of the schema is a table, its first nested type
 * is the row, and its first two fields are the rows and the version. A table's position is its
 * index in the schema file.
 */
#include "config/TableSchema.h"

#include <cctype>
#include <unordered_map>

#include "config/ConfigReflection.h"
#include "config/config.pb.h"

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Places in the order of declaration, not the field numbers of the wire format.
constexpr int RecordsField = 0;
constexpr int VersionField = 1;

const google::protobuf::FileDescriptor& SchemaFile() {
    return Config::ConfigReflection::Descriptor();
}

// An underscore is dropped and marks the next letter for upper case, so unlock_num becomes
// UnlockNum.
std::string PropertyName(std::string_view column) {
    std::string property;
    bool startsWord = true;
    for (const char letter : column) {
        if (letter != '_') {
            property += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
        }
        startsWord = letter == '_';
    }
    return property;
}

} // namespace

const std::vector<std::string>& TableSchema::Names() {
    static const auto names = [] {
        std::vector<std::string> list;
        for (int position = 0; position < SchemaFile().message_type_count(); ++position) {
            list.push_back(SchemaFile().message_type(position)->name());
        }
        return list;
    }();
    return names;
}

std::optional<int> TableSchema::PositionOf(std::string_view name) {
    // The keys are views into the strings of Names(), which stay in place because that list is
    // static and constant.
    static const auto positions = [] {
        std::unordered_map<std::string_view, int> map;
        for (const std::string& table : Names()) {
            // The size before the insertion is the position: 0 for the first name, 1 for the
            // second.
            map.emplace(table, static_cast<int>(map.size()));
        }
        return map;
    }();
    const auto found = positions.find(name);
    return found == positions.end() ? std::nullopt : std::optional(found->second);
}

int TableSchema::PositionOf(const Descriptor& table) {
    return table.index();
}

const Descriptor& TableSchema::RowType(int position) {
    return *SchemaFile().message_type(position)->nested_type(0);
}

std::unique_ptr<Message> TableSchema::CreateEmpty(int position) {
    // The generated factory makes objects of the generated classes, which the casts in Tables
    // depend on.
    auto* factory = google::protobuf::MessageFactory::generated_factory();
    return std::unique_ptr<Message>(factory->GetPrototype(SchemaFile().message_type(position))->New());
}

std::int64_t TableSchema::VersionOf(const Message& table) {
    return table.GetReflection()->GetInt64(table, table.GetDescriptor()->field(VersionField));
}

// The pointers lead into the table, so they hold only while it lives unchanged.
std::vector<const Message*> TableSchema::RowsOf(const Message& table) {
    const FieldDescriptor* records = table.GetDescriptor()->field(RecordsField);
    const auto* reflection = table.GetReflection();
    std::vector<const Message*> rows;
    for (int index = 0; index < reflection->FieldSize(table, records); ++index) {
        rows.push_back(&reflection->GetRepeatedMessage(table, records, index));
    }
    return rows;
}

const FieldDescriptor* TableSchema::FindProperty(const Descriptor& row, std::string_view property) {
    for (int index = 0; index < row.field_count(); ++index) {
        // The comparison is case-sensitive: chestId does not find chest_id.
        if (PropertyName(row.field(index)->name()) == property) {
            return row.field(index);
        }
    }
    return nullptr;
}
