#include "events/Install.h"

#include "core/Installer.h"
#include "events/EventManager.h"
#include "events/EventsGeneralFunctions.h"

namespace orvak {

void InstallEvents(Installer& in, const EventsTuning& tuning) {
    MM& mm = in.mm;
    in.Manager(mm.EventMan, tuning);
    in.Manager(mm.EGF);
    in.hooks.EveryFiveSeconds.Add(PeriodicPhase::Checks, [&mm] { mm.EventMan->CheckForNewDay(); });
}

}  // namespace orvak
