#pragma once

#include "engine/Node.h"

namespace orvak {

// Shows the Kappa effect in the particle canvas's place, and back.
class KappaTest {
public:
    KappaTest(Node& kappaParticle, Node& particleCanvas)
        : kappaParticle(kappaParticle), particleCanvas(particleCanvas) {}

    void EnableDisableKappa() {
        const bool kappaShown = kappaParticle.IsActive();
        kappaParticle.SetActive(!kappaShown);
        particleCanvas.SetActive(kappaShown);
    }

private:
    Node& kappaParticle;
    Node& particleCanvas;
};

}  // namespace orvak
