/*
 * Drives a level 4 game through camera mode, the screen saver and the secret message by taps,
 * holds, drags and zooms, then checks what shows and what the game recorded. The fixture gets past
 * the first-use explanation, and its references into the alpha effect let a test read the current
 * view. Simulated time matters: gestures are told apart by their length, so durations sit on
 * either side of a limit.
 */
#include <gtest/gtest.h>

#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "harness/TestGame.h"
#include "loop/CameraMode.h"
#include "records/Tutorial.h"

namespace orvak {
namespace {

// Both testing::Test and the game's driver have a Run, so without the using-declaration a plain
// Run(1s) would be ambiguous.
class CameraModeTest : public testing::Test, public TestGame {
protected:
    using Driver::Run;

    CameraModeTest() {
        SkipToLevel(4);
        mm.hasUsedCameraMode = mm.hasOpenedPartSelMenu = true;
    }

    void Drag(std::string_view pad, Point by) {
        scene.GetInput().Drag(Find<TouchPad>(pad), by);
        Frame();
    }

    // Both members are references and follow the live effect; alpha must stay declared before eye,
    // which is initialised from it.
    Effect& alpha = mm.RM->EffectOf(Particle::Alpha);
    const Camera& eye = alpha.SeenThrough->Eye;
};

TEST_F(CameraModeTest, TheFirstUseOnlyExplainsIt) {
    mm.hasUsedCameraMode = false;
    Tap("main/camera");
    EXPECT_FALSE(Shows("camera"));
}

TEST_F(CameraModeTest, ThereIsAlwaysAWayBack) {
    const std::function<void()> ways[] = {
        [&] { Tap("camera/return"); },
        [&] { Hold("camera/orbit", 1.1s); },
        [&] { Back(); },
    };
    for (const auto& leave : ways) {
        Tap("main/camera");
        // Held for 0.9 s, the pad keeps camera mode open, while the 1.1 s in the list above leaves
        // it: the limit lies between.
        Hold("camera/orbit", 0.9s);
        Run(1s);
        EXPECT_FALSE(Shows("main"));
        EXPECT_TRUE(alpha.IsPlaying());
        leave();
        EXPECT_TRUE(CanTap("main/camera"));
    }

    mm.particleRotationEnabled = false;
    Tap("main/camera");
    EXPECT_FALSE(Shows("camera/orbit"));
    Tap("camera/leave");
    EXPECT_TRUE(Shows("main"));
}

TEST_F(CameraModeTest, ADragTurnsTheParticleWhichSpinsOnUntilADoubleTap) {
    Drag("main/tap", {50, 25});
    // A fifth of a degree for each unit dragged: 50 gives 10 of yaw, 25 gives 5 of pitch.
    EXPECT_EQ(eye, (Camera{.Yaw = 10, .Pitch = 5}));
    Run(20s);
    const Camera rested = eye;
    EXPECT_GT(rested.Yaw, 45);

    Tap("main/tap");
    Run(0.25s);
    // Coming 0.25 s after the first, this tap is too late to make a double tap; the next follows
    // it by 0.15 s and resets the view.
    Tap("main/tap");
    EXPECT_EQ(eye, rested);
    Run(0.15s);
    Tap("main/tap");
    EXPECT_EQ(eye, Camera{});

    mm.particleRotationEnabled = false;
    Drag("main/tap", {50, 25});
    EXPECT_EQ(eye, Camera{});
}

// The tutorial says that a press held still leaves: a tap doesn't, and the view comes back as it was turned.
TEST_F(CameraModeTest, AFingerHeldStillLeavesAndKeepsTheViewAsItWasTurned) {
    EXPECT_NE(Tutorials()[Tutorial::Camera].Pages[0].Text.find("press on it and hold still"), std::string::npos);
    Tap("main/camera");
    Drag("camera/orbit", {50, 25});
    Tap("camera/orbit");
    Run(0.5s);
    EXPECT_TRUE(Shows("camera"));
    // Copied, because eye is a reference and would later be compared with itself.
    const Camera turned = eye;
    EXPECT_NE(turned, Camera{});

    Hold("camera/orbit", 1.1s);
    EXPECT_TRUE(CanTap("main/camera"));
    EXPECT_EQ(eye, turned);
}

TEST_F(CameraModeTest, ZoomStaysBetweenFifteenAndNinetyDegrees) {
    Tap("main/camera");
    // The distances are tan(half the angle) / tan(22.5 degrees): 0.1317 / 0.4142 = 0.3178 for 15
    // degrees, and 1 / 0.4142 = 2.4142 for 90.
    for (const auto& [factor, distance] : {std::pair{100.f, 0.3178f}, {0.01f, 2.4142f}}) {
        scene.GetInput().Zoom(Find<TouchPad>("camera/orbit"), factor);
        Run(1s);
        EXPECT_NEAR(eye.Distance, distance, 1e-3);
    }
}

TEST_F(CameraModeTest, AHoldStartsTheScreenSaverAndItsIconEndsIt) {
    Hold("main/camera", 1.1s);
    EXPECT_TRUE(Shows("screen-saver"));
    EXPECT_FALSE(Shows("camera") || alpha.IsPlaying());
    Tap("screen-saver/exit");
    Run(1s);
    EXPECT_TRUE(mm.Cam->ScreenSaverOn);

    Hold("screen-saver/exit", 0.5s);
    EXPECT_TRUE(CanTap("main/camera") && alpha.IsPlaying());
    EXPECT_EQ(std::ranges::count(mm.ACHSSIcon, true), 1);
    EXPECT_FALSE(mm.ACHSSM_AllIcons);

    // One marked icon didn't set the flag above; with all of them marked beforehand, one more
    // visit does.
    mm.ACHSSIcon = decltype(mm.ACHSSIcon)::Filled(true);
    mm.hasOpenedPartSelMenu = false;
    Hold("main/camera", 1.1s);
    Tap("screen-saver/exit");
    EXPECT_TRUE(mm.ACHSSM_AllIcons);
}

TEST_F(CameraModeTest, LongStaysAreAchievements) {
    const auto stay = [&](std::chrono::seconds length) {
        // The clock jumps to 3 s before the length and 5 s are then played, so a ten-minute stay
        // comes to 597 + 5 = 602 s.
        platform.Clock += length - 3s;
        Run(5s);
    };
    const struct {
        bool Blank;
        std::chrono::seconds Length;
        bool Earned;
    } cameraStays[] = {{false, 10min, false}, {true, 9min, false}, {true, 10min, true}};
    // The flag isn't reset between rounds, so the case that earns it has to come last.
    for (const auto& [blank, length, earned] : cameraStays) {
        mm.BS->SetAllCompletelyDisabled(blank);
        Tap("main/camera");
        stay(length);
        Back();
        EXPECT_EQ(mm.ACH10mBlankScreen, earned);
    }
    for (const std::chrono::hours length : {11h, 12h}) {
        Hold("main/camera", 1.1s);
        stay(length);
        mm.Cam->ExitDarkness(0);
        EXPECT_EQ(mm.ACH12HrScSvr, length == 12h);
    }
    // These stays ended through ExitDarkness and not by the icon, which marks no icon.
    EXPECT_EQ(std::ranges::count(mm.ACHSSIcon, true), 0);
}

TEST_F(CameraModeTest, TheHiddenMessageIsAnAchievement) {
    for (int tap = 1; tap <= 2; ++tap) {
        Tap("main/xp/secret");
        EXPECT_EQ(Text("main/xp/secret"), "SECRET....") << "a second tap leaves it shown";
    }
    EXPECT_TRUE(mm.ACHSecret01);
}

// With Gamma's effect at its least, or switched off, the secret sets the corporation's effect to a light spawn.
TEST_F(CameraModeTest, TheSecretLightensTheCorporationsEffectWhereGammasIsAtItsLeast) {
    Effect& corporation = mm.RM->GCorpEffect();
    const float before = corporation.Properties()["SpawnRate"];
    // If the rate were 50 already, the later check for 50 would prove nothing.
    ASSERT_NE(before, 50);
    Tap("main/xp/secret");
    EXPECT_EQ(corporation.Properties()["SpawnRate"], before) << "not with the options as they are";

    mm.Battery[Particle::Gamma][0] = {.Min = true};
    Tap("main/xp/secret");
    EXPECT_EQ(corporation.Properties()["SpawnRate"], 50);
    EXPECT_EQ(corporation.PlayRate(), mm.BS->playRate);
}

// The card of gestures stays while the particle can be turned, and isn't there when there is nothing to turn.
TEST_F(CameraModeTest, TheGesturesStayShownUntilCameraModeIsLeft) {
    Tap("main/camera");
    Run(30s);
    EXPECT_TRUE(Shows("camera/help"));
    Tap("camera/return");
    EXPECT_FALSE(Shows("camera/help"));

    mm.BatteryALLCompleteDisable = true;
    Tap("main/camera");
    EXPECT_FALSE(Shows("camera/help"));
}

}  // namespace
}  // namespace orvak
