/*
 * Keeps the client's one set of tables and merges downloads into it. Lookups go through Store,
 * which at first use loads the built-in tables and replaces those that have a newer stored copy.
 * Open and Close drop the loaded set, so the next lookup loads afresh. SaveTable updates memory
 * first and the stored file after it, and GetConfigValue reads single cells through protobuf
 * reflection.
 */
#include "config/CfgMgr.h"

#include "config/TableFile.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"

#include <google/protobuf/reflection.h>
#include <optional>
#include <stdexcept>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view DownloadFolder = "cfgdata";
constexpr std::string_view VersionFile = "ver";

/// Where downloads are stored; nothing while there is no usable folder.
std::optional<fs::path> storedFolder;
std::optional<Tables> loaded;

/// Empties the folder unless this version of the app filled it. Returns whether it may be used.
bool PrepareFolder(const fs::path& folder, std::string_view appVersion) {
    // A missing version file does not match either, so a new folder takes the path below as well.
    if (Files::Read(folder / VersionFile) == appVersion) {
        return true;
    }
    std::error_code error;
    fs::remove_all(folder, error);
    // The version is written last: if clearing fails halfway, the next Open finds no match and
    // clears again.
    return !error && Files::Write(folder / VersionFile, appVersion);
}

Tables LoadTables() {
    Tables tables = Tables::BuiltIn();
    if (!storedFolder) {
        return tables;
    }
    for (const std::string& name : TableSchema::Names()) {
        // A stored file that does not decode is passed over, and the built-in copy stays.
        auto stored = TableFile::Decode(name, Files::Read(*storedFolder / name).value_or(""));
        // At equal versions the built-in copy wins.
        if (stored && TableSchema::VersionOf(*stored) > tables.Version(name)) {
            tables.Put(std::move(stored));
        }
    }
    return tables;
}

// If loading throws, nothing is kept and the next call tries again. The reference is good only
// until Open or Close.
Tables& Store() {
    if (!loaded) {
        loaded = LoadTables();
    }
    return *loaded;
}

// Element must match the column's C++ type, which the switch in ReadCell ensures.
template <class Element>
std::vector<Element> ReadList(const Message& row, const FieldDescriptor* column) {
    const auto list = row.GetReflection()->GetRepeatedFieldRef<Element>(row, column);
    return {list.begin(), list.end()};
}

CfgMgr::Value ReadCell(const Message& row, const FieldDescriptor* column) {
    using Value = CfgMgr::Value;
    const auto* cells = row.GetReflection();
    const bool isList = column->is_repeated();
    switch (column->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return isList ? Value(ReadList<int>(row, column)) : Value(cells->GetInt32(row, column));
    case FieldDescriptor::CPPTYPE_INT64:
        // Value has no list of 64-bit numbers, so this case serves single cells only.
        return cells->GetInt64(row, column);
    case FieldDescriptor::CPPTYPE_FLOAT:
        return isList ? Value(ReadList<float>(row, column)) : Value(cells->GetFloat(row, column));
    // Meant for text: GetString accepts only string fields, so a column of another type, such as
    // bool, needs its own case.
    default:
        return isList ? Value(ReadList<std::string>(row, column)) : Value(cells->GetString(row, column));
    }
}

} // namespace

void CfgMgr::Open(const fs::path& dataFolder, std::string_view appVersion) {
    // Closed first, so that no earlier folder stays in use if the new one fails.
    Close();
    const fs::path folder = dataFolder / DownloadFolder;
    if (PrepareFolder(folder, appVersion)) {
        storedFolder = folder;
    } else {
        Log::Warning("cannot use {}; downloaded tables will not be kept", folder.string());
    }
}

void CfgMgr::Close() {
    storedFolder.reset();
    loaded.reset();
}

const Tables& CfgMgr::All() {
    return Store();
}

const std::vector<std::string>& CfgMgr::TableNames() {
    return TableSchema::Names();
}

bool CfgMgr::ContainsTable(std::string_view name) {
    return Store().Contains(name);
}

std::int64_t CfgMgr::GetTableVersion(std::string_view name) {
    return Store().Version(name);
}

Shared<const Message> CfgMgr::GetTable(std::string_view name) {
    return Store().Get(name);
}

void CfgMgr::SaveTable(std::string_view name, std::string_view file) {
    // Asked before decoding because it throws for an unknown name, for which Decode would only
    // give null.
    const std::int64_t loadedVersion = GetTableVersion(name);
    auto table = TableFile::Decode(name, file);
    if (!table) {
        Log::Warning("the downloaded table {} is damaged and was dropped", name);
        return;
    }
    // An equal version is applied here, unlike at loading: with version 7 loaded, a file of
    // version 7 or 8 replaces it and one of 6 does not.
    if (TableSchema::VersionOf(*table) >= loadedVersion) {
        Store().Put(std::move(table));
    }
    // A failed write throws only after memory was updated, so an applied table still serves this
    // run.
    if (storedFolder && !Files::Write(*storedFolder / name, file)) {
        throw std::runtime_error(fmt::format("cannot store the table {}", name));
    }
}

CfgMgr::Value CfgMgr::GetConfigValue(std::string_view table, Key record, std::string_view property) {
    const auto position = TableSchema::PositionOf(table);
    if (!position) {
        return {};
    }
    const auto& rowType = TableSchema::RowType(*position);
    const bool keyedByText = rowType.field(0)->cpp_type() == FieldDescriptor::CPPTYPE_STRING;
    // The key's type selects the index that Find searches, so without this check a mix-up would
    // pass for a missing row.
    if (keyedByText != std::holds_alternative<std::string_view>(record)) {
        throw std::invalid_argument(fmt::format("the key of table {} is a {}", table, keyedByText ? "text" : "number"));
    }
    const Message* row = std::visit([&](auto key) { return Store().Named(table).Find(key); }, record);
    if (!row) {
        return std::string(MissingKey);
    }
    const FieldDescriptor* column = TableSchema::FindProperty(rowType, property);
    return column ? ReadCell(*row, column) : Value();
}
