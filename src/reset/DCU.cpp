#include "reset/DCU.h"

#include <algorithm>

namespace orvak {

// Not built yet
BD DCU::DCUBonus(int milestone) const {
    constexpr int multipliersAndDividers[] = {3, 11, 70, 73, 74, 76, 77, 79, 80, 81, 82, 83, 85, 86};
    return std::ranges::count(multipliersAndDividers, milestone) > 0 ? BD::One : BD::Zero;
}

}  // namespace orvak
