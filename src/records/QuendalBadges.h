#pragma once

#include <array>

#include "core/Manager.h"
#include "engine/View.h"
#include "kit/Panels.h"

namespace orvak {

// In the order Cash, Alpha to Juno, Data Cubes.
inline constexpr int BadgeCount = 12;

struct QuendalBadgesWidgets {
    PanelWidgets Panel;
    struct Pair {
        Node* BadgeOverlay = nullptr;  // earned
        Node* IconOverlay = nullptr;   // not yet
    };
    std::array<Pair, BadgeCount> Badges;
    Label* TotalBadgesText = nullptr;
};

// "badges", with each badge at "badges/cash", "badges/alpha" .. "badges/data-cubes".
View QuendalBadgesScreen(QuendalBadgesWidgets& widgets);

// The badges for holding 1e308 of a resource at once. Once earned, only a new game takes one away.
class QuendalBadges : public Manager {
public:
    QuendalBadges(MM& mm, const QuendalBadgesWidgets& widgets) : Manager(mm), widgets(widgets) {}

    // Awards what is held now, whether or not the menu is open yet, and redraws it.
    void CheckQuendalBadges();
    void CheckAllOverlays();
    void SetTotalBadgesText();
    int TotalBadgesAcquired() const;

private:
    void Start() override;

    const QuendalBadgesWidgets widgets;
};

}  // namespace orvak
