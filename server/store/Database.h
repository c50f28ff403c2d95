#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace Server {

/// The SQLite file that holds the accounts and the shared records, each record one row of its table under a number.
/// Whatever fails throws.
class Database {
public:
    /// Holds the file for itself, since a second server would overwrite this one's changes.
    explicit Database(const std::filesystem::path& file);

    /// Creates the table if it is not there. Its name is one of the program's own, never a player's.
    void AddTable(std::string_view table);

    std::map<std::int64_t, std::string> ReadRows(std::string_view table) const;

    /// Committed when it returns, unless a Batch is open.
    void WriteRow(std::string_view table, std::int64_t id, std::string_view record);
    void DeleteRow(std::string_view table, std::int64_t id);

    /// Makes the writes of its life one transaction, committed when it ends, or undone if it ends by an exception: for
    /// many rows at once.
    class Batch {
    public:
        explicit Batch(Database& database);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Database& database;
        int faults;
    };

private:
    void Execute(const std::string& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace Server
