#pragma once

// What the server keeps, the same on SQLite and PostgreSQL: accounts, storage objects, board records with the counts
// that rank them, and the sign-in attempts that the limits count. Every operation is one transaction, committed before
// it returns. It answers outcomes, which the operations turn into answers, and takes the time from its caller.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Config.h"
#include "Database.h"
#include "ObjectWrite.h"

namespace orvak::server {

struct Account {
    std::string id;
    std::string displayName;
    std::string password;  // the encoded hash, "" for an account of the games service
};

struct ObjectId {
    std::string collection, key, owner;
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

// The limits on sign-in failures (times in microseconds): how many in the window from one address, for one account
// and in all; and how many for one account from all addresses together in the slow window.
struct SignInLimits {
    std::int64_t window = 0;
    int perAccount = 0, perAddress = 0;
    std::int64_t slowWindow = 0;
    int perAccountInAll = 0;
};

// The limits on accounts made (times in microseconds): how many from one address in the window, and how many from
// everywhere in the other, at most that many at once; and how much the address weighs now, beside the accounts it
// made in the window, by what it has asked lately.
struct CreationLimits {
    std::int64_t window = 0;
    int perAddress = 0;
    std::int64_t allWindow = 0;
    int inAll = 0;
    double asked = 0;
    double blockAsked = 0;  // a 256th of the accounts asked for lately from the address's block
};

class Store {
public:
    // Opens the database and brings its schema up to date. A session's write of objects is refused where it would
    // take its account's objects past `accountBytes` (ObjectRowBytes says how they are counted).
    explicit Store(std::unique_ptr<Database> database, std::int64_t accountBytes = Limits{}.accountBytes);
    ~Store();
    Database& Db() { return *database; }

    // The number of the last migration: the schema this server writes.
    static int SchemaVersion();

    // Accounts. A new account gets its exclusion record in the same transaction.
    std::optional<Account> AccountByEmail(const std::string& email);
    std::optional<Account> AccountById(const std::string& id);
    // Makes the account, or answers nothing when the e-mail is taken.
    std::optional<Account> CreateEmailAccount(const std::string& email, const std::string& passwordHash,
                                              const std::string& displayName, std::int64_t now);
    // The account of a games-service id, made the first time.
    Account ServiceAccount(const std::string& serviceId, const std::string& displayName, std::int64_t now);
    std::vector<Account> Accounts(const std::vector<std::string>& ids);

    // Sessions. A sign-in starts one, for an account that isn't excluded, and answers its id (nothing when excluded).
    std::optional<std::string> StartSession(const std::string& owner, std::int64_t now);
    // A refresh: the session moves on to the next generation if the token's is its latest. An older generation's
    // token, used again, ends the session, as does an excluded account's refresh.
    struct Renewal {
        enum class Outcome { Renewed, Ended, Reused, Excluded } outcome = Outcome::Ended;
        std::int64_t generation = 0;  // when renewed, the new one, with the account
        Account account;
    };
    Renewal RenewSession(const std::string& session, const std::string& owner, std::int64_t generation,
                         std::int64_t now);
    // Ends a session; answers whether it lasted until now.
    bool EndSession(const std::string& session, std::int64_t now);
    bool SessionLasts(const std::string& session);

