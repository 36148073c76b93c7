#pragma once

#include "core/Manager.h"

namespace orvak {

// The lasting upgrades that tokens buy.
class TokenShop : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void TokensOnhandAndButtonColorUpdater(bool /*force*/) {}
};

}  // namespace orvak
