#include <string>

#include <gtest/gtest.h>

#include "harness/TestGame.h"

// The rows of the facilities, the corporation and Corvus: prices in the notation the player chose, and counts as bare
// figures beside the row's title.

namespace orvak {
namespace {

using enum Particle;

struct Row {
    const char* Facility;  // under the upgrades sheet
    const char* Line;
    void (*Set)(MM& mm);
    const char* Level;
    const char* Standard;    // the price of one level
    const char* Scientific;  // and in scientific notation
};

// Each price is the line's start cost times its growth to the level: the market's 500 million Energy doubling a level,
// the laboratory's first morale at 200,000 Goo, the City's Epsilon at a million growing by a quarter, the
// corporation's base at 500 Gamma growing by a tenth from its first level.
const Row Rows[] = {
    {"egetuarium", "alpha-artifacts", [](MM& mm) { mm.ArtL[Alpha] = 10; }, "10", "512.00b", "5.12e11"},
    {"laboratory", "morale", [](MM& mm) { mm.MoraleP = true; }, "0", "200,000", "2.00e5"},
    {"laboratory", "scientists", [](MM& mm) { mm.SciL = 12; }, "12", nullptr, nullptr},
    {"city-of-tomorrow", "epsilon-solutions", [](MM& mm) { mm.SolL[Epsilon] = 3; }, "3", "1.95m", "1.95e6"},
    {"gamma-corporation", "base", [](MM& mm) { mm.GpBaseBoughtLevel = 97; }, "97 of 100", "4.71m", "4.71e6"},
    {"corvus", "extractions", [](MM& mm) { mm.ExtractionOps = 12; }, "12", nullptr, nullptr},
};

// Where the menus' path names differ from the sheet's.
std::string MenuName(std::string_view facility) {
    if (facility == "laboratory") return "lab";
    if (facility == "city-of-tomorrow") return "city";
    if (facility == "gamma-corporation") return "gcorp";
    return std::string(facility);
}

TEST(FacilityRows, PricesFollowThePlayersNotationAndLevelsAreBareFigures) {
    for (const bool scientific : {false, true}) {
        for (const Row& row : Rows) {
            TestGame game = TestGame::AtLevel(30, true);
            MM& mm = game.mm;
            for (const Particle particle : {Beta, Ceti, Delta, Epsilon, Gamma, Helion}) mm.Unlocked[particle] = true;
            mm.LabP = mm.EgeP = mm.CoTP = mm.CorvusP = true;
            mm.GCorpP = mm.GCorpPAT = true;
            mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = mm.GpBaseBoughtLevel = 1;
            mm.NumbersSci = scientific;
            row.Set(mm);
            game.Refresh();
            game.Tap("main/bar/upgrades/open");
            game.Tap(std::string("main/upgrades/") + row.Facility);
            const std::string line = MenuName(row.Facility) + "/" + row.Line;
            ASSERT_TRUE(game.Shows(line)) << line;
            EXPECT_EQ(game.Text(line + "/level"), row.Level) << line;
            const char* price = scientific ? row.Scientific : row.Standard;
            if (price) {
                EXPECT_EQ(game.Text(line + "/buy"), price) << line << (scientific ? " scientific" : "");
            }
        }
    }
}

// A line's figure is what the bulk amount brings, not what the line has brought this run.
TEST(FacilityRows, ALinesFigureIsWhatTheBulkAmountBrings) {
    const struct {
        const char* Facility;
        const char* Figure;
        const char* Brings;  // the start of it
    } cases[] = {
        {"city-of-tomorrow", "city/epsilon-solutions/value", "+2"},  // two Solutions an investment
        {"egetuarium", "egetuarium/alpha-artifacts/value", "+4"},    // four artifacts a level
    };
    for (const auto& [facility, figure, brings] : cases) {
        TestGame game = TestGame::AtLevel(30, true);
        MM& mm = game.mm;
        for (const Particle particle : {Beta, Ceti, Delta, Epsilon}) mm.Unlocked[particle] = true;
        mm.EgeP = mm.CoTP = true;
        mm.Art_GainedWith[Alpha].ThisSR = 777;
        mm.Sol_GainedWith[Epsilon].ThisSR = 777;
        game.Refresh();
        game.Tap("main/bar/upgrades/open");
        game.Tap(std::string("main/upgrades/") + facility);
        EXPECT_TRUE(game.Text(figure).starts_with(brings)) << game.Text(figure);
    }
}

}  // namespace
}  // namespace orvak
