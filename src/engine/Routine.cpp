#include "engine/Routine.h"

namespace orvak {

// A stopped routine is only marked, since it may be the one that is running; it is freed once none is running, at the
// end of a frame or at once. A scene that never steps a frame, such as one that only works things out, frees its
// routines too.
struct RunningRoutine {
    Routine Body;
    const void* Owner;
    Routine::Progress Progress{};
    Seconds WakesAt{};
    long long LastFrame = 0;
    bool Ended = false;
};

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->Ended;
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->Ended = true;
}

RoutineHandle Scheduler::Start(Routine routine, const void* owner) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), owner);
    running->Body.handle.promise().Shared = &running->Progress;
    running->Progress.Innermost = running->Body.handle;
    routines.push_back(running);
    Resume(*running);
    FreeEnded();
    return RoutineHandle(running);
}

void Scheduler::StopAll(const void* owner) {
    for (const auto& routine : routines) routine->Ended |= routine->Owner == owner;
    FreeEnded();
}

void Scheduler::StopEvery() {
    for (const auto& routine : routines) routine->Ended = true;
    FreeEnded();
}

void Scheduler::FreeEnded() {
    if (resuming == 0) std::erase_if(routines, [](const auto& routine) { return routine->Ended; });
}

void Scheduler::BeginFrame(Seconds time) {
    now = time;
    ++frame;
}

void Scheduler::ResumeDue() {
    // Frame lengths are summed in floating point: six frames of 1/60 s must still make 0.1 s.
    constexpr Seconds Slack = 10ns;

    for (std::size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.Ended && !routine.Progress.Parked && routine.LastFrame != frame && now + Slack >= routine.WakesAt)
            Resume(routine);
    }
    FreeEnded();
}

void Scheduler::Resume(RunningRoutine& routine) {
    routine.LastFrame = frame;
    ++resuming;
    routine.Progress.Innermost.resume();
    --resuming;
    routine.WakesAt = now + routine.Progress.Waiting;
    routine.Ended |= routine.Body.handle.done();
}

}  // namespace orvak
