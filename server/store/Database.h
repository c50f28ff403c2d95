#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace Server {

/// The SQLite file that holds each account as one row. Whatever fails throws.
class Database {
public:
    /// Holds the file for itself, since a second server would overwrite this one's changes.
    explicit Database(const std::filesystem::path& file);

    std::map<std::int64_t, std::string> ReadAccounts() const;

    /// Committed when it returns.
    void WriteAccount(std::int64_t id, std::string_view record);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Server
