/*
 * Picks the motif and the word a lane reward is shown with, each by a switch on its type and with
 * a fallback after it for a value outside the enum.
 */
#include "events/december/LaneLooks.h"

namespace orvak {

using namespace atnas;
using Type = RewardType;

const Motif& LaneLook(Type type) {
    switch (type) {
        case Type::Token: return theme::Tokens;
        case Type::Crystal: return theme::Crystals;
        case Type::TaskTicket: return theme::TaskTickets;
        case Type::Timeskip03:
        case Type::Timeskip05:
        // The three time skips share one motif, which an unknown type gets too.
        case Type::Timeskip12: break;
    }
    return theme::TimeSkips;
}

std::string_view LaneCaption(Type type) {
    switch (type) {
        case Type::Token: return "Tokens";
        case Type::Crystal: return "Crystals";
        case Type::Timeskip03: return "3 min";
        case Type::Timeskip05: return "5 min";
        case Type::Timeskip12: return "12 min";
        case Type::TaskTicket: return "Tickets";
    }
    return "";
}

}  // namespace orvak
