/*
 * Binds small numbers that share slots. A call names a slot and a first section, whose kind sets
 * how many fit: three Lrg, four Byte, five Qnib, six Big, eight Nib or ten Tiny. A run fills
 * section after section and goes on at section 0 of the next slot, so its length decides where the
 * next field can start. Places can't be moved or widened freely, because documents already written
 * have the numbers there. At the end come the former places of fields that have moved, and older
 * keys that held a whole slot at once.
 */
#include "save/document/Bindings.h"

namespace orvak::document {

using enum Particle;

// Shared by the achievement levels in sections, from the stats at B5.f to the perks at U8.r.
constexpr Range AchievementLevel = {0, LastAchievementLevel};
// PersistIntegers gives companions 43 to 47 the same last level, so all of them change together
// with HighestCompanionLevel.
constexpr Range CompanionLevel = {0, HighestCompanionLevel};
constexpr Range CostLevel = {0, LastCostLevel};
// Used for the present places of the second token output and for its former ones alike.
constexpr Range TokenOutput2Level = {0, LastTokenOutput2Level};

// The last level of modules `first` to `last`, which a run of sections shares: a run whose ends differ doesn't build.
consteval Range ModuleLevels(int first, int last) {
    // As a consteval function it runs during the build, where reaching the throw is an error.
    // ModuleLevels(3, 5) compares the last levels of 3, 4 and 5 with that of 3. A run of one, such
    // as (10, 10), only meets itself and passes. With first above last nothing would be compared.
    for (int module = first; module <= last; ++module)
        if (LastModuleLevel[module] != LastModuleLevel[first]) throw "split the run where its last levels differ";
    // Any module of the run would do for the top, since the loop has shown that they agree.
    return {0, LastModuleLevel[first]};
}

// The small numbers, several to a slot. The width of its section is the most that a field can keep.
void PersistSections(Bindings& doc, GameState& s) {
    // The modules, split where their last levels differ.
    doc.Sections("B3.s", Big(0), Run(s.ModL, 1, 2),
                 {"Mod01L OfflineGPLevelAmount M_01", "Mod02L ConvertMultiMaxLevelAmount M_02"}, ModuleLevels(1, 2));
    // Modules 1 and 2 have sections 0 and 1, so these three start at 2 and end at 4. That leaves
    // section 5, the last of B3.s, for BackupCounter.
    doc.Sections("B3.s", Big(2), Run(s.ModL, 3, 5),
                 {"Mod03L GPEnhancementMaxLevelAmount M_03", "Mod04L BetaEnhancementLevelAmount M_04",
                  "Mod05L FenixEnhancementLevelAmount M_05"},
                 ModuleLevels(3, 5));
    doc.Sections("B3.s", Big(5), s.BackupCounter, "Bkups");
    doc.Sections("B3.t", Big(0), Run(s.ModL, 6, 9),
                 {"Mod06L LPEnhancementLevelAmount M_06", "Mod07L EpsilonEnhancementLevelAmount M_07",
                  "Mod08L DCEnhancementLevelAmount M_08", "Mod09L SCEnhancementLevelAmount M_09"},
                 ModuleLevels(6, 9));
    doc.Sections("B3.t", Big(4), s.ModL[10], "Mod10L ConvertMultiMax2LevelAmount M_10", ModuleLevels(10, 10));
    doc.Sections("B3.t", Big(5), s.HardResetsDone, "HardResetsDone HRD");
    doc.Sections("B3.u", Big(0), Run(s.ModL, 11, 12),
                 {"Mod11L CetiEnhancementLevelAmount M_11", "Mod12L IxionEnhancementLevelAmount M_12"},
                 ModuleLevels(11, 12));
    doc.Sections("B3.u", Big(2), s.ModL[13], "Mod13L ConvertMultiMax3LevelAmount M_13", ModuleLevels(13, 13));
    doc.Sections("B3.u", Big(3), Run(s.ModL, 14, 15),
                 {"Mod14L LabEnhancementLevelAmount M_14", "Mod15L ArchEnhancementLevelAmount M_15"},
                 ModuleLevels(14, 15));
    doc.Sections("B3.u", Big(5), s.TimesBkpSaveLoaded, "TimesBackupSaveLoaded TBSL");
    doc.Sections("B3.v", Big(0), s.ModL[16], "Mod16L InstEnhancementLevelAmount M_16", ModuleLevels(16, 16));
    // The four modules take sections 1 to 4. Module 21 and those after it aren't sections but have
    // whole slots from E2.a.
    doc.Sections("B3.v", Big(1), Run(s.ModL, 17, 20),
                 {"Mod17L Module17Level M_17", "Mod18L Module18Level M_18", "Mod19L Module19Level M_19",
                  "Mod20L Module20Level M_20"},
                 ModuleLevels(17, 20));
    doc.Sections("B3.v", Big(5), s.TimesBkp2SaveLoaded, "TimesBackup2SaveLoaded TBS2L");
    // Sections 0 to 2 are for this field, as the next one starts at 3.
    doc.Sections("B3.w", Big(0), s.DailyGiftCycleCount, "DailyGiftCycleCount DGCC");
    doc.Sections("B3.w", Big(3), s.TimesBkpOldSaveLoaded, "TBOSL");
    doc.Sections("B3.w", Big(4), s.TimesNoSaveFound, "TNSF");
    doc.Sections("B3.w", Big(5), s.SBot_CrystalLvl, "TokSup_Crystal TS_Prem TokenSupplyCrystalLevelAmount P45");
    // Module 0 stands after the other twenty and has no older key, hence the empty braces before
    // its range.
    doc.Sections("B3.x", Big(0), s.ModL[0], {}, ModuleLevels(0, 0));
    // Twelve levels at eight to a slot fill B3.y and go on in sections 0 to 3 of B3.z. The values
    // below therefore start at Nib(4).
    doc.Sections("B3.y", Nib(0), Run(s.AutoLvl, AutoRow::Sales, AutoRow::Juno),
                 {"AutoSales A_Sales", "AutoMarket A_Mark", "AutoA A_A", "AutoB A_B", "AutoC A_C", "AutoD A_D",
                  "AutoE A_E", "AutoF A_F", "AutoG A_G", "AutoH A_H", "AutoI A_I", "AutoJ A_J"});
    // Twenty values: four finish B3.z, and sixteen fill B4.a and B4.b. The last three rows, from
    // Corvus2 on, are at Y0.o.
    doc.Sections(
        "B3.z", Nib(4), Run(s.AutomationValue, AutoRow::Sales, AutoRow::Corvus1),
        {"AutoSalesV A_SalesV", "AutoMarketV A_MarkV", "AutoAV A_AV",       "AutoBV A_BV",     "A_CV AutoCV",
         "A_DV AutoDV",         "A_EV AutoEV",         "A_FV AutoFV",       "A_GV AutoGV",     "A_HV AutoHV",
         "A_IV AutoIV",         "A_JV AutoJV",         "A_RschV AutoRschV", "A_LabV AutoLabV", "A_ArchV AutoArchV",
         "A_InstV AutoInstV",   "A_EgeV AutoEgeV",     "A_CoTV AutoCoTV",   "A_GCV AutoGCV",   "A_Crv1V AutoCorv1V"});

    doc.Sections("B4.e", Qnib(0), s.SBot_TokenLvl, "P46 TS_Tok TokSup_Token TokenSupplyTokenLevelAmount");
    doc.Sections("B4.e", Qnib(1), s.BBBot_TokenLvl, "P49 TBB_Tok TokBB_Token TokenBBBOTTokenLevelAmount");
    doc.Sections("B4.e", Qnib(2), s.BBBot_DurationLvl, "P48 TBB_Dur TokBB_Duration TokenBBBOTDurationLevelAmount");
    // The names ending in LastLevel give each of these upgrades its own top, so a change to one
    // leaves the others alone.
    doc.Sections("B4.e", Qnib(3), s.S_Art_Level, "P29 PU_EAL PremiumEALevelAmount", {0, S_Art_LastLevel});
    doc.Sections("B4.e", Qnib(4), s.S_InfMulti_Level, "P40 SIML SIMLevelAmount", {0, S_InfMulti_LastLevel});
    // Two arrays alternate, DCIMOLevel and then DCIMCLevel for each particle, so no run can cover
    // them and each field has its line. Five fit in a slot, so Ceti's pair is split: section 4 of
    // B4.f and section 0 of B4.g. The twenty fields end with Juno at section 4 of B4.i.
    doc.Sections("B4.f", Qnib(0), s.DCIMOLevel[Alpha], "DCIMAOLevelAmount IM_AO");
    doc.Sections("B4.f", Qnib(1), s.DCIMCLevel[Alpha], "DCIMACLevelAmount IM_AC");
    doc.Sections("B4.f", Qnib(2), s.DCIMOLevel[Beta], "DCIMBOLevelAmount IM_BO");
    doc.Sections("B4.f", Qnib(3), s.DCIMCLevel[Beta], "DCIMBCLevelAmount IM_BC");
    doc.Sections("B4.f", Qnib(4), s.DCIMOLevel[Ceti], "DCIMCOLevelAmount IM_CO");
    doc.Sections("B4.g", Qnib(0), s.DCIMCLevel[Ceti], "DCIMCCLevelAmount IM_CC");
    doc.Sections("B4.g", Qnib(1), s.DCIMOLevel[Delta], "DCIMDOLevelAmount IM_DO");
    doc.Sections("B4.g", Qnib(2), s.DCIMCLevel[Delta], "DCIMDCLevelAmount IM_DC");
    doc.Sections("B4.g", Qnib(3), s.DCIMOLevel[Epsilon], "DCIMEOLevelAmount IM_EO");
    doc.Sections("B4.g", Qnib(4), s.DCIMCLevel[Epsilon], "DCIMECLevelAmount IM_EC");
    doc.Sections("B4.h", Qnib(0), s.DCIMOLevel[Fenix], "DCIMFOLevelAmount IM_FO");
    doc.Sections("B4.h", Qnib(1), s.DCIMCLevel[Fenix], "DCIMFCLevelAmount IM_FC");
    doc.Sections("B4.h", Qnib(2), s.DCIMOLevel[Gamma], "DCIMGOLevelAmount IM_GO");
    doc.Sections("B4.h", Qnib(3), s.DCIMCLevel[Gamma], "DCIMGCLevelAmount IM_GC");
    doc.Sections("B4.h", Qnib(4), s.DCIMOLevel[Helion], "DCIMHOLevelAmount IM_HO");
    doc.Sections("B4.i", Qnib(0), s.DCIMCLevel[Helion], "DCIMHCLevelAmount IM_HC");
    doc.Sections("B4.i", Qnib(1), s.DCIMOLevel[Ixion], "DCIMIOLevelAmount IM_IO");
    doc.Sections("B4.i", Qnib(2), s.DCIMCLevel[Ixion], "DCIMICLevelAmount IM_IC");
    doc.Sections("B4.i", Qnib(3), s.DCIMOLevel[Juno], "DCIMJOLevelAmount IM_JO");
    doc.Sections("B4.i", Qnib(4), s.DCIMCLevel[Juno], "DCIMJCLevelAmount IM_JC");
    // There are twenty sections from here to the end of B4.m, before the automation levels at
    // B4.n.
    doc.Sections("B4.j", Qnib(0), s.MELVL, "ME{1}L");
    // Eleven levels at ten to a slot: ten fill B4.n and Tiberius2 takes section 0 of B4.o. That is
    // why the next run starts at Tiny(1).
    doc.Sections(
        "B4.n", Tiny(0), Run(s.AutoLvl, AutoRow::Research, AutoRow::Tiberius2),
        {"A_Rsch AutoRsch", "A_Lab AutoLab", "A_Arch AutoArch", "A_Inst AutoInst", "A_Ege AutoEge", "A_CoT AutoCoT",
         "A_GC AutoGC", "A_Crv1 AutoCorv1", "A_Crv2 AutoCorv2", "A_Tib1 AutoTib1", "A_Tib2 AutoTib2"});
    // Nine levels fill the rest of B4.o. Levels 10 to 15 are wider sections, at B5.c.
    doc.Sections("B4.o", Tiny(1), Run(s.PPLVL, 1, 9), "PP{1}LVLAmount PP{1}L");
    doc.Sections("B4.p", Tiny(0), Run(s.ICLVL, 1, 2), "IC{1}LVLAmount IC{1}L");
    // Talent 4 comes before talent 3, and the older keys go by position.
    doc.Sections("B4.p", Tiny(2), s.ICLVL[4], "IC3LVLAmount IC3L");
    // So IC4L is the older key of ICLVL[3], and IC3L that of ICLVL[4]. Sorting the two lines by
    // index, with their sections or keys, would swap the levels of the two talents in documents
    // already written.
    doc.Sections("B4.p", Tiny(3), s.ICLVL[3], "IC4LVLAmount IC4L");
    // From 5 on, index and key agree again: the {5} makes IC5L belong to ICLVL[5], up to IC9L at
    // section 8.
    doc.Sections("B4.p", Tiny(4), Run(s.ICLVL, 5, 9), "IC{5}LVLAmount IC{5}L");
    doc.Sections("B4.r", Byte(0), s.DRHotStreak, "DRHS");
    doc.Sections("B4.r", Byte(1), s.S_Sci_Level, "P25 PU_LabL PremiumLabStaffLevelAmount", {0, S_Sci_LastLevel});
    doc.Sections("B4.r", Byte(2), s.S_ArchBot_Level, "P26 PU_ArchL PremiumArchStaffLevelAmount",
                 {0, S_ArchBot_LastLevel});
    doc.Sections("B4.r", Byte(3), s.S_Rebirth_Level, "P27 PU_InstL PremiumInstStaffLevelAmount",
                 {0, S_Rebirth_LastLevel});
    doc.Sections("B4.s", Byte(0), s.S_Sol_Level, "P30 SSOLL SSOLLevelAmount", {0, S_Sol_LastLevel});
    doc.Sections("B4.s", Byte(1), s.S_EXT_Level, "P32 SEXTL SEXTLevelAmount", {0, S_EXT_LastLevel});
    doc.Sections("B4.s", Byte(2), s.S_Rsch_Level, "P33 SRPL SRPLevelAmount", {0, S_Rsch_LastLevel});
    doc.Sections("B4.s", Byte(3), s.S_DCM_Level, "P34 SDCMPL SDCMPLevelAmount", {0, S_DCM_LastLevel});
    doc.Sections("B4.t", Byte(0), s.S_BU_Level, "P38 SBUL SBULevelAmount", {0, S_BU_LastLevel});
    doc.Sections("B4.t", Byte(1), s.S_Emblem_Level, "P36 STEL STELevelAmount", {0, S_Emblem_LastLevel});
    doc.Sections("B4.t", Byte(2), s.S_InfAmp_Level, "P37 SIUL SIULevelAmount", {0, S_InfAmp_LastLevel});
    doc.Sections("B4.t", Byte(3), s.S_EM_Level, "P39 SRCL SRCLevelAmount", {0, S_EM_LastLevel});
    doc.Sections("B4.u", Byte(0), s.S_TK_Level, "P42 STKL STKLevelAmount", {0, S_TK_LastLevel});
    doc.Sections("B4.u", Byte(1), s.ChargedPrisms, "REVA");
    // Nine sections are left from here to Byte(2) of B4.w, before CFL starts at Byte(3).
    doc.Sections("B4.u", Byte(2), s.InfPLvl, {"InfP1L InfPLvlAmount P_Inf1"});
    // CFL has 21 sections: the last of B4.w, then five slots up to B5.b.
    doc.Sections("B4.w", Byte(3), s.CFL, "CFL{1}Amount PJ{1}");

    doc.Sections("B5.c", Byte(0), s.NumberOfRschesDone, "NumberOfUpgradesPurchasedAmount Rsches");
    doc.Sections("B5.c", Byte(1), s.DCMsPurchased, "DCM_Amt NumberOfDCUpgradesPurchasedAmount P54");
    // Six levels take two sections of B5.c and the four of B5.d. The keys are listed singly
    // because levels 13 to 15 have just one older key each, which a pattern for the whole run
    // couldn't say.
    doc.Sections("B5.c", Byte(2), Run(s.PPLVL, 10, 15),
                 {"PP10LVLAmount PP10L", "PP11LVLAmount PP11L", "PP12LVLAmount PP12L", "PP13L", "PP14L", "PP15L"});
    // These fill B5.e and sections 0 and 1 of B5.f, so the achievement stats start at Byte(2).
    doc.Sections("B5.e", Byte(0), Run(s.ICLVL, 10, 15),
                 {"IC10LVLAmount IC10L", "IC11LVLAmount IC11L", "IC12LVLAmount IC12L", "IC13L", "IC14L", "IC15L"});
    // Of the 27 stats two finish B5.f, 24 fill B5.g to B5.l, and the last takes section 0 of B5.m.
    // The keys are matched by position, A103 to A129.
    doc.Sections("B5.f", Byte(2), Stats(s.AchStatLevel, Alpha, Ixion),
                 {"A103 Ach1_03 AchASRLevelAmount", "A104 Ach1_04 AchALTLevelAmount", "A105 Ach1_05 AchAVELevelAmount",
                  "A106 Ach1_06 AchBSRLevelAmount", "A107 Ach1_07 AchBLTLevelAmount", "A108 Ach1_08 AchBAFLevelAmount",
                  "A109 Ach1_09 AchBSZLevelAmount", "A110 Ach1_10 AchCSRLevelAmount", "A111 Ach1_11 AchCLTLevelAmount",
                  "A112 Ach1_12 AchCINLevelAmount", "A113 Ach1_13 AchCTLLevelAmount", "A114 Ach1_14 AchDSRLevelAmount",
                  "A115 Ach1_15 AchDLTLevelAmount", "A116 Ach1_16 AchEBRLevelAmount", "A117 Ach1_17 AchEDULevelAmount",
                  "A118 Ach1_18 AchEBSLevelAmount", "A119 Ach1_19 AchEAFLevelAmount", "A120 Ach1_20 AchFSRLevelAmount",
                  "A121 Ach1_21 AchFLTLevelAmount", "A122 Ach1_22 AchFHOLevelAmount", "A123 Ach1_23 AchGSRLevelAmount",
                  "A124 Ach1_24 AchGVOLevelAmount", "A125 Ach1_25 AchHSRLevelAmount", "A126 Ach1_26 AchHLTLevelAmount",
                  "A127 Ach1_27 AchISRLevelAmount", "A128 Ach1_28 AchILTLevelAmount", "A129 Ach1_29 AchICOLevelAmount"},
                 AchievementLevel);
    // Juno's three go on at section 1 and finish B5.m. Its fourth achievement stat has a whole
    // slot, E1.v.
    doc.Sections("B5.m", Byte(1), std::span(s.AchStatLevel[Juno]).first(3),
                 {"A130 Ach1_30 AchJBRLevelAmount", "A131 Ach1_31 AchJDULevelAmount", "A132 Ach1_32 AchJBSLevelAmount"},
                 AchievementLevel);
    doc.Sections("B5.n", Byte(0), s.AchMEPLevel, "A201 Ach2_01 AchMEPLevelAmount", AchievementLevel);
    doc.Sections("B5.n", Byte(1), s.AchMBULevel, "A202 Ach2_02 AchMBULevelAmount", AchievementLevel);
    doc.Sections("B5.n", Byte(3), s.TotalSEsDone, "St82 TotalSingularitiesAmount");
    doc.Sections("B5.o", Byte(0), s.FAQCrystalClicks, "St126");
    doc.Sections("B5.o", Byte(1), s.EgetuarianJilClicks, "St136");
    doc.Sections("B5.o", Byte(2), s.MaxSE, "St130");
    doc.Sections("B5.o", Byte(3), s.GpIntervalBoughtLevel, "CIL CILevelAmount");
    doc.Sections("B5.p", Byte(0), s.YellowShipClicks, "St127");
    doc.Sections("B5.p", Byte(1), s.GreenShipClicks, "St128");
    // Byte(3) of B5.p stays out of this list, because it is the former place of TokenCash_Out2Lvl,
    // bound near the end.
    doc.Sections("B5.p", Byte(2), s.SRsThisSE, "SRsThisSE A08 ResetsThisSEAmount");
    // The sections before this one, from B5.q to Byte(1) of B5.s, are the former place of
    // Token_Out2Lvl. Alpha to Fenix end with B5.t, and the other four particles are at B6.u.
    doc.Sections("B5.s", Byte(2), Run(s.SBot_Lvl, Alpha, Fenix), "TS_{A} TokSup_{A} TokenSupply{Alpha}LevelAmount");
    // At three to a slot, 33 companions fill eleven slots, B5.u to B5.z and B6.a to B6.e. The
    // pattern pads two of the keys but not the third: companion 1 has C01L, C01 and C1LAmount.
    doc.Sections("B5.u", Lrg(0), Run(s.CL, 1, 33), "C{01}L C{01} C{1}LAmount", CompanionLevel);

    // Nine more fill B6.f to B6.h. They stand apart from the run above because they have no older
    // keys.
    doc.Sections("B6.f", Lrg(0), Run(s.CL, 34, 42), {}, CompanionLevel);
    doc.Sections("B6.i", Lrg(0), s.GammaRank, "GPRankAmount GPRank");
    doc.Sections("B6.i", Lrg(1), s.RadarLevel, "P52 RadarL RadarUpgradeLevelAmount");
    doc.Sections("B6.i", Lrg(2), s.BeaconLevel, "BeaconL BeaconLevelAmount P53");
    doc.Sections("B6.j", Lrg(0), s.TokenCash_OutLvl, "P43 TO_Cash TokO_Cash TokenCashLevelAmount");
    // Ten particles: two in B6.j, three each in B6.k and B6.l, two in B6.m. The cost level after
    // them gets Lrg(2).
    doc.Sections("B6.j", Lrg(1), s.Token_OutLvl, "TO_{A} TokO_{A} Token{Alpha}LevelAmount");
    doc.Sections("B6.m", Lrg(2), s.Cost_AP_Level, "P01 PU_APC", CostLevel);
    doc.Sections("B6.n", Lrg(0), s.Cost_EP_Level, "P02 PU_EPC", CostLevel);
    // The number in the key starts at 03 and rises with the particle, so Alpha is P03 and Juno
    // P12. The output levels go on at P13.
    doc.Sections("B6.n", Lrg(1), s.Cost_Level, "P{03} PU_{A}C Premium{Alpha}CostLevelAmount", CostLevel);
    doc.Sections("B6.q", Lrg(2), s.BackupCounter2, "Bkups2");
    doc.Sections("B6.r", Lrg(0), s.SBot_CashLvl, "P47 TS_Cash TokSup_Cash TokenSupplyCashLevelAmount");
    doc.Sections("B6.r", Lrg(1), s.BBBot_CashLvl, "P50 TBB_Cash TokBB_Cash TokenBBBOTCashLevelAmount");
    doc.Sections("B6.r", Lrg(2), s.Out_AP_Level, "P23 PU_APL PremiumAllParticlesLevelAmount",
                 {0, LastAllParticlesOutputLevel});
    // The range is a run too, matched with the fields one by one, so each particle has its own
    // last level. Both runs must cover the same particles. Here they are Alpha to Fenix, P13 to
    // P18.
    doc.Sections("B6.s", Lrg(0), Run(s.Out_Level, Alpha, Fenix), "P{13} PU_{A}O Premium{Alpha}OutputLevelAmount",
                 Run(LastOutputLevel, Alpha, Fenix));
    doc.Sections("B6.u", Byte(0), Run(s.SBot_Lvl, Gamma, Juno), "TS_{G} TokSup_{G} TokenSupply{Gamma}LevelAmount");
    // Ten levels fill B6.v and B6.w and the first two sections of B6.x, before the streak at
    // Byte(2).
    doc.Sections("B6.v", Byte(0), s.BBBot_Lvl, "TBB_{A} TokBB_{A} TokenBBBOT{Alpha}LevelAmount");
    doc.Sections("B6.x", Byte(2), s.PasswordTaskSuccessStreak, "St121");
    doc.Sections("B6.x", Byte(3), s.QuizTaskSuccessStreak, "St122");
    // Gamma to Juno go on with P19 to P22. They fill B6.y and section 0 of B6.z.
    doc.Sections("B6.y", Lrg(0), Run(s.Out_Level, Gamma, Juno), "P{19} PU_{G}O Premium{Gamma}OutputLevelAmount",
                 Run(LastOutputLevel, Gamma, Juno));
    doc.Sections("B6.z", Lrg(1), s.S_DC_Level, "P24 PU_DCL PU_DataCubeL", {0, S_DC_LastLevel});
    doc.Sections("B6.z", Lrg(2), s.S_GP_Level, "P31 SGPL SGPLevelAmount", {0, S_GP_LastLevel});

    doc.Sections("U8.m", Lrg(0), s.S_SC_Level, "P35 SSCL SSCLevelAmount", {0, S_SC_LastLevel});
    doc.Sections("U8.m", Lrg(1), s.S_LP_Level, "P41 SLPL SLPLevelAmount", {0, S_LP_LastLevel});
    doc.Sections("U8.m", Lrg(2), s.GpMultiOldLvl, "CML CMLevelAmount");
    // This slot starts at section 1 because section 0 is the former place of EM11Level, which
    // PersistIntegers binds.
    doc.Sections("U8.n", Lrg(1), s.AchCashThisRunLevel, "A101 Ach1_01 AchCashThisRunLevelAmount", AchievementLevel);
    doc.Sections("U8.n", Lrg(2), s.AchPlayerLevelLevel, "A102 Ach1_02 AchPlayerLevelAmount", AchievementLevel);
    doc.Sections("U8.o", Lrg(0), s.AchSRsLevel, "A203 Ach2_03 AchSimulationResetsLevelAmount", AchievementLevel);
    doc.Sections("U8.o", Lrg(1), s.AchGRankLevel, "A205 Ach2_05 AchGRankLevelAmount", AchievementLevel);
    doc.Sections("U8.o", Lrg(2), s.AchExtractionsLevel, "A206 Ach2_06 AchExtractionsLevelAmount", AchievementLevel);
    doc.Sections("U8.p", Lrg(0), s.AchEmblemsLevel, "A207 Ach2_07 AchEmblemsLevelAmount", AchievementLevel);
    doc.Sections("U8.p", Lrg(1), s.AchInfUpgsLevel, "A209 Ach2_09 AchInfinityUpgradesLevelAmount", AchievementLevel);
    doc.Sections("U8.p", Lrg(2), s.AchSciAcqLevel, "A210 Ach2_10 AchScientistsAcquiredLevelAmount", AchievementLevel);
    doc.Sections("U8.q", Lrg(0), s.AchArchBotsAcqLevel, "A211 Ach2_11 AchArchBotsAcquiredLevelAmount",
                 AchievementLevel);
    // The keys are out of order here: A213 has section 1 and A212 section 2. Swapping the fields
    // to sort them would swap the two levels in documents already written.
    doc.Sections("U8.q", Lrg(1), s.AchSolAcqLevel, "A213 Ach2_13", AchievementLevel);
    doc.Sections("U8.q", Lrg(2), s.AchRebAcqLevel, "A212 Ach2_12 AchRebirthologistAcquiredLevelAmount",
                 AchievementLevel);
    doc.Sections("U8.r", Lrg(0), s.ACHPerksAcqLevel, "A301 ACHPerksAcquiredLevelAmount Ach3_01", AchievementLevel);
    doc.Sections("U8.r", Lrg(1), s.TokenCash_Out2Lvl, "P44 TO_Cash2 TokO_Cash2 TokenCash2LevelAmount",
                 TokenOutput2Level);
    // Alpha has the last section of U8.r by itself. The run can't go on from here, since ES_LabLvl
    // starts at U8.s, so the other nine are at E1.a.
    doc.Sections("U8.r", Lrg(2), s.Token_Out2Lvl[Alpha], "TO_A2 TokO_A2 TokenAlpha2LevelAmount", TokenOutput2Level);

    // Nine levels fill E1.a to E1.c, right up to ZATLevel at E1.d.
    doc.Sections("E1.a", Lrg(0), Run(s.Token_Out2Lvl, Beta, Juno), "TO_{B}2 TokO_{B}2 Token{Beta}2LevelAmount",
                 TokenOutput2Level);

    // The rest of the automation values, which found no room after Corvus1 at the end of B4.b.
    doc.Sections("Y0.o", Nib(0), Run(s.AutomationValue, AutoRow::Corvus2, AutoRow::Tiberius2),
                 {"A_Crv2V AutoCorv2V", "A_Tib1V AutoTib1V", "A_Tib2V AutoTib2V"});
    // The selected particle has a coding of its own, so it goes through One, which takes the
    // section as its last argument.
    doc.One("Y0.o", Coding::Selection, &s.ParticleSelected, "PSel", Nib(4));
    doc.Sections("Y0.o", Nib(5), s.GpBoosterLevel, "PML PMLevelAmount");

    // The second tier of token output outgrew these.
    doc.FormerSections("B5.p", Byte(3), s.TokenCash_Out2Lvl, TokenOutput2Level);
    // The array used to lie in one piece, Alpha included: ten sections over B5.q, B5.r and the
    // first two of B5.s. This binds the same fields as the lines at U8.r and E1.a.
    doc.FormerSections("B5.q", Byte(0), s.Token_Out2Lvl, TokenOutput2Level);

    // The older keys of whole words.
    doc.Words("B3.s", {"Xb1", "Xb2", "Xb3", "Xb4", "Xb5", "Xb6", "Xi1", "Xi2"});
    // The list above takes a slot per key from B3.s, so Xi1 is B3.y and Xi2 is B3.z. Xi3 and Xi4
    // go on with the automation values in B4.a and B4.b, and Xi5 is Y0.o.
    doc.Words("B4.a", {"Xi3", "Xi4"});
    // Three slots of Tiny sections: B4.n, B4.o and B4.p. Such a key holds all the sections of its
    // slot together, so moving a field within one would misread it.
    doc.Words("B4.n", {"Xt1", "Xt2", "Xt3"});
    doc.Words("Y0.o", {"Xi5"});
}

}  // namespace orvak::document
