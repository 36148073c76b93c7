#pragma once

#include <cstdint>

#include "core/Manager.h"

namespace orvak {

// The time that the game trusts, and the pay for time away.
class OfflineIncome : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    bool CurrentTimeUnknown = true;
    std::int64_t UnixNow() const { return 0; }  // the current time, in seconds
};

}  // namespace orvak
