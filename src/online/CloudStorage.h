#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MM.h"
#include "engine/Reply.h"
#include "engine/Time.h"
#include "online/BackendClient.h"

// The signed-in account's own objects, as the cloud save, the slots and the backups read and write them.

namespace orvak {

class Platform;

struct ObjectId {
    ObjectId(std::string_view collection, std::string_view key) : Collection(collection), Key(key) {}
    std::string Collection, Key;
};

struct ObjectWrite {
    ObjectWrite(std::string_view collection, std::string_view key, std::string value,
                std::optional<std::string> version = std::nullopt)
        : Collection(collection), Key(key), Value(std::move(value)), Version(std::move(version)) {}
    std::string Collection, Key, Value;
    std::optional<std::string> Version;  // that the object must still be at, "0" for none yet; none: any
};

// Without a server or a sign-in, each request fails at once and says why.
class CloudStorage {
public:
    explicit CloudStorage(const MM& mm) : mm(mm) {}

    // The signed-in account, or "" when nobody is.
    std::string Account() const;
    Reply<std::vector<StorageObject>> Read(std::vector<ObjectId> ids) const;
    Reply<std::vector<StorageObjectAck>> Write(std::vector<ObjectWrite> objects) const;
    // Why no request can go: no server, or nobody signed in.
    std::optional<Error> Unreachable() const;

private:
    const MM& mm;
};

// The device's clock as the player reads it, in their own time zone.
DateTime LocalNow(Platform& platform);

}  // namespace orvak
