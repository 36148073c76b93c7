#include "reset/DCU.h"

#include <algorithm>

namespace orvak {

// Not built yet
BD DCU::DCUBonus(int milestone) const {
    constexpr int multipliersAndDividers[] = {3, 11, 70, 73, 74, 76, 79, 80, 81, 82, 85};
    return std::ranges::count(multipliersAndDividers, milestone) > 0 ? BD::One : BD::Zero;
}

}  // namespace orvak
