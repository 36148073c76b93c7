#include <gtest/gtest.h>

#include "harness/TestGame.h"
#include "kit/Kit.h"
#include "ui/ButtonRecoloring.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// The reset menu's two unlock buttons: the Singularity, free from level 22, and the infinity upgrades, for Beta Goo.
struct ResetMenuTints : testing::Test {
    ResetMenuTints() {
        for (const auto& [unlock, name] :
             {std::pair{Unlock::Singularity, "singularity-unlock"}, {Unlock::IUDC, "infinity"}}) {
            const View button = BuyButton(name, theme::Experience, White);
            const View cover = Box(CardSurface(), {button});
            game.scene.Root().Add(cover);
            mm.UMU->AddCover({.Opens = unlock, .Overlay = &cover.As(), .Buy = &button.As<SolidButton>()},
                             Tints::ResetMenu);
        }
    }

    // As the player sees it: the currency's colour when it can be paid for, grey when not.
    Color ShownAfterOpening(std::string_view button) {
        mm.BR->SetColoredButtons(Tints::ResetMenu);
        return game.Find<Button>(button).ShownColor();
    }

    TestGame game = TestGame::AfterTutorial();
    MM& mm = game.mm;
};

TEST_F(ResetMenuTints, TheSingularityButtonBrightensAtLevel22AndIsLeftAloneOnceOpen) {
    mm.PlayerLevel = 21;
    EXPECT_EQ(ShownAfterOpening("singularity-unlock"), theme::Unaffordable);
    mm.PlayerLevel = 22;
    EXPECT_EQ(ShownAfterOpening("singularity-unlock"), theme::Experience.Accent);

    mm.SingularityP = true;
    mm.PlayerLevel = 0;
    EXPECT_EQ(ShownAfterOpening("singularity-unlock"), theme::Experience.Accent);
}

TEST_F(ResetMenuTints, TheInfinityUpgradesButtonIsBrightWhenTheGooCoversItsPriceExactly) {
    const BD price = mm.UMU->Cost(Unlock::IUDC);
    mm.Amt[Particle::Beta] = price;
    EXPECT_EQ(ShownAfterOpening("infinity"), theme::Particles[IndexOf(Particle::Beta)].Accent);
    mm.Amt[Particle::Beta] = price * 0.999;
    EXPECT_EQ(ShownAfterOpening("infinity"), theme::Unaffordable);
}

}  // namespace
}  // namespace orvak
