/*
 * Runs the random events of the particles' ultra modes as coroutines. RunEvents waits, draws a
 * roll and a choice, lets Climb turn the roll and the level sum into Low, Quiet or Event, and
 * awaits the routine's action, so a new wait starts only once that action has ended, with its fury
 * if it has one. The Routines table ties particles to rungs, draws and actions, and RoutinesOf
 * hands out a particle's rows. Routines of one particle share the Timer, Furies and stage of its
 * ParticleEvents, which is how one routine's roll can depend on another's fury.
 */
#include "effects/EventRoutines.h"

#include <algorithm>
#include <string_view>

#include "effects/DeltaReRoll.h"
#include "effects/ParticleEvents.h"

namespace orvak {
namespace {

using enum Particle;
using enum Outcome;

// A value drawn by its index. Where there is a second range, an index of 0 is drawn once more from it, and a second 0
// gives the value at 0 and no flag.
struct Ladder {
    std::span<const float> Values;
    // The default of -1 turns the second draw off. Otherwise it has to stay below the size of
    // Values, since it is used as an index.
    int Again = -1;           // the second range goes from 0 to this
    // The default equals no value in the tables, so without a value of its own a ladder flags
    // whatever its first draw gives.
    float Unflagged = -1e9f;  // a value that isn't worth a flag
};

struct Drawn {
    float Value;
    int Index;
    bool Flags;
};

// With GammaIntensities and Again 5, a first draw of 0 comes once in six. A second draw of 3 then
// gives 20 and a flag, while a second 0 gives 5 and no flag, once in 36.
Drawn DrawFrom(ParticleEvents& events, const Ladder& ladder) {
    int index = events.Draw(0, static_cast<int>(ladder.Values.size()) - 1);
    const bool again = index == 0 && ladder.Again >= 0;
    if (again) index = events.Draw(0, ladder.Again);
    const float value = ladder.Values[index];
    return {value, index, !(again && index == 0) && value != ladder.Unflagged};
}

// k from `from` to `to`, over a divisor.
float Pick(ParticleEvents& events, int from, int to, int divisor = 1) {
    // Both ends can be drawn, and the casts come before the division to keep the fraction: 5 to 10
    // over 10 gives 0.5, 0.6 and so on up to 1.
    return static_cast<float>(events.Draw(from, to)) / static_cast<float>(divisor);
}

// A kind of event chosen by c, for the routines that choose among one property each.
struct Choice {
    // Rows have to stand in rising order of this, because the first row that reaches the choice
    // wins.
    int UpTo;  // for the choices after the row before, up to this
    std::string_view Property;
    Ladder Values;
    int Flag;
    float Quiet;                     // what a quiet step puts back
    bool (*Holds)(float) = nullptr;  // the look is held: the wait becomes Timer2
};

// The result is dereferenced without a check for the end, so the last row's UpTo must cover the
// routine's highest choice. In EpsilonChoices a choice of 4 passes the row up to 2 and lands on
// the row up to 5, AttForce.
const Choice& ChoiceOf(std::span<const Choice> table, int choice) {
    return *std::ranges::find_if(table, [choice](const Choice& row) { return choice <= row.UpTo; });
}

// A quiet step puts back only the property of the row it drew, so changes to the other properties
// last until their own row comes up. A low step does nothing.
void Choose(ParticleEvents& events, Step step, std::span<const Choice> table) {
    const Choice& row = ChoiceOf(table, step.Choice);
    if (step.Is == Quiet) events.Set(row.Property, row.Quiet);
    if (step.Is != Event) return;
    const Drawn drawn = DrawFrom(events, row.Values);
    events.Set(row.Property, drawn.Value);
    if (drawn.Flags) events.Flag(row.Flag);
    if (row.Holds && row.Holds(drawn.Value)) events.Timer = events.Waits.Timer2;
}

// Alpha: its blossom slows, or its petals drag.

constexpr Rung AlphaRungs[] = {{1400, 95}, {1600, 90}, {1700, 85}, {1800, 80}, {1900, 75}, {2000, 70},
                               {2100, 65}, {2200, 60}, {2300, 55}, {2500, 50}, {2700, 45}};
// A repeated value is a likelier one. The second draw covers the first eight entries alone, so
// apart from a second 0 it ends on a frequency between 0.1 and 0.25.
constexpr float AlphaFrequencies[] = {1,     0.1f,  0.15f, 0.15f, 0.2f,  0.2f,  0.25f, 0.25f,
                                      0.35f, 0.35f, 0.5f,  0.5f,  0.75f, 0.75f, 0.75f};
constexpr float AlphaDrags[] = {1,     0.07f, 0.1f, 0.1f, 0.1f, 0.17f, 0.17f, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f,
                                0.75f, 1.5f,  1.5f, 2,    2,    3,     3,     4,     4,     5,    5,    5};

// The row in Routines rests on the current Timer, so the waits set here decide the pace: Timer2
// after an event, Timer1 after a quiet step. A low step leaves Timer as it was.
Routine AlphaBlossom(ParticleEvents& events, Step step) {
    // An event's roll is at least 45, the lowest rung, so a test of the roll would find frequency
    // every time. The separate choice splits events instead, 26 of 51 for frequency. A quiet step
    // has low rolls too and can use the roll itself.
    const bool frequency = step.Is == Event ? step.Choice <= 25 : step.Roll > 25;
    if (step.Is == Event) {
        const Drawn drawn = DrawFrom(events, frequency ? Ladder{AlphaFrequencies, 7} : Ladder{AlphaDrags, 21});
        events.Set(frequency ? "Frequency" : "Drag", drawn.Value);
        if (drawn.Flags) events.Flag(frequency ? 1 : 2);
        events.Timer = events.Waits.Timer2;
    } else if (step.Is == Quiet) {
        events.Set(frequency ? "Frequency" : "Drag", 1);
        events.Timer = events.Waits.Timer1;
    }
    // For an event this needs a rung of 75 or lower, which starts at a level sum of 1900. Below
    // that, only quiet steps get here.
    if (step.Roll <= 75 && (step.Is == Quiet || (step.Is == Event && frequency))) events.Set("LifeTime2", 3);
    // The action never waits, but the co_return is what makes it a coroutine that yields a Routine
    // for RunEvents to await.
    co_return;
}

// Beta: its goo churns, drags, roughens, or its sphere throbs. Its changes are slow, and a quiet step leaves them.

constexpr Rung BetaRungs[] = {{1400, 95}, {1500, 85}, {1600, 75}, {1800, 65}, {2000, 55},
                              {2200, 45}, {2500, 35}, {2800, 25}, {3100, 15}};

// Of the 120 choices, 6 calm the goo without a flag, 15 churn it, 20 drag it and 10 roughen it.
// The other 69 go to the last branch, less the three that can throb the sphere. Adjust starts a
// change that runs beside this routine, so the action ends at once.
Routine BetaFlux(ParticleEvents& events, Step step) {
    if (step.Is != Event) co_return;
    const int c = step.Choice;
    // The sphere throbs only once the four other flags are set. Until then choices 51 to 53 fall
    // through to the last branch.
    const bool everyOtherSeen = events.Flagged(1) && events.Flagged(2) && events.Flagged(3) && events.Flagged(4);
    if (c <= 5) {
        events.Adjust("Intensity", {.Target = 1, .Steps = 500});
        events.Set("Octaves", 5);
        events.Set("Lacunarity", 5);
    } else if (c <= 20) {
        events.Adjust("Intensity", {.Target = Pick(events, 5, 10, 10), .Steps = 500});
        events.Set("Octaves", Pick(events, 1, 10));
        events.Set("Lacunarity", Pick(events, 1, 10));
        events.Flag(1);
    } else if (c <= 40) {
        // The target lies between 0.1 and 11, in tenths.
        events.Adjust("Drag", {.Target = Pick(events, 1, 110, 10), .Steps = 1000});
        events.Flag(3);
    } else if (c <= 50) {
        events.Adjust("Intensity", {.Target = Pick(events, 10, 20, 10), .Steps = 500});
        events.Adjust("Roughness", {.Target = Pick(events, 0, 10, 10), .Steps = 500});
        events.Flag(4);
    } else if (c <= 53 && everyOtherSeen) {
        events.AdjustSphereSize();
        events.Flag(5);
    } else {
        events.Adjust("Drag", {.Target = Pick(events, 8, 13, 10), .Steps = 500});
        events.Set("Frequency", Pick(events, 500, 2000, 1000));
        events.Flag(2);
    }
}

// Ceti: its swarm slows to a crawl.

constexpr Rung CetiRungs[] = {{1800, 95}, {1900, 85}, {2000, 80}, {2100, 75}, {2200, 70},
                              {2300, 65}, {2400, 60}, {2500, 50}, {2600, 45}, {2700, 40}};

// Three of four choices let an event slow the swarm, to 0.01 to 0.09, but only one of four lets a
// quiet step restore it. So the crawl, and the Timer2 wait with it, tends to outlast several quiet
// steps.
Routine CetiSwarm(ParticleEvents& events, Step step) {
    if (step.Is == Event && step.Choice <= 2) {
        events.Set("Frequency", Pick(events, 1, 9, 100));
        events.Flag(1);
        events.Timer = events.Waits.Timer2;
    } else if (step.Is == Quiet && step.Choice == 0) {
        events.Set("Frequency", 1);
        events.Timer = events.Waits.Timer1;
    }
    co_return;
}

// Delta: two furies, one of its frequency and one of its drag and intensity, each a little likelier while the other
// runs.

constexpr Rung DeltaFrequencyRungs[] = {{900, 95},  {1000, 90}, {1200, 85}, {1400, 80},
                                        {1600, 75}, {1800, 70}, {2000, 60}, {2200, 50}};
constexpr Rung DeltaCurrentRungs[] = {{1600, 95}, {1700, 90}, {1800, 85}, {2000, 80}, {2100, 75},
                                      {2200, 70}, {2400, 65}, {2500, 60}, {2600, 55}, {2700, 50}};
// Places in events.Furies. The bonus functions below read the same places to see whether the other
// fury is running.
constexpr int FrequencyFury = 0, CurrentFury = 1;

// A fury ends at the first step whose wait spends its budget, so it may run past it by part of that step.
Routine DeltaFrequencyFury(ParticleEvents& events, Step step) {
    if (step.Is != Event) {
        events.Set("Frequency", 2);
        co_return;
    }
    Fury& fury = events.Furies[FrequencyFury];
    // The budget is in seconds, and the division drops the remainder. At a level sum of 1400 it is
    // 60 to 139 plus 140, so 200 to 279.
    fury = {.Running = true, .Timer = events.Draw(60, 139) + step.Levels / 10};
    while (fury.Running) {
        int n = events.Draw(1, 13);
        // A 2 is drawn once more, which leaves it a chance of 1 in 169.
        if (n == 2) n = events.Draw(1, 13);
        fury.EffectNum = n;
        // The frequency runs from 0.1 for an n of 1 to 0.7 for 13, always below the resting 2.
        events.Set("Frequency", static_cast<float>(n + 1) / 20);
        events.Flag(1);
        const int length = events.Draw(5, 30) + step.Levels / 100;
        co_await Wait(Seconds(length));
        // The wait is charged after it has passed, and the budget is tested only here, so the last
        // look is shown for its full length.
        fury.Timer -= length;
        if (fury.Timer <= 0) {
            fury.Running = false;
            events.Set("Frequency", 2);
        }
    }
}

// Used when the current fury runs out, and as the row's GateClosed for a step that finds the gate
// shut. It can't cut into a running fury, because RunEvents is then still awaiting the action.
void DeltaCurrentAtRest(ParticleEvents& events) {
    events.Set("Drag", 1);
    events.Set("Intensity", 20);
}

// Low and quiet steps change nothing, as a fury puts its own properties back when its budget is
// spent.
Routine DeltaCurrentFury(ParticleEvents& events, Step step) {
    if (step.Is != Event) co_return;
    Fury& fury = events.Furies[CurrentFury];
    fury = {.Running = true, .Timer = events.Draw(60, 139) + step.Levels / 15};
    while (fury.Running) {
        events.Flag(2);
        // All three working values are read before either is set, so the new pair follows from the
        // old one. The frequency is whatever the other routine last set, even in the middle of its
        // fury.
        const DeltaCurrent current = RandomReRoll(
            {.Intensity = events.Field("Intensity"), .Drag = events.Field("Drag"), .Freq = events.Field("Frequency")},
            events.Dice());
        events.Set("Drag", current.Drag);
        events.Set("Intensity", current.Intensity);
        const int length = events.Draw(5, 16) + step.Levels / 250;
        co_await Wait(Seconds(length));
        fury.Timer -= length;
        if (fury.Timer <= 0) {
            fury.Running = false;
            DeltaCurrentAtRest(events);
        }
    }
}

// Epsilon: its bursts pull slower, weaker, stick less or drag.

constexpr Rung EpsilonRungs[] = {{1200, 95}, {1500, 90}, {1700, 85}, {2000, 80}, {2300, 75},
                                 {2600, 65}, {3000, 55}, {3400, 45}, {3800, 40}, {4200, 35}};
constexpr float EpsilonSpeeds[] = {0.5f, 0.5f, 1, 2, 3, 4};
// The first entry is the resting value. A second draw stops at index 5, so 0.5 and 0 can come only
// from the first draw.
constexpr float EpsilonForces[] = {50, 25, 10, 5, 1, 1, 0.5f, 0};
constexpr float EpsilonSticks[] = {50, 25, 10, 5, 1, 0.5f, 0};
// The resting value stands here twice and is named as Unflagged in its row, so a quarter of these
// events change nothing and earn no flag.
constexpr float EpsilonDrags[] = {1, 1, 3, 5, 7, 10, 25, 100};
// With choices from 0 to 9, the first three rows get three chances each and Drag gets one.
constexpr Choice EpsilonChoices[] = {
    {2, "AttSpeed", {EpsilonSpeeds}, 1, 4},
    {5, "AttForce", {EpsilonForces, 5}, 2, 50},
    {8, "StickForce", {EpsilonSticks, 5}, 3, 50},
    {9, "Drag", {EpsilonDrags, -1, 1}, 4, 1},
};

Routine EpsilonBurst(ParticleEvents& events, Step step) {
    Choose(events, step, EpsilonChoices);
    co_return;
}

// Fenix: its flames flicker, its horizon rages for a while, and its fire tilts.

constexpr Rung FenixFrequencyRungs[] = {{1000, 95}, {1200, 90}, {1400, 85}, {1600, 80}, {2000, 60}, {2200, 50},
                                        {2400, 40}, {2500, 30}, {2700, 25}, {2800, 20}, {3000, 15}};
constexpr Rung FenixHorizonRungs[] = {{1100, 90}, {1300, 85}, {1500, 80}, {1700, 75}, {1900, 70}, {2100, 65},
                                      {2200, 60}, {2400, 50}, {2500, 35}, {2700, 25}, {2900, 20}};
constexpr Rung FenixTiltRungs[] = {{1600, 95}, {1800, 90}, {1900, 85}, {2000, 80}, {2100, 75}, {2200, 70},
                                   {2400, 65}, {2600, 60}, {2700, 55}, {2800, 40}, {3000, 35}};
// Delta uses place 0 as well, but Furies belongs to one particle's ParticleEvents, so the two
// never meet.
constexpr int HorizonFury = 0;

// Low steps restore the frequency too, not just quiet ones.
Routine FenixFlicker(ParticleEvents& events, Step step) {
    if (step.Is == Event) {
        events.Set("Frequency", Pick(events, 1, 13));
        events.Flag(1);
    } else {
        events.Set("Frequency", 4);
    }
    co_return;
}

Routine FenixHorizonFury(ParticleEvents& events, Step step) {
    if (step.Is != Event) {
        events.Set("Horizon", 7);
        co_return;
    }
    Fury& fury = events.Furies[HorizonFury];
    fury = {.Running = true, .Timer = events.Draw(15, 149) + step.Levels / 50};
    while (fury.Running) {
        // Gives the odd numbers from 3 to 13. The resting 7 is drawn once more, so it comes up
        // once in 36.
        int n = 2 * events.Draw(1, 6) + 1;
        if (n == 7) n = 2 * events.Draw(1, 6) + 1;
        fury.EffectNum = n;
        events.Set("Horizon", static_cast<float>(n));
        const int length = events.Draw(1, 6);
        co_await Wait(Seconds(length));
        fury.Timer -= length;
        if (fury.Timer <= 0) {
            fury.Running = false;
            events.Set("Horizon", 7);
            // This flag is earned at the end of the fury, unlike Delta's, which are set as the
            // fury goes on.
            events.Flag(2);
        }
    }
}

// An angle keeps its value until another tilt or the reset.
constexpr std::string_view TiltedAngles[] = {"AngleX", "AngleX", "AngleX", "AngleY",  "AngleY",  "AngleY",
                                             "AngleZ", "AngleZ", "AngleZ", "Angle2X", "Angle2Y", "Angle2Z"};

// The first set of angles turns by up to 60 degrees in steps of 30, the second by up to 30 in
// steps of 15. Zero turns sets the chosen angle back to 0 and earns no flag.
Routine FenixTilt(ParticleEvents& events, Step step) {
    if (step.Is != Event) co_return;
    const int angle = events.Draw(0, 11), turns = events.Draw(-2, 2);
    // Matches the layout of TiltedAngles, whose first nine entries are the first set, so a change
    // to that table has to change this number.
    const bool first = angle < 9;
    events.Set(TiltedAngles[angle], static_cast<float>((first ? 30 : 15) * turns));
    if (turns != 0) events.Flag(first ? 3 : 4);
}

// Gamma: its cores flare, brighten, drag or quicken.

constexpr Rung GammaRungs[] = {{1000, 90}, {1200, 85}, {1300, 80}, {1400, 75}, {1500, 70},
                               {1600, 65}, {1700, 60}, {1800, 55}, {1900, 50}, {2000, 45}};
constexpr float GammaLifeTimes[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
constexpr float GammaIntensities[] = {5, 1, 15, 20, 10, 10};
constexpr float GammaDrags[] = {1, 5, 10, 25, 50, 100};
// A second draw stops at index 5, so 500 comes only from the first draw.
constexpr float GammaFrequencies[] = {1, 0.1f, 10, 50, 100, 200, 500};
constexpr Choice GammaChoices[] = {
    {1, "LifeTime", {GammaLifeTimes}, 1, 1},
    {3, "Intensity", {GammaIntensities, 5}, 2, 1},
    {4, "Drag", {GammaDrags, 5}, 3, 1},
    {5, "Frequency", {GammaFrequencies, 5}, 4, 1},
};

Routine GammaReaktor(ParticleEvents& events, Step step) {
    Choose(events, step, GammaChoices);
    co_return;
}

// Helion: its lightning swells, glares, drags, stutters or slows.

constexpr Rung HelionRungs[] = {{800, 95},  {900, 85},  {1000, 80}, {1100, 75}, {1200, 70}, {1300, 65},
                                {1400, 60}, {1500, 55}, {1600, 50}, {1700, 45}, {1900, 30}};
constexpr float HelionScales[] = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
constexpr float HelionIntensities[] = {5, 50, 30, 20, 10, 10};
constexpr float HelionDrags[] = {1, 5, 10, 15, 25, 35, 50, 50};
constexpr float HelionRates[] = {30, 35, 25};
constexpr float HelionFrequencies[] = {1, 0.1f, 0.25f, 0.5f, 0.75f, 0.75f};
constexpr float LargeScale = 0.35f, HugeScale = 0.45f;
// The exact comparisons in Holds work because the drawn value is an unchanged copy of the table's
// literal. For Scale, four of the eleven values are large enough to hold.
constexpr Choice HelionChoices[] = {
    {0, "Scale", {HelionScales, -1, 0.05f}, 1, 0.05f, [](float scale) { return scale >= LargeScale; }},
    {2, "Intensity", {HelionIntensities, 5}, 2, 5, [](float intensity) { return intensity == 50; }},
    {3, "Drag", {HelionDrags, 7}, 3, 1, [](float drag) { return drag == 50; }},
    {4, "Rate", {HelionRates, 2}, 4, 30},
    {6, "Frequency", {HelionFrequencies, 5}, 5, 1, [](float frequency) { return frequency == 0.1f; }},
};

// A large flash doesn't linger: the quiet step after it shrinks it at once.
Routine HelionOverload(ParticleEvents& events, Step step) {
    // This goes first, so a quiet step with choice 0 has already put Scale back to 0.05 and the
    // check for a large scale below finds nothing to do.
    Choose(events, step, HelionChoices);
    if (step.Is != Quiet) co_return;
    // Three of seven choices end a held wait. On the others Timer keeps what the last event or
    // quiet step chose.
    if (step.Choice <= 2) events.Timer = events.Waits.Timer1;
    if (events.Field("Scale") >= LargeScale) {
        // Comes after the Timer1 line so that it wins over it, and before Scale is set, since it
        // has to see the old size. The new scale is 0 to 0.25.
        if (events.Field("Scale") >= HugeScale) events.Timer = events.Waits.Timer2;
        events.Set("Scale", Pick(events, 0, 5, 20));
    }
}

// Ixion: a starfall in four stages, each reached by an event and left by a quiet step, all in slow changes.

constexpr Rung IxionRungs[] = {{500, 95},  {550, 90},  {600, 85},  {650, 80},  {700, 75},
                               {750, 70},  {800, 65},  {850, 60},  {900, 55},  {950, 50},
                               {1000, 45}, {1050, 40}, {1100, 35}, {1150, 30}, {1300, 25}};

// k from `From` to `To` over `Divisor`.
struct Target {
    std::string_view Property;
    int From, To;
    int Divisor = 1;
    bool OnlyAtZero = false;  // only when c is 0
};

constexpr Target StageOne[] = {{"Freq", 1, 4, 100}};
constexpr Target StageTwo[] = {{"Scale", 3, 8, 100}, {"Intensity", 7, 15}, {"Freq", 1, 4, 100, true}};
constexpr Target StageThree[] = {{"Scale", 2, 10, 100}, {"Drag", 50, 50}, {"Intensity", 15, 20}, {"Freq", 1, 7, 1000}};
constexpr Target StageFour[] = {{"Scale", 69, 71, 1000}, {"Drag", 69, 69},  {"Intensity", 5, 7},
                                {"Freq", 5, 15, 100},    {"Octaves", 1, 1}, {"Lacun", 10, 10},
                                {"Scale2", 17, 17, 100}};
// Every row waits for a choice of 0, so at the top three of four events change no property.
constexpr Target AtTheTop[] = {{"Scale", 69, 71, 1000, true}, {"Intensity", 5, 7, 1, true}, {"Freq", 5, 15, 100, true}};
// Indexed by the stage reached, as Falls is by the stage left. Both need a row for each entry of
// events.stage, in the same order.
constexpr std::span<const Target> Rises[] = {StageOne, StageTwo, StageThree, StageFour};

// Leaving a stage, by the stage left.
constexpr Target FromOne[] = {{"Freq", 1, 1}, {"Lacun", 2, 3}};
constexpr Target FromTwo[] = {{"Scale", 30, 30, 100}, {"Intensity", 3, 3}, {"Freq", 1, 4, 100}};
constexpr Target FromThree[] = {
    {"Scale", 3, 8, 100}, {"Intensity", 7, 15}, {"Drag", 1, 1}, {"Freq", 1, 4, 100}, {"Lacun", 2, 4}};
constexpr Target FromFour[] = {{"Scale", 2, 10, 100}, {"Drag", 50, 50}, {"Intensity", 15, 20},  {"Freq", 1, 7, 1000},
                               {"Octaves", 3, 3},     {"Lacun", 1, 10}, {"Scale2", 12, 12, 100}};
constexpr std::span<const Target> Falls[] = {FromOne, FromTwo, FromThree, FromFour};

constexpr int LastStage = 3;

// Tween waits at least 0.01 seconds a step, so these are changes of at least 30 and 15 seconds,
// with half the steps on the slower devices.
int IxionSteps(std::string_view property) {
    return property == "Freq" || property == "Drag" || property == "Intensity" ? 3000 : 1500;
}

// Each change sets out from the working value, even while an older change of the property is under way.
void Glide(ParticleEvents& events, std::span<const Target> targets, int choice) {
    for (const Target& target : targets) {
        if (target.OnlyAtZero && choice != 0) continue;
        const float to = Pick(events, target.From, target.To, target.Divisor);
        events.Adjust(target.Property,
                      {.Target = to, .Steps = IxionSteps(target.Property), .From = events.Field(target.Property)});
    }
}

// The stages fill from the front. With the first two set, an event finds index 2, glides to
// StageThree and sets flag 3, while a quiet step finds index 1 and glides by FromTwo. A quiet step
// with choice 0, or with no stage set, changes nothing.
Routine IxionStarfall(ParticleEvents& events, Step step) {
    auto& stages = events.stage;
    if (step.Is == Event) {
        const auto next = std::ranges::find(stages, false);
        if (next == stages.end()) {
            Glide(events, AtTheTop, step.Choice);
        } else {
            const int reached = static_cast<int>(next - stages.begin());
            Glide(events, Rises[reached], step.Choice);
            *next = true;
            events.Flag(reached + 1);
        }
        // The iterator still points at the stage just set, so this covers both reaching the last
        // stage and already being there.
        if (next == stages.end() || next - stages.begin() == LastStage) events.Timer = events.Waits.Timer2;
    } else if (step.Is == Quiet && step.Choice != 0) {
        const auto top = std::ranges::find(stages.rbegin(), stages.rend(), true);
        if (top == stages.rend()) co_return;
        // Turns the reverse iterator into a plain index: if the last stage set is number 1 of 0 to
        // 3, two entries remain before rend, and 2 - 1 is 1.
        const int left = static_cast<int>(stages.rend() - top) - 1;
        Glide(events, Falls[left], step.Choice);
        *top = false;
        if (left == LastStage) events.Timer = events.Waits.Timer1;
    }
    co_return;
}

int WhileCurrentFury(const ParticleEvents& events) {
    return events.Furies[CurrentFury].Running ? 10 : 0;
}

// Without the other fury the roll loses 5. At a level sum of 1600, where the rung is 95, only a
// drawn 100 is then an event, while during the fury 85 is enough.
int WhileFrequencyFury(const ParticleEvents& events) {
    return events.Furies[FrequencyFury].Running ? 10 : -5;
}

int WhileHorizonFury(const ParticleEvents& events) {
    return events.Furies[HorizonFury].Running ? 10 : 0;
}

// Rows of one particle have to stand together, because RoutinesOf returns a single unbroken run.
// Rest::Current belongs to the actions that set Timer themselves. The others have a fixed wait, so
// routines side by side don't disturb each other's pace.
constexpr EventRoutine Routines[] = {
    {Alpha, 0, 50, AlphaRungs, Rest::Current, AlphaBlossom},
    {Beta, 0, 119, BetaRungs, Rest::Timer1, BetaFlux},
    {Ceti, 0, 3, CetiRungs, Rest::Current, CetiSwarm},
    {Delta, 0, -1, DeltaFrequencyRungs, Rest::Timer1, DeltaFrequencyFury, WhileCurrentFury},
    {Delta, 0, -1, DeltaCurrentRungs, Rest::Timer2, DeltaCurrentFury, WhileFrequencyFury, DeltaCurrentAtRest},
    {Epsilon, 0, 9, EpsilonRungs, Rest::Timer1, EpsilonBurst},
    {Fenix, 0, -1, FenixFrequencyRungs, Rest::Timer1, FenixFlicker},
    {Fenix, 1, -1, FenixHorizonRungs, Rest::Timer2, FenixHorizonFury},
    {Fenix, 1, -1, FenixTiltRungs, Rest::Timer3, FenixTilt, WhileHorizonFury},
    {Gamma, 0, 5, GammaRungs, Rest::Timer1, GammaReaktor},
    {Helion, 0, 6, HelionRungs, Rest::Current, HelionOverload},
    {Ixion, 0, 3, IxionRungs, Rest::Current, IxionStarfall},
};

Seconds WaitOf(const ParticleEvents& events, Rest rest) {
    switch (rest) {
        case Rest::Timer1: return events.Waits.Timer1;
        case Rest::Timer2: return events.Waits.Timer2;
        case Rest::Timer3: return events.Waits.Timer3;
        case Rest::Current: break;
    }
    return events.Timer;
}

}  // namespace

// For a particle without rows both searches stop at the end and the span is empty. The span points
// into the static table, so its rows outlive the coroutines that refer to them.
std::span<const EventRoutine> RoutinesOf(Particle particle) {
    const auto first = std::ranges::find(Routines, particle, &EventRoutine::Of);
    const auto past = std::find_if(first, std::end(Routines),
                                   [particle](const EventRoutine& routine) { return routine.Of != particle; });
    return {first, past};
}

// Rungs must rise by level. With GammaRungs and 1250 levels the first rung above is 1300, so the
// one before it decides: a roll of 85 is an event and 84 is quiet. Past the last rung, the last
// one holds.
Outcome Climb(std::span<const Rung> rungs, int levels, int roll) {
    const auto above = std::ranges::find_if(rungs, [levels](const Rung& rung) { return rung.Levels > levels; });
    if (above == rungs.begin()) return Low;
    return roll >= std::prev(above)->Roll ? Event : Quiet;
}

// The first roll comes after the first wait.
Routine RunEvents(ParticleEvents& events, const EventRoutine& routine) {
    while (events.Continues()) {
        const Seconds length = WaitOf(events, routine.Between);
        co_await Wait(length);
        if (!events.GateOpen()) {
            // No roll is made, and the loop goes back to check Continues and wait again.
            if (routine.GateClosed) routine.GateClosed(events);
            continue;
        }
        Step step;
        step.Roll = events.Draw(routine.RollFrom, 100) + (routine.Bonus ? routine.Bonus(events) : 0);
        if (routine.Choices >= 0) step.Choice = events.Draw(0, routine.Choices);
        step.Levels = events.LevelSum();
        step.Is = Climb(routine.Rungs, step.Levels, step.Roll);
        // Awaiting the action keeps this routine from rolling again during its own fury, while the
        // particle's other routines go on.
        co_await routine.Act(events, step);
    }
    events.ResetAlternateModeVariables();
}

}  // namespace orvak
