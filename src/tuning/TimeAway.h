#pragma once

namespace orvak::tuning {

// The longest absence that is paid, before perks: a night's sleep or a day's work, with room to spare.
inline constexpr int OfflineHrsCap = 12;

}  // namespace orvak::tuning
