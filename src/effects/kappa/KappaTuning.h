#pragma once

#include <vector>

namespace orvak {

// One kind of organism: what its clones are shown to cost, and how many of it make one of the next kind.
struct OrganismKind {
    double BaseCost = 1;
    int Requirement = 1;  // organisms needed to merge; the last kind's is never asked
};

// The Kappa scene's values. Its costs are only shown: nothing in it is paid for.
struct KappaTuning {
    // The flask.
    double flaskRequirement = 1;
    double basePlasmPerBall = 1;
    double convertedKappaPlasm = 0;          // what the converted plasm shows at first
    double LeastShot = 300, MostShot = 800;  // the impulse a ball is shot with, drawn between these

    // The organisms, by kind; there are as many kinds as rows.
    std::vector<OrganismKind> Kinds;
    double costExponent = 1;
};

}  // namespace orvak
