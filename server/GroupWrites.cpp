#include "GroupWrites.h"

#include <algorithm>
#include <future>

#include <nlohmann/json.hpp>

#include "Log.h"

namespace orvak::server {

GroupWrites::GroupWrites(Database& database) : database(database), lanes(laneCount) {
    for (Lane& lane : lanes) lane.thread = std::thread([this, &lane] { Serve(lane); });
}

GroupWrites::~GroupWrites() {
    for (Lane& lane : lanes) {
        {
            std::lock_guard lock(lane.mutex);
            lane.ending = true;
        }
        lane.wake.notify_one();
        lane.thread.join();
    }
}

Store::Written GroupWrites::Write(const std::vector<StoredObject>& objects, const std::string& session,
                                  std::int64_t now) {
    auto promise = std::make_shared<std::promise<Store::Written>>();
    auto future = promise->get_future();
    Write(std::make_shared<const std::vector<StoredObject>>(objects), session, now,
          [promise](Store::Written written, std::exception_ptr failure) {
              if (failure)
                  promise->set_exception(failure);
              else
                  promise->set_value(std::move(written));
          });
    return future.get();
}

void GroupWrites::Write(std::shared_ptr<const std::vector<StoredObject>> objects, const std::string& session,
                        std::int64_t now, Store::WrittenLater done) {
    Lane& lane = lanes[next++ % lanes.size()];
    auto pending = std::make_unique<Pending>(
        Pending{.objects = std::move(objects), .session = session, .now = now, .done = std::move(done)});
    std::lock_guard lock(lane.mutex);
    bool idle = lane.queue.empty();
    lane.queue.push_back(std::move(pending));
    if (idle) lane.wake.notify_one();
}

void GroupWrites::Serve(Lane& lane) {
    std::unique_lock lock(lane.mutex);
    for (;;) {
        lane.wake.wait(lock, [&] { return lane.ending || !lane.queue.empty(); });
        if (lane.queue.empty()) return;
        std::size_t taken = 0, objects = 0;
        while (taken < lane.queue.size() && taken < batchMost
               && (taken == 0 || objects + lane.queue[taken]->objects->size() <= objectsMost))
            objects += lane.queue[taken++]->objects->size();
        std::vector<std::unique_ptr<Pending>> batch;
        for (std::size_t i = 0; i < taken; ++i) batch.push_back(std::move(lane.queue[i]));
        lane.queue.erase(lane.queue.begin(), lane.queue.begin() + static_cast<std::ptrdiff_t>(taken));
        lock.unlock();
        Run(batch);
        for (auto& pending : batch) {
            // The lane outlives an answer that couldn't be given; the connection that waited for it is closed.
            try {
                pending->done(std::move(pending->result), pending->failure);
            } catch (const std::exception& error) {
                Log(std::string("an object write's answer was lost: ") + error.what());
            }
        }
        lock.lock();
    }
}

void GroupWrites::Run(const std::vector<std::unique_ptr<Pending>>& batch) {
    // The sessions of the batch's writers, checked in its transaction: a write after its sign-out's commit, or its
    // account's exclusion, is refused. Their ids are hexadecimal digits, as signed by this server.
    std::string sessions;
    for (const auto& pending : batch)
        if (!pending->session.empty()) sessions += (sessions.empty() ? "" : ",") + pending->session;
    try {
        database.Transaction([&](Connection& connection) {
            // Each lasting session, with whether its account is excluded.
            std::vector<std::pair<std::string, bool>> lasting;
            if (!sessions.empty())
                for (const Row& row : connection.Exec(
                         "SELECT s.id, o.value FROM sessions AS s LEFT JOIN objects AS o ON o.collection = $2 AND "
                         "o.key = $3 AND o.owner = s.owner WHERE s.id = ANY($1::text[]) AND s.ended = 0",
                         {"{" + sessions + "}", ExclusionCollection, ExclusionKey}))
                    lasting.emplace_back(*row[0], row[1] && SaysExcluded(*row[1]));
            // The writes that go to the call, by their place in it.
            std::vector<Pending*> sent;
            nlohmann::json writes = nlohmann::json::array();
            for (const auto& pending : batch) {
                pending->result = {};
                if (!pending->session.empty()) {
                    auto found = std::find_if(lasting.begin(), lasting.end(),
                                              [&](const auto& session) { return session.first == pending->session; });
                    if (found == lasting.end() || found->second) {
                        pending->result.outcome =
                            found == lasting.end() ? Store::Written::Outcome::Ended : Store::Written::Outcome::Excluded;
                        continue;
                    }
                }
                sent.push_back(pending.get());
                nlohmann::json objects = nlohmann::json::array();
                for (const StoredObject& object : *pending->objects)
                    objects.push_back(
                        {{"collection", object.collection},
                         {"key", object.key},
                         {"owner", object.owner},
                         {"read", object.read},
                         {"write", object.write},
                         {"expected", object.expected ? nlohmann::json(*object.expected) : nlohmann::json()}});
                writes.push_back(
                    {{"server", pending->session.empty()}, {"now", pending->now}, {"objects", std::move(objects)}});
            }
            if (sent.empty()) return;
            // The values go as parameters of their own, as they are: the largest part of a write, never parsed again.
            std::vector<Value> parameters = {writes.dump()};
            std::string call = "SELECT request, item, refusal, version FROM write_objects($1::jsonb, VARIADIC ARRAY[";
            for (Pending* pending : sent)
                for (const StoredObject& object : *pending->objects) {
                    parameters.push_back(object.value);
                    call += (parameters.size() > 2 ? ", $" : "$") + std::to_string(parameters.size());
                }
            call += "]::TEXT[])";
            for (const Row& row : connection.Exec(call, parameters)) {
                Pending& pending = *sent.at(std::stoul(*row[0]));
                std::int64_t version = std::stoll(*row[3]);
                switch (std::stoi(*row[2])) {
                    case 0: pending.result.versions.push_back(version); break;
                    case 1:
                        pending.result = {.outcome = Store::Written::Outcome::ReadOnly,
                                          .which = std::stoul(*row[1]),
                                          .stored = version};
                        break;
                    default:
                        pending.result = {
                            .outcome = Store::Written::Outcome::Moved, .which = std::stoul(*row[1]), .stored = version};
                }
            }
        });
    } catch (...) {
        for (const auto& pending : batch) pending->failure = std::current_exception();
    }
}

}  // namespace orvak::server
