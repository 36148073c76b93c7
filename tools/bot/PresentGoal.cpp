#include "Bot.h"
#include "events/december/AtnasLogisticConsultancy.h"

namespace orvak {

// A present out today is a tap's worth of crystals, tokens or time skips: the bot goes to its host and taps it, as a
// player who knows where they hide would. Which are out it reads from the day's lists, and where each lies from the
// hunt, whichever host's page holds it.
std::vector<const Button*> Bot::PresentsOut() const {
    const MM& state = mm();
    const struct {
        PresentKind Kind;
        const std::vector<int>& Today;
    } kinds[] = {
        {PresentKind::Crystal, state.todaysCrystalPresents},
        {PresentKind::Token, state.todaysTokenPresents},
        {PresentKind::Timeskip, state.todaysTimeskipPresents},
    };
    std::vector<const Button*> out;
    for (const auto& [kind, today] : kinds) {
        for (const int index : today) {
            // Out, unclaimed, its day open: the hunt shows it.
            const Button* present = state.ALC->PresentOf(kind, index);
            if (present && present->IsActive()) out.push_back(present);
        }
    }
    return out;
}

std::optional<Bot::Goal> Bot::PresentGoal() {
    for (const Button* present : PresentsOut()) {
        const std::string target = present->Path();
        if (!GivenUp(target)) return GoalOf(target);
    }
    return {};
}

Bot::Paid* Bot::PaidByTheHunt(std::string_view tap) {
    if (tap.find("/present-") != std::string_view::npos) return &huntPay.Presents;
    if (tap.starts_with("starmas-lanes/") && tap.ends_with("/claim")) return &huntPay.Lanes;
    return nullptr;
}

}  // namespace orvak
