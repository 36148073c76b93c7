#include "events/summer/RewardLane_SummerEvent.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "kit/Rows.h"

namespace orvak {

// The reward lane: rows the stars open, each paying the station.
void InstallLane(CruiseInstaller& in) {
    in.Screen(CruisePlace::RewardLane,
              [] { return EmptyNote("construction", "The reward lane opens on a later voyage."); });
    in.Component(in.cruise.Lane);
}

}  // namespace orvak
