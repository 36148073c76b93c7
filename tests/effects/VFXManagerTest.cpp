/*
 * Drives a started game through its menus, taps and state fields, and checks which particle
 * effects play and what properties they show. The fixture passes the start-up and unlocks every
 * particle, so a test begins with only Alpha playing. Tests act through mm or Tap and read the
 * result back from mm.RM, often as the list that Playing builds. The re-roll test at the end needs
 * no game: it feeds prepared random numbers to a fake platform.
 */
#include <gtest/gtest.h>

#include "effects/BatterySettings.h"
#include "effects/DeltaReRoll.h"
#include "effects/VFXManager.h"
#include "harness/TestGame.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "ui/BottomMenuHandler.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

class VFXManagerTest : public testing::Test, public TestGame {
protected:
    VFXManagerTest() {
        PassStartUp();
        mm.BS->SetNewGameDefaults();
        mm.Unlocked = PerParticle<bool>::Filled(true);
        mm.hasOpenedPartSelMenu = mm.hasSelectedBetaParticle = true;
    }

    // Lists in the order of EveryParticle. Comparing the whole list also catches a second effect
    // left running beside the expected one.
    std::vector<Particle> Playing() const {
        std::vector<Particle> playing;
        for (const Particle particle : EveryParticle) {
            if (mm.RM->EffectOf(particle).IsPlaying()) playing.push_back(particle);
        }
        return playing;
    }
};

TEST_F(VFXManagerTest, OnlyTheSelectedParticlePlaysAndOnlyWhileItCanBeSeen) {
    EXPECT_EQ(Playing(), std::vector{Alpha});
    mm.MN->Open(Menu::ParticleSelection);
    EXPECT_TRUE(Playing().empty());
    Tap("particles/ceti");
    EXPECT_EQ(Playing(), std::vector{Ceti});

    // The selection outlives the menu: closing it brings back Ceti, not the Alpha of the start.
    mm.MN->Open(Menu::Singularity);
    EXPECT_TRUE(Playing().empty());
    mm.MN->CloseAllUpgradesMenus(true, false);
    EXPECT_EQ(Playing(), std::vector{Ceti});

    // Ceti is selected already, and selecting it again must respect the setting just changed.
    mm.BS->SetCompletelyDisabled(Ceti, true);
    mm.BS->SetCompletelyDisabled(Beta, false);
    mm.PartMan->SelectParticle(Ceti);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(VFXManagerTest, ItPlaysOnBesideALandscapeMenu) {
    scene.SetCanvasSize({3000, 1920});
    // The flags are set before Open in both rounds. Only the full menu is expected to empty the
    // list.
    for (const bool full : {false, true}) {
        mm.Landscape_On = true;
        mm.Landscape_Menu_Full = full;
        mm.MN->Open(Menu::Settings);
        EXPECT_EQ(Playing().empty(), full);
    }
}

TEST_F(VFXManagerTest, ABoughtLevelShowsInTheEffect) {
    // Taken once and read again after the purchase, so the reference has to go on showing the
    // effect's current values.
    const EffectProperties& alpha = mm.RM->EffectOf(Alpha).Properties();
    const float before = alpha["LifeTime"];
    mm.Cash_Amt = 1e3;
    mm.BMH->OpenActiveParticleUpgrade();
    Tap("main/alpha/lifetime/buy");
    EXPECT_GT(alpha["LifeTime"], before);
    EXPECT_FLOAT_EQ(alpha["LifeTime"], mm.Producers[Alpha]->StatValue(1));
}

TEST_F(VFXManagerTest, AnEffectComesIntoViewAtRest) {
    Effect& fenix = mm.RM->EffectOf(Fenix);
    // The nines are leftovers that coming into view must replace; Scale has to end at 600 / 600 +
    // 0.35 = 1.35.
    for (const char* name : {"AngleX", "Intensity", "Scale"}) fenix.SetProperty(name, 9);
    mm.StatLevel[Fenix][0] = 1000;
    mm.PartMan->SelectParticle(Fenix);
    EXPECT_EQ(fenix.Properties()["AngleX"], 0);
    EXPECT_EQ(fenix.Properties()["Intensity"], 0);
    EXPECT_FLOAT_EQ(fenix.Properties()["Scale"], 600.f / 600 + 0.35f);
}

TEST_F(VFXManagerTest, UltraButtonsComeWithSingularityEventsAndSelectTheirParticle) {
    mm.ChargedPrisms = 30;
    mm.MN->Open(Menu::ParticleSelection);
    EXPECT_FALSE(CanTap("particles/beta/ultra"));
    // Prisms alone bring no button. The menu is opened again after the flag is set, and even then
    // Ceti has none to tap.
    mm.alternateModeUIActive = true;
    mm.MN->Open(Menu::ParticleSelection);
    EXPECT_FALSE(CanTap("particles/ceti/ultra"));
    Tap("particles/beta/ultra");
    EXPECT_TRUE(mm.UltraEnabled[Beta]);
    EXPECT_EQ(Playing(), std::vector{Beta});
}

TEST(DeltaReRoll, RollsAgainWhileThePictureIsTooStrongAndMostlyWhenItIsWeak) {
    // A roll takes two draws, the first choosing between drag and intensity, the second an index.
    // Adding a half aims at the middle of a step, so drag(6) draws 6.5 / 14, about 0.464, well
    // away from the neighbouring indices.
    const auto drag = [](int index) { return std::vector{0.0, (index + 0.5) / 14}; };
    const auto intensity = [](int index) { return std::vector{0.9, (index + 0.5) / 25}; };
    // The extra draw after a weak intensity: with 5 rolled, 0.0 keeps it and 0.5 rolls again, here
    // up to 8.
    const std::vector<double> keep{0.0}, again{0.5};
    const struct {
        std::vector<std::vector<double>> Draws;
        float Intensity, Drag;
    } cases[] = {
        {{drag(6)}, 20, 3},
        {{drag(8), drag(5)}, 20, 1},                      // 20 with 8 is too strong
        {{intensity(24), drag(1), drag(0)}, 500, 0.05f},  // 500 bears only the least drag
        {{intensity(7), keep}, 5, 1},
        {{intensity(7), again, intensity(8)}, 8, 1},
    };
    for (const auto& test : cases) {
        FakePlatform machine;
        for (const auto& draw : test.Draws)
            machine.NextRandoms.insert(machine.NextRandoms.end(), draw.begin(), draw.end());
        const DeltaCurrent rolled = RandomReRoll({}, machine);
        EXPECT_EQ(std::pair(rolled.Intensity, rolled.Drag), std::pair(test.Intensity, test.Drag));
        // A roll that settled too early would leave prepared draws behind.
        EXPECT_TRUE(machine.NextRandoms.empty());
    }
}

}  // namespace
}  // namespace orvak
