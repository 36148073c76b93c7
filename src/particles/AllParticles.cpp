/*
 * Collects the factors that raise the output of all particles alike and redraws the selected
 * particle. The header's AllParticlesTick multiplies the list into AllParticleBonus, so a change
 * in a source counts only from the next tick or recomputation on.
 */
#include "particles/AllParticles.h"

#include "particles/BonusSources.h"
#include "particles/ParticleManager.h"

namespace orvak {

// Bonuses given in percent go through AsPercent; the bare ones are multipliers already. The same
// source can give both kinds, as AUBonus(35) and AUBonus(112) show, so check the unit for the
// index and not for the method.
Factors AllParticleBonuses(const MM& mm) {
    return {
        mm.CU->TotalAllParticlesOutput(),
        AsPercent(mm.Rsch->AUBonus(35)),
        AsPercent(mm.Rsch->AUBonus(75)),
        AsPercent(mm.Rsch->AUBonus(76)),
        AsPercent(mm.Ege->APBonus()),
        AsPercent(mm.PU->AP_Out_Bonus()),
        AsPercent(mm.PU->OTAPOutput()),
        AsPercent(mm.PS->WhiteAllParticlesOutput()),
        AsPercent(mm.PS->WhiteAllParticlesOutput2()),
        AsPercent(mm.DCU->DCUBonus(20)),
        AsPercent(mm.DCU->DCUBonus(39)),
        AsPercent(mm.TT->PPBonus(2, 3)),
        AsPercent(mm.TT->PPBonus(3, 3)),
        AsPercent(mm.TT->PPBonus(4, 1)),
        mm.OLT->LTBonus(9, 1),
        mm.OB->Bonus1(),
        mm.OZ->ZATBonus(0),
        mm.OZ->ZATBonus(15),
        mm.TT->PPBonus(6, 1),
        mm.TT->ICBonus(6, 1),
        mm.PS->InfAllParticleBonus(),
        mm.DCU->DCUBonus(73),
        mm.Rsch->AUBonus(112),
        mm.Rsch->AUBonus(114),
        mm.Rsch->AUBonus(117),
        mm.Rsch->AUBonus(119),
        mm.SCM->FinalAPBonus(),
        mm.SIHandler->Si100AllParticlesBonus(),
        mm.Rsch->AUBonus(126),
        mm.DCU->DCUBonus(82),
        mm.DCU->DCUBonus(85),
        mm.PM->APBonus(500),
        mm.PM->APBonus(600),
        mm.PM->APBonus(700),
        mm.PM->APBonus(800),
    };
}

// Selects the current particle anew, which also closes the selection menu and reopens an upgrade
// sheet that was open.
void AllParticles::CheckIfCorectParticleIsShowing() {
    mm.PartMan->SelectParticle(mm.ParticleSelected);
}

}  // namespace orvak
