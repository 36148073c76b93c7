#pragma once

#include <coroutine>
#include <string>
#include <vector>

#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Result.h"
#include "engine/Time.h"

// The signed-in account's storage, as the cloud saves, slots and backups use it.

namespace orvak {

struct ObjectId {
    ObjectId(std::string_view collection, std::string_view key) : Collection(collection), Key(key) {}
    std::string Collection, Key;
};
struct ObjectWrite {
    ObjectWrite(std::string_view collection, std::string_view key, std::string value)
        : Collection(collection), Key(key), Value(std::move(value)) {}
    std::string Collection, Key, Value;
};
struct StoredObject {
    std::string Collection, Key, Value;
};

template <class T>
struct ReadyReply {
    T Reply;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    T await_resume() { return std::move(Reply); }
};

class CloudStorage {
public:
    explicit CloudStorage(MM& mm) : mm(mm) {}
    explicit CloudStorage(const MM& mm) : mm(const_cast<MM&>(mm)) {}

    // The signed-in account, or "" when nobody is.
    std::string Account() const { return {}; }
    ReadyReply<Result<std::vector<StoredObject>>> Read(std::vector<ObjectId>) { return {Error{"not signed in"}}; }
    ReadyReply<Result<>> Write(std::vector<ObjectWrite>) { return {Error{"not signed in"}}; }
    void ShowNextSaveText(const std::string&) {}

private:
    MM& mm;
};

inline DateTime LocalNow(Platform& platform) {
    return platform.DeviceTime();
}

}  // namespace orvak
