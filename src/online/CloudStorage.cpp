/*
 * Sends the signed-in account's object reads and writes to the server. Both requests first ask
 * Unreachable, which looks at the client and then at the session, and they answer with its error
 * instead of using a pointer that is null. Past that check they turn the ids or objects into the
 * client's own records and pass them on in a single call.
 */
#include "online/CloudStorage.h"

#include "engine/Platform.h"
#include "online/Authenticate.h"
#include "online/BackendUtil.h"

namespace orvak {

std::string CloudStorage::Account() const {
    return mm.Auth->session ? mm.Auth->session->UserId : "";
}

std::optional<Error> CloudStorage::Unreachable() const {
    if (!mm.Auth->client) return Error{mm.Auth->NoClientReason};
    if (!mm.Auth->session) return Error{"Not signed in"};
    return std::nullopt;
}

Reply<std::vector<StorageObject>> CloudStorage::Read(std::vector<ObjectId> ids) const {
    if (const std::optional<Error> why = Unreachable()) return Reply<std::vector<StorageObject>>(*why);
    std::vector<StorageObjectId> named;
    for (ObjectId& id : ids) {
        // Each id names the session's user as the object's owner, while the writes below pass no
        // owner.
        named.push_back(CreateReadStorageObject(std::move(id.Collection), std::move(id.Key), mm.Auth->session->UserId));
    }
    return mm.Auth->client->ReadObjects(*mm.Auth->session, std::move(named));
}

Reply<std::vector<StorageObjectAck>> CloudStorage::Write(std::vector<ObjectWrite> objects) const {
    if (const std::optional<Error> why = Unreachable()) return Reply<std::vector<StorageObjectAck>>(*why);
    std::vector<StorageObjectWrite> writes;
    for (ObjectWrite& object : objects) {
        StorageObjectWrite& write = writes.emplace_back(
            CreateWriteStorageObject(std::move(object.Collection), std::move(object.Key), std::move(object.Value)));
        write.Version = std::move(object.Version);
    }
    return mm.Auth->client->WriteObjects(*mm.Auth->session, std::move(writes));
}

DateTime LocalNow(Platform& platform) {
    return platform.LocalTime();
}

}  // namespace orvak
