#include "GroupWrites.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace orvak::server {

Store::Written GroupWrites::Write(const std::vector<StoredObject>& objects, bool asServer, std::int64_t now) {
    Lane& lane = lanes[next++ % lanes.size()];
    Pending mine{.objects = &objects, .asServer = asServer, .now = now};
    std::unique_lock lock(lane.mutex);
    lane.queue.push_back(&mine);
    while (!mine.done) {
        if (lane.running) {
            mine.wake.wait(lock);
            continue;
        }
        // The oldest first: a write waits for at most the batches ahead of it.
        lane.running = true;
        std::size_t taken = 0, objects = 0;
        while (taken < lane.queue.size() && taken < batchMost
               && (taken == 0 || objects + lane.queue[taken]->objects->size() <= objectsMost))
            objects += lane.queue[taken++]->objects->size();
        std::vector<Pending*> batch(lane.queue.begin(), lane.queue.begin() + static_cast<std::ptrdiff_t>(taken));
        lane.queue.erase(lane.queue.begin(), lane.queue.begin() + static_cast<std::ptrdiff_t>(taken));
        lock.unlock();
        Run(batch);
        lock.lock();
        lane.running = false;
        // Only the writers carried, and the oldest one waiting, which runs the next batch.
        for (Pending* pending : batch) {
            pending->done = true;
            pending->wake.notify_one();
        }
        if (!lane.queue.empty()) lane.queue.front()->wake.notify_one();
    }
    if (mine.failure) std::rethrow_exception(mine.failure);
    return std::move(mine.result);
}

void GroupWrites::Run(const std::vector<Pending*>& batch) {
    nlohmann::json writes = nlohmann::json::array();
    for (const Pending* pending : batch) {
        nlohmann::json objects = nlohmann::json::array();
        for (const StoredObject& object : *pending->objects)
            objects.push_back({{"collection", object.collection},
                               {"key", object.key},
                               {"owner", object.owner},
                               {"read", object.read},
                               {"write", object.write},
                               {"expected", object.expected ? nlohmann::json(*object.expected) : nlohmann::json()}});
        writes.push_back({{"server", pending->asServer}, {"now", pending->now}, {"objects", std::move(objects)}});
    }
    // The values go as parameters of their own, as they are: the largest part of a write, never parsed again.
    std::vector<Value> parameters = {writes.dump()};
    std::string call = "SELECT request, item, refusal, version FROM write_objects($1::jsonb, VARIADIC ARRAY[";
    for (const Pending* pending : batch)
        for (const StoredObject& object : *pending->objects) {
            parameters.push_back(object.value);
            call += (parameters.size() > 2 ? ", $" : "$") + std::to_string(parameters.size());
        }
    call += "]::TEXT[])";
    try {
        Rows rows = database.Transaction([&](Connection& connection) { return connection.Exec(call, parameters); });
        for (Pending* pending : batch) pending->result = {};
        for (const Row& row : rows) {
            Pending& pending = *batch.at(std::stoul(*row[0]));
            std::int64_t version = std::stoll(*row[3]);
            switch (std::stoi(*row[2])) {
                case 0: pending.result.versions.push_back(version); break;
                case 1:
                    pending.result = {
                        .outcome = Store::Written::Outcome::ReadOnly, .which = std::stoul(*row[1]), .stored = version};
                    break;
                default:
                    pending.result = {
                        .outcome = Store::Written::Outcome::Moved, .which = std::stoul(*row[1]), .stored = version};
            }
        }
    } catch (...) {
        for (Pending* pending : batch) pending->failure = std::current_exception();
    }
}

}  // namespace orvak::server
