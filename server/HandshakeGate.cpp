#include "HandshakeGate.h"

#include <cmath>

namespace orvak::server {

namespace {

// What one handshake begun at `now` weighs in the counts kept as of `since`.
double Weight(HandshakeGate::Clock::time_point since, HandshakeGate::Clock::time_point now) {
    return std::exp2(std::chrono::duration<double>(now - since) / HandshakeGate::halfLife);
}

}  // namespace

void HandshakeGate::Time(boost::asio::any_io_executor executor) {
    std::lock_guard lock(mutex);
    timer.emplace(std::move(executor));
}

void HandshakeGate::Enter(Waiter& waiter, const std::string& address) {
    std::lock_guard lock(mutex);
    if (inProgress.contains(&waiter) || waitingFrom.contains(&waiter)) return;
    std::deque<Waiter*>& from = waiting[address];
    from.push_back(&waiter);
    if (from.size() == 1) TakeTurn(address);
    waitingFrom[&waiter] = address;
    Recount(address);
    LetIn();
}

void HandshakeGate::Leave(Waiter& waiter) {
    std::lock_guard lock(mutex);
    if (inProgress.contains(&waiter)) {
        End(&waiter);
    } else if (auto from = waitingFrom.find(&waiter); from != waitingFrom.end()) {
        // Its address keeps its turn while it has others waiting.
        const std::string address = from->second;
        std::deque<Waiter*>& queue = waiting[address];
        std::erase(queue, &waiter);
        if (queue.empty()) {
            turns.erase(turnOf.at(address));
            turnOf.erase(address);
            waiting.erase(address);
        }
        waitingFrom.erase(from);
        // Another may be next in turn now, with fewer at the gate or fewer begun, for whom a handshake gives way.
        Recount(address);
    } else
        return;
    LetIn();
}

void HandshakeGate::WaitsOnClient(Waiter& waiter, bool waiting) {
    std::lock_guard lock(mutex);
    auto found = inProgress.find(&waiter);
    if (found == inProgress.end() || found->second.waitsSince.has_value() == waiting) return;
    InProgress& one = found->second;
    const Clock::time_point now = Clock::now();
    if (waiting) {
        one.waitsSince = now;
        onClient.insert({one.WaitBegan(), &waiter});
        if (!turns.empty()) Arm();
    } else {
        onClient.erase({one.WaitBegan(), &waiter});
        one.clientWaited += now - *one.waitsSince;
        one.waitsSince.reset();
    }
}

void HandshakeGate::Stop() {
    std::lock_guard lock(mutex);
    timer.reset();
}

void HandshakeGate::LetIn() {
    const Clock::time_point now = Clock::now();
    Forget(now);
    while (!turns.empty()) {
        // The next in turn is taken before any cut for it, which may move the turn of the address cut.
        std::string address = std::get<std::string>(*turns.begin());
        if (inProgress.size() >= most) {
            Waiter* cut = ToCut(now);
            if (!cut) break;
            gaveWay[inProgress.at(cut).address] = now;
            End(cut);
            cut->OnTurnCut();
        }
        turns.erase(turnOf.at(address));
        turnOf.erase(address);
        std::deque<Waiter*>& from = waiting[address];
        Waiter* next = from.front();
        from.pop_front();
        waitingFrom.erase(next);
        begun[address] += Weight(since, now);
        const bool more = !from.empty();
        if (!more) waiting.erase(address);
        Begin(next, address, now);
        if (more) TakeTurn(address);
        next->OnTurn(AtGate(address));
    }
    if (!turns.empty()) Arm();
}

HandshakeGate::Waiter* HandshakeGate::ToCut(Clock::time_point now) const {
    // The handshake whose client has kept it waiting longest gives way once that is its time.
    if (!onClient.empty() && now - onClient.begin()->first >= fair) return onClient.begin()->second;
    if (turns.empty()) return nullptr;
    const auto& [atGate, count, order, next] = *turns.begin();
    const auto oldest = [this](const std::string& address) {
        return inProgressFrom.at(address).handshakes.begin()->second;
    };
    if (auto gave = gaveWay.find(next); (gave == gaveWay.end() || now - gave->second >= halfLife) && !crowded.empty()
                                        && crowded.rbegin()->first > 2 * atGate + 1)
        return oldest(crowded.rbegin()->second);
    // Of those with as many at the gate as the next in turn, or more. Counts as of `since`: one handshake now weighs
    // Weight(since, now) in them.
    for (auto heavy = heaviest.rbegin(); heavy != heaviest.rend() && heavy->first > 2 * count + Weight(since, now);
         ++heavy)
        if (inProgressFrom.at(heavy->second).atGate >= atGate) return oldest(heavy->second);
    return nullptr;
}

void HandshakeGate::Begin(Waiter* waiter, const std::string& address, Clock::time_point now) {
    inProgress[waiter] = {.began = now, .address = address};
    inProgressFrom[address].handshakes.insert({now, waiter});
    Weigh(address);
    Recount(address);
}

void HandshakeGate::End(Waiter* waiter) {
    auto found = inProgress.find(waiter);
    const InProgress& one = found->second;
    if (one.waitsSince) onClient.erase({one.WaitBegan(), waiter});
    const std::string address = one.address;
    auto from = inProgressFrom.find(address);
    from->second.handshakes.erase({one.began, waiter});
    if (from->second.handshakes.empty()) {
        heaviest.erase({from->second.weighed, address});
        crowded.erase({from->second.atGate, address});
        inProgressFrom.erase(from);
    }
    inProgress.erase(found);
    Recount(address);
}

void HandshakeGate::Weigh(const std::string& address) {
    From& from = inProgressFrom.at(address);
    heaviest.erase({from.weighed, address});
    from.weighed = Begun(address);
    heaviest.insert({from.weighed, address});
}

double HandshakeGate::Begun(const std::string& address) const {
    auto found = begun.find(address);
    return found == begun.end() ? 0 : found->second;
}

std::size_t HandshakeGate::AtGate(const std::string& address) const {
    auto waits = waiting.find(address);
    auto begins = inProgressFrom.find(address);
    return (waits == waiting.end() ? 0 : waits->second.size())
           + (begins == inProgressFrom.end() ? 0 : begins->second.handshakes.size());
}

void HandshakeGate::TakeTurn(const std::string& address) {
    Turn turn{AtGate(address), Begun(address), asked++, address};
    turns.insert(turn);
    turnOf[address] = std::move(turn);
}

void HandshakeGate::Recount(const std::string& address) {
    const std::size_t count = AtGate(address);
    if (auto turn = turnOf.find(address); turn != turnOf.end() && std::get<0>(turn->second) != count) {
        turns.erase(turn->second);
        std::get<0>(turn->second) = count;
        turns.insert(turn->second);
    }
    if (auto from = inProgressFrom.find(address); from != inProgressFrom.end() && from->second.atGate != count) {
        crowded.erase({from->second.atGate, address});
        from->second.atGate = count;
        crowded.insert({count, address});
    }
}

// The counts are kept while they weigh: once a second at most, those that have faded below a twentieth of a handshake
// go, and past 100,000 addresses those below one and a half, which an attacker's ever new addresses are; those waiting
// keep theirs. Once the weights of the latest grow large, all are measured again as of now, and their order holds.
void HandshakeGate::Forget(Clock::time_point now) {
    if (now - forgotten < std::chrono::seconds(1)) return;
    forgotten = now;
    std::erase_if(gaveWay, [&](const auto& entry) { return now - entry.second >= halfLife; });
    const double fade = 1 / Weight(since, now);
    auto prune = [&](double least) {
        std::erase_if(begun,
                      [&](const auto& entry) { return entry.second * fade < least && !waiting.contains(entry.first); });
    };
    if (begun.size() > 1024) prune(0.05);
    if (begun.size() > 100000) prune(1.5);
    if (now - since < 60 * halfLife) return;
    for (auto& [address, count] : begun) count *= fade;
    since = now;
    std::set<Turn> measured;
    for (auto& [address, turn] : turnOf) {
        std::get<double>(turn) = Begun(address);
        measured.insert(turn);
    }
    turns = std::move(measured);
    heaviest.clear();
    for (auto& [address, from] : inProgressFrom) {
        from.weighed *= fade;
        heaviest.insert({from.weighed, address});
    }
}

// When some wait and none has room, the handshake whose client has kept it waiting longest is looked at again once
// that is its time.
void HandshakeGate::Arm() {
    if (armed || !timer || onClient.empty()) return;
    armed = true;
    timer->expires_at(onClient.begin()->first + fair);
    timer->async_wait([this](boost::system::error_code error) {
        if (error) return;
        std::lock_guard lock(mutex);
        armed = false;
        LetIn();
    });
}

}  // namespace orvak::server
