#pragma once

#include "core/Manager.h"
#include "engine/Widgets.h"

namespace orvak {

struct ClockWidgets {
    Image* TickFill = nullptr;
    Label* fpsText = nullptr;
};

// The game's one clock: the production tick, the text tick and the work done every so many seconds.
class TickHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    double TickSpeed = 1;
    void SetTimeMaxAdds() {}
    void CheckEverything() {}
};

}  // namespace orvak
