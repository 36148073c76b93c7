/*
 * Builds the complete table of perk numbers in a single expression and hands it back by value.
 * Nothing is read from outside and nothing is kept between calls, so every call yields the same
 * numbers and a caller may change its own result without touching another's. The code applies none
 * of the bonuses itself: it only fills in the fields that PerkTuning declares. The coloured paths
 * come first, one prefix after another, followed by the IP bonuses and the three-step infinity
 * attachment tables.
 */
#include "tuning/Perks.h"

namespace orvak::tuning {

// A perk's percents are per perk counted in its path, so a path grows faster than its perks. The first perks carry
// the first events: red and blue output, white's market, particles and milestones, with the tree's own Data Cube
// bonus (114 % at one perk). The dividers start at two a perk; the compounding fractions stay small, since they are
// raised to every perk owned.
PerkTuning Perks() {
    // C++ requires designated initializers to follow the order in which PerkTuning declares its
    // fields, which is why R3_3Bonus stands after R5_2Bonus instead of beside R3_2Bonus; sorting
    // the entries by name would stop this compiling. A field left out raises no error and silently
    // takes its default, or zero for a plain number. Braces also refuse a fractional literal for a
    // whole-number field. Units differ between neighbours, so 25 and 0.05 can't be compared
    // directly. Small changes to a compounding rate matter greatly: over 100 steps a factor of
    // 1.005 reaches about 1.65, but 1.05 about 131. The attachment arrays hold three rising
    // entries each.
    return {
        .R1_1Bonus = 25, .R1_2Bonus = 10, .R1_3Bonus = 10, .R2_1Bonus = 25, .R2_2Bonus = 2, .R2_3Bonus = 10, .R3_1Bonus = 25, .R3_2Bonus = 2, .R4_1Bonus = 25, .R4_2Bonus = 2, .R5_2Bonus = 1, .R3_3Bonus = 2.0, .R4_3Bonus = 2.0, .R5_1Bonus = 0.01, .R6_1Bonus = 0.05, .R6_3Bonus = 0.5, .R7_1Bonus = 0.05, .R7_2Bonus = 1.1,
        .B1_1Bonus = 25, .B1_2Bonus = 10, .B1_3Bonus = 10, .B1_4Bonus = 2, .B2_1Bonus = 25, .B2_2Bonus = 2, .B2_3Bonus = 2, .B3_1Bonus = 2, .B3_3Bonus = 2, .B3_4Bonus = 2, .B4_1Bonus = 25, .B4_2Bonus = 2, .B4_3Bonus = 2, .B4_4Bonus = 10, .B5_1Bonus = 5, .B5_2Bonus = 2, .B5_3Bonus = 10, .B6_1Bonus = 10, .B6_3Bonus = 10, .B6_4Bonus = 2, .B7_2Bonus = 1.1, .B7_3Bonus = 0.05,
        .Y1_1Bonus = 25, .Y1_2Bonus = 10, .Y1_3Bonus = 2, .Y2_1Bonus = 10, .Y2_2Bonus = 2, .Y2_3Bonus = 10, .Y2_4Bonus = 2, .Y3_1Bonus = 2, .Y3_2Bonus = 2, .Y3_3Bonus = 10, .Y3_4Bonus = 10, .Y4_1Bonus = 2, .Y4_2aBonus = 5, .Y4_2bBonus = 5, .Y4_3Bonus = 10, .Y5_1Bonus = 10, .Y5_2Bonus = 2, .Y5_3Bonus = 2, .Y5_4Bonus = 2, .Y6_1Bonus = 2, .Y7_2Bonus = 2, .Y4_4Bonus = 10.0, .Y6_2Bonus = 0.05, .Y6_3Bonus = 0.05, .Y7_1Bonus = 0.05,
        .L1_1Bonus = 25, .L1_2Bonus = 10, .L1_3Bonus = 2, .L2_1Bonus = 2, .L2_2Bonus = 2, .L2_3Bonus = 2, .L2_4Bonus = 10, .L3_1Bonus = 2, .L3_2Bonus = 2, .L3_3Bonus = 2, .L3_4Bonus = 10, .L4_1Bonus = 4, .L4_3Bonus = 10, .L4_4Bonus = 10, .L5_1Bonus = 25, .L5_2Bonus = 2, .L5_3Bonus = 2, .L5_4Bonus = 10, .L6_1aBonus = 5, .L6_1bBonus = 5, .L6_3Bonus = 10, .L6_4Bonus = 10, .L7_1Bonus = 2, .L7_3Bonus = 2, .L6_2Bonus = 0.1, .L7_2Bonus = 0.01,
        .P1_1Bonus = 25, .P1_2Bonus = 2, .P1_3Bonus = 10, .P1_4Bonus = 10, .P2_1Bonus = 2, .P2_2Bonus = 10, .P2_3Bonus = 2, .P3_1Bonus = 10, .P3_2Bonus = 10, .P3_3Bonus = 2, .P3_4Bonus = 2, .P4_1Bonus = 10, .P4_2Bonus = 10, .P4_3Bonus = 10, .P5_1Bonus = 25, .P5_2Bonus = 10, .P5_4Bonus = 100, .P6_1Bonus = 100, .P6_2Bonus = 10, .P6_3Bonus = 10, .P7_1Bonus = 2, .P7_4Bonus = 100,
        .O1_1Bonus = 25, .O1_2Bonus = 10, .O1_4Bonus = 10, .O2_1Bonus = 2, .O2_2Bonus = 10, .O2_3Bonus = 2, .O2_4Bonus = 2, .O3_1Bonus = 2, .O3_2Bonus = 10, .O3_3Bonus = 10, .O3_4Bonus = 2, .O4_2Bonus = 10, .O4_3Bonus = 2, .O4_4Bonus = 5, .O5_1Bonus = 10, .O5_2Bonus = 2, .O5_3Bonus = 2, .O5_4Bonus = 10, .O6_1Bonus = 5, .O6_2Bonus = 10, .O6_4Bonus = 10, .O7_1Bonus = 10, .O4_1Bonus = 0.5, .O6_3Bonus = 0.02, .O7_2Bonus = 0.2,
        .W1_1Bonus = 10, .W1_2Bonus = 10, .W1_3Bonus = 10, .W2_1Bonus = 10, .W2_2Bonus = 10, .W2_3Bonus = 10, .W3_1Bonus = 10, .W3_2Bonus = 10, .W3_3Bonus = 10, .W4_1Bonus = 10, .W4_2Bonus = 10, .W4_3Bonus = 10, .W4_4Bonus = 5, .W5_1Bonus = 10, .W5_2Bonus = 10, .W6_1Bonus = 10, .W6_2Bonus = 10, .W6_3Bonus = 10, .W7_1Bonus = 10, .W7_2Bonus = 10, .W8_1Bonus = 10, .W8_2Bonus = 10, .W8_3Bonus = 1, .W9_1Bonus = 10, .W9_2Bonus = 10, .W9_3Bonus = 10, .W10_1Bonus = 10, .W10_2Bonus = 10, .W10_3Bonus = 10, .W10_4Bonus = 10, .W7_3Bonus = 2.0,
        .G1_1Bonus = 25, .G1_4Bonus = 5, .G2_1aBonus = 1, .G2_1bBonus = 2, .G2_3Bonus = 2, .G3_1Bonus = 25, .G3_2Bonus = 2, .G3_3Bonus = 5, .G4_1Bonus = 25, .G5_1Bonus = 25, .G5_4Bonus = 5, .G6_1Bonus = 25, .G6_2Bonus = 2, .G6_4Bonus = 10, .G7_1aBonus = 1, .G7_1bBonus = 2, .G7_2Bonus = 1, .G7_3Bonus = 1, .G1_2Bonus = 0.005, .G2_2Bonus = 0.005, .G4_2Bonus = 0.005, .G4_3Bonus = 1.05, .G5_2Bonus = 1.05, .G5_3Bonus = 0.25, .G6_3Bonus = 1.1,
        .Bu1_1Bonus = 25, .Bu1_2Bonus = 10, .Bu1_3Bonus = 10, .Bu2_1Bonus = 25, .Bu2_2Bonus = 10, .Bu2_3Bonus = 10, .Bu2_4Bonus = 10, .Bu3_1Bonus = 25, .Bu3_2Bonus = 10, .Bu3_4Bonus = 10, .Bu4_1Bonus = 25, .Bu4_3Bonus = 5, .Bu5_1Bonus = 25, .Bu6_1Bonus = 25, .Bu6_3Bonus = 2, .Bu6_4Bonus = 5, .Bu7_1Bonus = 2, .Bu4_4Bonus = 0.5, .Bu7_2Bonus = 1.1, .Bu4_2Bonus = 0.5f, .Bu5_2Bonus = 0.5f, .Bu6_2Bonus = 0.5f,
        .T1_1Bonus = 25, .T1_2Bonus = 10, .T1_3Bonus = 10, .T1_4Bonus = 1, .T2_1Bonus = 25, .T2_2Bonus = 10, .T2_3Bonus = 10, .T2_4Bonus = 2, .T3_1Bonus = 25, .T3_2Bonus = 10, .T4_1Bonus = 25, .T4_2Bonus = 10, .T4_4Bonus = 2, .T5_2Bonus = 10, .T5_3Bonus = 2, .T5_4Bonus = 10, .T6_2Bonus = 10, .T6_3Bonus = 2, .T6_4Bonus = 10, .T7_1Bonus = 10, .T7_2Bonus = 10, .T7_3Bonus = 10, .T3_3Bonus = 5.0, .T4_3Bonus = 1.0,        .IP2AlphaBonus = 1.5,
        .IP2ResearchBonus = 1.05,
        .IP3BetaBonus = 1.5,
        .IP3LabCostDiv = 2,
        .IP4CetiBonus = 1.5,
        .IP4ArchCostDiv = 2,
        .IP4DCGained = 1.1,
        .DCBonus_InfinityAttachments = {{1.25, 1.5, 2}},
        .Bonus_WIA = {{1.1, 1.2, 1.3}},
        .Bonus_RIA = {{1.1, 1.2, 1.3}},
        .Bonus_BIA = {{1.5, 2, 3}},
        .Bonus_YIA = {{1.5, 2, 3}},
        .requirement_InfinityAttachments = {{5, 10, 20}},
    };
}

}  // namespace orvak::tuning
