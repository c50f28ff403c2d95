/*
 * Converts tables to and from their encrypted files. Decode serves downloads and built-in files
 * alike and answers bad input with null; LoadBuiltIn turns that null into an exception.
 */
#include "config/TableFile.h"

#include "config/TableSchema.h"
#include "config/XXTEA.h"
#include "engine/core/Errors.h"
#include "engine/core/files/Files.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

using google::protobuf::Message;

namespace {

/// Beside the programs.
constexpr std::string_view BuiltInFolder = "Configs/";

} // namespace

std::string TableFile::Encode(const Message& table) {
    return XXTEA::Encrypt(table.SerializeAsString());
}

std::unique_ptr<Message> TableFile::Decode(std::string_view name, std::string_view file) {
    const auto position = TableSchema::PositionOf(name);
    const auto plain = XXTEA::Decrypt(file);
    if (!position || !plain) {
        return nullptr;
    }
    auto table = TableSchema::CreateEmpty(*position);
    // Protobuf parses empty input as a valid message without fields, so success alone does not
    // prove that there is a table.
    if (!table->ParseFromString(*plain) || TableSchema::RowsOf(*table).empty()) {
        return nullptr;
    }
    // Fields that this build's schema lacks would otherwise stay in memory and be written out
    // again by Encode.
    table->DiscardUnknownFields();
    return table;
}

std::string TableFile::ReadBuiltIn(std::string_view name) {
    const auto path = Files::ProgramFolder() / BuiltInFolder / name;
    // An unknown name is not looked for on disk and ends in the same error as a missing file.
    auto file = TableSchema::PositionOf(name) ? Files::Read(path) : std::nullopt;
    if (!file) {
        throw std::runtime_error(fmt::format("the built-in table {} is missing", path.string()));
    }
    return std::move(*file);
}

std::unique_ptr<Message> TableFile::LoadBuiltIn(std::string_view name) {
    auto table = Decode(name, ReadBuiltIn(name));
    if (!table) {
        throw FormatError(fmt::format("the built-in table {} is damaged, or was packed with another key", name));
    }
    return table;
}
