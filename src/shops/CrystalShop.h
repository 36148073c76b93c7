#pragma once

#include "core/Manager.h"

namespace orvak {

// The lasting upgrades that crystals buy.
class CrystalShop : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    void UpdatePremiumCrystalShopTextsAndButtonColors(bool /*force*/) {}
};

}  // namespace orvak
