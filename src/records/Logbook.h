#pragma once

#include "core/Manager.h"

namespace orvak {

// The journal, whose entries unlock as the player gets on.
class Logbook : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void CheckLogNotificationDotsState() {}
    bool OnCooldown = false;
    void NewLogEntryCreated(bool /*forceCooldown*/) {}
};

}  // namespace orvak
