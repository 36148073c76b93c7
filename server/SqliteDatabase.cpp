// SQLite: one file in write-ahead mode, each commit synced before it is acknowledged.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

#include <sqlite3.h>

#include "Database.h"

namespace orvak::server {
namespace {

struct Busy : ConflictError {
    using ConflictError::ConflictError;
};

class SqliteConnection final : public Connection {
public:
    // A reader, one of the pool's, or the one writer.
    enum class Kind { Reader, Writer };

    SqliteConnection(const std::string& path, Kind kind) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr)
            != SQLITE_OK) {
            std::string message = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw DatabaseError("can't open the database " + path + ": " + message);
        }
        sqlite3_busy_timeout(db, 5000);
        Exec("PRAGMA journal_mode=WAL", {});
        Exec("PRAGMA synchronous=FULL", {});
        Exec("PRAGMA foreign_keys=ON", {});
        // A reader's cache serves one transaction, and its next only while no other connection commits, so it keeps
        // little: the pages of an index's upper levels, and of what one request reads (a 256 KiB value read passes
        // its pages through it once). 64 readers at 2 MiB each, SQLite's default, took 128 MiB at once.
        if (kind == Kind::Reader) Exec("PRAGMA cache_size=-256", {});
    }
    ~SqliteConnection() override {
        for (auto& [sql, statement] : prepared) sqlite3_finalize(statement);
        sqlite3_close(db);
    }

    Rows Exec(const std::string& sql, const std::vector<Value>& params) override {
        // A statement with parameters is one that the server runs again and again, and is prepared once: preparing a
        // write of the objects costs as much as running it, their triggers compiled with it. Those without, the
        // schema's steps and the transactions' own, are prepared each time.
        sqlite3_stmt* statement = nullptr;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> once(nullptr, sqlite3_finalize);
        if (auto found = prepared.find(sql); found != prepared.end()) {
            statement = found->second;
        } else {
            const bool keep = !params.empty() && prepared.size() < preparedMost;
            if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), keep ? SQLITE_PREPARE_PERSISTENT : 0,
                                   &statement, nullptr)
                != SQLITE_OK)
                Fail("prepare");
            if (!statement) return {};  // only blanks or a comment
            if (keep)
                prepared.emplace(sql, statement);
            else
                once.reset(statement);
        }
        // Reset for its next use, however this one ends.
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> used(statement, [](sqlite3_stmt* used) {
            sqlite3_clear_bindings(used);
            return sqlite3_reset(used);
        });
        for (std::size_t i = 0; i < params.size(); ++i) {
            int index = sqlite3_bind_parameter_index(statement, ("$" + std::to_string(i + 1)).c_str());
            if (index == 0) continue;
            int status = std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::int64_t>)
                        return sqlite3_bind_int64(statement, index, value);
                    else if constexpr (std::is_same_v<T, double>)
                        return sqlite3_bind_double(statement, index, value);
                    else
                        return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                                 SQLITE_TRANSIENT);
                },
                params[i]);
            if (status != SQLITE_OK) Fail("bind");
        }
        Rows rows;
        for (;;) {
            int status = sqlite3_step(statement);
            if (status == SQLITE_DONE) return rows;
            if (status != SQLITE_ROW) Fail("step");
            Row& row = rows.emplace_back();
            for (int column = 0, n = sqlite3_column_count(statement); column < n; ++column) {
                if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                    row.emplace_back();
                else
                    row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                                 sqlite3_column_bytes(statement, column)));
            }
        }
    }

    // The pages it read stay cached for its next transaction, but one that begins after another connection's commit,
    // as most do here, reads them again all the same: idle, it keeps none.
    bool Rest() override {
        sqlite3_db_release_memory(db);
        return true;
    }

    void Begin(bool writes) override { Exec(writes ? "BEGIN IMMEDIATE" : "BEGIN", {}); }
    void Commit() override { Exec("COMMIT", {}); }
    void Rollback() override { Exec("ROLLBACK", {}); }
    const char* ForUpdate() const override { return ""; }
    // BEGIN IMMEDIATE already holds the one write lock of the file.
    void LockMigrations() override {}
    void Lock(const std::string&) override {}

