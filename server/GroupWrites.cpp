#include "GroupWrites.h"

#include <future>

#include <nlohmann/json.hpp>

#include "Log.h"

namespace orvak::server {
namespace {

// A column of write_objects' answer as a number, or a StatementError when it isn't one: the batch is rolled back and
// tried again in halves, as any other that the database answers amiss.
std::int64_t Number(const Row& row, std::size_t column) {
    if (column >= row.size() || !row[column]) throw StatementError("write_objects answered a row without a number");
    try {
        std::size_t used = 0;
        std::int64_t number = std::stoll(*row[column], &used);
        if (used == row[column]->size()) return number;
    } catch (const std::logic_error&) {
    }
    throw StatementError("write_objects answered a row without a number");
}

// The same, as an index below `size`.
std::size_t Index(const Row& row, std::size_t column, std::size_t size) {
    std::int64_t index = Number(row, column);
    if (index < 0 || static_cast<std::uint64_t>(index) >= size)
        throw StatementError("write_objects answered a row that names no write of the batch");
    return static_cast<std::size_t>(index);
}

}  // namespace

GroupWrites::GroupWrites(Database& database, std::int64_t accountBytes)
    : database(database), accountBytes(accountBytes), lanes(laneCount), load(laneCount) {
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

Written GroupWrites::Write(const std::vector<StoredObject>& objects, const std::string& session, std::int64_t now) {
    auto promise = std::make_shared<std::promise<Written>>();
    auto future = promise->get_future();
    Write(std::make_shared<const std::vector<StoredObject>>(objects), session, now,
          [promise](Written written, std::exception_ptr failure) {
              if (failure)
                  promise->set_exception(failure);
              else
                  promise->set_value(std::move(written));
          });
    return future.get();
}

void GroupWrites::Write(std::shared_ptr<const std::vector<StoredObject>> objects, const std::string& session,
                        std::int64_t now, WrittenLater done) {
    std::string owner = objects->empty() ? "" : objects->front().owner;
    std::size_t at = 0;
    {
        std::lock_guard lock(placing);
        Placed& account = placed[owner];
        if (account.writes >= accountMost) {
            return done({}, std::make_exception_ptr(Overloaded("an account's object writes out are at their most")));
        }
        if (account.writes == 0) {
            // The lane with the fewest writes out, the search beginning at each lane in turn so that ties spread.
            account.lane = nextLane++ % lanes.size();
            for (std::size_t i = 1; i < lanes.size(); ++i) {
                std::size_t lane = (account.lane + i) % lanes.size();
                if (load[lane] < load[account.lane]) account.lane = lane;
            }
        }
        ++account.writes;
        ++load[account.lane];
        at = account.lane;
    }
    Lane& lane = lanes[at];
    auto pending = std::make_unique<Pending>(Pending{
        .objects = std::move(objects), .session = session, .owner = owner, .now = now, .done = std::move(done)});
    {
        std::lock_guard lock(lane.mutex);
        if (lane.queued < queueMost) {
            bool idle = lane.queued == 0;
            auto& waiting = lane.waiting[owner];
            if (waiting.empty()) lane.turns.push_back(owner);
            waiting.push_back(std::move(pending));
            ++lane.queued;
            if (idle) lane.wake.notify_one();
            return;
        }
    }
    Done(owner, at);
    pending->done({}, std::make_exception_ptr(Overloaded("the object writes' queue is full")));
}

void GroupWrites::Done(const std::string& owner, std::size_t lane) {
    std::lock_guard lock(placing);
    --load[lane];
    auto account = placed.find(owner);
    if (--account->second.writes == 0) placed.erase(account);
}

void GroupWrites::Serve(Lane& lane) {
    const std::size_t at = static_cast<std::size_t>(&lane - lanes.data());
    std::unique_lock lock(lane.mutex);
    for (;;) {
        lane.wake.wait(lock, [&] { return lane.ending || lane.queued > 0; });
        if (lane.queued == 0) return;
        // One write of each account in turn, each account's in the order they came.
        std::vector<std::unique_ptr<Pending>> batch;
        std::size_t objects = 0;
        while (!lane.turns.empty() && batch.size() < batchMost) {
            auto waiting = lane.waiting.find(lane.turns.front());
            const std::size_t size = waiting->second.front()->objects->size();
            if (!batch.empty() && objects + size > objectsMost) break;
            objects += size;
            batch.push_back(std::move(waiting->second.front()));
            waiting->second.pop_front();
            --lane.queued;
            std::string owner = std::move(lane.turns.front());
            lane.turns.pop_front();
            if (waiting->second.empty())
                lane.waiting.erase(waiting);
            else
                lane.turns.push_back(std::move(owner));
        }
        lock.unlock();
        Run(batch);
        for (auto& pending : batch) {
            Done(pending->owner, at);
            // The lane outlives an answer that couldn't be made; the reply that waited for it answers for itself.
            try {
                pending->done(std::move(pending->result), pending->failure);
            } catch (const std::exception& error) {
                LogFailure(std::string("an object write's answer couldn't be made: ") + error.what());
            }
        }
        lock.lock();
    }
}

void GroupWrites::Run(Batch batch) {
    std::exception_ptr failure;
    try {
        return Commit(batch);
    } catch (const StatementError&) {
        // The database refused the batch: a conflict it met again at each try, or a write it can't take. Its halves
        // are tried apart, down to the write alone, so that only a write that can't be written fails.
        if (batch.size() > 1) {
            Run(batch.first(batch.size() / 2));
            Run(batch.subspan(batch.size() / 2));
            return;
        }
        failure = std::current_exception();
    } catch (...) {
        // The database can't be reached, or a commit's outcome is unknown: tried again, the batch could be written
        // twice.
        failure = std::current_exception();
    }
    for (const auto& pending : batch) pending->failure = failure;
}

void GroupWrites::Commit(Batch batch) {
    // The writes as the call takes them, in the batch's order; the values go as parameters of their own, as they are:
    // the largest part of a write, never parsed again. write_objects checks each writer's session itself, in the
    // batch's transaction: a write after its sign-out's commit, or its account's exclusion, is refused; and so is a
    // session's write that would take its account past `most` stored bytes.
    nlohmann::json writes = nlohmann::json::array();
    std::vector<Value> parameters(1);
    std::string call = "SELECT request, item, refusal, version FROM write_objects($1::jsonb, VARIADIC ARRAY[";
    for (const auto& pending : batch) {
        nlohmann::json objects = nlohmann::json::array();
        for (const StoredObject& object : *pending->objects) {
            objects.push_back({{"collection", object.collection},
                               {"key", object.key},
                               {"owner", object.owner},
                               {"read", object.read},
                               {"write", object.write},
                               {"expected", object.expected ? nlohmann::json(*object.expected) : nlohmann::json()}});
            parameters.push_back(object.value);
            call += (parameters.size() > 2 ? ", $" : "$") + std::to_string(parameters.size());
        }
        nlohmann::json write = {
            {"server", pending->session.empty()}, {"now", pending->now}, {"objects", std::move(objects)}};
        if (!pending->session.empty()) {
            write["session"] = pending->session;
            write["most"] = accountBytes;
        }
        writes.push_back(std::move(write));
    }
    parameters[0] = writes.dump();
    call += "]::TEXT[])";
    // What the call answers is read within the transaction: an answer that doesn't fit the batch rolls it back, and
    // fails it, rather than failing writes that committed.
    database.Transaction([&](Connection& connection) {
        for (const auto& pending : batch) pending->result = {};
        const StatementError misfit("write_objects answered rows that don't fit the batch");
        for (const Row& row : connection.Exec(call, parameters)) {
            Pending& pending = *batch[Index(row, 0, batch.size())];
            Written& result = pending.result;
            const std::int64_t refusal = Number(row, 2), version = Number(row, 3);
            // A request's rows: its objects' versions in order, or one refusal.
            if (result.outcome != Written::Outcome::Written || refusal < 0 || refusal > 5
                || (refusal != 0 && !result.versions.empty()))
                throw misfit;
            if (refusal >= 3) {
                // A refused session's row, or a full account's, names no object.
                if (pending.session.empty()) throw misfit;
                result.outcome = refusal == 3   ? Written::Outcome::Ended
                                 : refusal == 4 ? Written::Outcome::Excluded
                                                : Written::Outcome::Full;
                result.stored = version;
                continue;
            }
            const std::size_t item = Index(row, 1, pending.objects->size());
            if (refusal == 0 && item != result.versions.size()) throw misfit;
            if (refusal == 0)
                result.versions.push_back(version);
            else
                result = {.outcome = refusal == 1 ? Written::Outcome::ReadOnly : Written::Outcome::Moved,
                          .which = item,
                          .stored = version};
        }
        for (const auto& pending : batch)
            if (pending->result.outcome == Written::Outcome::Written
                && pending->result.versions.size() != pending->objects->size())
                throw misfit;
    });
}

}  // namespace orvak::server
