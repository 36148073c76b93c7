#include <gtest/gtest.h>

#include "events/december/StationDay.h"
#include "tuning/PresentHunt.h"

// The game's own presents against what the station earns in a day.

namespace orvak {
namespace {

TEST(PresentBalance, ADaysPresentsAreWorthAboutADayOfTheStationsCrystalsAndTokens) {
    const PresentHuntTuning hunt = tuning::PresentHunt();
    // Once every particle is bought, any place of a kind is as likely to be drawn as any other: a day's presents of a
    // kind hold as many times the average of its places as are drawn.
    double crystals = 0, tokens = 0;
    int crystalPlaces = 0, tokenPlaces = 0;
    for (const PresentSpot& spot : hunt.Spots) {
        const auto size = static_cast<std::size_t>(spot.Size);
        if (spot.Kind == PresentKind::Crystal) crystals += hunt.crystal[size], ++crystalPlaces;
        if (spot.Kind == PresentKind::Token) tokens += hunt.tokens[size], ++tokenPlaces;
    }
    ASSERT_EQ(crystalPlaces, 16);
    ASSERT_EQ(tokenPlaces, 16);
    const double crystalDays = hunt.PresentsPerDay * crystals / crystalPlaces / station::CrystalsADay;
    const double tokenDays = hunt.PresentsPerDay * tokens / tokenPlaces / station::TokensADay;
    EXPECT_GT(crystalDays, 0.8);
    EXPECT_LT(crystalDays, 1.25);
    EXPECT_GT(tokenDays, 0.8);
    EXPECT_LT(tokenDays, 1.25);
}

}  // namespace
}  // namespace orvak
