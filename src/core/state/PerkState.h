#pragma once

#include "core/Family.h"

namespace orvak {

// The perk tree, bought with charged prisms. The tree offers 7 perks of a path, 10 of the white one.
struct PerkState {
    int ChargedPrisms = 0;

    Numbered<bool, 1, 15> Perk_W;           // White.
    Numbered<bool, 1, 12> Perk_R;           // Red.
    Numbered<bool, 1, 12> Perk_B;           // Blue.
    Numbered<bool, 1, 12> Perk_Y;           // Yellow.
    Numbered<bool, 1, 12> Perk_L;           // Lime.
    Numbered<bool, 1, 12> Perk_P;           // Purple.
    Numbered<bool, 1, 12> Perk_O;           // Orange.
    Numbered<bool, 1, 12> Perk_G;           // Green.
    Numbered<bool, 1, 12> Perk_Bu;          // Burgundy.
    Numbered<bool, 1, 12> Perk_T;           // Teal.
    Numbered<bool, 1, 12> Perk_M, Perk_Br;  // Paths that the tree doesn't offer.

    // The infinity perks, and the attachments of the white, red, blue and yellow one.
    Numbered<int, 1, 9> InfPLvl;
    Numbered<bool, 1, 3> WIA, RIA, BIA, YIA;

    bool respecPerks = false;  // The player asked for a respec at the next Singularity Event.
    int PerkRespecsDone = 0;
    bool PerkTreeIsZoomedOut = false;
    bool PerkChallengessUnlocked = false;

    bool operator==(const PerkState&) const = default;
};

}  // namespace orvak
