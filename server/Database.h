#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace orvak::server {

// A value bound to a statement. Every query binds its values, so nothing a client sends is ever part of the SQL.
using Value = std::variant<std::int64_t, double, std::string>;

// The rows of an answer, each column as text, or nothing for NULL.
using Row = std::vector<std::optional<std::string>>;
using Rows = std::vector<Row>;

// A failure of the database itself (not of what a client asked): the request fails with a 503 and is not acknowledged.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// More writes waiting than the server takes: refused at once, to be tried again in a second.
struct Overloaded : DatabaseError {
    using DatabaseError::DatabaseError;
};

// A statement that the database answered with an error of its own, the transaction rolled back: not a connection lost
// or never made, nor a commit whose outcome is unknown. The same work may well succeed apart from other work.
struct StatementError : DatabaseError {
    using DatabaseError::DatabaseError;
};

// A conflict with another writer (a deadlock, a serialization failure, a unique key taken at once), which another try
// resolves.
struct ConflictError : StatementError {
    using StatementError::StatementError;
};

// One connection. The SQL is the same on both databases: parameters are written $1, $2, ... and only what both
// dialects read is used. Where they differ, the connection says how.
class Connection {
public:
    virtual ~Connection() = default;
    virtual Rows Exec(const std::string& sql, const std::vector<Value>& params = {}) = 0;
    // Begins a transaction. One that writes takes SQLite's write lock at once, so two writers never deadlock.
    virtual void Begin(bool writes) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // What to append to a SELECT that is to lock the rows it reads until the commit ("" where a writer locks it all).
    virtual const char* ForUpdate() const = 0;
    // Takes the lock that lets one instance alone migrate, within the transaction begun.
    virtual void LockMigrations() = 0;
    // Takes a lock named by the text until the transaction ends, for work that reads what it then writes ("" where a
    // writer locks it all).
    virtual void Lock(const std::string& name) = 0;
    // Whether the connection is lost, as when its server restarted: it is dropped, never used again.
    virtual bool Broken() const { return false; }
    // As it goes back to the pool: gives back what it keeps only for its next use, and answers whether it is worth
    // keeping there, or holds what only closing it gives back.
    virtual bool Rest() { return true; }
};

enum class Dialect { Sqlite, Postgres };

// A pool of connections to one database, shared by the worker threads.
class Database {
public:
    virtual ~Database() = default;
    // Runs the work in one transaction, answering only once it is committed; a throw rolls it back and passes on. The
    // work may run more than once (after a conflict, or on a new connection when one was lost before its commit), so
    // it changes nothing but the database.
    template <typename Work>
    auto Transaction(Work&& work, bool writes = true) -> decltype(work(std::declval<Connection&>()));
    template <typename Work>
    auto Read(Work&& work) -> decltype(work(std::declval<Connection&>())) {
        return Transaction(std::forward<Work>(work), false);
    }
    // Runs one statement that needs no transaction around it, a read of one row above all: in one round trip where a
    // transaction takes three.
    Rows Statement(const std::string& sql, const std::vector<Value>& params) {
        Rows rows;
        RunOnPool([&](Connection& connection) { rows = connection.Exec(sql, params); }, false, false);
        return rows;
    }
    virtual std::string Name() const = 0;
    virtual Dialect SqlDialect() const = 0;

protected:
    virtual void Run(const std::function<void(Connection&)>& work, bool writes) = 0;
    // Runs the work on a connection of the pool, in a transaction unless `begins` is false, retrying a conflict with
    // another writer a few times, and work that an idle connection lost before its commit once more on a new one.
    void RunOnPool(const std::function<void(Connection&)>& work, bool writes, bool begins = true);
    // An idle connection of the pool, or a new one (and then `opened` is set); and back into the pool, unless broken.
    std::unique_ptr<Connection> Acquire(bool& opened);
    void Release(std::unique_ptr<Connection> connection);
    // Drops every idle connection: when one is found broken, its server has most likely broken them all.
    void DropIdle();
    virtual std::unique_ptr<Connection> Open() = 0;
    virtual bool IsConflict(const std::exception& error) const = 0;

private:
    std::mutex mutex;  // of the idle connections
    std::vector<std::unique_ptr<Connection>> idle;
};

std::unique_ptr<Database> OpenSqlite(const std::string& path);
std::unique_ptr<Database> OpenPostgres(const std::string& connectionString);

template <typename Work>
auto Database::Transaction(Work&& work, bool writes) -> decltype(work(std::declval<Connection&>())) {
    using Result = decltype(work(std::declval<Connection&>()));
    if constexpr (std::is_void_v<Result>) {
        Run([&](Connection& connection) { work(connection); }, writes);
    } else {
        std::optional<Result> result;
        Run([&](Connection& connection) { result.emplace(work(connection)); }, writes);
        return std::move(*result);
    }
}

}  // namespace orvak::server
