/*
 * Measures particle effects at two depths. StepAndBuild times Effect::Draw alone, without a
 * window, for a crowd of 10,000 and for each particle's sample effect, while EffectInAWindow puts
 * a sample into a scene and times the viewer's whole frame. Both pass FrameLength each round, so
 * an effect moves on from round to round instead of repeating one state.
 */
#include <benchmark/benchmark.h>

#include "Case.h"
#include "engine/fx/Composition.h"
#include "harness/SampleEffects.h"
#include "harness/TestScene.h"
#include "viewer/Viewer.h"

namespace orvak {
namespace {

constexpr Seconds FrameLength = 1s / 60.0;

void StepAndBuild(benchmark::State& state, Effect& effect) {
    const auto frame = [&] { return effect.Draw(FrameLength, {1080, 1080}).Sprites.size(); };
    // This call comes before the timed loop and already moves the effect on by a frame, so the
    // counter holds the sprites of the first frame, not of the last.
    state.counters["sprites"] = static_cast<double>(frame());
    for (auto _ : state) benchmark::DoNotOptimize(frame());
}

// With every force at work. The budget is 2 ms.
void EffectOf10000Particles(benchmark::State& state) {
    const Recipe crowd = [](const EffectProperties&) {
        return fx::Composition{.Layers = {{.Count = 10'000,
                                           .Life = 4,
                                           .From = {.Inner = 0.3f, .Outer = 0.7f},
                                           .Current = {.Strength = 0.1f, .Octaves = 2},
                                           .Moved = {.Drag = 1, .Whirl = 0.2f, .Shell = 0.6f, .Pull = 1, .Cling = 1},
                                           .Drawn = {.Twinkle = 0.3f, .Streak = 0.1f}}}};
    };
    Effect effect(crowd, {});
    StepAndBuild(state, effect);
}
const Registered effectOf10000Particles =
    Case("EffectOf10000Particles", EffectOf10000Particles)->Unit(benchmark::kMillisecond);

void EffectAtItsLimits(benchmark::State& state) {
    // The range is an index into EveryParticle. DenseRange includes its upper end, hence the size
    // less one where the case is registered.
    const Particle particle = EveryParticle[state.range()];
    state.SetLabel(std::string(ParticleName[particle]));
    StepAndBuild(state, SampleEffect(particle, 1).As<Effect>());
}
const Registered effectAtItsLimits = Case("EffectAtItsLimits", EffectAtItsLimits)
                                         ->DenseRange(0, EveryParticle.size() - 1)
                                         ->Unit(benchmark::kMillisecond);

// A whole frame in a window, drawing included.
void EffectInAWindow(benchmark::State& state, Particle particle, float share, Color cover) {
    TestScene scene;
    scene.Add(Stack({SampleEffect(particle, share), View::Of<Image>(Surface{.Base = cover})}));
    Viewer viewer(scene);
    viewer.Frame();
    const int before = viewer.FramesDrawn();
    for (auto _ : state) viewer.Frame(FrameLength);
    // Divided by the number of rounds: 100 rounds that drew 100 frames give 1, and 100 that drew
    // 25 give 0.25. The frame drawn before the loop is taken off through `before`.
    state.counters["drawn"] = {static_cast<double>(viewer.FramesDrawn() - before), benchmark::Counter::kAvgIterations};
}
const Registered effectInAWindowAlphaAtTheStart =
    Case("EffectInAWindow/AlphaAtTheStart", EffectInAWindow, Particle::Alpha, 0, Clear)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
const Registered effectInAWindowFenixAtItsLimits =
    Case("EffectInAWindow/FenixAtItsLimits", EffectInAWindow, Particle::Fenix, 1, Clear)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
const Registered effectInAWindowUnderAnOpaqueMenu =
    Case("EffectInAWindow/UnderAnOpaqueMenu", EffectInAWindow, Particle::Fenix, 1, Black)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

}  // namespace
}  // namespace orvak
