/*
 * Gives each reward kind its icon with colour and its short caption, through two switches that
 * must both learn of a new kind.
 */
#include "haulermine/RewardLooks.h"

namespace orvak {
namespace {

// The look is returned by reference, so it has to live as long as the program; a local one would
// be gone on return.
constexpr Motif TasksDone{theme::Accent, "task_alt"};

}  // namespace

const Motif& RewardLook(RewardType kind) {
    switch (kind) {
        case RewardType::RareDirt: return theme::RareDirt;
        case RewardType::ExoticDirt: return theme::ExoticDirt;
        case RewardType::Crystals: return theme::Crystals;
        case RewardType::Tokens: return theme::Tokens;
        case RewardType::TaskTickets: return theme::TaskTickets;
        case RewardType::Timeskip03:
        case RewardType::Timeskip05:
        case RewardType::Timeskip12: return theme::TimeSkips;
        // Tasks done leave the switch to meet the fallback below, which a value outside the enum
        // gets as well.
        case RewardType::tasksDone: break;
    }
    return TasksDone;
}

std::string_view RewardCaption(RewardType kind) {
    switch (kind) {
        case RewardType::RareDirt: return "Rare";
        case RewardType::ExoticDirt: return "Exotic";
        case RewardType::Crystals: return "Crystals";
        case RewardType::Tokens: return "Tokens";
        case RewardType::TaskTickets: return "Tickets";
        case RewardType::Timeskip03: return "3 min";
        case RewardType::Timeskip05: return "5 min";
        case RewardType::Timeskip12: return "12 min";
        case RewardType::tasksDone: break;
    }
    return "Tasks";
}

}  // namespace orvak
