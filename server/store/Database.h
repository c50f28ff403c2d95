#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

    /// Makes the writes of its life one transaction: stored together by Commit, or not at all if it ends before. A
    /// batch opened inside another joins it, and is stored when the outer one is. Whoever keeps a copy of the rows in
    /// memory registers how to put it back with `OnUndo`, and what must wait for the commit, such as a message that
    /// tells of the change, goes to `AfterCommit`.
    ///
    ///     Database::Batch batch(database);
    ///     ... writes ...
    ///     batch.Commit();
    class Batch {
    public:
        explicit Batch(Database& database);
        /// Undoes the writes since it opened, unless it was committed.
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// Throws if the writes cannot be stored, and they are then undone as the batch ends.
        void Commit();

    private:
        /// Whether its savepoint was opened, which happens at its first write.
        bool HasSavepoint() const { return database.savepoints >= depth; }

        Database& database;
        /// 1 for the outermost.
        int depth;
        size_t firstUndo;
        size_t firstAction;
        bool committed = false;
    };

    /// Run, newest first, if the open batch is undone; dropped when it is stored. Outside a batch it is not kept.
    void OnUndo(std::function<void()> restore);
    /// Run when the open batch is stored, or at once outside a batch; dropped if it is undone.
    void AfterCommit(std::function<void()> action);

    /// Called before every write and deletion: a test makes the store fail there by throwing.
    void BeforeWrite(std::function<void(std::string_view table)> hook) { beforeWrite = std::move(hook); }

private:
    void Execute(const std::string& sql);
    /// Opens the savepoints of the open batches that have none yet. A batch that writes nothing, as most requests and
    /// most steps of the clock, then costs the file nothing.
    void OpenSavepoints();
    void Undo(size_t firstUndo, size_t firstAction);
    void RunAfterCommit();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    int openBatches = 0;
    /// How many of the open batches, counted from the outermost, have their savepoint.
    int savepoints = 0;
    std::vector<std::function<void()>> undos;
    std::vector<std::function<void()>> afterCommit;
    std::function<void(std::string_view)> beforeWrite;
};

/// Runs `work` as one batch, and returns what it returns once that is stored.
template <class Work>
auto InOneBatch(Database& database, Work&& work) {
    Database::Batch batch(database);
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        batch.Commit();
    } else {
        auto result = work();
        batch.Commit();
        return result;
    }
}

} // namespace Server
