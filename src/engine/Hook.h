#pragma once

#include <functional>
#include <list>

namespace orvak {

// The calls to make when something happens, in the order they were added: `button.OnClick += [this] { Sell(); };`
template <class... Args>
class Hook {
public:
    void operator+=(std::function<void(Args...)> call) { calls.push_back(std::move(call)); }
    explicit operator bool() const { return !calls.empty(); }

    void operator()(Args... args) const {
        for (const auto& call : calls) call(args...);
    }

private:
    // A list, so that a call may add another while it runs.
    std::list<std::function<void(Args...)>> calls;
};

}  // namespace orvak
