#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace orvak {

// A moment at which the game tells every feature that wants to know, such as "a save was loaded" or "five seconds
// have passed". Each feature adds its hooks with the phase they belong to, which `core/Phases.h` lists in order with
// what each must come after; a broadcast runs the phases in that order and, within a phase, the hooks in the order they
// were added. Order within a phase must never matter: a test runs every broadcast with each phase reversed and compares
// the games.
template <class Phase, class Result, class... Args>
class Broadcast {
public:
    using Hook = std::function<Result(Args...)>;

    void Add(Phase phase, Hook hook) {
        const auto at = std::ranges::upper_bound(phases, phase) - phases.begin();
        phases.insert(phases.begin() + at, phase);
        hooks.insert(hooks.begin() + at, std::move(hook));
    }

    // Every hook, phase by phase.
    void operator()(Args... args) const {
        for (const Hook& hook : hooks) hook(args...);
    }

    // The phases from `first` to `last`, both included.
    void Run(Phase first, Phase last, Args... args) const {
        for (const Hook& hook : Between(first, last)) hook(args...);
    }

    // The hooks of one phase, in their order.
    std::span<const Hook> Of(Phase phase) const { return Between(phase, phase); }

    // For the test that order within a phase is free: from now on each phase runs its hooks backwards.
    void ReverseWithinPhases() {
        for (std::size_t from = 0; from < phases.size();) {
            std::size_t to = from;
            while (to < phases.size() && phases[to] == phases[from]) ++to;
            std::reverse(hooks.begin() + from, hooks.begin() + to);
            from = to;
        }
    }

    std::size_t Size() const { return hooks.size(); }

private:
    std::span<const Hook> Between(Phase first, Phase last) const {
        const auto from = std::ranges::lower_bound(phases, first) - phases.begin();
        const auto to = std::ranges::upper_bound(phases, last) - phases.begin();
        return std::span(hooks).subspan(from, std::max<std::ptrdiff_t>(to - from, 0));
    }

    std::vector<Phase> phases;  // sorted, beside the hook at the same place
    std::vector<Hook> hooks;
};

}  // namespace orvak
