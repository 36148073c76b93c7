#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

// Not built yet: the reward lane, whose rows the stars open.
class RewardLane_SummerEvent : public CruiseComponent {
public:
    explicit RewardLane_SummerEvent(Cruise& cruise) : CruiseComponent(cruise) { cruise.Lane = this; }

    void IntiailizeRewardLane() {}
};

}  // namespace orvak
