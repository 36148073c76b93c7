#include <gtest/gtest.h>

#include "effects/EventRoutines.h"
#include "effects/ParticleEvents.h"
#include "effects/UltraModes.h"
#include "effects/VFXManager.h"
#include "engine/Scene.h"
#include "harness/TestGame.h"
#include "particles/ParticleManager.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using enum Particle;

// A whole number that the next draw gives, and the range that it is drawn from.
struct Die {
    int Value, From, To;
};

class UltraEventsTest : public testing::Test, public TestGame {
protected:
    UltraEventsTest() {
        PassStartUp();
        mm.Unlocked = PerParticle<bool>::Filled(true);
        mm.hasOpenedPartSelMenu = mm.hasSelectedBetaParticle = true;
        mm.ChargedPrisms = 100;
    }

    // The particle comes into view with its ultra mode on and these stat levels, which starts its routines.
    ParticleEvents& Watch(Particle particle, std::array<int, MaxStatCount> levels, bool ultra = true) {
        mm.StatLevel[particle] = levels;
        mm.UltraEnabled[particle] = ultra;
        mm.PartMan->SelectParticle(particle);
        started = scene.Now();
        return mm.Ultra->EventsOf(particle);
    }

    // The routines' steps are this long after the particle came into view.
    void RunUntil(Seconds since) {
        while (scene.Now() < started + since) Frame();
    }

    // The draws of a step that comes at `at`, just before it.
    void Feed(Seconds at, const std::vector<Die>& dice) {
        RunUntil(at - 0.05s);
        for (const Die& die : dice)
            platform.NextRandoms.push_back((die.Value - die.From + 0.5) / (die.To - die.From + 1));
        RunUntil(at + 0.05s);
        EXPECT_TRUE(platform.NextRandoms.empty()) << "at " << at.count() << " s";
        platform.NextRandoms.clear();
    }

    float Shown(Particle particle, std::string_view property) const {
        return mm.RM->EffectOf(particle).Properties()[property];
    }

    Seconds started{};
};

// Rolls go from 0 to 100.
constexpr Die R(int roll) {
    return {roll, 0, 100};
}

TEST(EventLadders, TheHighestRungReachedDecides) {
    const struct {
        Particle Of;
        int Routine, Levels, Roll;
        Outcome Is;
    } cases[] = {
        {Alpha, 0, 1399, 100, Outcome::Low},   {Alpha, 0, 1400, 95, Outcome::Event},
        {Alpha, 0, 1400, 94, Outcome::Quiet},  {Alpha, 0, 2699, 45, Outcome::Quiet},
        {Alpha, 0, 2700, 45, Outcome::Event},  {Gamma, 0, 5000, 45, Outcome::Event},
        {Gamma, 0, 5000, 44, Outcome::Quiet},  {Delta, 0, 900, 95, Outcome::Event},
        {Delta, 1, 1599, 110, Outcome::Low},   {Delta, 1, 1650, 94, Outcome::Quiet},
        {Fenix, 2, 3000, 35, Outcome::Event},  {Ixion, 0, 1300, 25, Outcome::Event},
        {Helion, 0, 1899, 44, Outcome::Quiet}, {Helion, 0, 1900, 30, Outcome::Event},
    };
    for (const auto& c : cases) {
        const auto rungs = RoutinesOf(c.Of)[c.Routine].Rungs;
        EXPECT_EQ(Climb(rungs, c.Levels, c.Roll), c.Is) << ParticleName[c.Of] << " at " << c.Levels << ", " << c.Roll;
    }
    EXPECT_EQ(RoutinesOf(Delta).size(), 2u);
    EXPECT_EQ(RoutinesOf(Fenix).size(), 3u);
    EXPECT_TRUE(RoutinesOf(Juno).empty());
}

