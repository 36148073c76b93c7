#pragma once

#include <functional>
#include <list>
#include <memory>

namespace orvak {

// The calls to make when something happens, in the order they were added: `button.OnClick += [this] { Sell(); };`
template <class... Args>
class Hook {
public:
    void operator+=(std::function<void(Args...)> call) {
        if (!calls) calls = std::make_unique<Calls>();
        calls->push_back(std::move(call));
    }
    explicit operator bool() const { return calls && !calls->empty(); }

    void operator()(Args... args) const {
        if (!calls) return;
        for (const auto& call : *calls) call(args...);
    }

private:
    // A list, so that a call may add another while it runs. Most hooks of a scene's nodes are never used, so the list
    // is made with the first call.
    using Calls = std::list<std::function<void(Args...)>>;
    std::unique_ptr<Calls> calls;
};

}  // namespace orvak
