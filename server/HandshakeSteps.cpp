#include "HandshakeSteps.h"

#include <utility>

namespace orvak::server {

bool HandshakeSteps::Take() {
    std::lock_guard lock(mutex);
    if (running == most) return false;
    ++running;
    return true;
}

bool HandshakeSteps::Wait(std::function<void()> resume) {
    std::lock_guard lock(mutex);
    if (running < most) {
        ++running;
        return false;
    }
    waiting.push_back(std::move(resume));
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
        next = std::move(waiting.front());
        waiting.pop_front();
    }
    next();
}

}  // namespace orvak::server
