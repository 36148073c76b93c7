#pragma once

#include <vector>

#include "engine/Effect.h"
#include "engine/fx/Composition.h"
#include "engine/fx/Swarm.h"

namespace orvak::fx {

// Keeps the particles of one effect, within a budget, and draws them as seen through a camera.
class Simulator {
public:
    explicit Simulator(unsigned seed) : seed(seed) {}

    // The particles that are alive carry on under the new rules. The first composition starts in full flow.
    void Compose(const Composition& value, int budget);

    void Advance(float seconds);
    const Picture& Draw(const Optics& optics, Point box);

private:
    const unsigned seed;
    Composition composition;
    std::vector<Swarm> swarms;
    Picture picture;
    std::vector<Sprite> nearSide;  // kept for its memory
};

}  // namespace orvak::fx
