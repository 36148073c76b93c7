#pragma once

#include "core/Bonus.h"
#include "core/Manager.h"

namespace orvak {

// The perk tree, bought with charged prisms.
class PerksSingularity : public Manager {
public:
    using Manager::Manager;

    // Not built yet
    int TotalPerksOwnedCounter = 0;
    int ColoredPerksOwned = 0;
    int UniquePerksOwned = 0;
    int WhitePerks = 0, OrangePerks = 0, YellowPerks = 0, PurplePerks = 0, BluePerks = 0, LimePerks = 0;
    double GREEN5_3() const { return 0; }
    void CheckEverything() {}
    int LIME4_1() const { return 0; }  // more hours of time away
    void PerksCounterCalc() {}
    void CheckAllPerkBools() {}
    int SENumber() const { return mm.SENumber; }
    int RED1_2() const { return 0; }
    int BLUE1_2() const { return 0; }
    double GammaSRCostBonus() const { return 1; }
    double GammaVOCostBonus() const { return 1; }
    double IxionLTCostBonus() const { return 1; }
    double IxionCOCostBonus() const { return 1; }
    double AlphaBonus2() const { return 1; }
    BD InfOutputBonus(Particle) const { return 1; }
    double CostBonus(Particle) const { return 1; }
    double DeltaCostBonus2() const { return 1; }
    int WhiteAllParticlesOutput() const { return 0; }
    int WhiteAllParticlesOutput2() const { return 0; }
    double InfAllParticleBonus() const { return 1; }
    int WhiteBuyersBonus() const { return 0; }
    int BurgundyBUBonus() const { return 0; }
    int LimeBUBonus() const { return 0; }
    int YellowAEBUBonus1() const { return 0; }
    double YellowAEBUBonus2() const { return 1; }
    int ArchiveEPFromArchbots() const { return 0; }
    int ArchiveEPFromTrinkets() const { return 0; }
    double ArchiveEPFromOutposts() const { return 0; }
    int PurpleEPBonus() const { return 0; }
    int OrangeEPFromDNAFound() const { return 0; }
    int WhiteEPBonus() const { return 0; }
    int BurgundyEPBonus() const { return 0; }
    int LimeEPBonus() const { return 0; }
    int DCMBonus() const { return 0; }        // percent of Data Cube milestones
    int OrangeDCMbonus() const { return 0; }  // milestones counted
    double WIA1DCMPurchasedBonus() const { return 1; }
    double WIA2DCMPurchasedBonus() const { return 1; }
    double WIA3DCMPurchasedBonus() const { return 1; }
    Bonus OutputBonus(Particle particle) const { return particle == Particle::Delta ? Bonus(0) : Bonus(0.0); }
};

}  // namespace orvak
