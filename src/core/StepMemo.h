#pragma once

#include <cstdint>

namespace orvak {

// The step of the recomputation that is running. Each phase of each pass is a step of its own. A figure made only of
// what no hook of a step writes (levels, flags, and the bonuses and outputs of earlier steps) is the same at every
// reading in that step, and can be kept for it.
class RecomputeStep {
public:
    // From here to the next Begin or End, a StepMemo works its figure out once.
    void Begin() { current = ++last; }
    void End() { current = 0; }

    // 0 outside the recomputation, and a number no other step had inside it.
    std::uint64_t Current() const { return current; }

private:
    std::uint64_t current = 0, last = 0;
};

// A span in which nothing of the game changes, such as a reading of every line's price: one step for the whole of
// it, so that what many of those prices read is worked out once. Within a step already running, as inside the
// recomputation, it goes on with that step.
class StillSpan {
public:
    explicit StillSpan(RecomputeStep& step) : step(step), own(step.Current() == 0) {
        if (own) step.Begin();
    }
    ~StillSpan() {
        if (own) step.End();
    }
    StillSpan(const StillSpan&) = delete;
    StillSpan& operator=(const StillSpan&) = delete;

private:
    RecomputeStep& step;
    const bool own;
};

// A figure that many formulas of a step read and that the step doesn't change, such as Corvus's extractions an
// operation, which every project bonus multiplies by: worked out at its first reading in a step and read back at the
// others. Outside the recomputation it is worked out at every reading, as what it is made of may have changed.
template <class T>
class StepMemo {
public:
    template <class Compute>
    T Get(const RecomputeStep& step, Compute&& compute) const {
        const std::uint64_t now = step.Current();
        if (now == 0) return compute();
        if (at != now) {
            value = compute();
            at = now;
        }
        return value;
    }

private:
    mutable std::uint64_t at = 0;
    mutable T value{};
};

}  // namespace orvak
