#pragma once

// What the server keeps, the same on SQLite and PostgreSQL: accounts, storage objects, board records with the counts
// that rank them, and the sign-in attempts that the limits count. Every operation is one transaction, committed before
// it returns.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Database.h"

namespace orvak::server {

// A refusal of what a client asked, with the HTTP status and the plain message it gets.
struct Refusal {
    int status;
    std::string message;
};

struct Account {
    std::string id;
    std::string displayName;
    std::string password;  // the encoded hash, "" for an account of the games service
};

struct ObjectId {
    std::string collection, key, owner;
};

struct StoredObject {
    std::string collection, key, owner, value;
    int read = 1, write = 1;
    // Its version: 1 after its first write, one more at each. A write that names the version it expects happens only
    // while the object is still at it, 0 meaning that it doesn't exist yet.
    std::int64_t version = 0;
    std::optional<std::int64_t> expected;
};

struct BoardRecord {
    std::string owner;
    std::int64_t score = 0, subscore = 0;
    std::string metadata;
    std::int64_t rank = 0;
};

struct Around {
    std::int64_t count = 0;
    std::vector<BoardRecord> records;
};

// The collection and key of the exclusion record that each account gets, and that only the server writes.
inline constexpr const char* ExclusionCollection = "ban";
inline constexpr const char* ExclusionKey = "exclusion";

class Store {
public:
    // Opens the database and brings its schema up to date.
    explicit Store(std::unique_ptr<Database> database);
    Database& Db() { return *database; }

    // The number of the last migration: the schema this server writes.
    static int SchemaVersion();

    // Accounts. A new account gets its exclusion record in the same transaction.
    std::optional<Account> AccountByEmail(const std::string& email);
    std::optional<Account> AccountById(const std::string& id);
    // Makes the account, or answers nothing when the e-mail (or games-service id) is taken.
    std::optional<Account> CreateEmailAccount(const std::string& email, const std::string& passwordHash,
                                              const std::string& displayName);
    Account ServiceAccount(const std::string& serviceId, const std::string& displayName);
    std::vector<Account> Accounts(const std::vector<std::string>& ids);

    // Sign-in attempts: kind is "failure-account", "failure-address" or "creation". Answers how many fell after
    // `since` (Unix microseconds), and the earliest of them.
    struct Attempts {
        std::int64_t count = 0, earliest = 0;
    };
    Attempts CountAttempts(const std::string& kind, const std::string& subject, std::int64_t since);
    void RecordAttempt(const std::string& kind, const std::string& subject, std::int64_t at);

    // Objects. A write stores all or none, and answers each object's new version: it throws a Refusal when an object
    // there refuses its owner, or has moved on from the version expected.
    std::vector<StoredObject> ReadObjects(const std::vector<ObjectId>& ids);
    std::vector<std::int64_t> WriteObjects(const std::vector<StoredObject>& objects, bool asServer);

    // Community goals: adds each amount to its goal's progress in the stored object, in one transaction.
    void AddProgress(const ObjectId& id, const std::vector<std::pair<std::string, double>>& amounts);

    // Boards: highest score first, one record per owner; a repeated write keeps the best. An excluded owner's write
    // is refused.
    BoardRecord WriteRecord(const std::string& board, const BoardRecord& record, std::int64_t now);
    Around ListAround(const std::string& board, const std::string& owner, int limit);
    bool DeleteRecord(const std::string& board, const std::string& owner);

    // Exclusion: sets the owner's record to excluded and notes why, by whom and when.
    bool Exclude(const std::string& owner, const std::string& reason, const std::string& administrator,
                 std::int64_t now);
    bool IsExcluded(const std::string& owner);

private:
    void Migrate();
    std::unique_ptr<Database> database;
};

// The bucket of a score in the kept counts: one per thousand, rounded down.
std::int64_t Bucket(std::int64_t score);

}  // namespace orvak::server
