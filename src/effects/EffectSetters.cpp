/*
 * Turns particle stats into the properties of visual effects. A stat passes through the curve of
 * its quality, then through the limits of the twin being drawn, and is set under the name in the
 * table; low devices can have a lower top at either step. Beta, Fenix, Gamma and Helion then get
 * further properties that depend on more than one stat or on the screen. The miscellaneous effects
 * skip the curves and read a fixed value for each quality from a table of their own.
 */
#include "effects/EffectSetters.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace orvak {

namespace {

using enum Particle;

constexpr float Unlimited = std::numeric_limits<float>::infinity();

// Least must not exceed either top, as clamp requires. With {1, 60, 50} a value of 55 stays 55,
// but becomes 50 on a low device; with two numbers the low device shares the normal top.
struct Limits {
    float Least = -Unlimited, Most = Unlimited;
    float MostOnLowDevice = Most;

    float operator()(float value, bool lowDevice) const {
        return std::clamp(value, Least, lowDevice ? MostOnLowDevice : Most);
    }
};

constexpr Limits AtMost(float most, float onLowDevice = Unlimited) {
    // The smaller of the two is taken, so a low device never gets a higher top than the others,
    // and without a second number it gets the same one.
    return {-Unlimited, most, std::min(most, onLowDevice)};
}

// (stat / Divisor + Shift) ^ Power - Shift, within its limits. By default, the stat itself.
struct Curve {
    float Divisor = 1, Power = 1, Shift = 0;
    Limits Within;

