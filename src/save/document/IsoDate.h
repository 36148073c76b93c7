#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

namespace orvak::document {

// "2024-03-09T17:05:00.25Z". The fraction is left out when it is 0.
std::string ToIsoDate(DateTime time);

// Also takes an offset such as "+02:00" for the Z, or nothing, which counts as UTC.
std::optional<DateTime> FromIsoDate(std::string_view text);

}  // namespace orvak::document
