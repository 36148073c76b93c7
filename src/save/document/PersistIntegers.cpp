/*
 * Binds integer fields of the game state to slots of the document, named by a group and a letter,
 * such as U0.a. A call gives the first slot, a field or run of fields, and where needed the older
 * keys and a range. A run takes one slot per element and goes on from z of one group to a of the
 * next, so a run that grows moves into the slots of whatever follows it. PersistSections packs
 * smaller numbers into further slots of some of the same groups, so a slot has to be free in both
 * functions before it is given out.
 */
#include "particles/BulkBuy.h"
#include "save/document/Bindings.h"

namespace orvak::document {

using enum Particle;

// MostShares ends the range of SharesBought below, and it fits one buy of the largest preset made
// from one share short of LastShare. Were LastShare 100 and the preset 50, it would have to be
// 149. A change to either that MostShares doesn't follow stops the build here.
static_assert(MostShares == LastShare - 1 + BulkBuy::LargestPreset);

// A countdown is -1 before its first start.
constexpr Range Countdown = {-1, MostCount};
// The reset's lock goes on past zero to its floor.
constexpr Range ResetLock = {ResetLockFloor, ResetLockSeconds};

// The integers that have a slot each.
void PersistIntegers(Bindings& doc, GameState& s) {
    // The third argument lists older keys of the same field, parted by spaces. The fourth is the
    // range; a call without it leaves the range to Integers.
    doc.Integers("U0.a", s.GpConversionsThisSR, "GPCDAmount GPCD", Counted);
    doc.Integers("U0.b", s.GPConversionsLastSR, "GPCLSR GPntConvLastSR", Counted);
    doc.Integers("U0.c", s.GpConversionsThisSE, "GPCTSE GPntConvThisSE GPntConversionsDoneThisSE", Counted);
    doc.Integers("U0.d", s.GPConversionsLastSE, "GPCLSE GPntConvLastSE", Counted);
    doc.Integers("U0.e", s.AllTimeGpConversions, "AllTimeGPntConversionsDone TotGPC TotGPntConv", Counted);
    // Braces stand for the part that changes along a run: Alpha has DCUIAlphaOutputLevelAmount,
    // PS_AOut and PS_A, and the next element has Beta and B in their place. Ten particles fill
    // U0.f to U0.o.
    doc.Integers("U0.f", s.DCUI_PS_Out, "DCUI{Alpha}OutputLevelAmount PS_{A}Out PS_{A}");
    // These 27 stats cross a group: eleven fill U0.p to U0.z and sixteen go on in U1.a to U1.p.
    // The older keys are matched by position, so their order has to be that in which Stats walks
    // the particles.
    doc.Integers("U0.p", Stats(s.DCUI_PS_Stat, Alpha, Ixion),
                 {"DCUIASRLevelAmount PS_ASR", "DCUIALTLevelAmount PS_ALT", "DCUIAVELevelAmount PS_AVE",
                  "DCUIBSRLevelAmount PS_BSR", "DCUIBLTLevelAmount PS_BLT", "DCUIBAFLevelAmount PS_BAF",
                  "DCUIBSZLevelAmount PS_BSZ", "DCUICSRLevelAmount PS_CSR", "DCUICLTLevelAmount PS_CLT",
                  "DCUICINLevelAmount PS_CIN", "DCUICTLLevelAmount PS_CTL", "DCUIDSRLevelAmount PS_DSR",
                  "DCUIDLTLevelAmount PS_DLT", "DCUIEBRLevelAmount PS_EBR", "DCUIEDULevelAmount PS_EDU",
                  "DCUIEBSLevelAmount PS_EBS", "DCUIEAFLevelAmount PS_EAF", "DCUIFSRLevelAmount PS_FSR",
                  "DCUIFLTLevelAmount PS_FLT", "DCUIFHOLevelAmount PS_FHO", "DCUIGSRLevelAmount PS_GSR",
                  "DCUIGVOLevelAmount PS_GVO", "DCUIHSRLevelAmount PS_HSR", "DCUIHLTLevelAmount PS_HLT",
                  "DCUIISRLevelAmount PS_ISR", "DCUIILTLevelAmount PS_ILT", "DCUIICOLevelAmount PS_ICO"});

    // Only Juno's first three stats have room here, since U1.t is taken. The fourth is at E1.u.
    doc.Integers("U1.q", std::span(s.DCUI_PS_Stat[Juno]).first(3),
                 {"DCUIJBRLevelAmount PS_JBR", "DCUIJDULevelAmount PS_JDU", "DCUIJBSLevelAmount PS_JBS"});
    doc.Integers("U1.t", s.TaskTicketsBoughtSmall, "PSTTA", Counted);
    doc.Integers("U1.u", s.TaskTicketsBoughtBig, "PBTTA", Counted);
    doc.Integers("U1.v", s.TaskTicketsBoughtHuge, "PHTTA", Counted);
    doc.Integers("U1.w", s.DailyRewardsClaimed, "Claim", Counted);
    doc.Integers("U1.x", s.DaysSince082, "DaysSince082 DS082", Counted);
    doc.Integers("U1.y", s.DaysSinceNG, "DSNG", Counted);
    doc.Integers("U1.z", s.DaysClaimedAllTime, "DCAT", Counted);

    doc.Integers("U2.a", s.DCUI_US_EP, "US_EP UltimaEPLevelAmount");
    doc.Integers("U2.b", s.DCUI_US_DC, "US_DC UltimaDCLevelAmount");
    // Beta is at U2.c and Helion at U2.i, right before U2.j. Alpha and Ixion aren't part of the
    // run and have U2.m and U2.n.
    doc.Integers("U2.c", Run(s.DCUI_US, Beta, Helion), "US_{B}O Ultima{B}OLevelAmount");
    doc.Integers("U2.j", s.DCUI_US_GP, "US_GPO UltimaGPOLevelAmount");
    doc.Integers("U2.k", s.DCUI_US_Ext, "US_CED UltimaCEDLevelAmount");
    doc.Integers("U2.l", s.DCUI_US_BU, "US_BU UltimaBULevelAmount");
    doc.Integers("U2.m", s.DCUI_US[Alpha], "US_AO UltimaAOLevelAmount");
    doc.Integers("U2.n", s.DCUI_US[Ixion], "US_IU UltimaIULevelAmount");
    doc.Integers("U2.o", s.DCUI_US_Emb, "US_EMU UltimaEMULevelAmount");
    doc.Integers("U2.p", s.DCUI_US_TA,
                 {"US_T1A UltimaT1ALevelAmount", "US_T2A UltimaT2ALevelAmount", "US_T3A UltimaT3ALevelAmount",
                  "US_T4A UltimaT4ALevelAmount", "US_T5A UltimaT5ALevelAmount", "US_T6A UltimaT6ALevelAmount",
                  "US_T7A UltimaT7ALevelAmount", "US_T8A"});
    // The padded {01} counts in two digits, TMS01, TMS02 and so on. There are 23 slots from U2.x
    // up to U3.t, before the next field at U3.u.
    doc.Integers("U2.x", s.TmS_Invest, "TMS{01}");

    // This level and the next have whole slots, while their neighbours by key, A203 and A205, are
    // sections of U8.o.
    doc.Integers("U3.u", s.AchTasksDoneLvl, "A204 Ach2_04 AchTasksCompletedLevelAmount");
    doc.Integers("U3.v", s.AchDCSpentLevel, "A208 Ach2_08 AchDCSpentLevelAmount");

    doc.Integers("U4.a", s.EPLevel, "EP EnergyPriceLevelAmount");
    doc.Integers("U4.b", s.BULevel, "BU BuyersLevelAmount");
    // Eight particles with 24 stats between them fill U4.c to U4.z exactly. Ixion and Juno
    // therefore go on in U5.
    doc.Integers(
        "U4.c", Stats(s.StatLevel, Alpha, Helion),
        {"A_SR AlphaSpawnRateLevelAmount",   "A_LT AlphaLifeTimeLevelAmount",     "A_VE AlphaVelocityLevelAmount",
         "B_SR BetaSpawnRateLevelAmount",    "B_LT BetaLifeTimeLevelAmount",      "B_AF BetaAttractionLevelAmount",
         "B_SZ BetaSphereSizeLevelAmount",   "C_SR CetiSpawnRateLevelAmount",     "C_LT CetiLifeTimeLevelAmount",
         "C_IN CetiIntensityLevelAmount",    "C_TL CetiTrailLifeTimeLevelAmount", "D_SR DeltaSpawnRateLevelAmount",
         "D_LT DeltaLifeTimeLevelAmount",    "E_BR EpsilonBurstRateLevelAmount",  "E_DU EpsilonDurationLevelAmount",
         "E_BS EpsilonBurstSizeLevelAmount", "E_AF EpsilonAttractionLevelAmount", "F_SR FenixSpawnRateLevelAmount",
         "F_LT FenixLifeTimeLevelAmount",    "F_HO FenixHorizonLevelAmount",      "G_SR GammaSpawnRateLevelAmount",
         "G_VO GammaVolatilityLevelAmount",  "H_SR HelionSpawnRateLevelAmount",   "H_LT HelionLifetimeLevelAmount"});

    doc.Integers("U8.a", s.Premium, "Premium Prem PremiumAmount", Counted);
    doc.Integers("U8.b", s.TaskTickets, "TaskTicketsAmount Tick Tickets", Counted);
    doc.Integers("U8.c", s.TaskTicketsUsed, "TTU", Counted);
    doc.Integers("U8.d", s.TimeWarpsDone, "TWD", Counted);
    doc.Integers("U8.e", s.PerkRespecsDone, "PerkRespecsDone PRD", Counted);
    doc.Integers("U8.f", s.BaseTasksDone, "TTAmount TT", Counted);
    doc.Integers("U8.g", s.TimeSkip03, "b3Amount b3", Counted);
    doc.Integers("U8.h", s.TimeSkip05, "b5Amount b5", Counted);
    doc.Integers("U8.i", s.TimeSkip12, "b10Amount b10", Counted);
    doc.Integers("U8.j", s.TimeSkip60, "b60", Counted);
    doc.Integers("U8.k", s.LevelPointsSpent, "LPSpent S68 TotalLPSpentAmount", Counted);
    // U8.m to U8.r hold sections, so the whole slots go on at U8.s.
    doc.Integers("U8.l", s.PlayerLevel, "PlayerL PlayerLevelAmount S69", {0, LastPlayerLevel});
    // The S numbers run on from array to array: four levels from S34 end at S37, and the next
    // array starts at S38. The count goes on the same way in the U9 slots below, up to the array
    // that starts at S64.
    doc.Integers("U8.s", s.ES_LabLvl, "ES_L{1} IML{1}LvlAmount S{34}");
    doc.Integers("U8.w", s.ES_ArcLvl, "ES_A{1} IMA{1}LvlAmount S{38}");

    doc.Integers(
        "U5.a", Stats(s.StatLevel, Ixion, Ixion),
        {"I_SR IxionSpawnRateLevelAmount", "I_LT IxionLifetimeLevelAmount", "I_CO IxionConcentrationLevelAmount"});
    // As with the other stat arrays, Juno's fourth stat lies apart, here at U10.q, because U5.g
    // follows these three.
    doc.Integers("U5.d", std::span(s.StatLevel[Juno]).first(3),
                 {"J_SR JunoBurstRateLevelAmount", "J_LT JunoDurationLevelAmount", "J_SZ JunoBurstSizeLevelAmount"});
    doc.Integers("U5.g", s.AllTimePremiumGained, "AllTimeTotalPremiumAmount St02", Counted);
    doc.Integers("U5.h", s.AllTimeTaskTicketsGained, "AllTimeTaskTicketsAmount St03", Counted);
    doc.Integers("U5.i", s.TaskTicketsBought, "TaskTicketsBought St04", Counted);
    doc.Integers("U5.j", s.AllTimePremiumSpent, "AllTimePremiumSpentAmount St05", Counted);
    doc.Integers("U5.k", s.ManualSellEnergyTimes, "ManualSellEnergyTimes St83", Counted);
    doc.Integers("U5.l", s.Total03TimeSkipsGained, "St84 TotalSmallBoostsGainedAmount", Counted);
    doc.Integers("U5.m", s.Total05TimeSkipsGained, "St85 TotalMediumBoostsGainedAmount", Counted);
    doc.Integers("U5.n", s.Total12TimeSkipsGained, "St86 TotalLargeBoostsGainedAmount", Counted);
    doc.Integers("U5.o", s.TotalEnterPasswordTasks, "St87 TotalEnterPasswordTasksAmount", Counted);
    doc.Integers("U5.p", s.TotalInputDataTasks, "St88 TotalInputDataTasksAmount", Counted);
    doc.Integers("U5.q", s.TotalQuizTasks, "St89 TotalQuizTasksAmount", Counted);
    doc.Integers("U5.r", s.TotalMemoryCardTasks, "St90 TotalMemoryCardTasksAmount", Counted);
    doc.Integers("U5.s", s.TasksDeclined, "St125", Counted);
    doc.Integers("U5.t", s.TotalGameBroTasks, "St134", Counted);
    doc.Integers("U5.u", s.TotalSimbotSaysTasks, "St135", Counted);
    doc.Integers("U5.w", s.UnaccountedForPremiumSpent, "St144", Counted);
    doc.Integers("U5.x", s.BasicChestsToday, "PCT", Counted);
    doc.Integers("U5.y", s.RareChestsToday, "RCT", Counted);
    doc.Integers("U5.z", s.EpicChestsToday, "ECT", Counted);

    doc.Integers("U6.a", Run(s.EULevel, 1, 9), "EU{1}LA EU{1}");
    // Level 10 is next after U6.i, where the run of nine ends, but it has no older key, so it
    // can't share the run's pattern.
    doc.Integers("U6.j", s.EULevel[10]);
    doc.Integers("U6.k", s.TEmbL,
                 {"TCLevelAmount TiC TibCL", "TELevelAmount TiE TibEL", "TFLevelAmount TiF TibFL",
                  "THLevelAmount TiH TibHL", "TILevelAmount TiI TibIL"});
    doc.Integers("U6.p", s.SciL, "SciL M01 ScientistsLevelAmount");
    doc.Integers("U6.q", s.EquipL, "EquipL EffeciencyLevelAmount M02");
    doc.Integers("U6.r", s.MoraleL, "MoraleL M03 MoraleLevelAmount");
    doc.Integers("U6.s", s.ArchbotsL, "ArchbotL ArcheologistsLevelAmount M04");
    doc.Integers("U6.t", s.TrinketsL, "M05 TrinketL TrinketsLevelAmount");
    doc.Integers("U6.u", s.OutpostsL, "M06 OutpostL OutpostLevelAmount");
    doc.Integers("U6.v", s.RebirthL, "RebirthL FIP1LAmount M07");
    doc.Integers("U6.w", s.DnaL, "DnaL FIP2LAmount M08");
    doc.Integers("U6.x", s.FoundL, "FoundL FIP3LAmount M09");
    // Six levels cross into the next group: U6.y, U6.z, then U7.a to U7.d. SharesBought follows at
    // U7.e.
    doc.Integers("U6.y", s.SolL,
                 {"A_SolL AlphaInvestmentLevelAmount M10", "B_SolL BetaInvestmentLevelAmount M11",
                  "C_SolL CetiInvestmentLevelAmount M12", "D_SolL DSLAmount M13",
                  "E_SolL EpsilonInvestmentLevelAmount M14", "F_SolL FenixInvestmentLevelAmount M15"});

    // The top is MostShares and not LastShare, so that a count which a bulk buy carried past
    // LastShare is still in range.
    doc.Integers("U7.e", s.SharesBought, "M18", {0, MostShares});
    doc.Integers("U7.f", s.OuroCycles, "M19", Counted);
    // The five keys go A, B, C, D, G, so position in the array doesn't follow the order of the
    // particles past D.
    doc.Integers("U7.h", s.ArtL,
                 {"A_ArtL AlphaArtifactLevelAmount S71", "B_ArtL BetaArtifactLevelAmount S72",
                  "C_ArtL CetiArtifactLevelAmount S73", "D_ArtL S74", "G_ArtL S75"});
    doc.Integers("U7.m", s.Out_EP_Level, "P28 PU_EPL PremiumEPLevelAmount", {0, LastEnergyPriceOutputLevel});
    doc.Integers("U7.n", s.SupplyBotsToday, "SupplyBotsToday A05 SBotsToday", Counted);
    // Countdown lets -1 through, which Counted is not used for here: -1 tells a countdown that
    // never started from one that has run down to 0.
    doc.Integers("U7.o", s.SupplyBotCooldownLeftAmt, "i95 i95x i95xtAmount", Countdown);
    doc.Integers("U7.p", s.BBBotTimeLeftAmt, "i94 i94x i94xtAmount", Countdown);
    doc.Integers("U7.q", s.AchievementTrophies, "A01 AchievePnts AchievementPointsAmount", Counted);
    doc.Integers("U7.r", s.BasicChestCountdown, "CD01", Countdown);
    doc.Integers("U7.s", s.RareChestCountdown, "CD02", Countdown);
    doc.Integers("U7.t", s.EpicChestCountdown, "CD04", Countdown);
    doc.Integers("U7.u", s.TaskCountdown, "CD03 TCD", Countdown);
    doc.Integers("U7.v", s.BasicChestClickedAmt, "RCCA", Counted);
    doc.Integers("U7.w", s.RareChestClickedAmt, "SRCCA", Counted);
    doc.Integers("U7.x", s.EpicChestClickedAmt, "SRCBA", Counted);
    doc.Integers("U7.y", s.GpBaseBoughtLevel, "GCL GCLevelAmount");
    doc.Integers("U7.z", s.ResetTimer, "RTA RTb", ResetLock);

    doc.Integers("U9.a", s.ES_CoTLvl, "ES_C{1} IMC{1}LvlAmount S{42}");
    doc.Integers("U9.d", s.ES_EgeLvl, "ES_E{1} IME{1}LvlAmount S{45}");
    doc.Integers("U9.h", s.ES_InsLvl, "ES_I{1} IMI{1}LvlAmount S{49}");
    doc.Integers("U9.l", s.ES_GCoLvl, "ES_GC{1} IMGC{1}LvlAmount S{53}");
    doc.Integers("U9.p", s.ES_CrvLvl, "ES_CFI{1} IMCFI{1}LvlAmount S{57}");
    doc.Integers("U9.w", s.ES_TibLvl, "ES_TIB{1} IMTIB{1}LvlAmount S{64}");

    // Element 0 is bound apart from the rest because its last level is a different one. The empty
    // braces say that there are no older keys, and are needed to reach the range behind them.
    doc.Integers("U10.a", Run(s.LTLevel, 0, 0), {}, {0, LastOG0Level});
    // Fifteen levels take U10.b to U10.p, right up to U10.q.
    doc.Integers("U10.b", Run(s.LTLevel, 1, 15), {}, {0, LastLoopTechLevel});
    doc.Integers("U10.q", s.StatLevel[Juno][3]);

    // E1.a to E1.c hold sections of the second token output, so the nodes start at E1.d. They have
    // 17 slots, up to E1.t.
    doc.Integers("E1.d", s.ZATLevel, {}, {0, LastZagreusNodeLevel});
    // The fourth Juno stats of two more arrays, whose first three are at U1.q and, as sections, at
    // B5.m.
    doc.Integers("E1.u", s.DCUI_PS_Stat[Juno][3]);
    doc.Integers("E1.v", s.AchStatLevel[Juno][3]);
    doc.Integers("E1.w", s.Penrose_Amt, {}, Counted);
    doc.Integers("E1.x", s.holdToBuyDelay, {}, Counted);
    doc.Integers("E1.y", s.GpMultiBoughtLvl);

    // These 26 modules fill E2.a to E2.z. There is no slot left after them: a module 47 in this
    // run would land on E3.a, which SCMilestone has. Modules 0 to 20 are sections in the B3 slots.
    doc.Integers("E2.a", Run(s.ModL, 21, 46));

    doc.Integers("E3.a", s.SCMilestone, {}, {0, LastVaultMilestoneLevel});

    // Companions 1 to 42 are sections in PersistSections, with the same last level. These five
    // have whole slots, E4.a to E4.e.
    doc.Integers("E4.a", Run(s.CL, 43, 47), {}, {0, HighestCompanionLevel});
    doc.Integers("E4.f", s.dailyRewardPermBoostClaimed, {}, Counted);
    doc.Integers("E4.g", s.dailyRewardRessourceClaimed, {}, Counted);
    // The field has two places, this one and its former section, Lrg(0) of U8.n. PersistSections
    // starts U8.n at Lrg(1) for that reason, and nothing else may be put in the former section
    // while old documents can hold this level there.
    doc.Integers("E4.h", s.EM11Level, "EM11L EM11LevelAmount");
    // EM11 outgrew the ten bits that it had.
    doc.FormerSections("U8.n", Lrg(0), s.EM11Level);

    // One takes a pointer and a coding in place of a range, since the presets aren't bound as
    // plain integers.
    doc.One("E5.a", Coding::Presets, &s.bulkBuyPresetValues);

    doc.Integers("Y0.j", s.SENumber, "REVC", Counted);
    doc.Integers("Y0.k", s.DaysClaimed, "A03 DaysClaimed DailyRewardCashLevel", {0, LastDayClaimed});
    // An ID is no count or level, so no narrower range applies to it.
    doc.Integers("Y0.l", s.PlayerFileID, "ID", AnyValue);
    doc.Integers("Y0.m", s.TotalSRsDone, "S70 SRsDone ResetAmountAmount", Counted);
    doc.Integers("Y0.n", s.BossRank, "BRnk", Counted);
}

}  // namespace orvak::document