// Each at the particle's top rung, where a roll of 100 is an event, and at its first step after 8 s.
TEST_F(UltraEventsTest, EventsDrawTheirValuesFromTheirTables) {
    const struct {
        Particle Of;
        std::array<int, MaxStatCount> Levels;
        std::vector<Die> Dice;  // after the roll
        std::string_view Property;
        float Value;
        int Flag;
        bool Flags;
    } cases[] = {
        {Alpha, {900, 900, 900}, {{10, 0, 50}, {1, 0, 14}}, "Frequency", 0.1f, 1, true},
        {Alpha, {900, 900, 900}, {{10, 0, 50}, {0, 0, 14}, {0, 0, 7}}, "Frequency", 1, 1, false},  // a second 0
        {Alpha, {900, 900, 900}, {{26, 0, 50}, {23, 0, 23}}, "Drag", 5, 2, true},
        {Beta, {800, 800, 800, 700}, {{6, 0, 119}, {7, 5, 10}, {9, 1, 10}, {2, 1, 10}}, "Octaves", 9, 1, true},
        {Beta, {800, 800, 800, 700}, {{6, 0, 119}, {7, 5, 10}, {9, 1, 10}, {2, 1, 10}}, "Lacunarity", 2, 1, true},
        {Epsilon, {1100, 1100, 1000, 1000}, {{3, 0, 9}, {0, 0, 7}, {5, 0, 5}}, "AttForce", 1, 2, true},
        {Epsilon, {1100, 1100, 1000, 1000}, {{9, 0, 9}, {1, 0, 7}}, "Drag", 1, 4, false},
        {Epsilon, {1100, 1100, 1000, 1000}, {{9, 0, 9}, {2, 0, 7}}, "Drag", 3, 4, true},
        {Fenix, {1000, 1000, 1000}, {{13, 1, 13}}, "Frequency", 13, 1, true},
        {Gamma, {1000, 1000}, {{2, 0, 5}, {0, 0, 5}, {0, 0, 5}}, "Intensity", 5, 2, false},
        {Gamma, {1000, 1000}, {{5, 0, 5}, {6, 0, 6}}, "Frequency", 500, 4, true},
        {Helion, {1000, 1000}, {{4, 0, 6}, {1, 0, 2}}, "Rate", 35, 4, true},
    };
    for (const auto& c : cases) {
        mm.ACHVFXSpecialA = {}, mm.ACHVFXSpecialB = {}, mm.ACHVFXSpecialE = {};
        mm.ACHVFXSpecialF = {}, mm.ACHVFXSpecialG = {}, mm.ACHVFXSpecialH = {};
        mm.PartMan->SelectParticle(Juno);
        ParticleEvents& events = Watch(c.Of, c.Levels);
        std::vector<Die> dice{R(100)};
        dice.insert(dice.end(), c.Dice.begin(), c.Dice.end());
        Feed(8s, dice);
        EXPECT_FLOAT_EQ(Shown(c.Of, c.Property), c.Value) << ParticleName[c.Of] << " " << c.Property;
        EXPECT_FLOAT_EQ(events.Field(c.Property), c.Value);
        EXPECT_EQ(events.Flagged(c.Flag), c.Flags) << ParticleName[c.Of] << " " << c.Property;
    }
}

TEST_F(UltraEventsTest, CetiSlowsOnAnEventAndHoldsItsLookUntilAQuietStep) {
    ParticleEvents& ceti = Watch(Ceti, {1000, 1000, 50, 0});  // 2050: the rung of 2000 wants 80
    Feed(8s, {R(80), {0, 0, 3}, {5, 1, 9}});
    EXPECT_FLOAT_EQ(Shown(Ceti, "Frequency"), 0.05f);
    EXPECT_TRUE(mm.ACHVFXSpecialC[1]);
    EXPECT_EQ(ceti.Timer, 20s);

    Feed(28s, {R(79), {1, 0, 3}});  // a quiet step with a choice other than 0 leaves it
    EXPECT_FLOAT_EQ(Shown(Ceti, "Frequency"), 0.05f);
    Feed(48s, {R(79), {0, 0, 3}});
    EXPECT_FLOAT_EQ(Shown(Ceti, "Frequency"), 1);
    EXPECT_EQ(ceti.Timer, 8s);

    mm.MN->Open(Menu::Settings);  // nothing rolls behind a menu
    RunUntil(55.95s);
    platform.NextRandoms = {0.99, 0};
    RunUntil(56.05s);
    EXPECT_TRUE(mm.RM->EffectOf(Ceti).IsVisible());
    EXPECT_EQ(platform.NextRandoms.size(), 2u);
}

