#pragma once

#include "core/Manager.h"

namespace orvak {

enum class Tutorial { Market, Upgrades, ParticleMenu, Beta };

// The tutorial: a short sequence of panels for each thing the player meets for the first time.
class TutorialHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet: a sequence counts as seen as soon as it would start.
    void Step1(Tutorial sequence) {
        constexpr bool MM::*Seen[] = {&MM::hasOpenedMarket, &MM::hasOpenedUpgradeMenu, &MM::hasOpenedPartSelMenu,
                                      &MM::hasSelectedBetaParticle};
        mm.*Seen[static_cast<int>(sequence)] = true;
    }
};

}  // namespace orvak
