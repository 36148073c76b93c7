#pragma once

#include "core/Factors.h"
#include "core/Manager.h"

namespace orvak {

Factors SCMultiplierFactors(const MM& mm);

// The Singularity Event, which trades everything Data Cubes bought for prisms and Singularity Cubes.
class Singularity : public Manager {
public:
    using Manager::Manager;

    // What the next event would pay in Singularity Cubes: a power of the run's Data Cubes, times every bonus.
    BD PowVariableFormulaBattery(int battery) const;
    BD BaseSC() const;
    BD SCMultipliers() const;
    double SCCatchUpTimeCalc() const;  // grows with the time since the last event
    BD SCToGain() const { return BaseSC() * SCMultipliers(); }

    // The Data Cubes that a run must be worth to charge battery 1, 2 or 3, each of which makes the event give one
    // more prism.
    BD DCGoalBattery(int battery) const;
    BD DCGoalBattery1() const { return DCGoalBattery(1); }

    // Which parts of the layer the player has reached, for the locks of its help: its items, after the first event,
    // its active bonuses, its Singularity Cube multipliers and the vortex vault.
    bool singularityItemsUnlocked() const { return mm.SENumber > 0; }

    bool RapidBuyEnabled = false;  // a tap on a perk buys it rather than opening its tooltip

    // Not built yet
    bool activeBonusesUnlocked() const { return false; }
    bool sCMultipliersUnlocked() const { return false; }
    bool vortexVaultUnlocked() const { return false; }
    void CheckEverything() {}
    void SingularityTick() {}
    void OneTimeSCGift() {}
    void NextResetSCNeededAmount() {}  // the text of the Singularity Cubes the next event needs
    void UpdateTimeSinceLastSE() {}
    // The respec pop-up's lines on the loadouts chosen.
    void SetLoadoutActiveTexts() {}
    void SetRespecTexts() {}
};

}  // namespace orvak