TEST_F(UltraEventsTest, HelionBelowItsLowestRungWritesNothing) {
    Watch(Helion, {400, 350, 0, 0});
    const EffectProperties before = mm.RM->EffectOf(Helion).Properties();
    for (int step = 1; step <= 3; ++step) Feed(step * 8s, {R(100), {step, 0, 6}});
    for (const auto& [name, value] : before.All()) EXPECT_EQ(Shown(Helion, name), value) << name;
    EXPECT_EQ(mm.ACHVFXSpecialH, decltype(mm.ACHVFXSpecialH){});
}

TEST_F(UltraEventsTest, AHugeHelionFlashHoldsItsLookAndShrinksAtTheNextQuietStep) {
    ParticleEvents& helion = Watch(Helion, {1000, 1000, 0, 0});  // 2000: the rung of 1900 wants 30
    Feed(8s, {R(30), {0, 0, 6}, {9, 0, 10}});
    EXPECT_FLOAT_EQ(Shown(Helion, "Scale"), 0.45f);
    EXPECT_TRUE(mm.ACHVFXSpecialH[1]);
    EXPECT_EQ(helion.Timer, 20s);

    Feed(28s, {R(29), {1, 0, 6}, {3, 0, 5}});  // a quiet step of intensity, then the scale drawn anew
    EXPECT_FLOAT_EQ(Shown(Helion, "Scale"), 0.15f);
    EXPECT_EQ(helion.Timer, 20s);
}

TEST_F(UltraEventsTest, DeltasFuriesAreLikelierWhileTheOtherRuns) {
    for (const bool fury : {true, false}) {
        mm.ACHVFXSpecialD = {};
        ParticleEvents& delta = Watch(Delta, {800, 850});  // 1650: the second routine's rung of 1600 wants 95
        // The first routine's fury, or two quiet steps of it; its steps come after 8 s.
        if (fury) {
            Feed(8s, {R(100), {100, 60, 139}, {4, 1, 13}, {30, 5, 30}});
        } else {
            Feed(8s, {R(0)});
            Feed(16s, {R(0)});
        }
        Feed(20s, {R(85)});
        EXPECT_EQ(delta.Furies[1].Running, fury);
        EXPECT_EQ(mm.ACHVFXSpecialD[2], fury);
        mm.PartMan->SelectParticle(Alpha);
    }
}

TEST_F(UltraEventsTest, AFrequencyFuryRunsPastItsBudgetByPartOfItsLastStep) {
    ParticleEvents& delta = Watch(Delta, {500, 500});
    const Fury& fury = delta.Furies[0];
    // 70 + 1000 / 10 seconds, in steps of 30 + 1000 / 100 and a last of 20 + 10.
    Feed(8s, {R(100), {70, 60, 139}, {1, 1, 13}, {30, 5, 30}});
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 0.1f);
    EXPECT_EQ(fury.Timer, 170);
    Feed(48s, {{2, 1, 13}, {13, 1, 13}, {30, 5, 30}});  // a 2 is drawn once more
    EXPECT_EQ(fury.EffectNum, 13);
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 0.7f);
    Feed(88s, {{5, 1, 13}, {30, 5, 30}});
    Feed(128s, {{5, 1, 13}, {30, 5, 30}});
    Feed(168s, {{5, 1, 13}, {20, 5, 30}});
    EXPECT_EQ(fury.Timer, 10);
    RunUntil(197.9s);
    EXPECT_TRUE(fury.Running);
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 0.3f);
    RunUntil(198.1s);
    EXPECT_FALSE(fury.Running);
    EXPECT_EQ(fury.Timer, -20);
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 2);
    EXPECT_TRUE(mm.ACHVFXSpecialD[1]);
}

TEST_F(UltraEventsTest, AFuryEndsWithItsEffectAndTheNextShowingStartsFromRest) {
    ParticleEvents& delta = Watch(Delta, {500, 500});
    Feed(8s, {R(100), {70, 60, 139}, {6, 1, 13}, {30, 5, 30}});
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 0.35f);

    mm.PartMan->SelectParticle(Alpha);
    EXPECT_TRUE(delta.Furies[0].Running);  // left where it stood
    RunUntil(50s);                         // past its next step, which never comes
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 0.35f);

    Watch(Delta, {500, 500});
    EXPECT_FALSE(delta.Furies[0].Running);
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 2);
    Feed(8s, {R(0)});
    EXPECT_FLOAT_EQ(Shown(Delta, "Frequency"), 2);

    TestGame again = Restart();
    EXPECT_TRUE(again.mm.ACHVFXSpecialD[1]);
    EXPECT_FALSE(again.mm.ACHVFXSpecialD[2]);
}

