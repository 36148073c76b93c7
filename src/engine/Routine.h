#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Time.h"

namespace orvak {

// Work spread over game time: a coroutine that can `co_await Wait(0.35s)`, or another routine. It does nothing until a
// component starts it.
//
// Write routines as functions with their parameters by value: a capturing lambda's captures die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Where a started routine stands, shared with the routines that it awaits.
    struct Progress {
        std::coroutine_handle<> Innermost;
        Seconds Waiting{};
        bool Parked = false;  // waits for an answer from outside, however long that takes
    };

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }

        Progress* Shared = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle.promise().Shared = caller.promise().Shared;
        handle.promise().Caller = caller;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// Ends on the first frame after its length; zero or less means the next frame.
class Wait : public std::suspend_always {
public:
    explicit Wait(Seconds length) : length(length) {}
    void await_suspend(Routine::Handle waiting) const { *waiting.promise().Shared = {waiting, length}; }

private:
    Seconds length;
};

inline Wait NextFrame() {
    return Wait(0s);
}

struct RunningRoutine;

// A way to end a routine early. Dropping it leaves the routine running, and it may outlive the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

// Resumes a scene's routines, each at most once a frame, in the order they were started.
class Scheduler {
public:
    // Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, const void* owner);
    void StopAll(const void* owner);
    void StopEvery();

    void BeginFrame(Seconds time);
    void ResumeDue();

private:
    void Resume(RunningRoutine& routine);
    void FreeEnded();

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    int resuming = 0;  // how many routines are running, one inside another
    Seconds now{};
    long long frame = 0;
};

}  // namespace orvak
