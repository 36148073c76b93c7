// Staff and artifacts counted again from their levels, at today's amounts a level, for a save whose counts were made
// under older amounts. Nothing in the game offers it; it stays for a save that needs it.

#include <algorithm>

#include "facilities/Archive.h"
#include "facilities/Egetuarium.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "loop/EventHandler.h"
#include "loop/TickHandler.h"

namespace orvak {

void EventHandler::RebalnceLabArchInst() {
    mm.Inst->RebuildStaff();
    mm.Archive->RebuildStaff();
    mm.Lab->RebuildStaff();
    mm.TH->SetSessionValues1();
}

void EventHandler::RebalanceThings() {
    Open(FixUpPanel::Rebalancing);
    RebalnceLabArchInst();
    RecountArtifacts();
    mm.Ege->EgeGeneralUpgBatcher(false, false);
    mm.TH->SetSessionValues1();
}

// What was spent of this run's artifacts stays spent: the difference between those gained and those on hand.
void EventHandler::RecountArtifacts() {
    const BD spent = mm.Art_Gained.ThisSR - mm.Art_Amt;
    const PerArtifact<int> levels = mm.ArtL;
    mm.ArtL = {};
    mm.Art_Amt = BD::Zero;
    for (const Particle particle : ArtifactParticles) {
        const int bought = std::max(levels[particle], 0);
        if (bought == 0 || !mm.Ege->BuyAA(particle, BD::Zero, bought, true)) continue;
        mm.Art_Amt += mm.Ege->PerLevel(particle) * bought;
    }
    mm.Art_Gained.ThisSR = mm.Art_Amt;
    mm.Art_Amt = Max(mm.Art_Amt - spent, BD::Zero);
}

}  // namespace orvak
