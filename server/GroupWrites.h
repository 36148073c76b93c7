#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

#include "Database.h"
#include "Store.h"

namespace orvak::server {

// Object writes on PostgreSQL, many players' at once: a group commit. Each write joins the queue of one of a few
// lanes; whoever finds its lane idle takes what is queued there and runs it as one call of the database's
// write_objects function in one transaction, then wakes the writers it carried. A write's objects are still all or
// none: each request runs in a block of its own within the call, and a refusal undoes that block alone. A batch that
// fails (the database gone, a commit that broke) fails every write in it, unacknowledged; what a client sends is
// checked before it comes here, so no request's content can fail the others'.
class GroupWrites {
public:
    explicit GroupWrites(Database& database) : database(database), lanes(laneCount) {}

    Store::Written Write(const std::vector<StoredObject>& objects, bool asServer, std::int64_t now);

    // Lanes run side by side, each on a connection of its own. A batch carries at most this many writes, which keeps
    // its blocks within what PostgreSQL tracks of a transaction cheaply, and, past its first write, this many objects,
    // each value a parameter of the call.
    static constexpr std::size_t laneCount = 8, batchMost = 32, objectsMost = 1024;

private:
    struct Pending {
        const std::vector<StoredObject>* objects;
        bool asServer;
        std::int64_t now;
        Store::Written result;
        std::exception_ptr failure;
        bool done = false;
        std::condition_variable wake;  // when done, or when it is to run the next batch
    };
    struct Lane {
        std::mutex mutex;  // of what follows, and of its writes' `done`
        std::deque<Pending*> queue;
        bool running = false;
    };

    void Run(const std::vector<Pending*>& batch);

    Database& database;
    std::vector<Lane> lanes;
    std::atomic<std::size_t> next = 0;
};

}  // namespace orvak::server
