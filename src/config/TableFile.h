#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

/// A table as it is built in, stored and sent: its message, encrypted whole.
namespace TableFile {

std::string Encode(const google::protobuf::Message& table);

/// Null if the name is no table's, or if the file does not decrypt, does not parse or holds no row.
std::unique_ptr<google::protobuf::Message> Decode(std::string_view name, std::string_view file);

/// The bytes of a table that the build packed. Throws if there is none.
std::string ReadBuiltIn(std::string_view name);

/// Throws if the table is missing or damaged.
std::unique_ptr<google::protobuf::Message> LoadBuiltIn(std::string_view name);

} // namespace TableFile
