/*
 * Hands over the crystal shop's bonus percents and its cost-level cap.
 */
#pragma once

#include "shops/CrystalLines.h"

namespace orvak::tuning {

CrystalShopTuning CrystalShop();

}  // namespace orvak::tuning