TEST_F(UltraEventsTest, SwitchingTheModeOffPutsTheEffectBackAtRest) {
    ParticleEvents& fenix = Watch(Fenix, {1000, 1000, 1000, 0});
    Feed(12s, {{100, 1, 100}, {10, 0, 11}, {2, -2, 2}});  // the tilt, whose step comes first
    EXPECT_EQ(Shown(Fenix, "Angle2Y"), 30);
    EXPECT_TRUE(mm.ACHVFXSpecialF[4]);
    EXPECT_FALSE(mm.ACHVFXSpecialF[3]);

    mm.UltraEnabled[Fenix] = false;
    RunUntil(24.1s);
    EXPECT_EQ(Shown(Fenix, "Angle2Y"), 0);
    EXPECT_EQ(fenix.Field("Angle2Y"), 0);
}

TEST_F(UltraEventsTest, IxionClimbsItsStarfallByEventsAndComesDownByQuietSteps) {
    ParticleEvents& ixion = Watch(Ixion, {500, 500, 300});
    Feed(60s, {R(100), {1, 0, 3}, {3, 1, 4}});
    Feed(120s, {R(100), {1, 0, 3}, {5, 3, 8}, {9, 7, 15}});
    EXPECT_EQ(ixion.stage, (std::array{true, true, false, false}));
    EXPECT_TRUE(mm.ACHVFXSpecialI[1] && mm.ACHVFXSpecialI[2] && !mm.ACHVFXSpecialI[3]);
    EXPECT_EQ(ixion.Timer, 60s);

    RunUntil(179s);  // each change has ended before the next step
    EXPECT_FLOAT_EQ(Shown(Ixion, "Freq"), 0.03f);
    EXPECT_FLOAT_EQ(Shown(Ixion, "Scale"), 0.05f);
    EXPECT_FLOAT_EQ(Shown(Ixion, "Intensity"), 9);

    Feed(180s, {R(0), {0, 0, 3}});  // with c = 0 a quiet step does nothing
    EXPECT_EQ(ixion.stage, (std::array{true, true, false, false}));
    Feed(240s, {R(0), {2, 0, 3}, {2, 1, 4}});
    Feed(300s, {R(0), {3, 0, 3}, {3, 2, 3}});
    EXPECT_EQ(ixion.stage, (std::array{false, false, false, false}));
    RunUntil(359s);
    EXPECT_FLOAT_EQ(Shown(Ixion, "Freq"), 1);
    EXPECT_FLOAT_EQ(Shown(Ixion, "Scale"), 0.3f);
    EXPECT_FLOAT_EQ(Shown(Ixion, "Intensity"), 3);
    EXPECT_FLOAT_EQ(Shown(Ixion, "Lacun"), 3);
}

TEST_F(UltraEventsTest, BetasSphereThrobsOnceEveryOtherEventHasBeenSeen) {
    ParticleEvents& beta = Watch(Beta, {1000, 1000, 0, 5});
    mm.ACHVFXSpecialB[1] = mm.ACHVFXSpecialB[3] = mm.ACHVFXSpecialB[4] = true;
    const float sphere = Shown(Beta, "SphereSize");
    Feed(8s, {R(100), {52, 0, 119}, {10, 8, 13}, {1500, 500, 2000}});
    EXPECT_TRUE(mm.ACHVFXSpecialB[2]);
    EXPECT_FLOAT_EQ(Shown(Beta, "Frequency"), 1.5f);
    EXPECT_FALSE(mm.ACHVFXSpecialB[5]);

    // The sphere's level of 5 gives ten sizes, the first below nothing.
    RunUntil(15.95s);
    platform.NextRandoms = {100.5 / 101, 52.5 / 120, 0, 0};
    RunUntil(16.4s);
    EXPECT_TRUE(platform.NextRandoms.empty());
    EXPECT_TRUE(mm.ACHVFXSpecialB[5]);
    EXPECT_LT(Shown(Beta, "SphereSize"), 0);
    RunUntil(20s);
    EXPECT_FLOAT_EQ(Shown(Beta, "SphereSize"), sphere);
    EXPECT_FLOAT_EQ(beta.Field("Drag"), 1);
}

