#include "Database.h"

namespace orvak::server {

std::unique_ptr<Connection> Database::Acquire() {
    {
        std::lock_guard lock(mutex);
        if (!idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(idle.back());
            idle.pop_back();
            return connection;
        }
    }
    return Open();
}

void Database::Release(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(mutex);
    idle.push_back(std::move(connection));
}

void Database::RunOnPool(const std::function<void(Connection&)>& work, bool writes) {
    constexpr int attempts = 5;
    for (int attempt = 1;; ++attempt) {
        std::unique_ptr<Connection> connection = Acquire();
        bool begun = false;
        try {
            connection->Begin(writes);
            begun = true;
            work(*connection);
            connection->Commit();
            Release(std::move(connection));
            return;
        } catch (...) {
            bool retry = false;
            try {
                throw;
            } catch (const std::exception& error) {
                retry = attempt < attempts && IsConflict(error);
            } catch (...) {
                // A refusal of the work itself: rolled back and passed on.
            }
            try {
                if (begun) connection->Rollback();
                Release(std::move(connection));
            } catch (const std::exception&) {
                // A connection that can't roll back is broken: it is dropped, and the pool opens another.
            }
            if (!retry) throw;
        }
    }
}

}  // namespace orvak::server
