#pragma once

#include <string_view>
#include <vector>

#include "core/state/GameState.h"
#include "save/legacy/LegacyConversions.h"

namespace orvak {

// A member of the oldest generation's save, the field of `s` that it goes to, and how it is converted.
struct LegacyField {
    std::string_view Member;
    LegacyTarget Field;  // None for a member that is read and dropped.
    LegacyConversion How = LegacyConversion::Copy;
};

std::vector<LegacyField> LegacyFields(GameState& s);

}  // namespace orvak
