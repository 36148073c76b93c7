#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reply.h"
#include "engine/Time.h"
#include "online/BackendConfig.h"

namespace orvak {

class Platform;

// A signed-in account on the game's server. No log or save holds its tokens: only the player's keyring does (see
// KeptSession.h), so that a sign-in lasts across launches.
struct ServerSession {
    std::string Token;         // sent with every request of the account
    std::string RefreshToken;  // renews the session once, for longer than the session lasts
    std::string UserId;
    std::string DisplayName;
    DateTime Expiry;    // on the device's clock
    std::string Email;  // that the player signed in with; "" through the games service
};

struct User {
    std::string Id, DisplayName;
};

// A stored object is addressed by collection, key and owner; the owner of a shared object is the empty id.
struct StorageObjectId {
    std::string Collection, Key, Owner;
};

// The caller's own object, to store. The permissions are the server's: 1 for the owner alone, 0 for nobody.
struct StorageObjectWrite {
    std::string Collection, Key, Value;
    int PermissionRead = 1, PermissionWrite = 1;
    // The version the object must still be at for the request to be written, "0" for one that must not exist yet;
    // none writes it whatever is there.
    std::optional<std::string> Version;
};

// A stored object's version is a decimal integer, "1" after its first write and one more at each.
struct StorageObject {
    std::string Collection, Key, Owner, Value;
    int PermissionRead = 0, PermissionWrite = 0;
    std::string Version;
};

struct StorageObjectAck {
    std::string Collection, Key, Owner;
    std::string Version;  // the object's, now that it is written
};

// A board's record: the best score of one owner, and its rank there, counted from 1, as decimal text.
struct BoardRecord {
    std::string Owner;
    std::int64_t Score = 0, Subscore = 0;
    std::string Metadata;
    std::string Rank;
};

struct BoardRecords {
    std::string Count;  // how many records the board holds, as decimal text
    std::vector<BoardRecord> Records;
};

// The game's one way to its server: each operation is one request, whose reply a routine awaits:
//
//     Result<ServerSession> session = co_await client.SignInWithEmail(email, password);
//
// A reply that is no answer, a refusal or not the JSON expected fails in the game's own words for the player
// (TroubleText.h), and what came back, if anything, goes to the log. The client may go while requests are out: their
// replies then go nowhere.
class BackendClient {
public:
    BackendClient(Platform& platform, ServerAddress address);

    // Called when the server refused a session, or the renewal of one (`renewal`), as invalid or expired.
    void OnSessionRefused(std::function<void(bool renewal)> refused) { shared->Refused = std::move(refused); }

    // Accounts.
    Reply<ServerSession> SignInWithCode(std::string code,
                                        std::string username);  // a games service's code; creates when new
    Reply<ServerSession> SignInWithEmail(std::string email, std::string password);  // never creates
    Reply<ServerSession> CreateAccount(std::string email, std::string password, std::string displayName);
    // A new session for the old one, whose refresh token is spent: a second use of it ends the session on the server.
    Reply<ServerSession> Refresh(const ServerSession& session);
    // Ends the session on the server, for this device alone.
    Reply<std::monostate> SignOut(const ServerSession& session);
    Reply<std::vector<User>> Users(const ServerSession& session, std::vector<std::string> ids);

    // Stored objects: the account's own, or with no session the shared ones that anyone may read. Objects that aren't
    // there are left out.
    Reply<std::vector<StorageObject>> ReadObjects(const ServerSession& session, std::vector<StorageObjectId> ids);
    Reply<std::vector<StorageObject>> ReadObjects(std::vector<StorageObjectId> ids);
    // A write of which an object has moved on from the version it names writes nothing, and fails as Outdated.
    Reply<std::vector<StorageObjectAck>> WriteObjects(const ServerSession& session,
                                                      std::vector<StorageObjectWrite> objects);

    // Boards. A write keeps the better of the record there and this one, and answers the one kept.
    Reply<BoardRecord> WriteRecord(const ServerSession& session, std::string board, std::int64_t score,
                                   std::int64_t subscore, std::string metadata);
    Reply<BoardRecords> ListAround(const ServerSession& session, std::string board, std::string owner, int limit = 1);
    // Removes the account's own record from the board; whether there was one.
    Reply<bool> DeleteRecord(const ServerSession& session, std::string board);

    // A procedure of the server, for its administrators: the payload and the answer are JSON texts.
    Reply<std::string> CallProcedure(const ServerSession& session, std::string id, std::string payload);

    const ServerAddress& Address() const { return address; }

private:
    // What the replies may still reach once the client has gone.
    struct Shared {
        std::function<void(bool renewal)> Refused;
    };

    // The body of an answer of 200, or why there is none.
    void Post(std::string_view path, std::string body, const ServerSession* session,
              std::function<void(Result<std::string>)> done);
    template <class T, class Parse>
    Reply<T> Call(std::string_view path, std::string body, const ServerSession* session, Parse parse);

    Platform& platform;
    ServerAddress address;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace orvak
