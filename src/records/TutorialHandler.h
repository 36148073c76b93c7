#pragma once

#include "core/Manager.h"

namespace orvak {

// The tutorial: a short sequence of panels for each thing the player meets for the first time.
class TutorialHandler : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
