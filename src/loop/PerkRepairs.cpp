// Perks that older versions let a player buy out of the order today's tree asks for. Each is taken back for its prism.
// What is owned is counted from the saved flags, never from counters that may not have been worked out yet.

#include "loop/EventHandler.h"
#include "singularity/PerksSingularity.h"

namespace orvak {
namespace {

constexpr int TealPerksOffered = 7;

void TakeBack(MM& mm, bool& owned) {
    if (!owned) return;
    owned = false;
    ++mm.ChargedPrisms;
}

void TakeBackTeal(MM& mm) {
    for (int perk = 1; perk <= TealPerksOffered; ++perk) TakeBack(mm, mm.Perk_T[perk]);
}

// The regular perks owned, as the flags say.
int ColouredPerksOwned(MM& mm) {
    mm.PS->PerksCounterCalc();
    return mm.PS->ColoredPerksOwned;
}

}  // namespace

// The teal path, and the white perks above the seventh, once needed nothing before them.
bool EventHandler::RefundTealAndWhitePerks() {
    if (!mm.Perk_T[1] || mm.Perk_W[7]) return false;
    TakeBackTeal(mm);
    TakeBack(mm, mm.Perk_W[9]);
    TakeBack(mm, mm.Perk_W[10]);
    mm.ChargedPrisms += std::max(mm.InfPLvl[1], 0);
    mm.InfPLvl[1] = 0;
    mm.PS->PerksCounterCalc();
    return true;
}

// From level 22: the white perks that stand on the third without it, and yellow perks without the perks owned that
// they ask for, counted after the white ones have gone.
void EventHandler::RepairPerks() {
    if (mm.PlayerLevel <= 21) return;
    if (mm.Perk_W[4] && !mm.Perk_W[3]) {
        TakeBackTeal(mm);
        TakeBack(mm, mm.Perk_W[7]);
        TakeBack(mm, mm.Perk_W[4]);
        mm.PS->PerksCounterCalc();
        Raise(FixUpPanel::WhitePerks);
    }
    const int owned = ColouredPerksOwned(mm);
    if ((mm.Perk_Y[1] && owned < 3) || ((mm.Perk_Y[2] || mm.Perk_Y[3]) && owned < 4)) {
        for (int perk = 1; perk <= 3; ++perk) TakeBack(mm, mm.Perk_Y[perk]);
        mm.PS->PerksCounterCalc();
        Raise(FixUpPanel::YellowPerks);
    }
}

// The teal path opens thirty Singularity Events after its perks.
void EventHandler::RepairTealPerks() {
    constexpr int EventsAhead = 30;
    mm.PS->PerksCounterCalc();
    if (!mm.Perk_T[1] || mm.PS->SENumber() >= mm.PS->TealPerks + EventsAhead) return;
    TakeBackTeal(mm);
    mm.PS->PerksCounterCalc();
    Raise(FixUpPanel::TealPerks);
}

}  // namespace orvak
