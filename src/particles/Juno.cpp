/*
 * Computes the values that Juno's effect is drawn from, and undoes Juno together with the
 * Ouroboros layer. JunoReset works in two halves: it first clears the saved state, then has the
 * screens and managers that show it read it again.
 */
#include "particles/Juno.h"

#include <algorithm>

#include "infinity/DCUInfinite.h"
#include "loop/MainScreen.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/ParticleManager.h"
#include "particles/Producer.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

using enum Particle;

// Only stat 0 has steps. At level 250 it adds 50 times UpgradeBase[0], 50 times from50, 100 times
// from100 and 50 times from200.
double JunoVisualTuning::VisualVarOutput(int stat, int level) const {
    if (stat > 0) return Base[stat] + UpgradeBase[stat] * level;
    const auto& [from50, from100, from200] = LaterSpawnRateSteps;
    return Base[0] + UpgradeBase[0] * std::min(level, 50) + from50 * std::clamp(level - 50, 0, 50)
           + from100 * std::clamp(level - 100, 0, 100) + from200 * std::max(level - 200, 0);
}

void JunoReset(MM& mm) {
    mm.Unlocked[Juno] = mm.UnlockedAllTime[Juno] = false;
    mm.StatLevel[Juno] = {};
    mm.Amt[Juno] = 0;
    mm.Gained[Juno] = {};
    mm.DCUI_PS_Out[Juno] = 0;
    mm.DCUI_PS_Stat[Juno] = {};
    mm.ParticleSelected = Alpha;

    mm.OuroborosP = mm.OuroborosPAT = mm.ZagreusUnlocked = mm.ZATRespec = false;
    mm.SharesBought = mm.OuroCycles = mm.Penrose_Amt = 0;
    mm.LTLevel = {};
    mm.ZATLevel = {};

    // From here on the calls read the state cleared above, so anything new to be cleared belongs
    // before this line.
    mm.PartMan->SetActiveParticle();
    mm.Main->ShowResourceBars();
    mm.DCUI->CheckAccess();
    mm.PartMan->CheckEverything();
    mm.PartMan->UpdateParticleQuickChangeAndRibbon();
    mm.MN->CheckEverything();
    mm.UMU->CheckOuroborosUnlocks();
    mm.OB->Initializer();
    mm.OLT->Initializer();
    mm.OZ->Initialize();
    mm.Producers[Juno]->CheckEverything();
}

}  // namespace orvak
