#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Archive.h"
#include "facilities/CoT.h"
#include "facilities/Egetuarium.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "gcorp/GCorp.h"
#include "loop/StartGameSetter.h"
#include "particles/AllParticles.h"
#include "particles/Market.h"
#include "particles/Producer.h"
#include "reset/DCU.h"
#include "reset/ResetSimulation.h"
#include "singularity/PerksSingularity.h"

namespace orvak {

void StartGameSetter::UpdateVitalThings() {
    mm.PS->PerksCounterCalc();
    mm.PS->CheckAllPerkBools();
    mm.RS->DCReplicatorCalcTick();

    // These read one another's results, and take three passes to settle.
    for (int pass = 0; pass < 3; ++pass) {
        mm.MarketMan->CheckEverything();
        mm.AllP->CheckEverything();
        for (Producer* producer : mm.Producers) producer->OutputTick();
        mm.Lab->CheckEverything(true);
        mm.Ege->CheckEverything();
        mm.Archive->CheckEverything(true);
        mm.CoT->CheckEverything();
        mm.Inst->CheckEverything(true);
        mm.GC->CheckEverything();
        mm.CF->CheckEverything();
        mm.TC->CheckEverything();
        mm.Rsch->SetAllResearchBonuses();
        mm.RS->DataCubeBonusCalcTick();
        mm.DCU->SetAllDCUBonuses();
    }
    mm.RS->SetIncredibleValues();
}

}  // namespace orvak
