#include "server/store/Database.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

constexpr const char* SetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
)";

void Expect(int result, int expected, sqlite3* connection) {
    if (result != expected) {
        throw std::runtime_error(fmt::format("Cannot use the server's database: {}", sqlite3_errmsg(connection)));
    }
}

Statement Prepare(sqlite3* connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Expect(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK, connection);
    return {statement, sqlite3_finalize};
}

/// Table names are the program's own; this keeps them plain words all the same.
std::string_view Checked(std::string_view table) {
    const bool plain = !table.empty() && std::ranges::all_of(table, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || letter == '_';
    });
    if (!plain) {
        throw std::logic_error(fmt::format("Not a table name: {}", table));
    }
    return table;
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Expect(result, SQLITE_OK, opened);
    Execute(SetUp);
}

void Database::AddTable(std::string_view table) {
    Execute(
        fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY, record BLOB NOT NULL)", Checked(table)));
}

std::map<std::int64_t, std::string> Database::ReadRows(std::string_view table) const {
    const Statement select = Prepare(connection.get(), fmt::format("SELECT id, record FROM {}", Checked(table)));
    std::map<std::int64_t, std::string> records;
    int result = sqlite3_step(select.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(select.get())) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 1));
        records[sqlite3_column_int64(select.get(), 0)].assign(bytes, bytes + sqlite3_column_bytes(select.get(), 1));
    }
    Expect(result, SQLITE_DONE, connection.get());
    return records;
}

void Database::WriteRow(std::string_view table, std::int64_t id, std::string_view record) {
    const Statement write =
        Prepare(connection.get(), fmt::format("INSERT OR REPLACE INTO {} (id, record) VALUES (?, ?)", Checked(table)));
    sqlite3_bind_int64(write.get(), 1, id);
    sqlite3_bind_blob64(write.get(), 2, record.data(), record.size(), SQLITE_STATIC);
    Expect(sqlite3_step(write.get()), SQLITE_DONE, connection.get());
}

void Database::DeleteRow(std::string_view table, std::int64_t id) {
    const Statement remove = Prepare(connection.get(), fmt::format("DELETE FROM {} WHERE id = ?", Checked(table)));
    sqlite3_bind_int64(remove.get(), 1, id);
    Expect(sqlite3_step(remove.get()), SQLITE_DONE, connection.get());
}

void Database::Execute(const std::string& sql) {
    Expect(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK, connection.get());
}

Database::Batch::Batch(Database& database) : database(database), faults(std::uncaught_exceptions()) {
    database.Execute("BEGIN");
}

Database::Batch::~Batch() {
    try {
        database.Execute(std::uncaught_exceptions() > faults ? "ROLLBACK" : "COMMIT");
    } catch (const std::runtime_error& fault) {
        Log::Error("{}", fault.what());
    }
}

} // namespace Server
