#include "engine/fx/Simulator.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/Haze.h"
#include "engine/fx/Projector.h"

namespace orvak::fx {

namespace {

// After a stall or at a huge play rate the effect falls behind rather than take long or fly apart.
constexpr float LongestStep = 1 / 14.f;
constexpr float MostStepsAFrame = 3;

float Within(float value, float least, float most) {
    return value > least ? std::min(value, most) : least;
}

}  // namespace

void Simulator::Compose(const Composition& value, int budget) {
    composition = value;
    float wanted = 0;
    for (Layer& layer : composition.Layers) {
        layer.Count = Within(layer.Count, 0, 1e9f);
        layer.Life = Within(layer.Life, 0.1f, 20);
        layer.Tail.Segments = std::clamp(layer.Tail.Segments, 0, Swarm::MostSegments);
        wanted += layer.Count * static_cast<float>(1 + layer.Tail.Segments);
    }
    const float kept = std::min(1.f, static_cast<float>(budget) / std::max(wanted, 1.f));

    for (std::size_t i = 0; i < composition.Layers.size(); ++i) {
        const bool isNew = i == swarms.size();
        if (isNew) swarms.emplace_back(static_cast<std::uint32_t>(seed * 7919 + i * 104729));
        Layer& plan = swarms[i].Plan = composition.Layers[i];

        // A handful is a core or a halo: thinning it would save nothing and make it blink.
        constexpr float Handful = 8;
        plan.Count = std::max(plan.Count * kept, std::min(plan.Count, Handful));
        plan.From.Burst = static_cast<int>(static_cast<float>(plan.From.Burst) * kept);
        if (isNew) swarms[i].WarmUp();
    }
}

void Simulator::Advance(float seconds) {
    seconds = Within(seconds * composition.Tempo, 0, LongestStep * MostStepsAFrame);
    if (seconds < 1e-6f) return;
    const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
    for (Swarm& swarm : swarms)
        for (int i = 0; i < steps; ++i) swarm.Step(seconds / static_cast<float>(steps));
}

const Picture& Simulator::Draw(const Optics& optics, Point box) {
    constexpr float LargestBox = 1e5f;
    picture.Box = {Within(box.X, 1, LargestBox), Within(box.Y, 1, LargestBox)};
    picture.Inks.clear();
    picture.Sprites.clear();
    nearSide.clear();

    // Light adds up the same in any order. Only the hole needs what is behind it to come first.
    Projector projector(composition, optics, picture, nearSide);
    for (const Swarm& swarm : swarms) projector.Draw(swarm);
    projector.DrawHole();
    picture.Sprites.insert(picture.Sprites.end(), nearSide.begin(), nearSide.end());

    GatherHaze(optics.Glow, picture);
    return picture;
}

}  // namespace orvak::fx
