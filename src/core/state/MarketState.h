#pragma once

#include "core/BD.h"

namespace orvak {

// The market, where Energy is sold for Cash.
struct MarketState {
    BD Cash_Amt;
    int EPLevel = 0;  // Energy price.
    int BULevel = 0;  // Buyers.

    bool operator==(const MarketState&) const = default;
};

}  // namespace orvak
