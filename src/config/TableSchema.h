#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
} // namespace google::protobuf

/// What all tables have in common, for code that knows a table only by its name.
namespace TableSchema {

/// The name of every table, in the order of config.proto.
const std::vector<std::string>& Names();

/// A table's place in Names().
std::optional<int> PositionOf(std::string_view name);
int PositionOf(const google::protobuf::Descriptor& table);

/// The description of the rows of the table at that position.
const google::protobuf::Descriptor& RowType(int position);

std::unique_ptr<google::protobuf::Message> CreateEmpty(int position);

std::int64_t VersionOf(const google::protobuf::Message& table);
std::vector<const google::protobuf::Message*> RowsOf(const google::protobuf::Message& table);

/// Finds a column by its PascalCase name (`ChestId` for `chest_id`), or gives null.
const google::protobuf::FieldDescriptor* FindProperty(const google::protobuf::Descriptor& row,
                                                      std::string_view property);

} // namespace TableSchema
