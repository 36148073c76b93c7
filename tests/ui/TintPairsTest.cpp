/*
 * Runs a table of buttons through one game: for each it fills the currency, opens the menu, has
 * the button's group painted and compares the tint, then empties the currency and paints again.
 * The cases share the game and run in order, so a flag set by one stays set for those after it,
 * while the currency is filled afresh by each.
 */
#include <functional>

#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "reset/DCU.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

// Each group's buttons in their own pair, bright when the currency pays and dim when it doesn't.

namespace orvak {
namespace {

using enum Particle;

// Marks the particles and a number of facilities as open before the table runs. The refresh comes
// last, so that it works on the flags already set.
struct TintPairs : testing::Test {
    TintPairs() {
        for (const Particle particle : EveryParticle) mm.Unlocked[particle] = true;
        mm.CorvusP = mm.CorvusPAT = mm.TiberiusP = mm.TiberiusPAT = mm.CoTP = mm.CoTPAT = true;
        mm.GCorpP = mm.GCorpPAT = true;
        mm.GpBaseBoughtLevel = mm.GpMultiBoughtLvl = mm.GpIntervalBoughtLevel = 1;
        mm.IUDCInfP = true;
        game.Refresh();
    }

    // mm refers into game, so game must be declared first; both are ready before the constructor's
    // body uses mm.
    TestGame game = TestGame::AtLevel(40, true);
    MM& mm = game.mm;
};

TEST_F(TintPairs, EachGroupShowsWhatCanBePaidInItsOwnPair) {
    // menu is captured by value because the returned function runs later, in the loop, when the
    // parameter is gone.
    const auto opens = [this](Menu menu) { return [this, menu] { mm.MN->Open(menu); }; };
    const struct {
        std::function<void()> Open;
        std::string Button;
        // Points at the game's own amount, so that the loop changes the very value the button is
        // judged by.
        BD* Currency;
        Tints Group;
        Color Reached, Unreached;
    } cases[] = {
        {opens(Menu::Corvus), "corvus/extractions/buy", &mm.Amt[Helion], Tints::Expeditions, Color::Rgb(0xFFFFFF),
         Color::Rgb(0x737373)},
        {opens(Menu::CorvusProjects), "corvus-projects/project-1/fund", &mm.Amt[Helion], Tints::Expeditions,
         Color::Rgb(0x9C7DB2), Color::Rgb(0x737373)},
        {opens(Menu::Tiberius), "tiberius/ceti-emblems/buy", &mm.Amt[Ceti], Tints::Expeditions, Color::Rgb(0xE6E67F),
         Color::Rgb(0x666642)},
        {opens(Menu::Tiberius), "tiberius/ixion-emblems/buy", &mm.Amt[Ixion], Tints::Expeditions, Color::Rgb(0x3DB4CC),
         Color::Rgb(0x426066)},
        {opens(Menu::TiberiusUpgrades), "tiberius-division/em-1/buy", &mm.Emb_Amt, Tints::Expeditions,
         Color::Rgb(0x95DDAB), Color::Rgb(0x484848)},
        {opens(Menu::TiberiusUpgrades), "tiberius-division/booster/em-11/buy", &mm.Emb_Amt, Tints::Expeditions,
         Color::Rgb(0x95DDAB), Color::Rgb(0x484848)},
        {opens(Menu::CoT), "city/epsilon-solutions/buy", &mm.Amt[Epsilon], Tints::Facilities, Color::Rgb(0xAC5CE6),
         Color::Rgb(0x574266)},
        {opens(Menu::CoT), "city/fenix-solutions/buy", &mm.Amt[Fenix], Tints::Facilities, Color::Rgb(0xFFBA5A),
         Color::Rgb(0x665742)},
        {opens(Menu::Ege), "egetuarium/alpha-artifacts/buy", &mm.Amt[Alpha], Tints::Facilities, Color::Rgb(0xFF7373),
         Color::Rgb(0x664248)},
        {[this] { mm.DCU->OpenMenu(DataCubeTab::Infinity); }, "data-cubes/infinity/ps/alpha/a1/buy", &mm.DC_Amt,
         Tints::Infinity, Color::Rgb(0xFFFFFF), Color::Rgb(0x737373)},
        {[this] { mm.DCU->OpenMenu(DataCubeTab::Infinity); }, "data-cubes/infinity/ps/alpha/fold/buy-all", &mm.DC_Amt,
         Tints::Infinity, Color::Rgb(0x6F6F6F), Color::Rgb(0x4F4F4F)},
        {[this] {
             // This panel takes more than one opening: the item is set first, then the Infinity
             // tab is opened and the quick-buy button on it tapped.
             mm.PItem[25] = true;
             mm.DCU->OpenMenu(DataCubeTab::Infinity);
             game.Tap("data-cubes/infinity/quick-buy");
         },
         "infinity-quick-buy/unlocks/unlock-1/unlock", &mm.DC_Amt, Tints::Infinity, Color::Rgb(0xFFFFFF),
         Color::Rgb(0x808080)},
        {opens(Menu::Research), "research/tier-1/research-1/buy", &mm.Cash_Amt, Tints::Research, Color::Rgb(0x95DDAB),
         Color::Rgb(0x737373)},
        {[this] { mm.DCU->OpenMenu(DataCubeTab::Milestones); }, "data-cubes/tier-1/milestone-1/buy", &mm.DC_Amt,
         Tints::DCMilestones, Color::Rgb(0x95DDAB), Color::Rgb(0x737373)},
        {opens(Menu::GCorp), "gcorp/base/buy", &mm.Amt[Gamma], Tints::GCorp, Color::Rgb(0xFFFFFF),
         Color::Rgb(0x999999)},
        {opens(Menu::Companions), "companions/card-1/lock/unlock", &mm.GPnts, Tints::Companions, Color::Rgb(0xFFFFFF),
         Color::Rgb(0xA4A4A4)},
        {[this] {
             mm.CL[2] = 1;
             mm.MN->Open(Menu::Companions);
         },
         "companions/card-2/buy", &mm.GPnts, Tints::Companions, Color::Rgb(0xFFFFFF), Color::Rgb(0xA4A4A4)},
    };
    for (const auto& [open, button, currency, group, reached, unreached] : cases) {
        SCOPED_TRACE(button);
        *currency = BD(1, 300);
        open();
        // ASSERT ends the whole test at a button that isn't up, as there is no tint worth
        // comparing; a wrong tint fails its check and the loop goes on to the next case.
        ASSERT_TRUE(game.Shows(button));
        mm.BR->SetColoredButtons(group);
        // The reference is read again after the second painting, so the button must not be rebuilt
        // in between.
        const Image& shown = game.Find<Image>(button);
        EXPECT_EQ(shown.Tint(), reached);
        // A pair of colours is worn on a white face, so that the button shows them as they are.
        if (reached != White) {
            EXPECT_EQ(shown.GetSurface().Base, White);
        }
        *currency = 0;
        // No frame is run after the currency drops to 0, so the painting has to be asked for
        // again.
        mm.BR->SetColoredButtons(group);
        EXPECT_EQ(shown.Tint(), unreached);
    }
}

}  // namespace
}  // namespace orvak
