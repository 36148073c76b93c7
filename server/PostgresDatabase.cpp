// PostgreSQL through libpqxx, with the server's own fsync and synchronous commit left on.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <pqxx/pqxx>
#include <regex>

#include <libpq-fe.h>
#include <poll.h>

#include "Database.h"

namespace orvak::server {
namespace {

// A connection that doesn't succeed within this many seconds fails, unless the connection string says otherwise: a
// database host that is gone must cost a request a 503, not minutes of a worker.
constexpr int defaultConnectSeconds = 5;

// Where the server connects, as messages may name it. libpq's and libpqxx's own messages can quote the connection
// string, password and all: what the server says of a connection is made of these parts alone.
struct Target {
    std::string connectionString;  // written out from its parts, with a connection timeout unless it names one
    std::string host, port, database, user;
    int connectSeconds = defaultConnectSeconds;

    std::string Address() const { return host + ":" + port; }
};

using Options = std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)>;

std::string OptionOf(const Options& options, const char* keyword) {
    for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option)
        if (!std::strcmp(option->keyword, keyword) && option->val) return option->val;
    return "";
}

// A value in a connection string's quotes.
std::string Quoted(const std::string& value) {
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

Target ReadTarget(const std::string& connectionString) {
    char* error = nullptr;
    Options given(PQconninfoParse(connectionString.c_str(), &error), PQconninfoFree);
    // Its message may quote a piece of the string.
    if (error) PQfreemem(error);
    if (!given) throw DatabaseError("the PostgreSQL connection string can't be read");
    Options defaults(PQconndefaults(), PQconninfoFree);
    auto either = [&](const char* keyword, const std::string& otherwise = "") {
        std::string value = OptionOf(given, keyword);
        if (value.empty()) value = OptionOf(defaults, keyword);
        return value.empty() ? otherwise : value;
    };

    // Written out again from its parts, which reads the same to libpq, so that a keyword can be added to a URI too.
    Target target;
    for (const PQconninfoOption* option = given.get(); option->keyword; ++option)
        if (option->val && *option->val)
            target.connectionString += std::string(option->keyword) + "=" + Quoted(option->val) + " ";
    if (std::string seconds = OptionOf(given, "connect_timeout"); !seconds.empty())
        target.connectSeconds = std::atoi(seconds.c_str());
    else
        target.connectionString += "connect_timeout=" + std::to_string(defaultConnectSeconds);
    target.host = either("host", either("hostaddr", "the local socket"));
    target.port = either("port", "5432");
    target.user = either("user");
    target.database = either("dbname", target.user);
    return target;
}

// The SQLSTATE in a verbose libpq message ("FATAL:  3D000: database ... does not exist"), or "".
std::string SqlStateIn(const std::string& message) {
    static const std::regex code(R"((?:FATAL|ERROR):  ([0-9A-Z]{5}):)");
    std::smatch found;
    return std::regex_search(message, found, code) ? found[1].str() : "";
}

// Why no connection could be made, in words that name the place and never the password. libpq gives the server's
// reason only as its text, in the server's language, and its SQLSTATE only in a verbose message, which a connection
// can't be asked for before it is made: so this tries once more, step by step, asking for it.
std::string WhyNoConnection(const Target& target) {
    std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectStart(target.connectionString.c_str()), PQfinish);
    if (!connection) return "can't connect to PostgreSQL at " + target.Address() + ": out of memory";
    PQsetErrorVerbosity(connection.get(), PQERRORS_VERBOSE);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::max(target.connectSeconds, 1));
    PostgresPollingStatusType status =
        PQstatus(connection.get()) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (status == PGRES_POLLING_READING || status == PGRES_POLLING_WRITING) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{.fd = PQsocket(connection.get()),
                    .events = static_cast<short>(status == PGRES_POLLING_READING ? POLLIN : POLLOUT)};
        int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) status = PQconnectPoll(connection.get());
    }
    if (status == PGRES_POLLING_OK)
        return "can't connect to PostgreSQL at " + target.Address() + " (a second try could)";

    std::string code = SqlStateIn(PQerrorMessage(connection.get()));
    if (code.empty()) return "no PostgreSQL answers at " + target.Address();
    if (code == "3D000") return "no database named " + target.database + " on the PostgreSQL at " + target.Address();
    // 28P01 a wrong password, 28000 a role that doesn't exist or that pg_hba.conf doesn't let in.
    if (code.starts_with("28"))
        return "the PostgreSQL at " + target.Address() + " refused the user " + target.user
               + ": a wrong user or password (SQLSTATE " + code + ")";
    if (code == "57P03") return "the PostgreSQL at " + target.Address() + " is starting or stopping";
    return "the PostgreSQL at " + target.Address() + " refused the connection (SQLSTATE " + code + ")";
}

