#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Database.h"
#include "ObjectWrite.h"

namespace orvak::server {

// Object writes on PostgreSQL, many players' at once: a group commit. Each write joins the queue of one of a few
// lanes; a lane's thread takes what is queued there and runs it as one call of the database's write_objects function
// in one transaction, then answers each write it carried, on that thread, so that no writer waits for it. A
// write's objects are still all or none: each request runs in a block of its own within the call, and a refusal undoes
// that block alone. A batch that fails (the database gone, a commit that broke) fails every write in it,
// unacknowledged; what a client sends is checked before it comes here, so no request's content can fail the others'.
// What the database answers is checked against the batch before the commit, so that a batch is answered as it was
// committed, or fails and isn't.
class GroupWrites {
public:
    explicit GroupWrites(Database& database);
    ~GroupWrites();

    // Queues the write of a session ("" for the server's own); `done` is called once, from the lane's thread, with its
    // outcome or why it failed. Past queueMost writes waiting in its lane, it is refused at once: `done` is called
    // here, with Overloaded.
    void Write(std::shared_ptr<const std::vector<StoredObject>> objects, const std::string& session, std::int64_t now,
               WrittenLater done);
    // The same, waiting for the outcome; a failure is thrown.
    Written Write(const std::vector<StoredObject>& objects, const std::string& session, std::int64_t now);

    // Lanes run side by side, each on a connection of its own. A batch carries at most this many writes, which keeps
    // its blocks within what PostgreSQL tracks of a transaction cheaply, and, past its first write, this many objects,
    // each value a parameter of the call.
    static constexpr std::size_t laneCount = 8, batchMost = 32, objectsMost = 1024;
    // Writes waiting in a lane: some 30 batches, a second or two of a busy database's work, past which a client is
    // better told to try again than kept waiting.
    static constexpr std::size_t queueMost = 1024;

private:
    struct Pending {
        std::shared_ptr<const std::vector<StoredObject>> objects;
        std::string session;
        std::int64_t now;
        WrittenLater done;
        Written result;
        std::exception_ptr failure;
    };
    struct Lane {
        std::mutex mutex;              // of what follows
        std::condition_variable wake;  // of the thread, when the queue was empty or at the end
        std::deque<std::unique_ptr<Pending>> queue;
        bool ending = false;  // the thread runs what is queued, then ends
        std::thread thread;
    };

    void Serve(Lane& lane);
    void Run(const std::vector<std::unique_ptr<Pending>>& batch);

    Database& database;
    std::vector<Lane> lanes;
    std::atomic<std::size_t> next = 0;
};

}  // namespace orvak::server
