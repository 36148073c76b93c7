/*
 * Keeps an effect's properties and play state, and makes its pictures on demand. The simulator
 * exists only between the first drawing and the next reset; Draw makes a new one from the same
 * seed when needed.
 */
#include "engine/Effect.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/Simulator.h"

namespace orvak {

namespace {

// NaN needs its own case because clamp would let it through.
float Tamed(float value, float limit) {
    return std::isnan(value) ? 0 : std::clamp(value, -limit, limit);
}

}  // namespace

float EffectProperties::operator[](std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    return entry == entries.end() ? 0 : entry->Value;
}

bool EffectProperties::Set(std::string_view name, float value) {
    const auto entry = std::ranges::find(entries, name, &Entry::Name);
    // Tamed before the comparison, as NaN equals nothing and would count as a change each time.
    value = Tamed(value, 1e6f);
    if (entry == entries.end() || entry->Value == value) return false;
    entry->Value = value;
    return true;
}

Effect::Effect(Recipe recipe, EffectProperties properties, unsigned seed)
    : Node(Kind::Effect), recipe(recipe), properties(std::move(properties)), seed(seed) {}

// Defined here, where Simulator is a complete type, as the unique_ptr needs to delete it.
Effect::~Effect() = default;

void Effect::SetProperty(std::string_view name, float value) {
    if (!properties.Set(name, value)) return;
    // Without its old particles, a hidden effect shows the new value in full when next drawn.
    if (!IsVisible()) simulator.reset();
    Changed(Change::Look);
}

void Effect::SetPlayRate(float value) {
    Set(playRate, std::max(Tamed(value, 100), 0.f), Change::Look);
}

void Effect::Restart() {
    simulator.reset();
    Changed(Change::Look);
}

const fx::Picture& Effect::Draw(Seconds elapsed, Point box, int budget) {
    if (!simulator) simulator = std::make_unique<fx::Simulator>(seed);
    // Composed anew even while paused, so that a changed property still reaches the picture.
    simulator->Compose(recipe(properties), budget);
    if (!paused) simulator->Advance(static_cast<float>(elapsed.count()) * playRate);
    return simulator->Draw(*SeenThrough, box);
}

}  // namespace orvak
