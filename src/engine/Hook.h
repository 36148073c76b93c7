#pragma once

#include <functional>
#include <memory>

namespace orvak {

// The calls to make when something happens, in the order they were added: `button.OnClick += [this] { Sell(); };`
template <class... Args>
class Hook {
public:
    void operator+=(std::function<void(Args...)> call) {
        std::unique_ptr<Call>* end = &first;
        while (*end) end = &(*end)->Next;
        *end = std::make_unique<Call>(std::move(call));
    }
    explicit operator bool() const { return first != nullptr; }

    void operator()(Args... args) const {
        for (const Call* call = first.get(); call; call = call->Next.get()) call->Do(args...);
    }

private:
    // A chain, so that a call may add another while it runs. Most hooks of a scene's nodes are never used, and most
    // of the others have one call, so a hook is one pointer and each call one block.
    struct Call {
        explicit Call(std::function<void(Args...)> call) : Do(std::move(call)) {}
        std::function<void(Args...)> Do;
        std::unique_ptr<Call> Next;
    };
    std::unique_ptr<Call> first;
};

}  // namespace orvak