// What a refused privilege is on ("permission denied for schema public"), read from the server's text as far as it
// names a kind of object and a plain name: a quoted name could be anything, and is left out.
std::string WhatIsDenied(const std::string& message) {
    static const std::regex named(R"(permission denied for ([a-z]+(?:[ -][a-z]+)*?) ([A-Za-z_][A-Za-z0-9_]*)(?=\s|$))");
    static const std::regex kind(R"(permission denied for ([a-z]+))");
    std::smatch found;
    if (std::regex_search(message, found, named))
        return "permission denied for " + found[1].str() + " " + found[2].str();
    if (std::regex_search(message, found, kind)) return "permission denied for " + found[1].str();
    return "permission denied";
}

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
    explicit PostgresConnection(const Target& target) try
        : address(target.Address()), connection(target.connectionString) {
        NeverReopen(connection);
        connection.set_variable("synchronous_commit", "on");
        connection.set_verbosity(pqxx::connection_base::verbose);
    } catch (const std::exception&) {
        throw DatabaseError(WhyNoConnection(target));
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
            std::size_t sent = sql.size(), received = 0;
            for (const std::string& text : texts) sent += text.size();
            pqxx::nontransaction work(connection);
            pqxx::result result = work.exec_params(sql, pqxx::prepare::make_dynamic_params(texts));
            Rows rows;
            rows.reserve(result.size());
            for (const auto& source : result) {
                Row& row = rows.emplace_back();
                std::size_t rowBytes = 0;
                for (const auto& field : source) {
                    row.push_back(field.is_null() ? std::nullopt : std::optional<std::string>(field.c_str()));
                    rowBytes += field.size();
                }
                received = std::max(received, rowBytes);
            }
            carried = std::max({carried, sent, received});
            return rows;
        } catch (const pqxx::broken_connection&) {
            throw DatabaseError("the connection to PostgreSQL at " + address + " broke");
        } catch (const pqxx::sql_error& error) {
            // The error's code, and not the server's text: it can quote the values of a row, an e-mail among them.
            // libpqxx leaves the code out of some errors (a refused privilege among them), and the verbose text has it.
            std::string code = error.sqlstate().empty() ? SqlStateIn(error.what()) : error.sqlstate();
            if (code.empty()) {
                if (Broken()) throw DatabaseError("the connection to PostgreSQL at " + address + " broke");
                throw DatabaseError("PostgreSQL error without a code");
            }
            std::string message = "PostgreSQL error " + code;
            if (code == "42501") message += ": " + WhatIsDenied(error.what());
            // An error that ended the connection, or came of its server going (classes 08 and 57), leaves it unknown
            // whether a COMMIT sent before it landed: it is no statement's, to be tried again apart.
            if (Broken() || code.starts_with("08") || code.starts_with("57")) throw DatabaseError(message);
            if (code == "40001" || code == "40P01" || code == "23505") throw ConflictError(message);
            throw StatementError(message);
        } catch (const pqxx::transaction_rollback& error) {
            // Not an sql_error in libpqxx: a serialization failure or a deadlock, which another try resolves.
            if (dynamic_cast<const pqxx::serialization_failure*>(&error)) throw ConflictError("PostgreSQL error 40001");
            if (dynamic_cast<const pqxx::deadlock_detected*>(&error)) throw ConflictError("PostgreSQL error 40P01");
            throw DatabaseError("PostgreSQL error 40003: the statement's outcome is unknown");
        }
    }

    void Begin(bool) override { Exec("BEGIN", {}); }
    void Commit() override { Exec("COMMIT", {}); }
    void Rollback() override { Exec("ROLLBACK", {}); }
    const char* ForUpdate() const override { return " FOR UPDATE"; }
    void LockMigrations() override { Exec("SELECT pg_advisory_xact_lock(7350)", {}); }
    void Lock(const std::string& name) override {
        Exec("SELECT pg_advisory_xact_lock(hashtextextended($1, 7350))", {name});
    }
    bool Broken() const override { return !connection.is_open(); }
    // libpq grows a connection's buffers to the largest message it has sent or read, a statement with its values or a
    // row, and keeps them while the connection lasts: kept in the pool, the connections that had carried a batch of
    // large writes or a read of large values held tens of MiB between them, idle. Such a connection is closed instead.
    bool Rest() override { return carried < largeMessage; }

private:
    static constexpr std::size_t largeMessage = 1 << 20;

    std::string address;  // host:port, for messages
    pqxx::connection connection;
    std::size_t carried = 0;  // the largest message it has carried, about
};

class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(Target target) : target(std::move(target)) {}
    std::string Name() const override { return "PostgreSQL"; }
    Dialect SqlDialect() const override { return Dialect::Postgres; }

protected:
    void Run(const std::function<void(Connection&)>& work, bool writes) override { RunOnPool(work, writes); }
    std::unique_ptr<Connection> Open() override { return std::make_unique<PostgresConnection>(target); }
    bool IsConflict(const std::exception& error) const override { return dynamic_cast<const ConflictError*>(&error); }

private:
    Target target;
};

}  // namespace

std::unique_ptr<Database> OpenPostgres(const std::string& connectionString) {
    auto database = std::make_unique<PostgresDatabase>(ReadTarget(connectionString));
    database->Transaction([](Connection&) {});  // fails now, rather than at the first request, when it can't connect
    return database;
}

}  // namespace orvak::server
