#pragma once

#include "core/Manager.h"

namespace orvak {

// The online Cash leaderboard.
class Leaderboards : public Manager {
public:
    using Manager::Manager;

    // Not built yet
};

}  // namespace orvak
