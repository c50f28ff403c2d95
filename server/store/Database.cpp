#include "server/store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr const char* SetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, record BLOB NOT NULL);
)";

void Expect(int result, int expected, sqlite3* connection) {
    if (result != expected) {
        throw std::runtime_error(fmt::format("Cannot use the accounts' database: {}", sqlite3_errmsg(connection)));
    }
}

Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Expect(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr), SQLITE_OK, connection);
    return {statement, sqlite3_finalize};
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Expect(result, SQLITE_OK, opened);
    Expect(sqlite3_exec(opened, SetUp, nullptr, nullptr, nullptr), SQLITE_OK, opened);
}

std::map<std::int64_t, std::string> Database::ReadAccounts() const {
    const Statement select = Prepare(connection.get(), "SELECT id, record FROM accounts");
    std::map<std::int64_t, std::string> records;
    int result = sqlite3_step(select.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(select.get())) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 1));
        records[sqlite3_column_int64(select.get(), 0)].assign(bytes, bytes + sqlite3_column_bytes(select.get(), 1));
    }
    Expect(result, SQLITE_DONE, connection.get());
    return records;
}

void Database::WriteAccount(std::int64_t id, std::string_view record) {
    const Statement write = Prepare(connection.get(), "INSERT OR REPLACE INTO accounts (id, record) VALUES (?, ?)");
    sqlite3_bind_int64(write.get(), 1, id);
    sqlite3_bind_blob64(write.get(), 2, record.data(), record.size(), SQLITE_STATIC);
    Expect(sqlite3_step(write.get()), SQLITE_DONE, connection.get());
}

} // namespace Server
