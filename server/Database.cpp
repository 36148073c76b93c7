#include "Database.h"

#include <chrono>
#include <random>
#include <thread>

namespace orvak::server {
namespace {

// Before another try after a conflict: a pause of a random length that doubles each time, so that the writer that won
// takes its locks before the loser is back. Back at once, the loser can take a row again first while the winner's
// process waits for the processor (a loaded machine), and lose the same deadlock again, try after try.
void PauseAfterConflict(int attempt) {
    thread_local std::minstd_rand random(std::random_device{}());
    const long most = 5000L << attempt;  // microseconds: 10, 20, 40, 80 ms
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long>(most / 4, most)(random)));
}

}  // namespace

std::unique_ptr<Connection> Database::Acquire(bool& opened) {
    {
        std::lock_guard lock(mutex);
        if (!idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle.back());
            idle.pop_back();
            opened = false;
            return connection;
        }
    }
    opened = true;
    return Open();
}

void Database::Release(std::unique_ptr<Connection> connection) {
    if (connection->Broken() || !connection->Rest()) return;
    std::lock_guard lock(mutex);
    idle.push_back(std::move(connection));
}

void Database::DropIdle() {
    std::vector<std::unique_ptr<Connection>> dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(idle);
    }
    // Closed here, outside the lock, so that no other worker waits on their sockets.
}

void Database::RunOnPool(const std::function<void(Connection&)>& work, bool writes, bool begins) {
    constexpr int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        // A database that doesn't answer fails here, at once, with the reason it can't be reached.
        bool opened = false;
        std::unique_ptr<Connection> connection = Acquire(opened);
        enum class Step { Begin, Work, Commit } step = Step::Begin;
        try {
            if (begins) connection->Begin(writes);
            step = Step::Work;
            work(*connection);
            step = Step::Commit;
            if (begins) connection->Commit();
            Release(std::move(connection));
            return;
        } catch (...) {
            bool retry = false, conflict = false;
            try {
                throw;
            } catch (const std::exception& error) {
                conflict = IsConflict(error);
                retry = attempt < attempts && conflict;
            } catch (...) {
                // A refusal of the work itself: rolled back and passed on.
            }
            bool usable = !connection->Broken();
            try {
                if (usable && begins && step != Step::Begin) connection->Rollback();
            } catch (const std::exception&) {
                usable = false;  // its state is unknown: it is dropped
            }
            if (connection->Broken()) {
                DropIdle();
                // The database rolled back what the connection had begun, so the work may run again on a new one.
                // Once its COMMIT went, whether it landed is unknown: it fails, unacknowledged. And a connection
                // opened for this very work that broke says the database is going away: it fails too.
                retry = attempt < attempts && step != Step::Commit && !opened;
            } else if (usable) {
                Release(std::move(connection));
            }
            if (!retry) throw;
            if (conflict) PauseAfterConflict(attempt);
        }
    }
}

}  // namespace orvak::server
