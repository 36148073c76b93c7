#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/Result.h"
#include "engine/Routine.h"

namespace orvak {

// An answer that comes from outside between frames, such as a server's, for a routine to wait on:
//
//     Result<Session> session = co_await client.SignInWithEmail(email, password);
//
// The routine is parked, as if it waited for ever, and the answer makes it due on the next frame, so no frame ever
// waits for it. Whatever gives the answer holds an `Answer`, which may outlive the routine: once the routine is gone,
// or has had its answer, answering does nothing.
template <class T>
class [[nodiscard]] Reply {
    struct State {
        std::optional<Result<T>> Value;
        Routine::Progress* Waiting = nullptr;
    };

public:
    class Answer {
    public:
        void operator()(Result<T> value) const {
            if (state->Value) return;
            state->Value = std::move(value);
            if (state->Waiting) state->Waiting->Parked = false;
        }

    private:
        friend class Reply;
        explicit Answer(std::shared_ptr<State> state) : state(std::move(state)) {}
        std::shared_ptr<State> state;
    };

    Reply() = default;
    // Answered already, as when a request can't even be sent.
    explicit Reply(Result<T> value) { state->Value = std::move(value); }
    Reply(Reply&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Reply& operator=(Reply&&) = delete;
    ~Reply() {
        if (state) state->Waiting = nullptr;
    }

    Answer Answerer() const { return Answer(state); }

    bool await_ready() const { return state->Value.has_value(); }
    void await_suspend(Routine::Handle waiting) const {
        Routine::Progress* progress = waiting.promise().Shared;
        *progress = {.Innermost = waiting, .Waiting = {}, .Parked = true};
        state->Waiting = progress;
    }
    Result<T> await_resume() const {
        state->Waiting = nullptr;
        return std::move(*state->Value);
    }

private:
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace orvak
