#pragma once

// The yardstick of the December hunt's balance: what the bot's station earns a day at the levels that hunt, the
// hunt's 4th to 26th days over three seeds of the bot's visits (docs/balance.md).
namespace orvak::station {

inline constexpr double CrystalsADay = 450, TokensADay = 193;

}  // namespace orvak::station
