#pragma once

#include "automation/ToggleBar.h"
#include "core/Family.h"
#include "core/state/ExpeditionState.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "particles/BulkBuy.h"
#include "ui/QuickNavBar.h"

namespace orvak {

class Segments;
class Toggle;

// The particles that the emblems held raise.
inline constexpr Particle EmblemRaised[] = {Particle::Epsilon, Particle::Fenix, Particle::Gamma, Particle::Helion};
template <class T>
using PerEmblemRaised = Keyed<T, EmblemRaised>;

// The rows that the colony offers, in their order on screen; the Helion row is never shown.
inline constexpr Particle OfferedEmblemRows[] = {Particle::Ceti, Particle::Ixion, Particle::Epsilon, Particle::Fenix};

// What pays for each emblem upgrade, EU1 .. EU9: one particle each.
inline constexpr Particle UpgradePaidWith[] = {Particle::Ixion, Particle::Beta,    Particle::Ceti,
                                               Particle::Delta, Particle::Epsilon, Particle::Fenix,
                                               Particle::Gamma, Particle::Helion,  Particle::Alpha};

struct EmblemRowWidgets {
    Node* Box = nullptr;    // Epsilon's and Fenix's with their perks
    UpgradeWidgets Row;     // the emblems a purchase brings, the purchases made, the price of the bulk amount
    Label* Gain = nullptr;  // the emblems of the bulk amount
};

struct EmblemUpgradeWidgets {
    UpgradeWidgets Row;     // its multiplier now, its level, the price
    Label* Next = nullptr;  // the multiplier after the bulk amount
};

struct MilestoneWidgets {
    PurchaseWidgets Row;
    Label* Bonus = nullptr;  // what it gives at the milestones counted now
};

struct TiberiusWidgets {
    // The colony.
    PanelWidgets Panel;
    Label* Emblems = nullptr;
    PerEmblemRaised<Label*> EachEmblem{};  // percent an emblem
    PerEmblemRaised<Label*> Bonus{};       // percent in all
    Node* Boost = nullptr;                 // the crystal shop's one-time boost
    PerEmblem<EmblemRowWidgets> Rows;
    PerParticle<Label*> Amounts{};  // Ceti and Ixion always, Epsilon and Fenix with the perks
    PerParticle<Node*> Chips{};
    Button* OpenDivision = nullptr;
    Node* DivisionDot = nullptr;
    Numbered<Node*, 1, 2> Help{};
    ToggleBarWidgets Automation;
    QuickNavBarWidgets Ring;

    // The upgrades division.
    PanelWidgets Division;
    PerParticle<Label*> DivisionAmounts{};  // what pays for the upgrades of the tab shown
    PerParticle<Node*> DivisionChips{};
    Label* DivisionEmblems = nullptr;
    Segments* Tabs = nullptr;  // the milestones and the two tabs of upgrades
    Numbered<Node*, 1, 3> TabDots{};
    Node* MilestoneList = nullptr;
    Numbered<MilestoneWidgets, 1, 10> Milestones;
    Node* EM11Box = nullptr;  // first in its list with its option, else after the fifth milestone
    UpgradeWidgets EM11;
    Label* Count = nullptr;  // the milestones counted, and of what
    Toggle* EM11First = nullptr;
    Toggle* EM11OneLevel = nullptr;
    Toggle* EM11NoDot = nullptr;
    Node* EM11Help = nullptr;
    Numbered<EmblemUpgradeWidgets, 1, 9> Upgrades;
    ToggleBarWidgets DivisionAutomation;
};

// "tiberius", with its rows "tiberius/ceti-emblems/buy" .. and "tiberius/division"; "tiberius-division", with the tabs
// "tiberius-division/tabs/milestones", "/upgrades-1", "/upgrades-2", the milestones "tiberius-division/em-1/buy" ..,
// "tiberius-division/em-11/buy" and the upgrades "tiberius-division/eu-1/buy" ...
View TiberiusScreen(TiberiusWidgets& widgets, BulkBuyWidgets& bulk);
View TiberiusDivisionScreen(TiberiusWidgets& widgets, BulkBuyWidgets& bulk);

}  // namespace orvak
