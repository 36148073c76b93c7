/*
 * Supplies the token shop's prices, bonuses and level caps.
 */
#pragma once

#include "shops/TokenLines.h"

namespace orvak::tuning {

TokenShopTuning TokenShop();

}  // namespace orvak::tuning