    // With divisor 1.5 and power 0.5 a stat of 24 gives the root of 16, which is 4. With divisor
    // 1, the same power and a shift of 1 it gives the root of 25 less 1, also 4. The sum under a
    // fractional power must not be negative, or the result is not a number.
    float operator()(float stat, bool lowDevice) const {
        return Within(std::pow(stat / Divisor + Shift, Power) - Shift, lowDevice);
    }
};

constexpr Curve Root(float divisor, float power, Limits within = {}) {
    return {divisor, power, 0, within};
}

// Starts out straight from 0, where a root would leap.
constexpr Curve Eased(float divisor, float power, Limits within = {}) {
    return {divisor, power, 1, within};
}

constexpr Curve Straight(Limits within = {}) {
    return {.Within = within};
}

// A stat's number is its place among the rows of its particle, so these must stand together and in
// stat order. Curves left empty pass the stat through unchanged. The limits of the twin come on
// top of those within the curve.
struct Setter {
    Particle Of;
    std::string_view Property;
    std::array<Curve, 4> Curves;  // by quality
    Limits Ultra, Normal;
};

// clang-format off
constexpr Setter Setters[] = {
    {Alpha, "SpawnRate",
     {Root(1.5, 0.25), Root(1.5, 0.45, AtMost(10)), Root(1.5, 0.6, AtMost(15)), Straight()},
     AtMost(50), AtMost(25, 18)},
    {Alpha, "LifeTime",
     {Root(1.25, 0.25), Root(2.5, 0.5, AtMost(10, 8)), Root(2, 0.7, AtMost(15, 13)), Straight()},
     {3, 40}, {2, 20, 13}},
    {Alpha, "Velocity",
     {Eased(1.5, 0.3), Eased(1.25, 0.45), Eased(1, 0.65), Straight()},
     {0.14, 20}, {0.14, 15}},

    {Beta, "SpawnRate",
     {Root(1.25, 0.35), Root(1, 0.5), Root(1, 0.75), Straight(AtMost(600))},
     {}, {}},
    {Beta, "LifeTime",
     {Root(1.25, 0.35), Root(1, 0.5), Root(1, 0.75), Straight(AtMost(90))},
     {}, {}},
    {Beta, "Attraction",
     {Eased(1.25, 0.35), Eased(1, 0.5), Eased(1, 0.75, AtMost(100)), Straight(AtMost(200))},
     {1, 300}, {.Least = 0.15}},
    {Beta, "SphereSize",
     {Eased(1, 0.15, {0.01, 1}), Eased(1, 0.4, {0.025, 1.5}), Eased(1, 0.62, {0.05, 1.75}), Eased(1, 0.95, {.Least = 0.1})},
     {}, {}},

    {Ceti, "SpawnRate",
     {Root(2.5, 0.25), Root(3, 0.5), Root(1, 0.6), Straight()},
     AtMost(600), AtMost(200, 150)},
    {Ceti, "LifeTime",
     {Root(1.5, 0.25), Root(1.5, 0.5), Root(1, 0.6), Straight()},
     {1, 60, 50}, {1, 60}},
    {Ceti, "Intensity",
     {Eased(1, 0.3), Eased(1, 0.45), Eased(1, 0.65), Straight()},
     {0.1, 25}, {0.1, 20}},
    {Ceti, "TrailLifeTime",
     {Root(2.5, 0.25), Root(2.5, 0.5), Root(1, 0.6), Straight()},
     {1, 100, 80}, {1, 80}},

    {Delta, "SpawnRate",
     {Root(1.25, 0.4), Root(1, 0.65), Root(1, 0.8), Straight()},
     AtMost(700), AtMost(300, 250)},
    {Delta, "LifeTime",
     {Root(1.25, 0.35), Root(1.25, 0.65), Root(1, 0.8), Straight()},
     {2, 150}, {1.5, 70, 50}},

    {Epsilon, "BurstRate",
     {Root(1.5, 0.25), Root(2, 0.5), Root(1.25, 0.65), Root(1, 0.95)},
     AtMost(80), AtMost(20, 15)},
    {Epsilon, "Duration",
     {Root(1.5, 0.25), Root(2.5, 0.5), Root(2.5, 0.6), Root(1.5, 0.85)},
     {1, 80}, {1, 30, 20}},
    {Epsilon, "BurstSize",
     {Root(1.5, 0.25), Root(2.5, 0.5), Root(2.5, 0.6), Root(1.5, 0.85)},
     {1, 80}, {1, 30, 20}},
    {Epsilon, "Attraction",
     {Root(3, 0.25), Root(2, 0.5), Root(1.5, 0.75, AtMost(60)), Root(1.5, 0.9, AtMost(500))},
     {0.2, 140}, {0.2, 120}},

    {Fenix, "SpawnRate",
     {Root(4, 0.25), Root(1, 0.6), Root(1, 0.85, AtMost(200)), Straight(AtMost(600))},
     {}, {}},
    {Fenix, "LifeTime",
     {Root(1.5, 0.25), Root(1, 0.55), Root(1, 0.85, AtMost(40)), Straight(AtMost(80))},
     {.Least = 2}, {.Least = 2}},
    {Fenix, "Horizon"},

    {Gamma, "SpawnRate",
     {Root(2.5, 0.25), Root(2, 0.5), Root(1.5, 0.65, AtMost(50, 40)), Root(1, 0.8)},
     AtMost(600, 500), AtMost(100, 80)},
    {Gamma, "Volatility",
     {Eased(2.5, 0.45), Eased(2, 0.65), Eased(1.5, 0.8), Straight()},
     {.Least = 0.01}, {.Least = 0.01}},

    {Helion, "SpawnRate",
     {Eased(1, 0.4, AtMost(5)), Eased(1, 0.65, AtMost(7)), Eased(1, 0.85, AtMost(10)), Straight()},
     AtMost(40, 30), AtMost(15, 10)},
    {Helion, "Lifetime",
     {Eased(1, 0.4, AtMost(1.5)), Eased(1, 0.65, AtMost(2)), Eased(1, 0.85, AtMost(2.5)), Straight()},
     {1, 3, 2}, {2, 3, 2.5}},

    {Ixion, "SpawnRate",
     {Eased(1.25, 0.25), Eased(1.25, 0.5), Eased(1, 0.75, AtMost(30)), Straight(AtMost(55))},
     {}, {}},
    {Ixion, "Lifetime",
     {Eased(1.25, 0.25), Eased(1, 0.5), Eased(1, 0.75), Straight()},
     {.Least = 1}, {.Least = 1}},
    {Ixion, "Concentration",
     {Root(2.25, 0.25), Root(2.5, 0.5), Root(1, 0.75, AtMost(30)), Straight(AtMost(55))},
     {.Least = 1}, {.Least = 1}},

    // Juno has one quality, and no twin.
    {Juno, "SpawnRate", {}, {}, AtMost(100'000)},
    {Juno, "HoleSize", {}, {}, AtMost(1.5)},
    {Juno, "Traction", {}, {}, AtMost(1)},
    {Juno, "Stability", {}, {}, AtMost(1)},
};
// clang-format on

// The stats with rules of their own.
constexpr int SpawnRate = 0, BetaLifeTime = 1, BetaSphereSize = 3, FenixHorizon = 2;

const Setter& SetterOf(Particle particle, int stat) {
    assert(stat >= 0 && stat < StatCount[particle]);
    // Finds the particle's first row and counts on from there: stat 3 of Beta is its fourth row,
    // SphereSize. A number out of range would reach into another particle's rows.
    return std::ranges::find(Setters, particle, &Setter::Of)[stat];
}

// The curved stat, whether or not the effect is switched off.
float Curved(Particle particle, int stat, const EffectInputs& inputs) {
    // The horizon is fixed, whatever the stat and its quality.
    if (particle == Fenix && stat == FenixHorizon) return 7;
    const Quality quality = inputs.Qualities[stat];
    const float value =
        SetterOf(particle, stat).Curves[static_cast<int>(quality)](inputs.Stats[stat], inputs.LowVFX_Device);
    if (particle == Beta && stat == BetaSphereSize && quality == Quality::Max)
        return std::min(value, MaxSphereSize(inputs.Screen));
    // Once bought, the rate is at least 1, so that a curve or a small stat can't push it below
    // that.
    if ((particle == Ceti || particle == Helion) && stat == SpawnRate)
        return std::max(value, inputs.SpawnRateBought ? 1.f : 0.f);
    return value;
}

// A small sphere has room for less goo. The sphere's own setter has slightly other limits than those of the spawn rate
// and the lifetime, and whichever ran last decides.
void FitGooToSphere(Effect& effect, int stat, const EffectInputs& inputs, Twin twin) {
    // It is the sphere's quality that decides here, not that of the stat being set.
    const Quality sphere = inputs.Qualities[BetaSphereSize];
    const bool bySphere = stat == BetaSphereSize, ultra = twin == Twin::Ultra;

    if (sphere == Quality::Min && (bySphere || stat == SpawnRate)) {
        const Limits limits = bySphere ? AtMost(300) : ultra ? AtMost(400) : AtMost(300, 250);
        // CurvedStat gives 0 for a disabled effect, and these limits have no lower bound, so the
        // goo stays off.
        effect.SetProperty("SpawnRate", limits(CurvedStat(Beta, SpawnRate, inputs), inputs.LowVFX_Device));
    } else if (bySphere) {
        // Lifts the cap that an earlier Min sphere may have left on the effect.
        effect.SetProperty("SpawnRate", CurvedStat(Beta, SpawnRate, inputs));
    }
    if (bySphere || stat == BetaLifeTime) {
        // For a Min sphere and a curved lifetime of 30, the sphere's setter gives 10 and the
        // lifetime's own gives 12; a Low sphere gives 15 either way.
        const float divisor = sphere == Quality::Min ? (bySphere ? 3 : 2.5f) : sphere == Quality::Low ? 2 : 1;
        // Only the lifetime's own setter on the ultra twin, with a sphere of Med or more, holds
        // the lifetime at 5 or above.
        const float least = ultra && !bySphere && sphere >= Quality::Med ? 5 : 1;
        effect.SetProperty("LifeTime", std::max(CurvedStat(Beta, BetaLifeTime, inputs) / divisor, least));
    }
}

struct EtcProperty {
    EtcEffect Of;
    std::string_view Property;
    std::array<float, 4> Values;  // by quality
    Limits Within;
};

// Rows are matched by effect, so their order is free. The third and fourth SingVortex rates, 100
// and 140, both come out as 100 on a low device.
constexpr EtcProperty EtcProperties[] = {
    {EtcEffect::SimReset, "SpawnRate", {300, 1000, 3000, 5000}},
    {EtcEffect::SingVortex, "SpawnRate", {20, 80, 100, 140}, AtMost(140, 100)},
    {EtcEffect::SingVortex, "Drag", {2, 1, 1, 0.5}},
    {EtcEffect::SingVortex, "Radius", {4, 4, 5, 5}},
    {EtcEffect::SingVortex, "Attraction Speed", {5, 20, 40, 60}},
    {EtcEffect::SingVortex, "AttractionForce", {30, 50, 70, 100}},
    {EtcEffect::SingEvent, "AttractionForce", {20, 40, 100, 250}, AtMost(250, 200)},
    {EtcEffect::SingEvent, "StickDist", {0.1, 2, 10, 1}},
    {EtcEffect::GCorp, "SpawnRate", {20, 50, 150, 300}},
    {EtcEffect::GCorp, "LifeTime", {1.5, 2, 2.5, 3}},
    {EtcEffect::GCorp, "Attraction", {1, 1.2, 1.3, 1.5}},
};

}  // namespace

void ApplyStat(Effect& effect, Particle particle, int stat, const EffectInputs& inputs, Twin twin) {
    const Setter& setter = SetterOf(particle, stat);
    const Limits& limits = twin == Twin::Ultra ? setter.Ultra : setter.Normal;
    effect.SetProperty(setter.Property, limits(CurvedStat(particle, stat, inputs), inputs.LowVFX_Device));

    // Runs after the property above is set, because it writes over the spawn rate and lifetime.
    if (particle == Beta) FitGooToSphere(effect, stat, inputs, twin);
    if (stat != SpawnRate) return;
    if (particle == Fenix) {
        effect.SetProperty("Frequency", 4);
        // Uses the curve without the off switch, so disabling the effect doesn't shrink it. A rate
        // of 300 gives 0.85.
        effect.SetProperty("Scale", std::min(Curved(Fenix, SpawnRate, inputs) / 600 + 0.35f, 1.5f));
    }
    if (particle == Gamma || particle == Helion) {
        const float normal = particle == Gamma ? 1 : 0.9f;
        effect.SetProperty("RadiusMulti", twin == Twin::Ultra ? MaxSphereSize(inputs.Screen) / 2 : normal);
    }
}

void ApplyStats(Effect& effect, Particle particle, const EffectInputs& inputs, Twin twin) {
    // Goes upwards, so Beta's sphere comes last and its limits on the goo are the ones that remain
    // after a full pass.
    for (int stat = 0; stat < StatCount[particle]; ++stat) ApplyStat(effect, particle, stat, inputs, twin);
}

float CurvedStat(Particle particle, int stat, const EffectInputs& inputs) {
    // Switching off zeroes just the first stat, which for Epsilon is BurstRate; the others keep
    // their values. The check comes before Curved, so a bought spawn rate doesn't hold it at 1.
    return stat == SpawnRate && inputs.Disabled ? 0 : Curved(particle, stat, inputs);
}

float PlayRateOf(Particle particle, float renderSpeed) {
    // Juno ignores the player's render speed.
    if (particle == Juno) return 0.05f;
    return particle == Beta || particle == Helion ? 1.5f * renderSpeed : renderSpeed;
}

float MaxSphereSize(Point screen) {
    // A portrait screen of 9 by 16 gives 0.5625 * 3.915 + 0.14, about 2.34. A height of 0 takes
    // the first branch as long as the width isn't negative, so nothing is divided by it.
    return screen.X >= screen.Y ? 3.6f : screen.X / screen.Y * 3.915f + 0.14f;
}

void ApplyQuality(Effect& effect, EtcEffect which, const EtcInputs& inputs) {
    for (const EtcProperty& row : EtcProperties) {
        if (row.Of != which) continue;
        // Only a property called SpawnRate is zeroed. SingEvent has none, so being disabled
        // changes nothing that is set here for it.
        const bool off = inputs.Disabled && row.Property == "SpawnRate";
        effect.SetProperty(row.Property,
                           off ? 0 : row.Within(row.Values[static_cast<int>(inputs.Tier)], inputs.LowVFX_Device));
    }
}

}  // namespace orvak
