#include <gmock/gmock.h>

#include "effects/kappa/KappaScene.h"
#include "harness/TestGame.h"

namespace orvak {
namespace {

// Long enough for any shot to come down into the flask, walls and all.
constexpr Seconds Landing = 5s;

struct KappaGame {
    TestGame game = TestGame::AfterTutorial();
    KappaScene& kappa = *game.mm.Kappa;

    std::string Shown(std::string_view name) const { return game.Text(fmt::format("kappa/{}", name)); }
    std::size_t Organisms() const { return kappa.Spawner().organisms.size(); }

    // Frames until the running merge has ended.
    void FinishMerge() {
        for (int frame = 0; frame < 600 && kappa.Spawner().IsMerging(); ++frame) game.Frame();
        ASSERT_FALSE(kappa.Spawner().IsMerging());
    }
};

}  // namespace

TEST(KappaScene, NothingInPlayOpensItAndItOpensByName) {
    KappaGame scene;
    EXPECT_FALSE(scene.game.Shows("kappa"));
    scene.kappa.Open();
    scene.game.Frame();
    EXPECT_TRUE(scene.game.CanTap("kappa/shoot"));
    scene.game.Tap("kappa/close");
    EXPECT_FALSE(scene.game.Shows("kappa"));
}

// 25 a ball against a requirement of 90: 25, 50, 75, then the fourth ball fills it and no more than 90 shows.
TEST(KappaScene, TheFourthBallFillsTheFlaskAndEnablesConvert) {
    KappaGame scene;
    KappaOrganismFarm& farm = scene.kappa.Farm();
    farm.flaskRequirement = 90;
    farm.basePlasmPerBall = 25;
    scene.kappa.Open();  // the first ball flies by itself
    scene.game.Run(Landing);
    EXPECT_EQ(scene.Shown("plasm"), "25.00");
    for (const std::string_view plasm : {"50.00", "75.00"}) {
        scene.game.Tap("kappa/shoot");
        scene.game.Run(Landing);
        EXPECT_EQ(scene.Shown("plasm"), plasm);
        EXPECT_FALSE(scene.game.CanTap("kappa/convert"));
    }
    scene.game.Tap("kappa/shoot");
    scene.game.Run(Landing);
    EXPECT_EQ(farm.ballsInFlaskCount, 4);
    EXPECT_EQ(farm.BallsInFlight(), 0U);
    EXPECT_EQ(scene.Shown("plasm"), "90.00");
    EXPECT_TRUE(scene.game.CanTap("kappa/convert"));
}

// A flask of 90 converts into a tenth of it, 9.00; the button is off while it runs, and the flask is empty after.
TEST(KappaScene, AConversionEmptiesTheFlaskIntoATenthOfItOnce) {
    KappaGame scene;
    KappaOrganismFarm& farm = scene.kappa.Farm();
    farm.flaskRequirement = 90;
    farm.basePlasmPerBall = 25;
    scene.kappa.Open();
    for (int ball = 0; ball < 3; ++ball) scene.game.Tap("kappa/shoot");
    scene.game.Run(Landing);
    ASSERT_TRUE(scene.game.CanTap("kappa/convert"));

    scene.game.Tap("kappa/convert");
    scene.game.Run(1s);
    EXPECT_TRUE(farm.IsConverting());
    EXPECT_FALSE(scene.game.CanTap("kappa/convert"));
    scene.game.Run(6s);  // the pipe and the flask, then the pipe's drain

    EXPECT_FALSE(farm.IsConverting());
    EXPECT_EQ(scene.Shown("plasm"), "0.00");
    EXPECT_EQ(scene.Shown("converted"), "9.00");
    EXPECT_EQ(farm.convertedKappaPlasm, 9);
    EXPECT_EQ(farm.ballsInFlaskCount, 0);
    EXPECT_FALSE(scene.game.CanTap("kappa/convert"));

    // The next flask adds to it.
    for (int ball = 0; ball < 4; ++ball) scene.game.Tap("kappa/shoot");
    scene.game.Run(Landing);
    scene.game.Tap("kappa/convert");
    scene.game.Run(8s);
    EXPECT_EQ(scene.Shown("converted"), "18.00");
}

// Closing the scene mid-way finishes the conversion rather than leaving the button off for good.
TEST(KappaScene, AConversionCutShortByClosingIsDoneAtOnce) {
    KappaGame scene;
    KappaOrganismFarm& farm = scene.kappa.Farm();
    farm.flaskRequirement = 25;
    farm.basePlasmPerBall = 25;
    scene.kappa.Open();
    scene.game.Run(Landing);
    scene.game.Tap("kappa/convert");
    scene.game.Run(2s);
    scene.kappa.Close();
    EXPECT_FALSE(farm.IsConverting());
    EXPECT_EQ(farm.convertedKappaPlasm, 2.5);
    EXPECT_EQ(farm.ballsInFlaskCount, 0);
}

// A ball that falls in while the flask converts is kept for the next flask, and shows once the conversion is done.
TEST(KappaScene, PlasmThatFallsInDuringAConversionWaitsInTheFlask) {
    KappaGame scene;
    KappaOrganismFarm& farm = scene.kappa.Farm();
    farm.flaskRequirement = 50;
    farm.basePlasmPerBall = 25;
    scene.kappa.Open();
    scene.game.Tap("kappa/shoot");
    scene.game.Run(Landing);
    scene.game.Tap("kappa/convert");
    scene.game.Tap("kappa/shoot");
    scene.game.Run(Landing);
    EXPECT_EQ(farm.ballsInFlaskCount, 3);
    EXPECT_NE(scene.Shown("plasm"), "25.00");  // the conversion has the flask's text

    scene.game.Run(3s);
    EXPECT_EQ(scene.Shown("converted"), "5.00");
    EXPECT_EQ(farm.ballsInFlaskCount, 1);
    EXPECT_EQ(scene.Shown("plasm"), "25.00");
    EXPECT_FALSE(scene.game.CanTap("kappa/convert"));
}

// Three organisms of the first kind at 10 and 1.35 to the count: 10 x 1.35^3 = 24.60, shown as 25; merging twice
// that. The merge leaves one organism of the second kind at the start point, at 100 x 1.35 = 135.
TEST(KappaScene, ThreeOrganismsMergeIntoOneOfTheNextKindAtTheStartPoint) {
    KappaGame scene;
    OrganismUpgrades& upgrades = scene.kappa.Upgrades();
    upgrades.organismRequirements[0] = 3;
    upgrades.organismBaseCosts[0] = 10;
    upgrades.organismBaseCosts[1] = 100;
    upgrades.costExponent = 1.35;
    scene.kappa.Open();
    EXPECT_EQ(scene.Organisms(), 1U);
    EXPECT_EQ(scene.Shown("amount"), "AMOUNT: 1");
    EXPECT_FALSE(scene.game.Shows("kappa/merge"));

    scene.game.Tap("kappa/clone");
    scene.game.Run(1s);
    scene.game.Tap("kappa/clone");
    EXPECT_EQ(scene.Organisms(), 3U);
    EXPECT_EQ(scene.Shown("amount"), "AMOUNT: 3");
    EXPECT_EQ(scene.Shown("requirement"), "REQUIREMENT: 3");
    EXPECT_EQ(scene.Shown("clone/cost"), "25");
    EXPECT_EQ(scene.Shown("merge/cost"), "49");
    scene.game.Run(3s);  // let them drift apart

    scene.game.Tap("kappa/merge");
    EXPECT_EQ(upgrades.currentOrganism, 1);
    scene.FinishMerge();
    ASSERT_EQ(scene.Organisms(), 1U);
    const OrganismController& merged = *scene.kappa.Spawner().organisms.front();
    EXPECT_EQ(merged.Kind, 1);
    const Point at = scene.kappa.Spawner().PositionOf(merged);
    EXPECT_NEAR(at.X, 450, 2);  // the middle of the box of 900 by 240, give or take a frame of drift
    EXPECT_NEAR(at.Y, 120, 2);
    EXPECT_FALSE(scene.game.Shows("kappa/merge"));
    EXPECT_EQ(scene.Shown("amount"), "AMOUNT: 1");
    EXPECT_EQ(scene.Shown("clone/cost"), "135");
}

// The clone lies 25 above the first, within reach, and goes at once; the two far ones still make their way.
TEST(KappaScene, AMergeRightAfterACloneStillMovesEveryOtherOrganism) {
    KappaGame scene;
    scene.kappa.Upgrades().currentOrganismAmount = 3;
    scene.kappa.Upgrades().organismRequirements[0] = 4;
    // The first ball draws its shot; then each organism its place across and down the box, and its direction.
    scene.game.platform.NextRandoms = {0.5, 0.5, 0.5, 0, 0.05, 0.1, 0, 0.95, 0.9, 0};
    scene.kappa.Open();
    scene.game.Tap("kappa/clone");
    ASSERT_EQ(scene.Organisms(), 4U);

    scene.game.Tap("kappa/merge");
    EXPECT_EQ(scene.Organisms(), 3U);  // the clone, merged away as its move began
    scene.game.Frame();
    EXPECT_EQ(scene.Organisms(), 3U);  // the far two are on their way
    scene.FinishMerge();
    ASSERT_EQ(scene.Organisms(), 1U);
    EXPECT_EQ(scene.kappa.Spawner().organisms.front()->Kind, 1);
}

TEST(KappaScene, TheLastKindOffersNoMergeAndRefusesOne) {
    KappaGame scene;
    OrganismUpgrades& upgrades = scene.kappa.Upgrades();
    const int last = upgrades.Kinds() - 1;
    upgrades.currentOrganism = last;
    upgrades.currentOrganismAmount = 8;
    scene.kappa.Open();
    EXPECT_EQ(scene.Organisms(), 8U);
    EXPECT_FALSE(scene.game.Shows("kappa/merge"));
    EXPECT_EQ(scene.Shown("requirement"), "REQUIREMENT: NONE");

    scene.kappa.Spawner().Merge();
    scene.game.Run(2s);
    EXPECT_EQ(upgrades.currentOrganism, last);
    EXPECT_EQ(scene.Organisms(), 8U);
}

TEST(KappaScene, TheSwapShowsTheKappaEffectInTheParticleCanvassPlaceAndBack) {
    KappaGame scene;
    scene.kappa.Open();
    EXPECT_TRUE(scene.game.Shows("kappa/particle-canvas"));
    EXPECT_FALSE(scene.game.Shows("kappa/kappa-particle"));
    scene.game.Tap("kappa/swap");
    EXPECT_FALSE(scene.game.Shows("kappa/particle-canvas"));
    EXPECT_TRUE(scene.game.Shows("kappa/kappa-particle"));
    scene.game.Tap("kappa/swap");
    EXPECT_TRUE(scene.game.Shows("kappa/particle-canvas"));
}

// A draw of 0 to 39: 0 is the fifth text, 3 the second, and 4 and all above the first. A wave wants a 1 of 0 to 29.
TEST(KappaScene, TheHandsTextsAndWaveComeByTheirDraws) {
    KappaGame scene;
    HandCode& hand = scene.kappa.Hand();
    const auto& texts = HandCode::HandTextOptions;
    const std::pair<int, std::string_view> draws[] = {{0, texts[4]}, {1, texts[3]}, {2, texts[2]},
                                                      {3, texts[1]}, {4, texts[0]}, {39, texts[0]}};
    for (const auto& [draw, text] : draws) {
        scene.game.platform.NextRandoms = {(draw + 0.5) / 40};
        hand.RollForAltText();
        EXPECT_EQ(scene.game.Find<Label>("kappa/hand-text").Text(), text) << draw;
        EXPECT_EQ(hand.textroll, -1);
    }
    EXPECT_EQ(texts[3], "...Where did I leave my glasses...");

    scene.game.platform.NextRandoms = {0.5 / 30};
    hand.RollForWave();
    EXPECT_FALSE(hand.Handimator.Wave);
    scene.game.platform.NextRandoms = {1.5 / 30};
    hand.RollForWave();
    EXPECT_TRUE(hand.Handimator.Wave);
    hand.ResetWave();
    EXPECT_FALSE(hand.Handimator.Wave);
}

// At 7 a frame, 52 frames are 364 degrees: four past a whole turn.
TEST(KappaScene, TheGearsCounterWrapsAtAWholeTurn) {
    KappaGame scene;
    GearRotate& gear = scene.kappa.Gear();
    gear.amtPerFrame = 7;
    scene.kappa.Open();
    for (int frame = 0; frame < 52; ++frame) scene.game.Frame();
    EXPECT_EQ(gear.rotateAMT, 4);
    EXPECT_EQ(scene.game.Find("kappa/gear").GetPose().Degrees, 4);
}

}  // namespace orvak
