#include "HandshakeGate.h"

namespace orvak::server {

void HandshakeGate::Time(boost::asio::any_io_executor executor) {
    std::lock_guard lock(mutex);
    timer.emplace(std::move(executor));
}

void HandshakeGate::Enter(Waiter& waiter, const std::string& address) {
    std::lock_guard lock(mutex);
    if (inProgress.contains(&waiter) || waitingFrom.contains(&waiter)) return;
    std::deque<Waiter*>& from = waiting[address];
    if (from.empty()) turns.push_back(address);
    from.push_back(&waiter);
    waitingFrom[&waiter] = address;
    LetIn();
}

void HandshakeGate::Leave(Waiter& waiter) {
    std::lock_guard lock(mutex);
    if (auto found = inProgress.find(&waiter); found != inProgress.end()) {
        byAge.erase({found->second, &waiter});
        inProgress.erase(found);
    } else if (auto from = waitingFrom.find(&waiter); from != waitingFrom.end()) {
        // Its address keeps its turn while it has others waiting.
        std::deque<Waiter*>& queue = waiting[from->second];
        std::erase(queue, &waiter);
        if (queue.empty()) {
            std::erase(turns, from->second);
            waiting.erase(from->second);
        }
        waitingFrom.erase(from);
        return;
    } else
        return;
    LetIn();
}

void HandshakeGate::Stop() {
    std::lock_guard lock(mutex);
    timer.reset();
}

void HandshakeGate::LetIn() {
    const Clock::time_point now = Clock::now();
    while (!turns.empty()) {
        if (inProgress.size() >= most) {
            // The oldest handshake gives way once it has had its time.
            auto oldest = byAge.begin();
            if (oldest == byAge.end() || now - oldest->first < fair) break;
            Waiter* cut = oldest->second;
            inProgress.erase(cut);
            byAge.erase(oldest);
            cut->OnTurnCut();
        }
        std::string address = std::move(turns.front());
        turns.pop_front();
        std::deque<Waiter*>& from = waiting[address];
        Waiter* next = from.front();
        from.pop_front();
        waitingFrom.erase(next);
        if (from.empty())
            waiting.erase(address);
        else
            turns.push_back(std::move(address));
        inProgress[next] = now;
        byAge.insert({now, next});
        next->OnTurn();
    }
    if (!turns.empty()) Arm();
}

// When some wait and none has room, the oldest handshake is looked at again once it has had its time.
void HandshakeGate::Arm() {
    if (armed || !timer || byAge.empty()) return;
    armed = true;
    timer->expires_at(byAge.begin()->first + fair);
    timer->async_wait([this](boost::system::error_code error) {
        if (error) return;
        std::lock_guard lock(mutex);
        armed = false;
        LetIn();
    });
}

}  // namespace orvak::server
