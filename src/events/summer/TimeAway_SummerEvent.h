#pragma once

#include "engine/Routine.h"
#include "events/summer/CruiseComponent.h"

namespace orvak {

// Pays the time spent outside the cruise as the player comes aboard: the sun's output for it, the plinkies of the
// groups that would have arrived and the stars of those that would have left. The sums are worked a slice a frame,
// so that a day away doesn't stall the boarding; the welcome back then shows them, the offline mission counts the
// time, and the game is saved. It ends with the visit: a sum left unfinished by leaving pays nothing more.
//
// The time away is what the station counted in its frames less what was spent aboard, so a closed game earns none.
class TimeAway_SummerEvent : public CruiseComponent {
public:
    explicit TimeAway_SummerEvent(Cruise& cruise);

    // Starts the reckoning once the offline income is open; before that the station's count keeps growing.
    void OfflineCalc();

    bool Running() const { return running; }

private:
    Routine OfflineRoutine();

    bool running = false;
};

}  // namespace orvak
