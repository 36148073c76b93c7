#pragma once

#include <array>

#include "core/Particle.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "shops/ShopRow.h"
#include "singularity/SCMilestoneTuning.h"

namespace orvak {

// The dump's pots: the energy price's, then one for each particle from Alpha to Juno.
inline constexpr int DumpPots = 11;
inline constexpr int EnergyPricePot = 0;
// The shares of what is held that a pot's first button gives.
inline constexpr int DumpFractions = 6;

// The vortex vault: the Singularity Cube milestones on one tab and the dump on the other.
struct VaultWidgets {
    PanelWidgets Panel;
    Segments* Tabs = nullptr;
    Label* CurrentSC = nullptr;
    Node* MilestonesPage = nullptr;
    Node* DumpPage = nullptr;

    // A milestone's row, and the cover with the button that unlocks it.
    struct Milestone {
        ShopRowWidgets Row;
        Node* LockedOverlay = nullptr;
        SolidButton* Unlock = nullptr;  // says what it waits for until it can unlock
        Label* LockedNote = nullptr;
    };
    std::array<Milestone, SCMilestoneCount + 1> Milestones;  // from 1

    // A pot: what is in it and gives now, what the two buttons would make of it.
    struct Pot {
        Node* Panel = nullptr;
        Label* Dumped = nullptr;
        Label* CurrentBonus = nullptr;
        Label* NextBonusShare = nullptr;
        Label* NextBonusAll = nullptr;
        Label* SharePercent = nullptr;
        Node* ShareBox = nullptr;  // the first button and its preview
        Button* DumpShare = nullptr;
        Button* DumpAll = nullptr;
    };
    std::array<Pot, DumpPots> Pots;
    Label* moreDumpsToComeText = nullptr;
    Segments* Fractions = nullptr;
    Node* FirstButtonSection = nullptr;  // the fractions and the even share
    Node* FirstButtonSectionOverlay = nullptr;
    SolidButton* UnlockFirstButtons = nullptr;
    Button* AllocateEvenly = nullptr;
    Label* botText = nullptr;

    // The dots that lead to the vault: on the reset menu's door, on the Singularity menu's and on each tab.
    Node* MilestonesDot = nullptr;
    Node* DumpDot = nullptr;
};

}  // namespace orvak
