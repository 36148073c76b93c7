/*
 * Turns perk ownership and tuning into plain numbers that a formula can use without asking whether
 * a perk is owned. Each accessor names one perk, one value and, where 0 would be wrong, a neutral
 * value, and hands them to Live, which asks Owns about the state and picks one of the two. The
 * state is held by reference and the tuning by copy, so a change in ownership shows at the next
 * read, while a change of tuning has to come through Retune. Nothing is cached, so the accessors
 * can be called in any order.
 */
#pragma once

#include "singularity/PerkTable.h"
#include "singularity/PerkTuning.h"

namespace orvak {

// The live value of every perk slot: its tuning while the perk is owned, and otherwise what changes nothing, 0 for an
// amount or a percent and 1 for a factor or a divider. Worked out when read, from the flags in the state.
class PerkLiveValues {
public:
    // The state has to outlive this object, since only a reference to it is kept; a temporary must
    // not be passed. The tuning is copied, so later changes to the caller's own PerkTuning are not
    // seen here.
    PerkLiveValues(const MM& state, const PerkTuning& tuning) : state(state), t(tuning) {}

    // For a test that works a case out with values of its own.
    void Retune(const PerkTuning& changed) { t = changed; }

    // Red.
    int RED1_1() const { return Live(Perk::R1, t.R1_1Bonus); }
    // The accessors of one perk hang on the same flag, so they switch from neutral to tuned
    // together: there is no state in which one slot of R1 is live and another is not.
    int RED1_2() const { return Live(Perk::R1, t.R1_2Bonus); }
    int RED1_3() const { return Live(Perk::R1, t.R1_3Bonus); }
    int RED2_1() const { return Live(Perk::R2, t.R2_1Bonus); }
    int RED2_2() const { return Live(Perk::R2, t.R2_2Bonus); }
    int RED2_3() const { return Live(Perk::R2, t.R2_3Bonus); }
    int RED3_1() const { return Live(Perk::R3, t.R3_1Bonus); }
    int RED3_2() const { return Live(Perk::R3, t.R3_2Bonus); }
    // A double, unlike the two slots before it, so that a fraction in the tuning reaches the
    // caller. Storing the result in an int would cut the fraction off.
    double RED3_3() const { return Live(Perk::R3, t.R3_3Bonus); }
    int RED4_1() const { return Live(Perk::R4, t.R4_1Bonus); }
    int RED4_2() const { return Live(Perk::R4, t.R4_2Bonus); }
    double RED4_3() const { return Live(Perk::R4, t.R4_3Bonus); }
    double RED5_1() const { return Live(Perk::R5, t.R5_1Bonus); }
    // The 1 is the owned value here, not the neutral one: the result is 1 with R5 and 0 without
    // it. As it is a literal, Retune has no effect on it.
    int RED5_2() const { return Live(Perk::R5, 1); }  // one free level, whatever the tooltip shows
    double RED6_1() const { return Live(Perk::R6, t.R6_1Bonus); }
    // The third argument replaces the default neutral of 0. With a tuning of 1.5, a product with
    // this value grows by half while R6 is owned and stays as it was otherwise; a neutral of 0
    // would wipe the product out.
    double RED6_3() const { return Live(Perk::R6, t.R6_3Bonus, 1.0); }
    double RED7_1() const { return Live(Perk::R7, t.R7_1Bonus); }
    double RED7_2() const { return Live(Perk::R7, t.R7_2Bonus, 1.0); }
    // Blue.
    int BLUE1_1() const { return Live(Perk::B1, t.B1_1Bonus); }
    int BLUE1_2() const { return Live(Perk::B1, t.B1_2Bonus); }
    int BLUE1_3() const { return Live(Perk::B1, t.B1_3Bonus); }
    int BLUE1_4() const { return Live(Perk::B1, t.B1_4Bonus); }
    int BLUE2_1() const { return Live(Perk::B2, t.B2_1Bonus); }
    int BLUE2_2() const { return Live(Perk::B2, t.B2_2Bonus); }
    int BLUE2_3() const { return Live(Perk::B2, t.B2_3Bonus); }
    int BLUE3_1() const { return Live(Perk::B3, t.B3_1Bonus); }
    int BLUE3_3() const { return Live(Perk::B3, t.B3_3Bonus); }
    int BLUE3_4() const { return Live(Perk::B3, t.B3_4Bonus); }
    int BLUE4_1() const { return Live(Perk::B4, t.B4_1Bonus); }
    int BLUE4_2() const { return Live(Perk::B4, t.B4_2Bonus); }
    int BLUE4_3() const { return Live(Perk::B4, t.B4_3Bonus); }
    int BLUE4_4() const { return Live(Perk::B4, t.B4_4Bonus); }
    int BLUE5_1() const { return Live(Perk::B5, t.B5_1Bonus); }
    // An int with a neutral of 1. With a tuning of 3 this reads 3 while B5 is owned and 1
    // otherwise, so it can be multiplied or divided by in both cases, as long as the tuning itself
    // is not 0.
    int BLUE5_2() const { return Live(Perk::B5, t.B5_2Bonus, 1); }
    int BLUE5_3() const { return Live(Perk::B5, t.B5_3Bonus); }
    int BLUE6_1() const { return Live(Perk::B6, t.B6_1Bonus); }
    int BLUE6_3() const { return Live(Perk::B6, t.B6_3Bonus); }
    int BLUE6_4() const { return Live(Perk::B6, t.B6_4Bonus, 1); }
    // The neutral is written 1.0 and not 1, because Live takes one type for both values: an int
    // literal beside a double tuning would not compile.
    double BLUE7_2() const { return Live(Perk::B7, t.B7_2Bonus, 1.0); }
    double BLUE7_3() const { return Live(Perk::B7, t.B7_3Bonus); }
    // Yellow.
    int YELLOW1_1() const { return Live(Perk::Y1, t.Y1_1Bonus); }
    int YELLOW1_2() const { return Live(Perk::Y1, t.Y1_2Bonus); }
    int YELLOW1_3() const { return Live(Perk::Y1, t.Y1_3Bonus); }
    int YELLOW2_1() const { return Live(Perk::Y2, t.Y2_1Bonus); }
    int YELLOW2_2() const { return Live(Perk::Y2, t.Y2_2Bonus); }
    int YELLOW2_3() const { return Live(Perk::Y2, t.Y2_3Bonus); }
    int YELLOW2_4() const { return Live(Perk::Y2, t.Y2_4Bonus); }
    int YELLOW3_1() const { return Live(Perk::Y3, t.Y3_1Bonus); }
    int YELLOW3_2() const { return Live(Perk::Y3, t.Y3_2Bonus); }
    int YELLOW3_3() const { return Live(Perk::Y3, t.Y3_3Bonus); }
    int YELLOW3_4() const { return Live(Perk::Y3, t.Y3_4Bonus); }
    int YELLOW4_1() const { return Live(Perk::Y4, t.Y4_1Bonus); }
    // Slot 2 of Y4 carries two separate numbers, a and b. Both hang on the same flag, so a caller
    // that reads the pair gets both tuned or both 0.
    int YELLOW4_2a() const { return Live(Perk::Y4, t.Y4_2aBonus); }
    int YELLOW4_2b() const { return Live(Perk::Y4, t.Y4_2bBonus); }
    int YELLOW4_3() const { return Live(Perk::Y4, t.Y4_3Bonus); }
    double YELLOW4_4() const { return Live(Perk::Y4, t.Y4_4Bonus); }
    int YELLOW5_1() const { return Live(Perk::Y5, t.Y5_1Bonus); }
    int YELLOW5_2() const { return Live(Perk::Y5, t.Y5_2Bonus); }
    int YELLOW5_3() const { return Live(Perk::Y5, t.Y5_3Bonus); }
    int YELLOW5_4() const { return Live(Perk::Y5, t.Y5_4Bonus); }
    // The neutral differs within one perk: without Y6 this slot reads 1, while the other two read
    // 0. Whoever adds a slot has to choose by how the number is used, not by what its neighbours
    // do.
    int YELLOW6_1() const { return Live(Perk::Y6, t.Y6_1Bonus, 1); }
    double YELLOW6_2() const { return Live(Perk::Y6, t.Y6_2Bonus); }
    double YELLOW6_3() const { return Live(Perk::Y6, t.Y6_3Bonus); }
    double YELLOW7_1() const { return Live(Perk::Y7, t.Y7_1Bonus); }
    // Reads 1 without Y7, while YELLOW7_1 reads 0, so the two cannot be swapped for one another in
    // a formula.
    int YELLOW7_2() const { return Live(Perk::Y7, t.Y7_2Bonus, 1); }
    // Lime.
    int LIME1_1() const { return Live(Perk::L1, t.L1_1Bonus); }
    int LIME1_2() const { return Live(Perk::L1, t.L1_2Bonus); }
    int LIME1_3() const { return Live(Perk::L1, t.L1_3Bonus); }
    int LIME2_1() const { return Live(Perk::L2, t.L2_1Bonus); }
    int LIME2_2() const { return Live(Perk::L2, t.L2_2Bonus); }
    int LIME2_3() const { return Live(Perk::L2, t.L2_3Bonus); }
    int LIME2_4() const { return Live(Perk::L2, t.L2_4Bonus); }
    int LIME3_1() const { return Live(Perk::L3, t.L3_1Bonus); }
    int LIME3_2() const { return Live(Perk::L3, t.L3_2Bonus); }
    int LIME3_3() const { return Live(Perk::L3, t.L3_3Bonus); }
    int LIME3_4() const { return Live(Perk::L3, t.L3_4Bonus); }
    int LIME4_1() const { return Live(Perk::L4, t.L4_1Bonus); }
    int LIME4_3() const { return Live(Perk::L4, t.L4_3Bonus); }
    int LIME4_4() const { return Live(Perk::L4, t.L4_4Bonus); }
    int LIME5_1() const { return Live(Perk::L5, t.L5_1Bonus); }
    // This slot and the next fall back to 1, the first and the last of L5 to 0. A sum that took
    // this value as an amount would be 1 too high without the perk.
    int LIME5_2() const { return Live(Perk::L5, t.L5_2Bonus, 1); }
    int LIME5_3() const { return Live(Perk::L5, t.L5_3Bonus, 1); }
    int LIME5_4() const { return Live(Perk::L5, t.L5_4Bonus); }
    // Two numbers of one slot, as in YELLOW4_2a and YELLOW4_2b, both 0 without L6.
    int LIME6_1a() const { return Live(Perk::L6, t.L6_1aBonus); }
    int LIME6_1b() const { return Live(Perk::L6, t.L6_1bBonus); }
    double LIME6_2() const { return Live(Perk::L6, t.L6_2Bonus); }
    int LIME6_3() const { return Live(Perk::L6, t.L6_3Bonus); }
    int LIME6_4() const { return Live(Perk::L6, t.L6_4Bonus); }
    // Falls back to 1, so it must not serve as a test for owning L7: a tuning of 1 would read the
    // same with and without the perk.
    int LIME7_1() const { return Live(Perk::L7, t.L7_1Bonus, 1); }
    double LIME7_2() const { return Live(Perk::L7, t.L7_2Bonus); }
    int LIME7_3() const { return Live(Perk::L7, t.L7_3Bonus); }
    // Purple.
    int PURPLE1_1() const { return Live(Perk::P1, t.P1_1Bonus); }
    // The purple slots are all whole numbers with a neutral of 0, so they fit sums and percents.
    // As a divider, any of them would be 0 until its perk is owned.
    int PURPLE1_2() const { return Live(Perk::P1, t.P1_2Bonus); }
    int PURPLE1_3() const { return Live(Perk::P1, t.P1_3Bonus); }
    int PURPLE1_4() const { return Live(Perk::P1, t.P1_4Bonus); }
    int PURPLE2_1() const { return Live(Perk::P2, t.P2_1Bonus); }
    int PURPLE2_2() const { return Live(Perk::P2, t.P2_2Bonus); }
    int PURPLE2_3() const { return Live(Perk::P2, t.P2_3Bonus); }
    int PURPLE3_1() const { return Live(Perk::P3, t.P3_1Bonus); }
    int PURPLE3_2() const { return Live(Perk::P3, t.P3_2Bonus); }
    int PURPLE3_3() const { return Live(Perk::P3, t.P3_3Bonus); }
    int PURPLE3_4() const { return Live(Perk::P3, t.P3_4Bonus); }
    int PURPLE4_1() const { return Live(Perk::P4, t.P4_1Bonus); }
    int PURPLE4_2() const { return Live(Perk::P4, t.P4_2Bonus); }
    int PURPLE4_3() const { return Live(Perk::P4, t.P4_3Bonus); }
    int PURPLE5_1() const { return Live(Perk::P5, t.P5_1Bonus); }
    int PURPLE5_2() const { return Live(Perk::P5, t.P5_2Bonus); }
    int PURPLE5_4() const { return Live(Perk::P5, t.P5_4Bonus); }
    int PURPLE6_1() const { return Live(Perk::P6, t.P6_1Bonus); }
    int PURPLE6_2() const { return Live(Perk::P6, t.P6_2Bonus); }
    int PURPLE6_3() const { return Live(Perk::P6, t.P6_3Bonus); }
    int PURPLE7_1() const { return Live(Perk::P7, t.P7_1Bonus); }
    int PURPLE7_4() const { return Live(Perk::P7, t.P7_4Bonus); }
    // Orange.
    int ORANGE1_1() const { return Live(Perk::O1, t.O1_1Bonus); }
    int ORANGE1_2() const { return Live(Perk::O1, t.O1_2Bonus); }
    int ORANGE1_4() const { return Live(Perk::O1, t.O1_4Bonus); }
    int ORANGE2_1() const { return Live(Perk::O2, t.O2_1Bonus); }
    int ORANGE2_2() const { return Live(Perk::O2, t.O2_2Bonus); }
    int ORANGE2_3() const { return Live(Perk::O2, t.O2_3Bonus); }
    // The one orange slot with a neutral of 1; the others add nothing at 0.
    int ORANGE2_4() const { return Live(Perk::O2, t.O2_4Bonus, 1); }
    int ORANGE3_1() const { return Live(Perk::O3, t.O3_1Bonus); }
    int ORANGE3_2() const { return Live(Perk::O3, t.O3_2Bonus); }
    int ORANGE3_3() const { return Live(Perk::O3, t.O3_3Bonus); }
    int ORANGE3_4() const { return Live(Perk::O3, t.O3_4Bonus); }
    double ORANGE4_1() const { return Live(Perk::O4, t.O4_1Bonus); }
    int ORANGE4_2() const { return Live(Perk::O4, t.O4_2Bonus); }
    int ORANGE4_3() const { return Live(Perk::O4, t.O4_3Bonus); }
    int ORANGE5_1() const { return Live(Perk::O5, t.O5_1Bonus); }
    int ORANGE5_2() const { return Live(Perk::O5, t.O5_2Bonus); }
    int ORANGE5_3() const { return Live(Perk::O5, t.O5_3Bonus); }
    int ORANGE5_4() const { return Live(Perk::O5, t.O5_4Bonus); }
    int ORANGE6_2() const { return Live(Perk::O6, t.O6_2Bonus); }
    double ORANGE6_3() const { return Live(Perk::O6, t.O6_3Bonus); }
    int ORANGE6_4() const { return Live(Perk::O6, t.O6_4Bonus); }
    int ORANGE7_1() const { return Live(Perk::O7, t.O7_1Bonus); }
    double ORANGE7_2() const { return Live(Perk::O7, t.O7_2Bonus); }
    // White.
    int WHITE1_1() const { return Live(Perk::W1, t.W1_1Bonus); }
    // No white slot passes a neutral, so each reads 0 without its perk. For a percent p applied as
    // 100 + p, that leaves 100, which changes nothing.
    int WHITE1_2() const { return Live(Perk::W1, t.W1_2Bonus); }
    int WHITE1_3() const { return Live(Perk::W1, t.W1_3Bonus); }
    int WHITE2_1() const { return Live(Perk::W2, t.W2_1Bonus); }
    int WHITE2_2() const { return Live(Perk::W2, t.W2_2Bonus); }
    int WHITE2_3() const { return Live(Perk::W2, t.W2_3Bonus); }
    int WHITE3_1() const { return Live(Perk::W3, t.W3_1Bonus); }
    int WHITE3_2() const { return Live(Perk::W3, t.W3_2Bonus); }
    int WHITE3_3() const { return Live(Perk::W3, t.W3_3Bonus); }
    int WHITE4_1() const { return Live(Perk::W4, t.W4_1Bonus); }
    int WHITE4_2() const { return Live(Perk::W4, t.W4_2Bonus); }
    int WHITE4_3() const { return Live(Perk::W4, t.W4_3Bonus); }
    int WHITE4_4() const { return Live(Perk::W4, t.W4_4Bonus); }
    int WHITE5_1() const { return Live(Perk::W5, t.W5_1Bonus); }
    int WHITE5_2() const { return Live(Perk::W5, t.W5_2Bonus); }
    int WHITE6_1() const { return Live(Perk::W6, t.W6_1Bonus); }
    int WHITE6_2() const { return Live(Perk::W6, t.W6_2Bonus); }
    int WHITE6_3() const { return Live(Perk::W6, t.W6_3Bonus); }
    int WHITE7_1() const { return Live(Perk::W7, t.W7_1Bonus); }
    int WHITE7_2() const { return Live(Perk::W7, t.W7_2Bonus); }
    // The only white slot returned as a double; the rest are whole numbers.
    double WHITE7_3() const { return Live(Perk::W7, t.W7_3Bonus); }
    int WHITE8_1() const { return Live(Perk::W8, t.W8_1Bonus); }
    int WHITE8_2() const { return Live(Perk::W8, t.W8_2Bonus); }
    int WHITE8_3() const { return Live(Perk::W8, t.W8_3Bonus); }
    int WHITE9_1() const { return Live(Perk::W9, t.W9_1Bonus); }
    int WHITE9_2() const { return Live(Perk::W9, t.W9_2Bonus); }
    int WHITE9_3() const { return Live(Perk::W9, t.W9_3Bonus); }
    int WHITE10_1() const { return Live(Perk::W10, t.W10_1Bonus); }
    int WHITE10_2() const { return Live(Perk::W10, t.W10_2Bonus); }
    int WHITE10_3() const { return Live(Perk::W10, t.W10_3Bonus); }
    int WHITE10_4() const { return Live(Perk::W10, t.W10_4Bonus); }
    // Green.
    int GREEN1_1() const { return Live(Perk::G1, t.G1_1Bonus); }
    double GREEN1_2() const { return Live(Perk::G1, t.G1_2Bonus); }
    int GREEN1_4() const { return Live(Perk::G1, t.G1_4Bonus); }
    // Slot 1 of G2 is split in two, and both halves read 0 without the perk.
    int GREEN2_1a() const { return Live(Perk::G2, t.G2_1aBonus); }
    int GREEN2_1b() const { return Live(Perk::G2, t.G2_1bBonus); }
    double GREEN2_2() const { return Live(Perk::G2, t.G2_2Bonus); }
    // Whole-number neutral of 1, in a perk whose other slots fall back to 0.
    int GREEN2_3() const { return Live(Perk::G2, t.G2_3Bonus, 1); }
    int GREEN3_1() const { return Live(Perk::G3, t.G3_1Bonus); }
    int GREEN3_2() const { return Live(Perk::G3, t.G3_2Bonus); }
    int GREEN3_3() const { return Live(Perk::G3, t.G3_3Bonus); }
    int GREEN4_1() const { return Live(Perk::G4, t.G4_1Bonus); }
    double GREEN4_2() const { return Live(Perk::G4, t.G4_2Bonus); }
    // Together with GREEN5_2 and GREEN6_3 this is a fractional value that rests at 1.0. Each hangs
    // on its own perk, so owning G4 leaves the other two at 1.0.
    double GREEN4_3() const { return Live(Perk::G4, t.G4_3Bonus, 1.0); }
    int GREEN5_1() const { return Live(Perk::G5, t.G5_1Bonus); }
    double GREEN5_2() const { return Live(Perk::G5, t.G5_2Bonus, 1.0); }
    double GREEN5_3() const { return Live(Perk::G5, t.G5_3Bonus); }
    int GREEN5_4() const { return Live(Perk::G5, t.G5_4Bonus); }
    int GREEN6_1() const { return Live(Perk::G6, t.G6_1Bonus); }
    int GREEN6_2() const { return Live(Perk::G6, t.G6_2Bonus); }
    double GREEN6_3() const { return Live(Perk::G6, t.G6_3Bonus, 1.0); }
    int GREEN6_4() const { return Live(Perk::G6, t.G6_4Bonus); }
    int GREEN7_1a() const { return Live(Perk::G7, t.G7_1aBonus); }
    int GREEN7_1b() const { return Live(Perk::G7, t.G7_1bBonus); }
    int GREEN7_2() const { return Live(Perk::G7, t.G7_2Bonus); }
    int GREEN7_3() const { return Live(Perk::G7, t.G7_3Bonus); }
    // Burgundy.
    int BURGUNDY1_1() const { return Live(Perk::Bu1, t.Bu1_1Bonus); }
    int BURGUNDY1_2() const { return Live(Perk::Bu1, t.Bu1_2Bonus); }
    int BURGUNDY1_3() const { return Live(Perk::Bu1, t.Bu1_3Bonus); }
    int BURGUNDY2_1() const { return Live(Perk::Bu2, t.Bu2_1Bonus); }
    int BURGUNDY2_2() const { return Live(Perk::Bu2, t.Bu2_2Bonus); }
    int BURGUNDY2_3() const { return Live(Perk::Bu2, t.Bu2_3Bonus); }
    int BURGUNDY2_4() const { return Live(Perk::Bu2, t.Bu2_4Bonus); }
    int BURGUNDY3_1() const { return Live(Perk::Bu3, t.Bu3_1Bonus); }
    int BURGUNDY3_2() const { return Live(Perk::Bu3, t.Bu3_2Bonus); }
    int BURGUNDY3_4() const { return Live(Perk::Bu3, t.Bu3_4Bonus); }
    int BURGUNDY4_1() const { return Live(Perk::Bu4, t.Bu4_1Bonus); }
    // Returned as a float, as are BURGUNDY5_2 and BURGUNDY6_2. If a neutral were ever passed
    // beside a float tuning, it would have to be written 1.0f, since 1.0 is a double and the types
    // would clash.
    float BURGUNDY4_2() const { return Live(Perk::Bu4, t.Bu4_2Bonus); }
    int BURGUNDY4_3() const { return Live(Perk::Bu4, t.Bu4_3Bonus); }
    // Rests at 1.0, while the three slots of Bu4 before it rest at 0.
    double BURGUNDY4_4() const { return Live(Perk::Bu4, t.Bu4_4Bonus, 1.0); }
    int BURGUNDY5_1() const { return Live(Perk::Bu5, t.Bu5_1Bonus); }
    float BURGUNDY5_2() const { return Live(Perk::Bu5, t.Bu5_2Bonus); }
    int BURGUNDY6_1() const { return Live(Perk::Bu6, t.Bu6_1Bonus); }
    float BURGUNDY6_2() const { return Live(Perk::Bu6, t.Bu6_2Bonus); }
    int BURGUNDY6_3() const { return Live(Perk::Bu6, t.Bu6_3Bonus); }
    int BURGUNDY6_4() const { return Live(Perk::Bu6, t.Bu6_4Bonus); }
    int BURGUNDY7_1() const { return Live(Perk::Bu7, t.Bu7_1Bonus); }
    // Also rests at 1.0, so a product keeps its value until Bu7 is owned.
    double BURGUNDY7_2() const { return Live(Perk::Bu7, t.Bu7_2Bonus, 1.0); }
    // Teal.
    int TEAL1_1() const { return Live(Perk::T1, t.T1_1Bonus); }
    int TEAL1_2() const { return Live(Perk::T1, t.T1_2Bonus); }
    int TEAL1_3() const { return Live(Perk::T1, t.T1_3Bonus); }
    int TEAL2_1() const { return Live(Perk::T2, t.T2_1Bonus); }
    int TEAL2_2() const { return Live(Perk::T2, t.T2_2Bonus); }
    int TEAL2_3() const { return Live(Perk::T2, t.T2_3Bonus); }
    int TEAL2_4() const { return Live(Perk::T2, t.T2_4Bonus); }
    int TEAL3_1() const { return Live(Perk::T3, t.T3_1Bonus); }
    int TEAL3_2() const { return Live(Perk::T3, t.T3_2Bonus); }
    double TEAL3_3() const { return Live(Perk::T3, t.T3_3Bonus); }
    int TEAL4_1() const { return Live(Perk::T4, t.T4_1Bonus); }
    int TEAL4_2() const { return Live(Perk::T4, t.T4_2Bonus); }
    double TEAL4_3() const { return Live(Perk::T4, t.T4_3Bonus); }
    int TEAL4_4() const { return Live(Perk::T4, t.T4_4Bonus); }
    int TEAL5_2() const { return Live(Perk::T5, t.T5_2Bonus); }
    // Rests at 1, as TEAL6_3 does; the other teal slots rest at 0.
    int TEAL5_3() const { return Live(Perk::T5, t.T5_3Bonus, 1); }
    int TEAL5_4() const { return Live(Perk::T5, t.T5_4Bonus); }
    int TEAL6_2() const { return Live(Perk::T6, t.T6_2Bonus); }
    int TEAL6_3() const { return Live(Perk::T6, t.T6_3Bonus, 1); }
    int TEAL6_4() const { return Live(Perk::T6, t.T6_4Bonus); }
    int TEAL7_1() const { return Live(Perk::T7, t.T7_1Bonus); }
    int TEAL7_2() const { return Live(Perk::T7, t.T7_2Bonus); }
    int TEAL7_3() const { return Live(Perk::T7, t.T7_3Bonus); }
    // The green path's factors to the Data Cubes and Singularity Cubes, fixed while their perks are owned.
    double GREEN5_5() const { return Live(Perk::G5, 1.1, 1.0); }
    // The numbers stand here and not in PerkTuning, so Retune cannot change them. Multiplied
    // together, the three factors give 1.1 * 1.1 * 1.25 = 1.5125 with G5, G6 and G7 owned, 1.21
    // with only the first two, and 1.0 with none.
    double GREEN6_5() const { return Live(Perk::G6, 1.1, 1.0); }
    double GREEN7_5() const { return Live(Perk::G7, 1.25, 1.0); }

protected:
    // T is deduced from the owned and the neutral value alike, so the two must have exactly the
    // same type. With no neutral given, T comes from the tuning alone, the neutral is its zero,
    // and the result is then converted to the accessor's return type.
    template <class T>
    T Live(Perk perk, T owned, T neutral = T(0)) const {
        // Asked afresh at every read, so a perk gained or lost between two reads changes the
        // second one. A formula that needs one consistent set of values must not change the flags
        // halfway through.
        return Owns(state, perk) ? owned : neutral;
    }

    // A reference member rules out assigning one of these objects to another. Copying by
    // construction still works: the copy looks at the same state but has a tuning of its own.
    const MM& state;
    // This object's own copy, replaced whole by Retune, so retuning one object leaves others on
    // the same state as they were.
    PerkTuning t;
};

}  // namespace orvak
