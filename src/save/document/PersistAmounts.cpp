/*
 * Ties the game's big numbers, and a set of its doubles, to their slots in a save and to the keys
 * that earlier layouts had for them. Each row points the bindings at a variable of the state, and
 * whoever walks them later, such as BoundsKeeper, changes the state through them, so the state
 * must stay in place while they are in use. Slots and older keys are what existing saves are read
 * by: a changed one would miss its value or take that of another field.
 */
#include "save/document/Bindings.h"

namespace orvak::document {

using enum Particle;

// The big numbers, and the doubles.
void PersistAmounts(Bindings& doc, GameState& s) {
    // One string holds all the older names of a single amount. The bare B08 has it in the present
    // form, with m and e, and the /b names have it as mantissa and exponent. Slot letters go up by
    // two for an amount, a BD being a pair, so K0.a is followed by K0.c.
    doc.Amounts("K0.a", s.Cash_Amt, "B08 Cash_Amt/b CashAmount/b");
    // A list gives each member of the statistic its own string, by position: ThisSR, LastSR,
    // ThisSE, LastSE, AllTime, as Fields lines them up. Two strings swapped would still compile,
    // and would load one total into the other. Five amounts at two letters take c to l, so the
    // next row starts at m.
    doc.Amounts("K0.c", s.Cash_Gained,
                {"B19 CashTSR/b CashThisSR/b", "B20 CashLSR/b CashLastSR/b", "B21 CashTSE/b CashThisSE/b",
                 "B22 CashLSE/b CashLastSE/b", "B23 TotCash/b AllTimeCash/b"});
    doc.Amounts("K0.m", s.EP_SCDumped, "S32 SD_EP/d SCDumped_EP/d");

    // Each particle has the same three rows, from Ka for Alpha to Kj for Juno. Up to Ixion the
    // older keys count along: with Alpha as 0, the amount is at B09 plus the index, the statistic
    // starts at B24 plus five times the index, and the dumped amount is at S22 plus the index.
    // Helion, at 7, has B16, B59 and S29.
    doc.Amounts("Ka.a", s.Amt[Alpha], "B09 A_Amt/b EnergyAmount/b");
    doc.Amounts("Ka.c", s.Gained[Alpha],
                {"B24 ATSR/b AThisSR/b", "B25 ALSR/b ALastSR/b", "B26 ATSE/b AThisSE/b", "B27 ALSE/b ALastSE/b",
                 "B28 TotA/b AllTimeA/b"});
    // The /d name held a plain double. Marked /b, it would be searched for a mantissa and an
    // exponent that a bare number does not have.
    doc.Amounts("Ka.m", s.SCDumped[Alpha], "S22 SD_A/d SCDumped_A/d");

    doc.Amounts("Kb.a", s.Amt[Beta], "B10 B_Amt/b BetaGooAmount/b");
    // The long names follow no single rule: this total is TotalGoo, where Alpha's is AllTimeA and
    // Ceti's is TotalC. They can't be worked out from another particle's row.
    doc.Amounts("Kb.c", s.Gained[Beta],
                {"B29 BTSR/b BThisSR/b", "B30 BLSR/b BLastSR/b", "B31 BTSE/b BThisSE/b", "B32 BLSE/b BLastSE/b",
                 "B33 TotB/b TotalGoo/b"});
    doc.Amounts("Kb.m", s.SCDumped[Beta], "S23 SD_B/d SCDumped_B/d");

    doc.Amounts("Kc.a", s.Amt[Ceti], "B11 C_Amt/b CetiSparksAmount/b");
    doc.Amounts("Kc.c", s.Gained[Ceti],
                {"B34 CTSR/b CThisSR/b", "B35 CLSR/b CLastSR/b", "B36 CTSE/b CThisSE/b", "B37 CLSE/b CLastSE/b",
                 "B38 TotC/b TotalC/b"});
    doc.Amounts("Kc.m", s.SCDumped[Ceti], "S24 SD_C/d SCDumped_C/d");

    doc.Amounts("Kd.a", s.Amt[Delta], "B12 D_Amt/b DeltaOrbsAmount/b");
    doc.Amounts("Kd.c", s.Gained[Delta],
                {"B39 DTSR/b DThisSR/b", "B40 DLSR/b DLastSR/b", "B41 DTSE/b DThisSE/b", "B42 DLSE/b DLastSE/b",
                 "B43 TotD/b TotalD/b"});
    doc.Amounts("Kd.m", s.SCDumped[Delta], "S25 SD_D/d SCDumped_D/d");

    doc.Amounts("Ke.a", s.Amt[Epsilon], "B13 E_Amt/b EpsilonDiamondsAmount/b");
    doc.Amounts("Ke.c", s.Gained[Epsilon],
                {"B44 ETSR/b EThisSR/b", "B45 ELSR/b ELastSR/b", "B46 ETSE/b EThisSE/b", "B47 ELSE/b ELastSE/b",
                 "B48 TotE/b TotalE/b"});
    doc.Amounts("Ke.m", s.SCDumped[Epsilon], "S26 SD_E/d SCDumped_E/d");

    doc.Amounts("Kf.a", s.Amt[Fenix], "B14 F_Amt/b FenixFiresAmount/b");
    doc.Amounts("Kf.c", s.Gained[Fenix],
                {"B49 FTSR/b FThisSR/b", "B50 FLSR/b FLastSR/b", "B51 FTSE/b FThisSE/b", "B52 FLSE/b FLastSE/b",
                 "B53 TotF/b TotalF/b"});
    doc.Amounts("Kf.m", s.SCDumped[Fenix], "S27 SD_F/d SCDumped_F/d");

    doc.Amounts("Kg.a", s.Amt[Gamma], "B15 G_Amt/b GammaCoresAmount/b");
    doc.Amounts("Kg.c", s.Gained[Gamma],
                {"B54 GTSR/b GThisSR/b", "B55 GLSR/b GLastSR/b", "B56 GTSE/b GThisSE/b", "B57 GLSE/b GLastSE/b",
                 "B58 TotG/b TotalG/b"});
    doc.Amounts("Kg.m", s.SCDumped[Gamma], "S28 SD_G/d SCDumped_G/d");

    doc.Amounts("Kh.a", s.Amt[Helion], "B16 H_Amt/b HelionLightningAmount/b");
    doc.Amounts("Kh.c", s.Gained[Helion],
                {"B59 HTSR/b HThisSR/b", "B60 HLSR/b HLastSR/b", "B61 HTSE/b HThisSE/b", "B62 HLSE/b HLastSE/b",
                 "B63 TotH/b TotalH/b"});
    doc.Amounts("Kh.m", s.SCDumped[Helion], "S29 SD_H/d SCDumped_H/d");

    doc.Amounts("Ki.a", s.Amt[Ixion], "B17 I_Amt/b IxionStardustAmount/b");
    doc.Amounts("Ki.c", s.Gained[Ixion],
                {"B64 ITSR/b IThisSR/b", "B65 ILSR/b ILastSR/b", "B66 ITSE/b IThisSE/b", "B67 ILSE/b ILastSE/b",
                 "B68 TotI/b TotalI/b"});
    doc.Amounts("Ki.m", s.SCDumped[Ixion], "S30 SD_I/d SCDumped_I/d");

    // Juno has one older key, for its amount, and it is in the mantissa and exponent form. Its two
    // other rows name none.
    doc.Amounts("Kj.a", s.Amt[Juno], "J_Amt/b");
    doc.Amounts("Kj.c", s.Gained[Juno]);
    doc.Amounts("Kj.m", s.SCDumped[Juno]);

    doc.Amounts("J0.a", s.GPnts, "B03 GP/b GPAmount/b");
    doc.Amounts("J0.c", s.GPnts_Gained,
                {"B74 GpTSR/b GpntsThisSR/b", "B75 GpLSR/b GpntsLastSR/b", "B76 GpTSE/b GpntsThisSE/b",
                 "B77 GpLSE/b GpntsLastSE/b", "B78 TotGp/b TotalGpnts/b"});

    doc.Amounts("J1.a", s.DC_Amt, "B05 DC_Amt/b DataCubesAmount/b");
    doc.Amounts("J1.c", s.DC_Gained,
                {"B79 DCTSR/b DCThisSR/b", "B80 DCLSR/b DCLastSR/b", "B81 DCTSE/b DCThisSE/b", "B82 DCLSE/b DCLastSE/b",
                 "B83 TotDC/b AllTimeDC/b"});

    doc.Amounts("J2.a", s.Art_Amt, "S19 ArtAmt/d ArtifactsAmount/d");
    // The older numbering put the all-time total first, at R16, and the four shorter spans at R17
    // to R20. The total still stands last here, because members go by position; sorting the
    // strings by number would shift all five. The solutions, emblems and extras below are laid out
    // the same way.
    doc.Amounts(
        "J2.c", s.Art_Gained,
        {"R17 St17/d TotalArtifactsBoughtThisRunAmount/d", "R18 St18/d TotalArtifactsBoughtLastRunAmount/d",
         "R19 St19/d TotalArtifactsBoughtThisSEAmount/d", "R20 St20/d", "R16 St16/d TotalArtifactsBoughtAmount/d"});

    doc.Amounts("J3.a", s.Sol_Amt, "S21 Sol_Amt/d SolutionsAmount/d");
    doc.Amounts(
        "J3.c", s.Sol_Gained,
        {"R47 St47/d TotalSolutionsBoughtThisSRAmount/d", "R48 St48/d", "R49 St49/d TotalSolutionsBoughtThisSEAmount/d",
         "R50 St50/d", "R46 St46/d TotalSolutionsBoughtAmount/d"});

    doc.Amounts("J4.a", s.Emb_Amt, "S20 Emblems/d TiberiusTokensAmount/d");
    doc.Amounts("J4.c", s.Emb_Gained,
                {"R92 St92/d TotalEmblemsThisSRAmount/d", "R93 St93/d", "R94 St94/d TotalEmblemsThisSEAmount/d",
                 "R95 St95/d", "R91 St91/d TotalEmblemsAmount/d"});

    // The suffix belongs to the single key, not to the row: the same amount was a double under SC
    // and SC_Amt, and a mantissa with an exponent under its longest name.
    doc.Amounts("J5.a", s.SC_Amt, "S33 SC/d SC_Amt/d SingularityCubesAmount/b");
    doc.Amounts("J5.c", s.SC_AllTime, "R81 St81/d TotalSingularityCubesAmount/b");
    doc.Amounts("J5.e", s.MaxStg, "S18 St133/d");
    doc.Amounts("J5.g", s.MaxC, "B84 St131/b");
    doc.Amounts("J5.i", s.CurrentXP, "B04 XP/b CurrentXPAmount/b");
    doc.Amounts("J5.k", s.MaxDtg, "B85 St132/b");
    // From here the M slots are one running count that carries on from z to the next number. Each
    // statistic takes ten letters: M0.a, M0.k, M0.u.
    doc.Amounts(
        "M0.a", s.Art_GainedWith[Alpha],
        {"R22 St22/d TotalAArtifactsBoughtThisRunAmount/d", "R23 St23/d TotalAArtifactsBoughtLastRunAmount/d",
         "R24 St24/d TotalAArtifactsBoughtThisSEAmount/d", "R25 St25/d", "R21 St21/d TotalAArtifactsBoughtAmount/d"});
    doc.Amounts(
        "M0.k", s.Art_GainedWith[Beta],
        {"R27 St27/d TotalBArtifactsBoughtThisRunAmount/d", "R28 St28/d TotalBArtifactsBoughtLastRunAmount/d",
         "R29 St29/d TotalBArtifactsBoughtThisSEAmount/d", "R30 St30/d", "R26 St26/d TotalBArtifactsBoughtAmount/d"});
    // Ten letters from u run over the end of M0: u to z are six, and a to d of M1 are the other
    // four. The next row therefore starts at M1.e.
    doc.Amounts(
        "M0.u", s.Art_GainedWith[Ceti],
        {"R32 St32/d TotalCArtifactsBoughtThisRunAmount/d", "R33 St33/d TotalCArtifactsBoughtLastRunAmount/d",
         "R34 St34/d TotalCArtifactsBoughtThisSEAmount/d", "R35 St35/d", "R31 St31/d TotalCArtifactsBoughtAmount/d"});
    doc.Amounts(
        "M1.e", s.Art_GainedWith[Delta],
        {"R37 St37/d TotalDArtifactsBoughtThisRunAmount/d", "R38 St38/d TotalDArtifactsBoughtLastRunAmount/d",
         "R39 St39/d TotalDArtifactsBoughtThisSEAmount/d", "R40 St40/d", "R36 St36/d TotalDArtifactsBoughtAmount/d"});
    // Gamma comes right after Delta, with no row for Epsilon or Fenix. The slots follow the order
    // of these rows, not the particle's index, so a particle added in between would push later
    // rows off their slots.
    doc.Amounts(
        "M1.o", s.Art_GainedWith[Gamma],
        {"R42 St42/d TotalGArtifactsBoughtThisRunAmount/d", "R43 St43/d TotalGArtifactsBoughtLastRunAmount/d",
         "R44 St44/d TotalGArtifactsBoughtThisSEAmount/d", "R45 St45/d", "R41 St41/d TotalGArtifactsBoughtAmount/d"});
    // The R number equals the St number up to St99, but St100 is at R82, out of line with the four
    // around it. St101 to St108 go on from there, at R83 to R90.
    doc.Amounts("M1.y", s.Emb_GainedWith[Ceti],
                {"R97 St97/d TotalCEmblemsThisSRAmount/d", "R98 St98/d", "R99 St99/d TotalCEmblemsThisSEAmount/d",
                 "R82 St100/d", "R96 St96/d TotalCTokensAmount/d"});
    doc.Amounts("M2.i", s.Emb_GainedWith[Epsilon],
                {"R84 St102/d TotalEEmblemsThisSRAmount/d", "R85 St103/d", "R86 St104/d TotalEEmblemsThisSEAmount/d",
                 "R87 St105/d", "R83 St101/d TotalETokensAmount/d"});
    // St108 is the last of these under R, and St109 starts again at S01. From there to St120 the S
    // number is the St number less 108, so St112 is at S04.
    doc.Amounts("M2.s", s.Emb_GainedWith[Fenix],
                {"R89 St107/d TotalFEmblemsThisSRAmount/d", "R90 St108/d", "S01 St109/d TotalFEmblemsThisSEAmount/d",
                 "S02 St110/d", "R88 St106/d TotalFTokensAmount/d"});
    doc.Amounts("M3.c", s.Emb_GainedWith[Helion],
                {"S04 St112/d TotalHEmblemsThisSRAmount/d", "S05 St113/d", "S06 St114/d TotalHEmblemsThisSEAmount/d",
                 "S07 St115/d", "S03 St111/d TotalHTokensAmount/d"});
    doc.Amounts("M3.m", s.Emb_GainedWith[Ixion],
                {"S09 St117/d TotalIEmblemsThisSRAmount/d", "S10 St118/d", "S11 St119/d TotalIEmblemsThisSEAmount/d",
                 "S12 St120/d", "S08 St116/d TotalITokensAmount/d"});
    doc.Amounts("M3.w", s.Sol_GainedWith[Alpha],
                {"R52 St52/d TotalASolutionsThisSRAmount/d", "R53 St53/d", "R54 St54/d TotalASolutionsThisSEAmount/d",
                 "R55 St55/d", "R51 St51/d TotalASolutionsAmount/d"});
    doc.Amounts("M4.g", s.Sol_GainedWith[Beta],
                {"R57 St57/d TotalBSolutionsThisSRAmount/d", "R58 St58/d", "R59 St59/d TotalBSolutionsThisSEAmount/d",
                 "R60 St60/d", "R56 St56/d TotalBSolutionsAmount/d"});
    doc.Amounts("M4.q", s.Sol_GainedWith[Ceti],
                {"R62 St62/d TotalCSolutionsThisSRAmount/d", "R63 St63/d", "R64 St64/d TotalCSolutionsThisSEAmount/d",
                 "R65 St65/d", "R61 St61/d TotalCSolutionsAmount/d"});
    doc.Amounts("M5.a", s.Sol_GainedWith[Delta],
                {"R67 St67/d TotalDSolutionsThisSRAmount/d", "R68 St68/d", "R69 St69/d TotalDSolutionsThisSEAmount/d",
                 "R70 St70/d", "R66 St66/d TotalDSolutionsAmount/d"});
    doc.Amounts("M5.k", s.Sol_GainedWith[Epsilon],
                {"R72 St72/d TotalESolutionsThisSRAmount/d", "R73 St73/d", "R74 St74/d TotalESolutionsThisSEAmount/d",
                 "R75 St75/d", "R71 St71/d TotalESolutionsAmount/d"});
    doc.Amounts("M5.u", s.Sol_GainedWith[Fenix],
                {"R77 St77/d TotalFSolutionsThisSRAmount/d", "R78 St78/d", "R79 St79/d TotalFSolutionsThisSEAmount/d",
                 "R80 St80/d", "R76 St76/d TotalFSolutionsAmount/d"});
    // Again the total is first by number, S13, and last by position.
    doc.Amounts("M6.e", s.Ext_Gained, {"S14 St138/d", "S15 St139/d", "S16 St140/d", "S17 St141/d", "S13 St137/d"});
    // Two amounts on their own rather than a statistic, so each has a slot and a pattern to
    // itself.
    doc.Amounts("M6.o", s.GPSpentThisSR, "B06 GPSpent/b GPSpentAmount/b");
    doc.Amounts("M6.q", s.GPSpentAllTime, "B07 TotGPSpent/b TotalGPSpentAmount/b");
    doc.Amounts("M6.s", s.Sci_Amt, "M16 Sci_Amt/d CurrentScientistsAmount/d");
    doc.Amounts("M6.u", s.Archbot_Amt, "A02 Archbot_Amt/d CurrentArcheologistsAmount/d");
    doc.Amounts("M6.w", s.Reb_Amt, "M17 Reb_Amt/d CRAmount/d");
    // The count would go on at M6.y, but this row starts a new number. Its five amounts take a to
    // j, which puts the next row at M7.k.
    doc.Amounts("M7.a", s.J_Penrose_Gained);
    doc.Amounts("M7.k", s.EgeAPTradesLevel);
    doc.Amounts("M7.m", s.EgeDCTradesLevel);

    // The two peaks have codings of their own because a save holds them as powers, which can read
    // back slightly higher. BoundedPeak therefore stops them a little under the reader's bound
    // while the game runs; as ordinary doubles they could be written at the bound and read back
    // past it.
    doc.One("H0.e", Coding::CrystalPeak, &s.MaxPOH, "St123");
    doc.One("H0.f", Coding::TokenPeak, &s.MaxTOH, "St124");

    // Counts kept as doubles. Corvus's operations are a level, and the file's identity is a random whole number
    // that a double holds exactly.
    doc.Doubles("Y0.a", s.TotalMinutesSkipped, "TTSA TotalTimeSkippedAmount", LongCounted);
    // A double takes one letter where an amount takes two, so these slots go up by one.
    doc.Doubles("Y0.b", s.Tokens, "AdT AdTokens AdTokensAmount", LongCounted);
    doc.Doubles("Y0.c", s.ExtractionOps, "P51 ExOps CEDAmount", {0, MostLevel});
    doc.Doubles("Y0.e", s.OfflineTimeClaimed_Secs, "OSC ReaktorCharges", LongCounted);
    doc.Doubles("Y0.f", s.AllTimeTokensGained, "St01 AllTimeTotalTokensAmount", LongCounted);
    doc.Doubles("Y0.g", s.AllTimeTokensUsed, "St06 AllTimeTokensSpent", LongCounted);
    doc.Doubles("Y0.h", s.UnaccountedForTokensSpent, "St145", LongCounted);
    // Past 2^53 a double can't hold every whole number: 9007199254740993 would become
    // 9007199254740992, and the file would change its identity.
    doc.Doubles("Y0.i", s.UniqueFileID, "FileID UniqueFileID", {0, MostWholeDouble});

    // The empty braces mean no older keys. They have to be there because the range comes after
    // them.
    doc.Doubles("doubleList.a", s.allTimeOfflineSinceCloudPatch, {}, LongCounted);
}

}  // namespace orvak::document
