#pragma once

#include "core/Manager.h"

namespace orvak {

// The infinity multipliers, which strengthen each particle's infinity upgrades.
class DCIM : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void SetDCIMTiersNewGame() {}
    void CheckEverything() {}
};

}  // namespace orvak
