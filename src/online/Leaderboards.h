#pragma once

#include "core/Manager.h"

namespace orvak {

// The online Cash leaderboard.
class Leaderboards : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    // Reads the player's record, and with `initialPost` first posts this save's all-time Cash.
    void OnGetScoreClick(bool /*initialPost*/) {}
};

}  // namespace orvak
