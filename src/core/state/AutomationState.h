#pragma once

#include "core/Family.h"
#include "core/Particle.h"
#include "core/state/ExpeditionState.h"
#include "core/state/FacilityState.h"

namespace orvak {

// The rows of the automation menu. Those up to Juno are bought with Cash; the rest, the menu rows, with Data Cubes.
enum class AutoRow {
    Sales,
    Market,
    Alpha,
    Beta,
    Ceti,
    Delta,
    Epsilon,
    Fenix,
    Gamma,
    Helion,
    Ixion,
    Juno,
    Research,
    Lab,
    Archive,
    Inst,
    Ege,
    CoT,
    GCorp,
    Corvus1,    // Extractions, radar and beacon.
    Corvus2,    // Funding projects.
    Tiberius1,  // Emblems.
    Tiberius2,  // Emblem upgrades.
};

constexpr AutoRow AutoRowOf(Particle particle) {
    return static_cast<AutoRow>(static_cast<int>(AutoRow::Alpha) + IndexOf(particle));
}

// The particle of a row from Alpha to Juno.
constexpr Particle ParticleOf(AutoRow row) {
    return static_cast<Particle>(static_cast<int>(row) - static_cast<int>(AutoRow::Alpha));
}

template <class T>
using PerAutoRow = Numbered<T, AutoRow::Sales, AutoRow::Tiberius2>;
template <class T>
using PerMenuAutoRow = Numbered<T, AutoRow::Research, AutoRow::Tiberius2>;

// The automations. A "Sit" (situation) is a switch.
struct AutomationState {
    PerAutoRow<int> AutoLvl;          // 0 until bought.
    PerAutoRow<int> AutomationValue;  // The slider: the row fires every 11 - value seconds.
    PerAutoRow<bool> Sit;

    PerMenuAutoRow<bool> AutoLocked;
    // A Simulation Reset switches the row on, or off.
    PerMenuAutoRow<bool> AutoSRstate_On;
    PerMenuAutoRow<bool> AutoSRstate_Off;

    Numbered<bool, 2, 8> RschAutomationUnlocked_Sit;  // Groups of researches; the first needs no unlock.
    bool AutomationSlidersLocked = false;
    bool HasSeenMenuAutoHelp2 = false;

    bool operator==(const AutomationState&) const = default;
};

// What each menu row may buy.
struct AutomationLineState {
    Numbered<bool, 1, 8> Rsch_Sit;  // Tiers 1-4, 5-7, 8-10, 11-13, 14-16, 17-20, 21-23 and 24-26.
    bool ScientistSit = false, EquipmentSit = false, MoraleSit = false;
    bool ArchbotSit = false, TrinketSit = false, OutpostSit = false;
    bool RebirthologistSit = false, DNAInfuseSit = false, FoundationsSit = false;
    PerArtifact<bool> Art_Sit;
    bool APTradeSit = false, DCTradeSit = false;
    PerSolution<bool> CoT_Sit;
    Numbered<bool, 1, 3> GCorp_Sit;
    Numbered<bool, 1, 3> Corvus_Sit;
    Numbered<bool, 1, 7> Proj_Sit;  // Three funding projects each.
    PerEmblem<bool> T_Sit;
    Numbered<bool, 1, 10> EU_Sit;

    bool operator==(const AutomationLineState&) const = default;
};

}  // namespace orvak
