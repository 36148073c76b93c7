#pragma once

#include "core/Manager.h"

namespace orvak {

// The artifact market, where artifacts are traded for bonuses.
class Egetuarium : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void CheckEverything() {}
    void EgetuariumTextUpdateTick() {}
    BD APBonus() const { return 0; }
    BD DCBonus() const { return 0; }
};

}  // namespace orvak
