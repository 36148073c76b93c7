/*
 * Checks that display and battery choices are repaired, applied and kept. The fixture is itself a
 * game past start-up with new-game defaults, so a test either writes flags straight into mm and
 * calls a method of mm.BS, or opens the visuals panel and taps a path. Outcomes are read where the
 * settings land: the platform's frame rate, the tick speed, the darkening overlay and Alpha's
 * effect.
 */
#include <gtest/gtest.h>

#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "harness/TestGame.h"
#include "loop/TickHandler.h"

namespace orvak {
namespace {

using enum Particle;
using Flags = std::vector<bool DisplayState::*>;

class BatterySettingsTest : public testing::Test, public TestGame {
protected:
    BatterySettingsTest() {
        PassStartUp();
        mm.BS->SetNewGameDefaults();
        mm.UnlockedAllTime[Ceti] = true;
    }

    void OpenVisuals() {
        Tap("main/settings");
        Tap("settings/visuals");
    }

    // Bound before the constructor's body runs, so the effect must exist once TestGame is built
    // and stay in place through start-up.
    Effect& alpha = mm.RM->EffectOf(Alpha);
};

// Conflicts within a group end differently. In the second case 15 and 120 fps are narrowed to 15
// alone, while the other groups keep both flags and one decides: Med over Low calculation gives a
// tick speed of 10, Min over High speed gives 0.15. On the weak device of the third case 15 with
// 120 becomes 60, and Max calculation and bloom drop to Med.
TEST_F(BatterySettingsTest, StoredGroupsAreRepairedEachInItsOwnWay) {
    const struct {
        Flags Stored, Repaired;
        bool WeakDevice;
        int FrameRate;
        double TickSpeed;
        float BloomClamp, PlayRate;
        bool Dimmed;
    } cases[] = {
        {{},
         {&MM::FrameRate30, &MM::CalcRateLow, &MM::BloomMed, &MM::RenderSpeedHigh, &MM::BrightnessMax},
         false,
         30,
         5,
         120,
         0.75f,
         false},
        {{&MM::FrameRate15, &MM::FrameRate120, &MM::CalcRateMed, &MM::CalcRateLow, &MM::BloomLow, &MM::BloomMed,
          &MM::RenderSpeedHigh, &MM::RenderSpeedMin, &MM::BrightnessMax, &MM::BrightnessHigh},
         {&MM::FrameRate15, &MM::CalcRateMed, &MM::CalcRateLow, &MM::BloomLow, &MM::BloomMed, &MM::RenderSpeedHigh,
          &MM::RenderSpeedMin, &MM::BrightnessMax, &MM::BrightnessHigh},
         false,
         15,
         10,
         30,
         0.15f,
         true},
        {{&MM::FrameRate15, &MM::FrameRate120, &MM::CalcRateMax, &MM::BloomMax, &MM::RenderSpeedMax},
         {&MM::FrameRate60, &MM::CalcRateMed, &MM::BloomMed, &MM::RenderSpeedMax, &MM::BrightnessMax},
         true,
         60,
         10,
         120,
         1,
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        DisplayState& stored = mm;
        stored = {};
        for (const auto flag : test.Stored) stored.*flag = true;
        mm.DeviceIsPixel6orMotoG = test.WeakDevice;
        mm.BS->CheckEverything();

        // The quality rows are copied over so that this comparison passes over them; the loop's
        // last check samples two reset rows, which must come back as Med.
        DisplayState expected{.Battery = stored.Battery, .BatteryEtc = stored.BatteryEtc};
        for (const auto flag : test.Repaired) expected.*flag = true;
        EXPECT_TRUE(stored == expected);
        EXPECT_EQ(platform.FrameRate, test.FrameRate);
        EXPECT_EQ(mm.TH->TickSpeed, test.TickSpeed);
        EXPECT_EQ(alpha.SeenThrough->Glow.Clamp, test.BloomClamp);
        EXPECT_EQ(alpha.PlayRate(), test.PlayRate);
        EXPECT_EQ(Shows("darken"), test.Dimmed);
        EXPECT_TRUE(mm.Battery[Juno][3].Med && mm.BatteryEtc[6].Med);
    }
}

TEST_F(BatterySettingsTest, ARowWithSeveralQualitiesKeepsTheLowest) {
    mm.Battery[Alpha][0] = {.Low = true, .Max = true};
    mm.BatteryUltraEnabled[Ceti] = true;
    mm.BS->CheckEverything();
    EXPECT_EQ(mm.Battery[Alpha][0], QualityTier{.Low = true});
    EXPECT_FALSE(mm.BatteryUltraEnabled[Ceti]);
}

TEST_F(BatterySettingsTest, ThePanelsChoicesTakeEffectAtOnce) {
    OpenVisuals();
    EXPECT_EQ(Text("visuals/frame-rate/120"), "120fps");
    Tap("visuals/frame-rate/15");
    // Raises the platform's rate without touching the stored choice, which is why SetFrameRate can
    // bring 15 back.
    mm.BS->TempSetFPStoAtLeast60();
    EXPECT_EQ(platform.FrameRate, 60);
    mm.BS->SetFrameRate();
    EXPECT_EQ(platform.FrameRate, 15);

    Tap("visuals/brightness/min");
    EXPECT_FLOAT_EQ(Find<Image>("darken").ShownColor().A, 230 / 255.f);
    Tap("visuals/bloom/low");
    EXPECT_EQ(alpha.SeenThrough->Glow, (Bloom{0.5f, 30, 0.5f}));
    Tap("visuals/post-processing");
    EXPECT_EQ(alpha.SeenThrough->Glow.Intensity, 0);
    EXPECT_FALSE(CanTap("visuals/bloom/max"));

    mm.StatLevel[Alpha][0] = 1000;
    Tap("visuals/alpha/spawn-rate/low");
    EXPECT_EQ(alpha.Properties()["SpawnRate"], 10);
}

TEST_F(BatterySettingsTest, PresetsPassOverALockedBlockAndFenixsHorizon) {
    OpenVisuals();
    Tap("visuals/ceti/pin");
    EXPECT_FALSE(CanTap("visuals/ceti/all/min"));
    Tap("visuals/all-off");
    EXPECT_FALSE(alpha.IsActive());
    EXPECT_FALSE(CanTap("visuals/speed/min"));

    Tap("visuals/all/min");
    EXPECT_TRUE(alpha.IsActive());
    for (const QualityRow row : QualityRows) {
        // Alpha's offered rows end with Min alone, while Ceti's pinned rows must still stand at
        // Max. A row outside Ceti that is not offered ends with neither flag.
        const QualityTier expected{.Min = row.Block != Ceti && row.IsOffered(), .Max = row.Block == Ceti};
        EXPECT_EQ(TierOf(mm, row), expected);
    }
}

TEST_F(BatterySettingsTest, ThePanelOffersWhatThePlayerAndTheDeviceHaveAndRemembersItsFolds) {
    mm.DeviceIsPixel6orMotoG = mm.GCorpPAT = true;
    mm.ChargedPrisms = 20;
    OpenVisuals();
    for (const char* path : {"frame-rate/60", "speed/max", "alpha/ultra", "ceti/off", "other-effects/g-corp/min"})
        EXPECT_TRUE(CanTap(std::string("visuals/") + path)) << path;
    for (const char* path :
         {"frame-rate/120", "calculation-rate/max", "bloom/max", "ceti/ultra", "beta/off", "other-effects/reset/min"})
        EXPECT_FALSE(CanTap(std::string("visuals/") + path)) << path;

    Tap("visuals/close-all");
    // Opens Ceti's block again after close-all has folded it, so the panel has both a closed and
    // an open block to remember.
    Tap("visuals/ceti/fold");
    Back();
    Tap("settings/visuals");
    EXPECT_FALSE(Shows("visuals/alpha/off"));
    EXPECT_TRUE(Shows("visuals/ceti/off"));
}

TEST_F(BatterySettingsTest, ChoicesSurviveALoad) {
    OpenVisuals();
    for (const char* path : {"frame-rate/120", "calculation-rate/min", "brightness/low", "speed/mid", "bloom/low",
                             "rotation", "ultra-buttons", "alpha/velocity/low", "ceti/off", "ceti/pin"})
        Tap(std::string("visuals/") + path);
    // The copy holds just the DisplayState part. Comparing it shows that the flags were loaded;
    // the tick speed of 1 and the overlay show that loading also applies them.
    const DisplayState chosen = mm;
    TestGame again = TestGame::From(mm.State());
    EXPECT_TRUE(static_cast<DisplayState&>(again.mm) == chosen);
    EXPECT_EQ(again.mm.TH->TickSpeed, 1);
    EXPECT_TRUE(again.Shows("darken"));
}

// The panel test finds Beta's block closed to this player, yet Beta's row goes to Min here too:
// the rescue does not stop at what the panel offers.
TEST_F(BatterySettingsTest, TheRescueLeavesNothingToDraw) {
    mm.BS->MinimizeGraphics();
    EXPECT_EQ(platform.FrameRate, 15);
    EXPECT_TRUE(mm.CalcRateLow && mm.RenderSpeedLow && mm.BloomLow && mm.PostProcDisable && mm.Battery[Beta][0].Min);
    EXPECT_FALSE(alpha.IsActive());
}

}  // namespace
}  // namespace orvak
