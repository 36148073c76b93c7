/*
 * Follows a particle from its lock to the main screen: paying for it in the list, choosing it
 * there or in the quick panel, and losing it again in a reset. Most tests write Cash, levels or
 * unlocks straight into the game and then tap through the screens, checking both the state and
 * what is shown. The last one writes nothing and plays a new game by taps until Beta produces. Two
 * flags matter throughout: Unlocked holds for the run, UnlockedAllTime outlives it.
 */
#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "reset/ResetSimulation.h"
#include "support/BDMatchers.h"

namespace orvak {

TEST(ParticleSelection, AnUnlockTakesItsPriceAndLeavesAlphaSelected) {
    TestGame game = TestGame::AtLevel(2);
    const BD price = game.mm.PartMan->UnlockCost(Particle::Beta);
    game.Tap("main/particles");
    // One Cash too little and Cash that is no number must both leave Beta locked.
    for (const BD cash : {price - 1, BD::NaN}) {
        game.mm.Cash_Amt = cash;
        game.Tap("particles/beta/lock/buy");
        EXPECT_FALSE(game.CanTap("particles/beta"));
    }

    game.mm.Cash_Amt = price;
    // A level is planted before the purchase so that the 0 expected below shows the unlock
    // clearing it, not merely finding it so.
    game.mm.B_SZLevel() = 9;
    game.mm.PartMan->CheckUnlockNotification();
    EXPECT_TRUE(game.Find("main/particles/dot").IsActive());
    game.Tap("particles/beta/lock/buy");
    game.Back();
    EXPECT_EQ(game.mm.Cash_Amt, 0);
    EXPECT_EQ(game.mm.B_SZLevel(), 0);
    EXPECT_TRUE(game.mm.UnlockedAllTime[Particle::Beta]);
    EXPECT_TRUE(game.Shows("main/goo") && game.Shows("main/bar/alpha"));
    EXPECT_FALSE(game.Shows("main/particles/dot"));
}

// Prices are written in the player's notation, with no decimals below a million; Juno's is past the suffixes.
TEST(ParticleSelection, TheListShowsLevelsAndItsPricesInThePlayersNotation) {
    const struct {
        bool Scientific;
        std::array<const char*, 4> Prices;  // Beta, Ceti, Delta, Juno
    } cases[] = {{false, {"300,000", "300.00m", "300.00t", "3.00e37"}},
                 {true, {"3.00e5", "3.00e8", "3.00e14", "3.00e37"}}};
    for (const auto& [scientific, prices] : cases) {
        TestGame game = TestGame::AtLevel(2);
        game.mm.NumbersSci = scientific;
        game.mm.StatLevel[Particle::Alpha] = {12, 3, 4};
        game.Tap("main/particles");
        const std::string alpha = game.Text("particles/alpha");
        EXPECT_NE(alpha.find("Spawn rate lvl. | 12"), std::string::npos) << alpha;
        EXPECT_EQ(game.Text("particles/beta/lock/buy"), prices[0]);
        EXPECT_EQ(game.Text("particles/ceti/lock/buy"), prices[1]);
        EXPECT_EQ(game.Text("particles/delta/lock/buy"), prices[2]);
        EXPECT_EQ(game.Text("particles/juno/lock/buy"), prices[3]);
    }
}

TEST(ParticleSelection, ChoosingSwapsAnOpenSheetAndOpensNoneOtherwise) {
    TestGame game = TestGame::AtLevel(2);
    game.mm.Unlocked[Particle::Ceti] = true;
    game.Tap("main/particles");
    // No sheet is open here, so the choice closes the list, takes Alpha's button off the bar and
    // opens nothing.
    game.Tap("particles/ceti");
    EXPECT_FALSE(game.Shows("particles") || game.Shows("main/ceti") || game.Shows("main/bar/alpha"));

    game.Tap("main/bar/ceti/open");
    // Now Ceti's sheet is open behind the list, and choosing Alpha must put Alpha's sheet in its
    // place.
    game.Tap("main/particles");
    game.Tap("particles/alpha");
    EXPECT_TRUE(game.Shows("main/alpha"));
    EXPECT_FALSE(game.Shows("main/ceti"));
}

TEST(ParticleSelection, ASavedParticleThatIsLockedFallsBackToAlpha) {
    TestGame game = TestGame::AfterTutorial();
    // Written straight into the state while Fenix is still locked; SetActiveParticle has to notice
    // and correct the field itself.
    game.mm.ParticleSelected = Particle::Fenix;
    game.mm.PartMan->SetActiveParticle();
    EXPECT_EQ(game.mm.ParticleSelected, Particle::Alpha);
}

// What a Singularity Event takes is the run's unlock: Beta's lock is offered again, its resource row leaves the main
// screen and the selection goes back to Alpha, although the player has had Beta.
TEST(ParticleSelection, ASingularityLocksABoughtParticleAgainForTheNewRun) {
    TestGame game = TestGame::AtLevel(7);
    MM& mm = game.mm;
    mm.Cash_Amt = mm.PartMan->UnlockCost(Particle::Beta);
    game.Tap("main/particles");
    game.Tap("particles/beta/lock/buy");
    game.Tap("particles/beta");
    ASSERT_EQ(mm.ParticleSelected, Particle::Beta);

    mm.RS->SingularityEventResetBatcher();
    game.Refresh();
    EXPECT_TRUE(mm.UnlockedAllTime[Particle::Beta]);
    EXPECT_EQ(mm.ParticleSelected, Particle::Alpha);
    EXPECT_FALSE(game.Shows("main/goo"));
    game.Tap("main/particles");
    EXPECT_TRUE(game.Shows("particles/beta/lock"));
    EXPECT_FALSE(game.CanTap("particles/beta"));
}

TEST(ParticleSelection, AHoldOpensTheQuickChangePanelAndAChoiceClosesIt) {
    TestGame game = TestGame::AtLevel(2);
    game.mm.PItem[3] = game.mm.PQCP1 = game.mm.hasOpenedPartSelMenu = game.mm.Unlocked[Particle::Delta] = true;
    game.mm.PartMan->CheckEverything();

    game.Hold("main/quick-change", 1s);
    // Beta is still locked, so the panel takes no tap for it, while Delta, unlocked above, can be
    // chosen.
    EXPECT_FALSE(game.CanTap("main/quick/beta"));
    game.Tap("main/quick/delta");
    EXPECT_EQ(game.mm.ParticleSelected, Particle::Delta);
    EXPECT_FALSE(game.Shows("main/quick"));
}

// Whatever the station's assistant has to say is read to the end, as a patient player would.
void ReadAnyLesson(TestGame& game) {
    while (game.Shows("tutorial")) game.TurnTutorialPage();
}

TEST(ParticleSelection, ANewPlayerUnlocksBetaByTapsAlone) {
    TestGame game;
    game.PassTitle();
    ASSERT_TRUE(game.Shows("tutorial"));
    ReadAnyLesson(game);

    int minutes = 0;
    // One round is a minute of play followed by a sale, and 600 rounds are the ten hours of the
    // message below. Lessons and the level-up window are cleared as they come up.
    for (; !game.mm.Unlocked[Particle::Beta] && minutes < 600; ++minutes) {
        for (int second = 0; second < 60; ++second) game.Frame(1s);
        ReadAnyLesson(game);  // the chests' comes by itself at level 3
        game.Tap("main/sell");
        if (game.Shows("level-up")) game.Tap("level-up/close");
        ReadAnyLesson(game);

        // Opens a sheet if its button can be tapped and taps each line once, so a round buys at
        // most one press of each. A lesson may come up with the sheet and is read before the lines
        // are tapped.
        const auto shop = [&](const std::string& sheet, std::initializer_list<const char*> lines) {
            if (!game.CanTap("main/bar/" + sheet + "/open")) return;
            game.Tap("main/bar/" + sheet + "/open");
            ReadAnyLesson(game);
            for (const char* line : lines) game.Tap("main/" + sheet + "/" + line + "/buy");
            game.Back();
        };
        // The unlock is tried before any shopping, so that the upgrades can't eat the Cash that
        // would pay for it.
        if (game.CanTap("main/particles")) {
            game.Tap("main/particles");
            ReadAnyLesson(game);
            if (game.CanTap("particles/beta/lock/buy")) game.Tap("particles/beta/lock/buy");
            game.Back();
        }
        // Saving up for Beta, once its price is in sight.
        if (game.mm.Cash_Amt * 4 < game.mm.PartMan->UnlockCost(Particle::Beta)) {
            // Upgrades are bought only below a quarter of the price: with Beta at 300,000, Cash
            // from 75,000 up is left to grow. The market comes first and so has first call on the
            // Cash.
            shop("market", {"buyers", "energy-price"});
            shop("alpha", {"velocity", "lifetime", "spawn-rate"});
        }
    }
    ASSERT_TRUE(game.mm.Unlocked[Particle::Beta]) << "still locked after ten hours";
    game.Tap("main/particles");
    game.Tap("particles/beta");
    ReadAnyLesson(game);
    game.Tap("main/bar/beta/open");
    ReadAnyLesson(game);
    // Beta is unlocked and chosen but makes nothing until a level of its lifetime is bought.
    EXPECT_EQ(game.mm.Producers[Particle::Beta]->OutputPerSec, 0);
    // What the unlock left may not pay for a level yet.
    for (int minute = 0; minute < 30 && game.Find<Image>("main/beta/lifetime/buy").Tint() != theme::Affordable;
         ++minute) {
        // Waits a minute at a time, at most 30, selling Energy until the lifetime button takes the
        // affordable colour.
        game.Run(60s);
        if (game.Shows("level-up")) game.Tap("level-up/close");
        ReadAnyLesson(game);
        if (game.CanTap("main/sell")) game.Tap("main/sell");
    }
    // The wait can end with Beta's sheet closed, which would put its button out of reach.
    if (!game.CanTap("main/beta/lifetime/buy")) game.Tap("main/bar/beta/open");
    game.Tap("main/beta/lifetime/buy");
    EXPECT_GT(game.mm.Producers[Particle::Beta]->OutputPerSec, 0);
}

}  // namespace orvak
