#pragma once

#include "core/Family.h"

namespace orvak {

// What every effect of every perk is worth while the perk is owned, named by the perk and the effect's slot. A path's
// effects that scale with perks owned are per perk counted; the fractions are shown times 100 in the tooltips.
struct PerkTuning {
    // Red: Alpha, the researches, and the Alpha lines of the Egetuarium and the City.
    int R1_1Bonus = 0, R1_2Bonus = 0, R1_3Bonus = 0, R2_1Bonus = 0, R2_2Bonus = 0, R2_3Bonus = 0, R3_1Bonus = 0,
        R3_2Bonus = 0, R4_1Bonus = 0, R4_2Bonus = 0, R5_2Bonus = 0;
    double R3_3Bonus = 0, R4_3Bonus = 0, R5_1Bonus = 0, R6_1Bonus = 0, R6_3Bonus = 0, R7_1Bonus = 0, R7_2Bonus = 0;
    // Blue: Beta and the Laboratory.
    int B1_1Bonus = 0, B1_2Bonus = 0, B1_3Bonus = 0, B1_4Bonus = 0, B2_1Bonus = 0, B2_2Bonus = 0, B2_3Bonus = 0,
        B3_1Bonus = 0, B3_3Bonus = 0, B3_4Bonus = 0, B4_1Bonus = 0, B4_2Bonus = 0, B4_3Bonus = 0, B4_4Bonus = 0,
        B5_1Bonus = 0, B5_2Bonus = 0, B5_3Bonus = 0, B6_1Bonus = 0, B6_3Bonus = 0, B6_4Bonus = 0;
    double B7_2Bonus = 0, B7_3Bonus = 0;
    // Yellow: Ceti and the Archive.
    int Y1_1Bonus = 0, Y1_2Bonus = 0, Y1_3Bonus = 0, Y2_1Bonus = 0, Y2_2Bonus = 0, Y2_3Bonus = 0, Y2_4Bonus = 0,
        Y3_1Bonus = 0, Y3_2Bonus = 0, Y3_3Bonus = 0, Y3_4Bonus = 0, Y4_1Bonus = 0, Y4_2aBonus = 0, Y4_2bBonus = 0,
        Y4_3Bonus = 0, Y5_1Bonus = 0, Y5_2Bonus = 0, Y5_3Bonus = 0, Y5_4Bonus = 0, Y6_1Bonus = 0, Y7_2Bonus = 0;
    double Y4_4Bonus = 0, Y6_2Bonus = 0, Y6_3Bonus = 0, Y7_1Bonus = 0;
    // Lime: Delta, the Egetuarium, time away, the chests and Corvus.
    int L1_1Bonus = 0, L1_2Bonus = 0, L1_3Bonus = 0, L2_1Bonus = 0, L2_2Bonus = 0, L2_3Bonus = 0, L2_4Bonus = 0,
        L3_1Bonus = 0, L3_2Bonus = 0, L3_3Bonus = 0, L3_4Bonus = 0, L4_1Bonus = 0, L4_3Bonus = 0, L4_4Bonus = 0,
        L5_1Bonus = 0, L5_2Bonus = 0, L5_3Bonus = 0, L5_4Bonus = 0, L6_1aBonus = 0, L6_1bBonus = 0, L6_3Bonus = 0,
        L6_4Bonus = 0, L7_1Bonus = 0, L7_3Bonus = 0;
    double L6_2Bonus = 0, L7_2Bonus = 0;
    // Purple: Epsilon and the City of Tomorrow.
    int P1_1Bonus = 0, P1_2Bonus = 0, P1_3Bonus = 0, P1_4Bonus = 0, P2_1Bonus = 0, P2_2Bonus = 0, P2_3Bonus = 0,
        P3_1Bonus = 0, P3_2Bonus = 0, P3_3Bonus = 0, P3_4Bonus = 0, P4_1Bonus = 0, P4_2Bonus = 0, P4_3Bonus = 0,
        P5_1Bonus = 0, P5_2Bonus = 0, P5_4Bonus = 0, P6_1Bonus = 0, P6_2Bonus = 0, P6_3Bonus = 0, P7_1Bonus = 0,
        P7_4Bonus = 0;
    // Orange: Fenix and the Fenix Institute.
    int O1_1Bonus = 0, O1_2Bonus = 0, O1_4Bonus = 0, O2_1Bonus = 0, O2_2Bonus = 0, O2_3Bonus = 0, O2_4Bonus = 0,
        O3_1Bonus = 0, O3_2Bonus = 0, O3_3Bonus = 0, O3_4Bonus = 0, O4_2Bonus = 0, O4_3Bonus = 0, O4_4Bonus = 0,
        O5_1Bonus = 0, O5_2Bonus = 0, O5_3Bonus = 0, O5_4Bonus = 0, O6_1Bonus = 0, O6_2Bonus = 0, O6_4Bonus = 0,
        O7_1Bonus = 0;
    double O4_1Bonus = 0, O6_3Bonus = 0, O7_2Bonus = 0;
    // White: the market, every particle, the milestones and the Singularity Cubes.
    int W1_1Bonus = 0, W1_2Bonus = 0, W1_3Bonus = 0, W2_1Bonus = 0, W2_2Bonus = 0, W2_3Bonus = 0, W3_1Bonus = 0,
        W3_2Bonus = 0, W3_3Bonus = 0, W4_1Bonus = 0, W4_2Bonus = 0, W4_3Bonus = 0, W4_4Bonus = 0, W5_1Bonus = 0,
        W5_2Bonus = 0, W6_1Bonus = 0, W6_2Bonus = 0, W6_3Bonus = 0, W7_1Bonus = 0, W7_2Bonus = 0, W8_1Bonus = 0,
        W8_2Bonus = 0, W8_3Bonus = 0, W9_1Bonus = 0, W9_2Bonus = 0, W9_3Bonus = 0, W10_1Bonus = 0, W10_2Bonus = 0,
        W10_3Bonus = 0, W10_4Bonus = 0;
    double W7_3Bonus = 0;
    // Green: Gamma and the Gamma Corporation.
    int G1_1Bonus = 0, G1_4Bonus = 0, G2_1aBonus = 0, G2_1bBonus = 0, G2_3Bonus = 0, G3_1Bonus = 0, G3_2Bonus = 0,
        G3_3Bonus = 0, G4_1Bonus = 0, G5_1Bonus = 0, G5_4Bonus = 0, G6_1Bonus = 0, G6_2Bonus = 0, G6_4Bonus = 0,
        G7_1aBonus = 0, G7_1bBonus = 0, G7_2Bonus = 0, G7_3Bonus = 0;
    double G1_2Bonus = 0, G2_2Bonus = 0, G4_2Bonus = 0, G4_3Bonus = 0, G5_2Bonus = 0, G5_3Bonus = 0, G6_3Bonus = 0;
    // Burgundy: Helion, the market and Corvus.
    int Bu1_1Bonus = 0, Bu1_2Bonus = 0, Bu1_3Bonus = 0, Bu2_1Bonus = 0, Bu2_2Bonus = 0, Bu2_3Bonus = 0, Bu2_4Bonus = 0,
        Bu3_1Bonus = 0, Bu3_2Bonus = 0, Bu3_4Bonus = 0, Bu4_1Bonus = 0, Bu4_3Bonus = 0, Bu5_1Bonus = 0, Bu6_1Bonus = 0,
        Bu6_3Bonus = 0, Bu6_4Bonus = 0, Bu7_1Bonus = 0;
    double Bu4_4Bonus = 0, Bu7_2Bonus = 0;
    float Bu4_2Bonus = 0, Bu5_2Bonus = 0, Bu6_2Bonus = 0;
    // Teal: Ixion, Tiberius, the tasks and the cubes.
    int T1_1Bonus = 0, T1_2Bonus = 0, T1_3Bonus = 0, T1_4Bonus = 0, T2_1Bonus = 0, T2_2Bonus = 0, T2_3Bonus = 0,
        T2_4Bonus = 0, T3_1Bonus = 0, T3_2Bonus = 0, T4_1Bonus = 0, T4_2Bonus = 0, T4_4Bonus = 0, T5_2Bonus = 0,
        T5_3Bonus = 0, T5_4Bonus = 0, T6_2Bonus = 0, T6_3Bonus = 0, T6_4Bonus = 0, T7_1Bonus = 0, T7_2Bonus = 0,
        T7_3Bonus = 0;
    double T3_3Bonus = 0, T4_3Bonus = 0;
    // What one level of the red, blue and yellow infinity perk multiplies. The white one's is fixed, 0.2 percent a
    // level for every coloured perk.
    double IP2AlphaBonus = 1, IP2ResearchBonus = 1, IP3BetaBonus = 1, IP3LabCostDiv = 1, IP4CetiBonus = 1,
           IP4ArchCostDiv = 1, IP4DCGained = 1;
    // The attachments: the Data Cube factor of tiers 1 to 3, each colour's second factor, and the infinity level that
    // each tier needs.
    Numbered<double, 1, 3> DCBonus_InfinityAttachments = Numbered<double, 1, 3>::Filled(1);
    Numbered<double, 1, 3> Bonus_WIA = Numbered<double, 1, 3>::Filled(1), Bonus_RIA = Numbered<double, 1, 3>::Filled(1),
                           Bonus_BIA = Numbered<double, 1, 3>::Filled(1), Bonus_YIA = Numbered<double, 1, 3>::Filled(1);
    Numbered<double, 1, 3> requirement_InfinityAttachments{};

    // The perks the tree offers in each path, for the overview's counts. Juno and Kappa have no path.
    int WhitePerksAvailable = 10, AlphaPerksAvailable = 7, BetaPerksAvailable = 7, CetiPerksAvailable = 7,
        DeltaPerksAvailable = 7, EpsilonPerksAvailable = 7, FenixPerksAvailable = 7, GammaPerksAvailable = 7,
        HelionPerksAvailable = 7, IxionPerksAvailable = 7, JunoPerksAvailable = 0, KappaPerksAvailable = 0;
};

}  // namespace orvak
