// The Kappa scene just opened, and later with a full flask, a crowd of organisms ready to merge and the Kappa effect
// on its stage; it is opened by name, since nothing in play does.

#include "effects/kappa/KappaScene.h"
#include "shots/Shots.h"

namespace orvak {
namespace {

void Opened(TestGame& game) {
    game.PassStartUp();
    game.mm.Kappa->Open();
    game.Run(3s);
}

void Busy(TestGame& game) {
    game.PassStartUp();
    KappaScene& kappa = *game.mm.Kappa;
    kappa.Upgrades().currentOrganism = 1;
    kappa.Upgrades().currentOrganismAmount = 5;
    kappa.Open();
    for (int ball = 0; ball < 9; ++ball) {
        game.Tap("kappa/shoot");
        game.Run(0.6s);
    }
    game.Tap("kappa/swap");
    game.Run(3s);
    game.Tap("kappa/shoot");
    game.Run(0.2s);
}

const Shots shots{
    {"kappa-1-opened", Opened},
    {"kappa-2-busy", Busy},
};

}  // namespace
}  // namespace orvak
