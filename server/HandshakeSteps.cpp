#include "HandshakeSteps.h"

#include <utility>

namespace orvak::server {

bool HandshakeSteps::Take() {
    std::lock_guard lock(mutex);
    if (running == most) return false;
    ++running;
    return true;
}

bool HandshakeSteps::Wait(std::function<void()> resume, std::size_t rank) {
    std::lock_guard lock(mutex);
    if (running < most) {
        ++running;
        return false;
    }
    waiting.emplace(rank, std::move(resume));
    return true;
}

void HandshakeSteps::Give() {
    std::function<void()> next;
    {
        std::lock_guard lock(mutex);
        if (waiting.empty()) {
            --running;
            return;
        }
        // The room goes to the next as it is: `running` stays as it was.
        next = std::move(waiting.begin()->second);
        waiting.erase(waiting.begin());
    }
    next();
}

}  // namespace orvak::server
