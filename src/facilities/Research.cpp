#include "facilities/Research.h"

#include <algorithm>

namespace orvak {

// Not built yet
Bonus Research::AUBonus(int research) const {
    constexpr int wholePercents[] = {1,  3,  6,  7,  9,  12, 15, 16, 17,  19,  22,  23,  30, 31,
                                     32, 45, 46, 59, 62, 69, 72, 75, 86, 106, 107, 108, 109, 110};
    constexpr int wholeDividers[] = {4, 5, 8, 13, 21};
    constexpr int bigFactors[] = {18, 24, 50, 52, 54, 61, 102, 111, 112, 113, 114, 116, 117, 118, 119, 122, 126, 127};

    if (std::ranges::count(wholePercents, research) > 0) return 0;
    if (std::ranges::count(wholeDividers, research) > 0) return 1;
    return std::ranges::count(bigFactors, research) > 0 ? BD::One : BD::Zero;
}

}  // namespace orvak