    // Sign-in limits. An attempt is recorded as a failure before its password is checked, in the one transaction
    // that counts the earlier ones, so that attempts made at once can't pass a limit together. It is refused while its
    // address has failed `perAddress` times in the window, or `perAccount` times on this account: only the address's
    // own failures count against it, so that nobody locks a player out from an address of the player's. Past
    // `perAccountInAll` failures on the account from everywhere in the slow window, guesses from many addresses, only
    // the addresses that the account was made or signed in from in the last 30 days are let through. Answers 0 when
    // recorded, or the microseconds until it would be let through.
    std::int64_t RecordSignIn(const std::string& account, const std::string& address, std::int64_t now,
                              const SignInLimits& limits);
    // Takes back the failure recorded for an attempt whose password was right, and keeps the address as the
    // account's own.
    void SignedIn(const std::string& account, const std::string& address, std::int64_t now);
    // Takes back the failure recorded for an attempt whose password was never checked (its hashing's place was
    // taken).
    void Withdraw(const std::string& account, const std::string& address, std::int64_t now);
    // Whether the account was made or signed in from the address in the last 30 days (one of its latest 16).
    bool KnownAddress(const std::string& account, const std::string& address, std::int64_t now);
    // Whether it is, and the address has gone first fewer than `most` times in the window: then it goes first once
    // more.
    bool GoesFirst(const std::string& account, const std::string& address, std::int64_t now, std::int64_t window,
                   int most);
    // Records an account's creation from an address, whatever its answer, unless `limits.perAddress` were made from
    // it in `limits.window`, or the creations from everywhere are past the address's share of the bound in all.
    // That bound is a backlog: each account made sets the time when the bound is clear an `inAll`th of `allWindow`
    // later (from now, when it was clear already), and an account is made while that time stays within the address's
    // share of `allWindow` from now. An address that weighs w, the most of the accounts it made in the window, of
    // `limits.asked` less one (an ask lately is anyone's) and of `limits.blockAsked`, has 1 / (w + 1) of it: all for
    // an address that has made none and asked about once lately at most, from a block that has asked little, half for
    // one that has made one..., and room for one while the bound is clear. So `inAll` are made at once at most, then
    // one each `inAll`th of the window, and a flood from many addresses, each of which has asked before, fills only the
    // bottom of the bound: a new player's first account finds room while the flood lasts but for floods of ever new
    // addresses of ever new blocks, and waits for those no more than an `inAll`th of the window. Answers as
    // RecordSignIn.
    std::int64_t RecordCreation(const std::string& address, std::int64_t now, const CreationLimits& limits);
    // Takes back the creation recorded for an attempt that was never hashed (its hashing's place was taken), and its
    // part of the bound in all.
    void WithdrawCreation(const std::string& address, std::int64_t now, const CreationLimits& limits);

    // Objects, read and written as ObjectWrite.h says. The writer is a session, or "" for the server itself, which
    // writes over read-only objects too, and stores what it will.
    // The objects found, their values only while the values' bytes in all fit `most`: where they don't, every value
    // found is left out (`whole` false) and `bytes` says how many they take, for the caller to make room and ask
    // again.
    struct ObjectsRead {
        std::vector<StoredObject> objects;
        std::size_t bytes = 0;
        bool whole = true;
    };
    ObjectsRead ReadObjects(const std::vector<ObjectId>& ids, std::size_t most);
    using Written = server::Written;
    Written WriteObjects(const std::vector<StoredObject>& objects, const std::string& session, std::int64_t now);
    // The same, answered through `done` with the outcome or the failure: on PostgreSQL later, from the thread that
    // committed it, so that the caller needn't wait; on SQLite before it returns.
    using WrittenLater = server::WrittenLater;
    void WriteObjects(std::shared_ptr<const std::vector<StoredObject>> objects, const std::string& session,
                      std::int64_t now, WrittenLater done);
    // Whether that form queues the write and returns, rather than writing before it returns.
    bool QueuesWrites() const { return groupWrites != nullptr; }

    // Community goals: adds each amount to its goal's progress in the stored object, all or none.
    struct Progress {
        enum class Outcome { Added, NoObject, NoGoals, NoGoal, NotFinite } outcome = Outcome::Added;
        std::string goal;  // the goal that refused
    };
    Progress AddProgress(const ObjectId& id, const std::vector<std::pair<std::string, double>>& amounts,
                         std::int64_t now);

    // Boards: highest score first, one record per owner; a repeated write keeps the best, and answers the record
    // kept. An excluded owner's write is refused: nothing.
    std::optional<BoardRecord> WriteRecord(const std::string& board, const BoardRecord& record, std::int64_t now);
    Around ListAround(const std::string& board, const std::string& owner, int limit);
    bool DeleteRecord(const std::string& board, const std::string& owner);

    // Exclusion: sets the owner's record to excluded and notes why, by whom and when. Its sessions go on reading, the
    // exclusion record above all, but none renews, writes objects or posts to a board.
    bool Exclude(const std::string& owner, const std::string& reason, const std::string& administrator,
                 std::int64_t now);
    bool IsExcluded(const std::string& owner);

private:
    void Migrate();
    std::unique_ptr<Database> database;
    const std::int64_t accountBytes;
    std::unique_ptr<class GroupWrites> groupWrites;  // on PostgreSQL
};

// The bucket of a score in the kept counts: one per thousand, rounded down; and its lowest and highest scores.
std::int64_t Bucket(std::int64_t score);
std::pair<std::int64_t, std::int64_t> BucketScores(std::int64_t bucket);

}  // namespace orvak::server
