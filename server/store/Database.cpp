/*
 * Stores records as rows of an id and a blob through one SQLite connection, and turns nested
 * batches into nested savepoints. A write or deletion runs the hook, opens the savepoints that the
 * open batches still lack, and then runs its statement. The batches share the two counters and the
 * two callback lists with the database, and each remembers how long the lists were when it opened,
 * so that undoing it goes back exactly that far. Batches must end in the reverse of the order in
 * which they opened, because the savepoints all have one name and are told apart only by depth.
 */
#include "server/store/Database.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The locking mode comes before the journal mode, so that the write-ahead log needs no shared
// memory. With that log, NORMAL syncs at checkpoints and not at each commit: a commit outlives a
// crash of the program, though a power cut may take the latest ones.
constexpr const char* SetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
)";

// The message is the connection's latest error, so check a result before making another call on
// that connection.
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
    // SQL cannot bind a table name as a parameter, so it is pasted into the statement and has to
    // be checked here.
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
    // Made absolute first, since a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the result is checked: SQLite usually hands out a connection even when opening
    // fails, and it must still be closed.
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
        // The pointer holds only until the next step, so the bytes are copied at once. An empty
        // blob comes as null with length 0 and gives an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 1));
        records[sqlite3_column_int64(select.get(), 0)].assign(bytes, bytes + sqlite3_column_bytes(select.get(), 1));
    }
    // The loop also ends on an error, and this keeps a partly read table from passing for a whole
    // one.
    Expect(result, SQLITE_DONE, connection.get());
    return records;
}

void Database::WriteRow(std::string_view table, std::int64_t id, std::string_view record) {
    // Runs before any savepoint is opened, so a hook that throws leaves the file and the counters
    // untouched.
    if (beforeWrite) {
        beforeWrite(table);
    }
    OpenSavepoints();
    const Statement write =
        Prepare(connection.get(), fmt::format("INSERT OR REPLACE INTO {} (id, record) VALUES (?, ?)", Checked(table)));
    sqlite3_bind_int64(write.get(), 1, id);
    // SQLITE_STATIC makes no copy, which is enough because `record` outlives the statement.
    sqlite3_bind_blob64(write.get(), 2, record.data(), record.size(), SQLITE_STATIC);
    Expect(sqlite3_step(write.get()), SQLITE_DONE, connection.get());
}

void Database::DeleteRow(std::string_view table, std::int64_t id) {
    if (beforeWrite) {
        beforeWrite(table);
    }
    OpenSavepoints();
    const Statement remove = Prepare(connection.get(), fmt::format("DELETE FROM {} WHERE id = ?", Checked(table)));
    sqlite3_bind_int64(remove.get(), 1, id);
    Expect(sqlite3_step(remove.get()), SQLITE_DONE, connection.get());
}

void Database::Execute(const std::string& sql) {
    Expect(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK, connection.get());
}

void Database::OpenSavepoints() {
    // Counted only after the statement succeeds. With three batches open and one savepoint, this
    // opens those of depths 2 and 3.
    for (; savepoints < openBatches; ++savepoints) {
        Execute("SAVEPOINT batch");
    }
}

void Database::OnUndo(std::function<void()> restore) {
    if (openBatches > 0) {
        undos.push_back(std::move(restore));
    }
}

void Database::AfterCommit(std::function<void()> action) {
    if (openBatches > 0) {
        afterCommit.push_back(std::move(action));
    } else {
        action();
    }
}

void Database::Undo(size_t firstUndo, size_t firstAction) {
    // Newest first, so a record changed twice ends as it was before the first change. With five
    // undos and `firstUndo` 2, the last three run.
    while (undos.size() > firstUndo) {
        const std::function<void()> restore = std::move(undos.back());
        undos.pop_back();
        restore();
    }
    // The minimum keeps `resize` from growing the list with empty functions.
    afterCommit.resize(std::min(afterCommit.size(), firstAction));
}

void Database::RunAfterCommit() {
    // The list is taken out first, so an action may open a batch or register more actions without
    // disturbing this loop.
    const std::vector<std::function<void()>> actions = std::exchange(afterCommit, {});
    for (const auto& action : actions) {
        Contain(nullptr, "a step after a commit", action);
    }
}

// Savepoints rather than BEGIN, so that a batch may open inside another.
Database::Batch::Batch(Database& database)
    : database(database),
      depth(database.openBatches + 1),
      firstUndo(database.undos.size()),
      firstAction(database.afterCommit.size()) {
    ++database.openBatches;
}

void Database::Batch::Commit() {
    if (committed) {
        return;
    }
    // Releasing the outermost savepoint commits the transaction; releasing an inner one merges it
    // into the one around it. If this throws, `committed` is still false and the destructor rolls
    // back.
    if (HasSavepoint()) {
        database.Execute("RELEASE batch");
        database.savepoints = depth - 1;
    }
    committed = true;
    --database.openBatches;
    // An inner batch leaves its undos and actions in the lists, since the outer one may still be
    // undone.
    if (database.openBatches == 0) {
        database.undos.clear();
        database.RunAfterCommit();
    }
}

Database::Batch::~Batch() {
    if (committed) {
        return;
    }
    --database.openBatches;
    try {
        if (HasSavepoint()) {
            database.savepoints = depth - 1;
            // ROLLBACK TO undoes the writes but leaves the savepoint open, so it has to be
            // released as well.
            database.Execute("ROLLBACK TO batch");
            database.Execute("RELEASE batch");
        }
    } catch (const std::runtime_error& fault) {
        // A destructor must not throw, so the fault is logged and the copies in memory are still
        // put back below.
        Log::Error("{}", fault.what());
    }
    database.Undo(firstUndo, firstAction);
}

} // namespace Server
