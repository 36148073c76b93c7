#pragma once

#include "kit/Theme.h"

// The summer cruise's corner of the theme: a deck under a sun of its own, over a warm evening sea. Guests pay
// plinkies, the sun makes sun output, and the shop spends it. Only the cruise's screens use these, so they live beside
// them rather than in every screen's header; the currencies are the theme's own.
namespace orvak::theme {

inline constexpr Motif Guests{Color::Rgb(0x5ED6DF), "person"};

inline constexpr Color SummerDeck = Color::Rgb(0x1E2138);  // a card on the cruise
inline constexpr Color SummerDusk = Color::Rgb(0x2A1F3A);  // the sky's glow at the top of its screens
inline constexpr Color SummerSea = Color::Rgb(0x0A1626);   // and the sea at their foot

}  // namespace orvak::theme
