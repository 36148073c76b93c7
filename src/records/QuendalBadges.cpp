/*
 * Turns a badge's flag on once the amount held reaches the threshold, then redraws the overlays
 * and the total from the flags. One helper pairs each flag with its amount, and the check, the
 * overlays and the count all walk that same list.
 */
#include "records/QuendalBadges.h"

#include <algorithm>

#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

const BD Threshold(1, 308);

struct BadgeOf {
    bool* Flag;
    const BD* Amount;
};

// The pointers lead into the state passed in, so writing through Flag changes the game itself. The
// order must match the widgets, which are addressed by the same index.
std::array<BadgeOf, BadgeCount> Badges(GameState& state) {
    std::array<BadgeOf, BadgeCount> all{};
    all[0] = {&state.CashBadge, &state.Cash_Amt};
    for (Particle particle : EveryParticle) all[1 + IndexOf(particle)] = {&state.Badge[particle], &state.Amt[particle]};
    all[BadgeCount - 1] = {&state.DCBadge, &state.DC_Amt};
    return all;
}

}  // namespace

void QuendalBadges::Start() {
    mm.MN->Attach(Menu::Badges, {widgets.Panel, [this] { CheckQuendalBadges(); }});
    CheckQuendalBadges();
}

void QuendalBadges::CheckQuendalBadges() {
    for (const auto& [flag, amount] : Badges(mm)) {
        // The flag is only ever set here, so spending the resource later keeps the badge.
        if (*amount >= Threshold) *flag = true;
    }
    CheckAllOverlays();
    SetTotalBadgesText();
}

void QuendalBadges::CheckAllOverlays() {
    const auto badges = Badges(mm);
    for (int index = 0; index < BadgeCount; ++index) {
        widgets.Badges[index].BadgeOverlay->SetActive(*badges[index].Flag);
        widgets.Badges[index].IconOverlay->SetActive(!*badges[index].Flag);
    }
}

void QuendalBadges::SetTotalBadgesText() {
    widgets.TotalBadgesText->SetText(mm.Numbers.NumberToString(TotalBadgesAcquired()) + " / 12");
}

int QuendalBadges::TotalBadgesAcquired() const {
    const auto badges = Badges(const_cast<MM&>(mm));
    return static_cast<int>(std::ranges::count_if(badges, [](const BadgeOf& badge) { return *badge.Flag; }));
}

}  // namespace orvak