private:
    [[noreturn]] void Fail(const char* step) {
        int code = sqlite3_errcode(db);
        std::string message = std::string("SQLite ") + step + ": " + sqlite3_errmsg(db);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Busy(message);
        throw DatabaseError(message);
    }

    sqlite3* db = nullptr;
    // The statements kept prepared, by their text: a connection runs a few dozen.
    static constexpr std::size_t preparedMost = 128;
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
};

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(std::string path) : path(std::move(path)) {}
    std::string Name() const override { return "SQLite"; }
    Dialect SqlDialect() const override { return Dialect::Sqlite; }

protected:
    void Run(const std::function<void(Connection&)>& work, bool writes) override {
        if (writes)
            RunInBatch(work);
        else
            RunOnPool(work, false);
    }

    std::unique_ptr<Connection> Open() override {
        return std::make_unique<SqliteConnection>(path, SqliteConnection::Kind::Reader);
    }
    bool IsConflict(const std::exception& error) const override { return dynamic_cast<const Busy*>(&error); }

private:
    // A group commit. SQLite syncs the disk at each commit, and only one writer at a time: so writers take turns on
    // one connection, each in a savepoint of the transaction open, and whoever finds nobody waiting behind it, or the
    // batch full, commits for all of them. Each answers only after that commit, and a batch that fails to commit fails
    // all of its writes. Full at this many: however many keep coming, a writer waits for a batch, not for all of them.
    static constexpr int batchMost = 64;
    struct Batch {
        int works = 0;
        bool settled = false;
        std::string failure;  // the commit's, when it failed
    };

    void RunInBatch(const std::function<void(Connection&)>& work) {
        ++waiting;
        std::unique_lock lock(writing);
        --waiting;
        if (!writer) writer = std::make_unique<SqliteConnection>(path, SqliteConnection::Kind::Writer);
        if (!open) {
            writer->Begin(true);
            open = std::make_shared<Batch>();
        }
        std::shared_ptr<Batch> batch = open;
        ++batch->works;
        std::exception_ptr refused;
        try {
            writer->Exec("SAVEPOINT work", {});
            work(*writer);
            writer->Exec("RELEASE work", {});
        } catch (...) {
            refused = std::current_exception();
            try {
                writer->Exec("ROLLBACK TO work", {});
                writer->Exec("RELEASE work", {});
            } catch (const std::exception& error) {
                Settle(error.what());
            }
        }
        if (open == batch && (waiting == 0 || batch->works >= batchMost)) Settle("");
        settled.wait(lock, [&] { return batch->settled; });
        if (refused) std::rethrow_exception(refused);
        if (!batch->failure.empty()) throw DatabaseError(batch->failure);
    }

    // Commits the open batch, or with a failure rolls it back, and wakes its writers.
    void Settle(std::string failure) {
        if (!open) return;
        try {
            if (failure.empty())
                writer->Commit();
            else
                writer->Rollback();
        } catch (const std::exception& error) {
            if (failure.empty()) failure = error.what();
            writer.reset();  // its state is unknown: the next batch opens another
        }
        open->failure = failure;
        open->settled = true;
        open.reset();
        settled.notify_all();
    }

    std::string path;

    std::mutex writing;  // held while a writer's work runs, and while a batch commits
    std::condition_variable settled;
    std::atomic<int> waiting = 0;
    std::unique_ptr<SqliteConnection> writer;
    std::shared_ptr<Batch> open;
};

}  // namespace

std::unique_ptr<Database> OpenSqlite(const std::string& path) {
    auto database = std::make_unique<SqliteDatabase>(path);
    return database;
}

}  // namespace orvak::server
