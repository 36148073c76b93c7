#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Database.h"
#include "ObjectWrite.h"

namespace orvak::server {

// Object writes on PostgreSQL, many players' at once: a group commit. Each write joins the queue of one of a few
// lanes; a lane's thread takes what is queued there and runs it as one call of the database's write_objects function
// in one transaction, then answers each write it carried, on that thread, so that no writer waits for it. A
// write's objects are still all or none: each request runs in a block of its own within the call, and a refusal undoes
// that block alone. What the database answers is checked against the batch before the commit, so that a batch is
// answered as it was committed, or fails and isn't.
//
// An account's writes all go to one lane while any of them waits or is being written: two of its writes never run in
// two transactions at once, where they would lock each other's rows, wait on each other and, in a circle through other
// accounts' writes, deadlock. Once none is out, its next write goes to the lane with the fewest writes. A lane takes
// its writes by account in turn, one of each while others wait, and an account has at most accountMost out: one that
// floods a lane takes a share of its batches, as any other account there, and of no other lane. A batch that the
// database refuses (a conflict it still met after its retries, a write it can't take) is tried again in halves, down to
// the write alone, so that no write fails for another's; one that can't reach the database fails whole, unacknowledged.
// What a client sends is checked before it comes here.
class GroupWrites {
public:
    // A session's write is refused (Written::Outcome::Full) where it would take its account's stored bytes past
    // `accountBytes`.
    GroupWrites(Database& database, std::int64_t accountBytes);
    ~GroupWrites();

    // Queues the write of a session ("" for the server's own); `done` is called once, from the lane's thread, with its
    // outcome or why it failed. A write's objects are of one owner. Past queueMost writes waiting in its lane, or
    // accountMost of its account's out, it is refused at once: `done` is called here, with Overloaded.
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
    // An account's writes waiting or being written at once: many times what the game has out (a save, a backup, on a
    // device or two), past which its own are told to try again rather than fill its lane.
    static constexpr std::size_t accountMost = 16;

private:
    struct Pending {
        std::shared_ptr<const std::vector<StoredObject>> objects;
        std::string session, owner;
        std::int64_t now;
        WrittenLater done;
        Written result;
        std::exception_ptr failure;
    };
    using Batch = std::span<const std::unique_ptr<Pending>>;
    struct Lane {
        std::mutex mutex;              // of what follows
        std::condition_variable wake;  // of the thread, when the queue was empty or at the end
        // The accounts with writes waiting, in their turn, and each one's writes in the order they came.
        std::deque<std::string> turns;
        std::unordered_map<std::string, std::deque<std::unique_ptr<Pending>>> waiting;
        std::size_t queued = 0;  // writes waiting, of all accounts
        bool ending = false;     // the thread runs what is queued, then ends
        std::thread thread;
    };
    // The lane of an account's writes out, and how many they are.
    struct Placed {
        std::size_t lane = 0, writes = 0;
    };

    void Serve(Lane& lane);
    // Commits the batch, or the parts of it that can be, and sets each write's result or failure.
    void Run(Batch batch);
    void Commit(Batch batch);
    // A write of the account's, placed in the lane, has been answered or refused.
    void Done(const std::string& owner, std::size_t lane);

    Database& database;
    const std::int64_t accountBytes;
    std::vector<Lane> lanes;
    std::mutex placing;  // of what follows
    std::unordered_map<std::string, Placed> placed;
    std::vector<std::size_t> load;  // each lane's writes out
    std::size_t nextLane = 0;       // where the search for the lane with the fewest begins, in turn
};

}  // namespace orvak::server
