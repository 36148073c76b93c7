// PostgreSQL through libpqxx, with the server's own fsync and synchronous commit left on.
#include <pqxx/pqxx>

#include "Database.h"

namespace orvak::server {
namespace {

// libpqxx would open a lost connection again by itself on its next use, between two statements of one transaction as
// well: the pool opens a new connection instead, and begins the transaction again. (libpqxx marks the switch to go.)
void NeverReopen(pqxx::connection& connection) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    connection.inhibit_reactivation(true);
#pragma GCC diagnostic pop
}

class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& connectionString) try : connection(connectionString) {
        NeverReopen(connection);
        connection.set_variable("synchronous_commit", "on");
    } catch (const std::exception&) {
        // libpqxx's message can quote the connection string, password and all: the log gets none of it.
        throw DatabaseError("can't connect to PostgreSQL");
    }

    Rows Exec(const std::string& sql, const std::vector<Value>& params) override {
        try {
            std::vector<std::string> texts;
            texts.reserve(params.size());
            for (const Value& value : params)
                texts.push_back(std::visit(
                    [](const auto& v) -> std::string {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            return v;
                        else
                            return pqxx::to_string(v);
                    },
                    value));
            pqxx::nontransaction work(connection);
            pqxx::result result = work.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
            Rows rows;
            rows.reserve(result.size());
            for (const auto& source : result) {
                Row& row = rows.emplace_back();
                for (const auto& field : source)
                    row.push_back(field.is_null() ? std::nullopt : std::optional<std::string>(field.c_str()));
            }
            return rows;
        } catch (const pqxx::broken_connection&) {
            throw DatabaseError("the connection to PostgreSQL broke");
        } catch (const pqxx::sql_error& error) {
            // Only the error's code: the server's text can quote the values of a row, an e-mail among them.
            std::string message = "PostgreSQL error " + error.sqlstate();
            bool conflict = error.sqlstate() == "40001" || error.sqlstate() == "40P01" || error.sqlstate() == "23505";
            if (conflict) throw Conflict(message);
            throw DatabaseError(message);
        }
    }

    void Begin(bool) override { Exec("BEGIN", {}); }
    void Commit() override { Exec("COMMIT", {}); }
    void Rollback() override { Exec("ROLLBACK", {}); }
    const char* ForUpdate() const override { return " FOR UPDATE"; }
    void LockMigrations() override { Exec("SELECT pg_advisory_xact_lock(7350)", {}); }
    bool Broken() const override { return !connection.is_open(); }

    struct Conflict : DatabaseError {
        using DatabaseError::DatabaseError;
    };

private:
    pqxx::connection connection;
};

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(std::string connectionString) : connectionString(std::move(connectionString)) {}
    std::string Name() const override { return "PostgreSQL"; }

protected:
    void Run(const std::function<void(Connection&)>& work, bool writes) override { RunOnPool(work, writes); }
    std::unique_ptr<Connection> Open() override { return std::make_unique<PostgresConnection>(connectionString); }
    bool IsConflict(const std::exception& error) const override {
        return dynamic_cast<const PostgresConnection::Conflict*>(&error);
    }

private:
    std::string connectionString;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& connectionString) {
    auto database = std::make_unique<PostgresDatabase>(connectionString);
    database->Transaction([](Connection&) {});  // fails now, rather than at the first request, when it can't connect
    return database;
}

}  // namespace orvak::server