// Tweens are started on a particle in view with its ultra mode off, so that no routine rolls beside them.
TEST_F(UltraEventsTest, BetaTweensReadTheirStartLateAndTakeFewerStepsForASmallChange) {
    ParticleEvents& beta = Watch(Beta, {1, 0, 0, 0}, false);
    // Frames in which the property changed, until it stands still after the first 0.1 s.
    const auto stepsOf = [&](std::string_view property) {
        int steps = 0;
        float last = Shown(Beta, property);
        for (int frame = 0; frame < 5000; ++frame) {
            Frame();
            const float now = Shown(Beta, property);
            if (now != last) {
                ++steps;
            } else if (frame > 6) {
                break;
            }
            last = now;
        }
        return steps;
    };

    beta.Adjust("Intensity", {.Target = 1, .Steps = 500});  // no change at all
    EXPECT_EQ(stepsOf("Intensity"), 0);

    beta.Adjust("Drag", {.Target = 1.004f, .Steps = 1000});
    EXPECT_EQ(stepsOf("Drag"), 100);
    EXPECT_NEAR(Shown(Beta, "Drag"), 1.004f, 1e-6);
    EXPECT_EQ(beta.Field("Drag"), Shown(Beta, "Drag"));

    // A newer tween takes over from where the older got to.
    beta.Adjust("Roughness", {.Target = 5.5f, .Steps = 500});
    Driver::Run(1s);
    const float reached = Shown(Beta, "Roughness");
    EXPECT_GT(reached, 0.5f);
    beta.Adjust("Roughness", {.Target = 0.5f, .Steps = 500});
    Driver::Run(0.1s);
    EXPECT_EQ(beta.Field("Roughness"), reached);
    EXPECT_LE(Shown(Beta, "Roughness"), reached);
    Driver::Run(10s);
    EXPECT_FLOAT_EQ(Shown(Beta, "Roughness"), 0.5f);
}

TEST_F(UltraEventsTest, TheSlowerDevicesTakeHalfTheStepsEachLonger) {
    mm.DeviceIsPixel6orMotoG = true;
    ParticleEvents& beta = Watch(Beta, {1, 0, 0, 0}, false);
    beta.Adjust("Drag", {.Target = 3, .Steps = 500});
    int steps = 0;
    for (float last = Shown(Beta, "Drag"); scene.Now() < started + 30s; last = Shown(Beta, "Drag")) {
        Frame();
        steps += Shown(Beta, "Drag") != last;
    }
    EXPECT_EQ(steps, 250);
    EXPECT_EQ(Shown(Beta, "Drag"), 3);
}

TEST_F(UltraEventsTest, IxionTweensStartFromTheValueGivenAndMoveEveryStep) {
    ParticleEvents& ixion = Watch(Ixion, {1, 0, 0}, false);
    ixion.Adjust("Scale", {.Target = 0.05f, .Steps = 1500, .From = 0.3f});
    int steps = 0;
    for (float last = Shown(Ixion, "Scale"); last != 0.05f && scene.Now() < started + 60s;) {
        Frame();
        const float now = Shown(Ixion, "Scale");
        if (now == last && steps == 0) continue;
        ASSERT_LT(now, last) << "step " << steps;
        ++steps;
        last = now;
    }
    EXPECT_EQ(steps, 1500);
    Frame();  // it keeps what it reached as it ends
    EXPECT_EQ(ixion.Field("Scale"), 0.05f);

    // A second change set out while the first is under way starts from what it is given, not from where the first is.
    ixion.Adjust("Freq", {.Target = 0, .Steps = 3000, .From = 1});
    Driver::Run(25.1s);
    EXPECT_NEAR(Shown(Ixion, "Freq"), 0.5f, 0.01f);
    ixion.Adjust("Freq", {.Target = 2, .Steps = 3000, .From = ixion.Field("Freq")});
    Driver::Run(0.1s);
    EXPECT_NEAR(ixion.Field("Freq"), 0.5f, 0.01f);
    Frame();
    EXPECT_NEAR(Shown(Ixion, "Freq"), 1, 0.001f);
}

}  // namespace
}  // namespace orvak
