#include "events/summer/Missions_SummerEvent.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "kit/Rows.h"

namespace orvak {

// The daily missions: three a day, each paying crystals at its goal.
void InstallMissions(CruiseInstaller& in) {
    in.Screen(CruisePlace::Missions,
              [] { return EmptyNote("construction", "The daily missions start on a later voyage."); });
    in.Component(in.cruise.Missions);
}

}  // namespace orvak
