#pragma once

#include <optional>
#include <string>

#include "engine/Result.h"
#include "online/BackendClient.h"

namespace orvak {

// The addresses and objects of the storage requests that every online feature makes.

// An object of the signed-in account; without a session there is none to name, and the caller takes its failure path.
inline Result<StorageObjectId> CreateReadStorageObject(const std::optional<ServerSession>& session,
                                                       std::string collection, std::string key) {
    if (!session) return Error{"Not signed in"};
    return StorageObjectId{std::move(collection), std::move(key), session->UserId};
}

// An object of the given owner: the empty id for the shared ones.
inline StorageObjectId CreateReadStorageObject(std::string collection, std::string key, std::string owner) {
    return {std::move(collection), std::move(key), std::move(owner)};
}

// Read and written by the owner alone, unless the permissions say otherwise.
inline StorageObjectWrite CreateWriteStorageObject(std::string collection, std::string key, std::string value,
                                                   int permissionRead = 1, int permissionWrite = 1) {
    return {std::move(collection), std::move(key), std::move(value), permissionRead, permissionWrite};
}

}  // namespace orvak
