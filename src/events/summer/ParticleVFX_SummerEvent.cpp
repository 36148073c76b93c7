/*
 * Reads a sun stat from the calculations, caps it, remembers the result and hands it to the
 * effect. The stat's enum value indexes the caps, the property names and the remembered values
 * alike, so all three keep one order.
 */
#include "events/summer/ParticleVFX_SummerEvent.h"

#include <algorithm>
#include <string_view>

#include "engine/Effect.h"
#include "events/summer/Calculations_SummerEvent.h"

namespace orvak {
namespace {

// The effect's property of each stat.
constexpr std::array<std::string_view, SunStatCount> PropertyOf{"SpawnRate", "LifeTime", "Attraction", "SphereSize"};

}  // namespace

ParticleVFX_SummerEvent::ParticleVFX_SummerEvent(const Calculations_SummerEvent& calc, Effect* particleVFX)
    : calc(calc), particleVFX(particleVFX) {}

void ParticleVFX_SummerEvent::UpdateAll() {
    for (const SunStat stat : {SunStat::SR, SunStat::LT, SunStat::AF, SunStat::SZ}) Update(stat);
}

void ParticleVFX_SummerEvent::Update(SunStat stat) {
    const int i = static_cast<int>(stat);
    // Remembered even with no effect bound.
    shown[i] = static_cast<float>(std::min(calc.Stat(stat), double{Caps[i]}));
    if (particleVFX) particleVFX->SetProperty(PropertyOf[i], shown[i]);
}

}  // namespace orvak
