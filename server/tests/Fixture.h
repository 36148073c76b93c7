#pragma once

// What the server's tests share: a fresh database of either kind, and the operations called as a client calls them.

#include <cstdlib>
#include <filesystem>
#include <pqxx/pqxx>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "Api.h"
#include "Secrets.h"
#include "wire/Wire.h"

namespace orvak::server {

using nlohmann::json;

enum class Backend { Sqlite, Postgres };

inline std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

// The throw-away PostgreSQL that ./check starts, or "" when there is none.
inline std::string PostgresServer() {
    const char* server = std::getenv("ORVAK_TEST_POSTGRES");
    return server ? server : "";
}

// The folders that the tests make for their servers and databases, all in one of this process's own. What a test made
// goes when it ends, and the process's folder when the process does: a run starts some thousand servers, each with a
// database and a log, and must leave the disk as it found it.
class Scratch : public testing::EmptyTestEventListener {
public:
    static std::filesystem::path NewFolder() {
        static Scratch* scratch = [] {
            auto* made = new Scratch;
            testing::UnitTest::GetInstance()->listeners().Append(made);
            return made;
        }();
        auto folder = scratch->root_ / Hex(RandomBytes(6));
        std::filesystem::create_directories(folder);
        return folder;
    }
    ~Scratch() override { Empty(true); }

private:
    Scratch()
        : root_(std::filesystem::temp_directory_path()
                / ("orvak-server-tests-" + std::to_string(getpid()) + "-" + Hex(RandomBytes(3)))) {}
    // By the test's end its servers have stopped and its databases are closed.
    void OnTestEnd(const testing::TestInfo&) override { Empty(false); }
    void Empty(bool withTheRoot) {
        std::error_code ignored;
        if (withTheRoot) {
            std::filesystem::remove_all(root_, ignored);
            return;
        }
        for (const auto& entry : std::filesystem::directory_iterator(root_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    std::filesystem::path root_;
};

// An empty place for a database: a new folder for SQLite, a new schema of the test server for PostgreSQL. Answers
// what OpenDatabase takes.
inline std::string FreshPlace(Backend backend) {
    if (backend == Backend::Sqlite) return (Scratch::NewFolder() / "orvak.db").string();
    std::string name = "t" + Hex(RandomBytes(6));
    pqxx::connection connection(PostgresServer());
    pqxx::nontransaction(connection).exec("CREATE SCHEMA " + name);
    return PostgresServer() + " options=-csearch_path=" + name;
}

inline std::unique_ptr<Database> OpenDatabase(Backend backend, const std::string& place) {
    return backend == Backend::Sqlite ? OpenSqlite(place) : OpenPostgres(place);
}

// A test run on each database in turn; without a PostgreSQL server the second is skipped.
class OnBoth : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Postgres && PostgresServer().empty())
            GTEST_SKIP() << "ORVAK_TEST_POSTGRES names no PostgreSQL server";
    }
};

// One instance of the operations on a database of its own, with an administrator's and a player's ways in. Its
// hashing is its own too, as an instance's is, so that what one test's clients asked weighs nothing in the next.
struct Served {
    static Config TestConfig() {
        Config config;
        config.serverKey = "test-server-key";
        config.signingKey = "test-signing-key";
        config.administrators = {};
        return config;
    }

    Served(Backend backend, const std::string& place, Config config = TestConfig(), ServiceVerifier* verifier = nullptr)
        : config(std::move(config)),
          store(OpenDatabase(backend, place)),
          api(this->config, store, passwords, verifier) {}
    Served(Backend backend, Config config = TestConfig()) : Served(backend, FreshPlace(backend), std::move(config)) {}

    Response Raw(std::string_view path, const std::string& body, const std::string& token = "",
                 const std::string& peer = "127.0.0.1") {
        Request request{.path = std::string(path), .body = body, .serverKey = config.serverKey, .peer = peer};
        if (!token.empty()) request.authorization = "Bearer " + token;
        return api.Handle(request);
    }
    // Calls an operation that must succeed, and answers its JSON.
    json Call(std::string_view path, const json& body, const std::string& token = "") {
        Response response = Raw(path, body.dump(), token);
        EXPECT_EQ(response.status, 200) << path << ": " << response.body;
        return response.status == 200 ? json::parse(response.body) : json();
    }

    struct Player {
        std::string token, refreshToken, id;
    };
    Player SignUp(const std::string& email, const std::string& password = "correct horse battery") {
        json answer = Call(wire::CreateAccount, {{"email", email}, {"password", password}, {"displayName", email}});
        return {answer.value("token", ""), answer.value("refreshToken", ""), answer.value("userId", "")};
    }

    // Every row of every table, to show that a refused request changed nothing.
    std::string Dump() {
        return store.Db().Read([](Connection& connection) {
            std::string dump;
            for (const char* table : {"accounts", "objects", "records", "record_counts", "attempts", "exclusions"})
                for (const Row& row : connection.Exec(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2, 3", {}))
                    for (const auto& field : row) dump += (field ? *field : "NULL") + "|";
            return dump;
        });
    }

    Config config;
    Store store;
    Passwords passwords;
    Api api;
};

}  // namespace orvak::server
