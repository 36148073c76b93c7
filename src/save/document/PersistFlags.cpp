/*
 * Gives the game's yes-or-no state a fixed place in the saved document: a slot such as B0.a and a
 * bit from 0 to 30 within it. The entry point walks five groups in slot order, hands the same
 * document and state to each, and every group lists its flags first and its slots' words last. A
 * row gives the slot, the first bit, the flag or array of flags, and often the older keys for the
 * same value. The places are the saved format, so a flag already in saves keeps its slot and bit,
 * and an array may not outgrow the space before the next row.
 */
#include "save/document/Bindings.h"

namespace orvak::document {
namespace {

using enum Particle;

// Achievements, automation switches, researches, badges, milestones, daily gifts and the logbook.
void PersistB0(Bindings& doc, GameState& s) {
    // The older text of this row and the seven below ends in a test for more than zero, so the
    // older value is an amount: one level or five both give a set flag. Colossus, Ouroboros and
    // tier 4 have no older key, so a document with just the older keys has nothing to offer them.
    doc.Flags("B0.a", 0, s.ACHUnlockLaboratory, "Ach3_02+ACHUnlockLaboratoryLevelAmount>0");
    doc.Flags("B0.a", 1, s.ACHUnlockArchive, "Ach3_03+ACHUnlockArchiveLevelAmount>0");
    doc.Flags("B0.a", 2, s.ACHUnlockEgetuarium, "Ach3_04+ACHUnlockEgetuariumLevelAmount>0");
    doc.Flags("B0.a", 3, s.ACHUnlockCityOfTomorrow, "Ach3_05+ACHUnlockCityOfTomorrowLevelAmount>0");
    doc.Flags("B0.a", 4, s.ACHUnlockInstitute, "Ach3_06+ACHUnlockInstituteLevelAmount>0");
    doc.Flags("B0.a", 5, s.ACHUnlockGCorp, "Ach3_07+ACHUnlockGCorpLevelAmount>0");
    doc.Flags("B0.a", 6, s.ACHUnlockCorvus, "Ach3_08+ACHUnlockCorvusLevelAmount>0");
    doc.Flags("B0.a", 7, s.ACHUnlockTiberius, "Ach3_09+ACHUnlockTiberiusLevelAmount>0");
    doc.Flags("B0.a", 8, s.ACHUnlockColossus);
    doc.Flags("B0.a", 9, s.ACHUnlockOuroboros);
    doc.Flags("B0.a", 10, s.ACHTier4Unlocked);
    // Run takes the flags from the first index to the last, both included: 1 to 2 fills bits 11
    // and 12, so B starts at 13. Later members of these arrays sit in other slots: A 3 is at B0.c
    // 29, B 3 and 4 are at B0.c 18 and 19. Widening this run to 1 to 3 would put A 3 on B 1's bit.
    doc.Flags("B0.a", 11, Run(s.ACHVFXSpecialA, 1, 2));
    doc.Flags("B0.a", 13, Run(s.ACHVFXSpecialB, 1, 2));
    doc.Flags("B0.a", 15, s.ACHVFXSpecialC[1]);
    doc.Flags("B0.a", 16, s.ACHVFXSpecialD[1]);
    doc.Flags("B0.a", 17, Run(s.ACHVFXSpecialE, 1, 3));
    doc.Flags("B0.a", 20, Run(s.ACHVFXSpecialF, 1, 2));
    doc.Flags("B0.a", 22, s.ACHVFXSpecialG);
    // G has bits 22 to 25 before this row, and H has 26 to 30, the last five of the slot. A sixth
    // flag here would run on into B0.b, whose bit 0 belongs to ACHDailies.
    doc.Flags("B0.a", 26, s.ACHVFXSpecialH);
    doc.Flags("B0.b", 0, s.ACHDailies);
    doc.Flags("B0.b", 1, s.ACHAllParticleLevelsOver9000);
    doc.Flags("B0.b", 2, s.ACHGPntConvsOver9000);
    doc.Flags("B0.b", 3, s.ACHSimResetsOver9000);
    doc.Flags("B0.b", 4, s.ACHManualEnergySoldOver9000);
    doc.Flags("B0.b", 5, s.ACHSEChargeOver9000);
    doc.Flags("B0.b", 6, s.ACHSecret01);
    doc.Flags("B0.b", 7, s.ACHC33Level42);
    doc.Flags("B0.b", 8, s.ACHSRInsteadOfSE);
    doc.Flags("B0.b", 11, s.ACHAlphaDC);
    doc.Flags("B0.b", 19, s.ACHCHIEF);
    doc.Flags("B0.b", 20, s.ACHTaskNumberOrder5Streak);
    doc.Flags("B0.b", 21, s.ACHTaskNumberOrder10Streak);
    doc.Flags("B0.b", 22, s.ACHStellarScholar);
    doc.Flags("B0.b", 24, s.ACHTaskClickerDefectiveOnly);
    doc.Flags("B0.b", 25, s.ACHTaskClickerDefectiveOnlyFlawless);
    doc.Flags("B0.b", 26, s.ACHCardCollector);
    doc.Flags("B0.b", 29, s.ACH12HrScSvr);
    doc.Flags("B0.b", 30, s.ACHTokenOut1000);
    doc.Flags("B0.c", 0, s.ACHTokenOutMax);
    doc.Flags("B0.c", 1, s.ACHPremCostMax);
    doc.Flags("B0.c", 2, s.ACHVFXSpecialI[1]);
    doc.Flags("B0.c", 3, s.ACH24hrsTimeSkips);
    doc.Flags("B0.c", 4, s.ACHDoingItWrong);
    doc.Flags("B0.c", 11, s.ACH10kAchPoints);
    doc.Flags("B0.c", 12, s.ACHCrystalCollector);
    doc.Flags("B0.c", 13, s.ACHTokenCollector);
    doc.Flags("B0.c", 14, s.ACHCrystalCollector2);
    doc.Flags("B0.c", 15, s.ACHTokenCollector2);
    doc.Flags("B0.c", 16, s.ACH7daysTimeSkips);
    doc.Flags("B0.c", 17, s.ACH10mBlankScreen);
    doc.Flags("B0.c", 18, Run(s.ACHVFXSpecialB, 3, 4));
    doc.Flags("B0.c", 20, Run(s.ACHVFXSpecialF, 3, 4));
    doc.Flags("B0.c", 22, s.ACHSSM_AllIcons);
    doc.Flags("B0.c", 23, s.ACH100Dailies);
    doc.Flags("B0.c", 24, s.ACHPenniless);
    doc.Flags("B0.c", 26, s.ACHLucky);
    // The last four bits of the slot take E 4, B 5, A 3 and D 2. They come from four arrays, so no
    // Run can cover them and each has its own row. With bit 30 taken, the slot has no room behind
    // them.
    doc.Flags("B0.c", 27, s.ACHVFXSpecialE[4]);
    doc.Flags("B0.c", 28, s.ACHVFXSpecialB[5]);
    doc.Flags("B0.c", 29, s.ACHVFXSpecialA[3]);
    doc.Flags("B0.c", 30, s.ACHVFXSpecialD[2]);
    // This array may run through B0.d, B0.e and B0.f and the first seven bits of B0.g: 3 times 31
    // plus 7 is room for 100 flags. A longer array would reach B0.g 7, where I 2 is kept.
    doc.Flags("B0.d", 0, s.ACH4_Claimed);
    doc.Flags("B0.g", 7, Run(s.ACHVFXSpecialI, 2, 4));
    doc.Flags("B0.g", 10, s.ACHWhatsTheRush);
    doc.Flags("B0.g", 11, s.ACH_something01);
    // A number in braces is where the count in an older key starts, and it goes up with the flag:
    // bit 0 has Rsch1_Sit, bit 1 has Rsch2_Sit. Keys split by a space stand for the same flag. The
    // next row starts at 8, so there is room for eight flags.
    doc.Flags("B0.j", 0, s.Rsch_Sit, "Rsch{1}_Sit Research{1}BoolState");
    doc.Flags("B0.j", 8, s.ScientistSit, "Scientist_Sit ScientistBoolState");
    doc.Flags("B0.j", 9, s.EquipmentSit, "Equipment_Sit EquipmentBoolState");
    doc.Flags("B0.j", 10, s.MoraleSit, "Morale_Sit MoraleBoolState");
    doc.Flags("B0.j", 11, s.ArchbotSit, "Archeologist_Sit ArcheologistBoolState");
    doc.Flags("B0.j", 12, s.TrinketSit, "Trinket_Sit TrinketBoolState");
    doc.Flags("B0.j", 13, s.OutpostSit, "Outpost_Sit OutpostBoolState");
    doc.Flags("B0.j", 14, s.RebirthologistSit, "Rebirthologist_Sit RebirthologistBoolState");
    doc.Flags("B0.j", 15, s.DNAInfuseSit, "DNAInfuse_Sit DNAInfuseBoolState");
    doc.Flags("B0.j", 16, s.FoundationsSit, "Institutes_Sit InstitutesBoolState");
    // Where the older keys share no count, the row lists one entry per flag in the array's order.
    // Five entries fill bits 17 to 21, and APTradeSit follows at 22. Entries and flags meet by
    // position alone, so reordering either side would load one switch into another.
    doc.Flags(
        "B0.j", 17, s.Art_Sit,
        {"AA_Sit AABoolState", "BA_Sit BABoolState", "CA_Sit CABoolState", "DA_Sit DABoolState", "GA_Sit GABoolState"});
    doc.Flags("B0.j", 22, s.APTradeSit, "APTrade_Sit APTradeBoolState");
    doc.Flags("B0.j", 23, s.DCTradeSit, "DCTrade_Sit DCTradeBoolState");
    // Braces can hold a letter, which counts on in the same way: CoTA_Sit at bit 24, CoTB_Sit at
    // 25. Six bits are free before GCorp_Sit at 30, which takes the count as far as F.
    doc.Flags("B0.j", 24, s.CoT_Sit, "CoT{A}_Sit CoT{A}BoolState");
    // This row starts on the slot's last bit, and the flags that follow go on from bit 0 of the
    // next slot: GCorp1 is at B0.k's neighbour B0.j 30, GCorp2 at B0.k 0 and GCorp3 at B0.k 1.
    // That is why Corvus starts at 2.
    doc.Flags("B0.j", 30, s.GCorp_Sit, "GCorp{1}_Sit GCorp{1}BoolState");
    doc.Flags("B0.k", 2, s.Corvus_Sit, "Corvus{1}_Sit Corvus{1}BoolState");
    doc.Flags("B0.k", 5, s.Proj_Sit, "Project{1}_Sit Project{1}BoolState");
    doc.Flags(
        "B0.k", 12, s.T_Sit,
        {"TC_Sit TCBoolState", "TE_Sit TEBoolState", "TF_Sit TFBoolState", "TH_Sit THBoolState", "TI_Sit TIBoolState"});
    doc.Flags("B0.k", 17, Run(s.EU_Sit, 1, 9), "EU{1}_Sit EU{1}BoolState");
    // Twelve rows from Sales to Juno, across two slots: Sales, Market, Alpha, Beta and Ceti take
    // bits 26 to 30, and Delta to Juno take bits 0 to 6 of B0.l. Lab therefore starts at 7. A row
    // added to AutoRow between Sales and Juno would move the ones after it and run into Lab.
    doc.Flags("B0.k", 26, Run(s.Sit, AutoRow::Sales, AutoRow::Juno),
              {"SalesSit SalesSituationState", "MarketSit MarketSituationState", "AlphaSit AlphaSituationState",
               "BetaSit BetaSituationState", "CetiSit CetiSituationState", "DeltaSit DeltaSituationState",
               "EpsilonSit EpsilonSituationState", "FenixSit FenixSituationState", "GammaSit GammaSituationState",
               "HelionSit HelionSituationState", "IxionSit IxionSituationState", "JunoSit JunoSituationState"});
    doc.Flags("B0.l", 7, Run(s.Sit, AutoRow::Lab, AutoRow::Archive), {"SciSit SciSitState", "ArchSit ArchSitState"});
    // Research comes before Inst, CoT and Ege here, but after them among the lock flags in B1.k,
    // where it has bit 12. The two tables agree for Lab at 7, Archive at 8 and GCorp to Tiberius2
    // at 13 to 17, and differ for these four, so a bit from one can't be used for the other.
    doc.Flags("B0.l", 9, s.Sit[AutoRow::Research], "RT1Sit RT1SitState");
    doc.Flags("B0.l", 10, s.Sit[AutoRow::Inst], "InstSit InstSitState");
    doc.Flags("B0.l", 11, s.Sit[AutoRow::CoT], "CoTSit CoTESitState");
    doc.Flags("B0.l", 12, s.Sit[AutoRow::Ege], "EgeAASit EgeAASitState");
    // An entry may hold more than two older keys: GCorp has GCSit, GCorpSit and GCorpSitState for
    // its one flag. The five entries fill bits 13 to 17.
    doc.Flags("B0.l", 13, Run(s.Sit, AutoRow::GCorp, AutoRow::Tiberius2),
              {"GCSit GCorpSit GCorpSitState", "CorvSit CorvusSit CorvusSitState",
               "CorvProjSit CorvusProjSit CorvusProjSitState", "TibSit TiberiusSit TiberiusSitState",
               "TibUpgrSit TiberiusUpgrSit TiberiusUpgrSitState"});
    doc.Flags("B0.l", 18, s.HasSeenMenuAutoHelp2);
    doc.Flags("B0.l", 19, s.AutomationSlidersLocked);
    // The tenth switch can't follow the other nine: they fill B0.k 17 to 25, and Sales starts at
    // 26. It has no older key either, so the counted pattern of that row doesn't apply to it.
    doc.Flags("B0.l", 20, s.EU_Sit[10]);
    doc.Flags("B0.n", 0, Run(s.AUP, 1, 25), "IsPurchasedAU{1}State");
    // Researches 31 to 35 come before 26 to 30, and the older keys go by position.
    doc.Flags("B0.n", 25, Run(s.AUP, 31, 35), "IsPurchasedAU{26}State");
    // Traced through, bit 25 holds research 31 under the older key numbered 26, and bit 29 holds
    // 35 under 30. This row puts research 26 at bit 30 under the key numbered 31, then goes on in
    // B0.o, where 27 has bit 0 and 30 has bit 3 under 35. Sorting the two rows by research number
    // would swap purchases in existing saves.
    doc.Flags("B0.n", 30, Run(s.AUP, 26, 30), "IsPurchasedAU{31}State");
    // From here the number in the older key and the research number agree again. The 115 flags
    // cover four slots: 36 to 62 in the rest of B0.o, 63 to 93 in B0.p, 94 to 124 in B0.q and 125
    // to 150 in B0.r, up to bit 25. Later researches are kept elsewhere: 151 to 174 from B3.e 7,
    // and 175 at B0.x 10.
    doc.Flags("B0.o", 4, Run(s.AUP, 36, 150), "IsPurchasedAU{36}State");
    doc.Flags("B0.s", 0, s.CashBadge, "CashBadgeState");
    // Braces can also hold a particle's name, which steps through the particles in order:
    // AlphaBadgeState at bit 1, BetaBadgeState at 2. The ten from Alpha to Juno end at bit 10,
    // right before DCBadge.
    doc.Flags("B0.s", 1, s.Badge, "{Alpha}BadgeState");
    doc.Flags("B0.s", 11, s.DCBadge, "DCBadgeState");
    // Ninety flags: 1 to 31 in B0.t, 32 to 62 in B0.u and 63 to 90 in B0.v, up to bit 27. Upgrade
    // 91 isn't next to them but at B3.f 0.
    doc.Flags("B0.t", 0, Run(s.DCUP, 1, 90), "IsPurchasedDCU{1}State");
    doc.Flags("B0.w", 0, s.DailyPermanentRewardsReady, "DRR");
    doc.Flags("B0.w", 1, s.DailyGiftClaimed, "DG{1}C");
    doc.Flags("B0.x", 0, s.EM, "EM{1} EM{1}State");
    // This research stands alone because 151 to 174 fill B3.e to its last bit and B3.f belongs to
    // DCUP. The ten bits before it are the room that EM has.
    doc.Flags("B0.x", 10, s.AUP[175]);
    doc.Flags("B0.y", 0, s.Logbook_Tuts_On, "Logbook_Tuts_On");
    doc.Flags("B0.y", 1, s.Logbook_Pers_On, "Logbook_Pers_On");
    // Each picks one member out of the entries, so just Unlocked is bound here, and Read has rows
    // of its own in B1.d and B1.e. The groups from Alpha to Arch may take 29 bits here and 13 in
    // B0.z, 42 entries in all. The two older keys go to the first two entries, and the rest have
    // none.
    doc.Flags("B0.y", 2, Each(Run(s.PersonalLog, LogGroup::Alpha, LogGroup::Arch), &LogEntry::Unlocked),
              {"LogAlpha1", "LogAlpha2"});
    doc.Flags("B0.z", 13, Each(Run(s.PersonalLog, LogGroup::CoT, LogGroup::Tiberius), &LogEntry::Unlocked));
    // Bits 28 to 30 end the slot, so this group has room for three entries here, and the same at
    // B1.e 28 for Read.
    doc.Flags("B0.z", 28, Each(s.PersonalLog[LogGroup::Sing], &LogEntry::Unlocked));

    // The words line up with slots in letter order, starting at the one named: AC1 is B0.a, AC2 is
    // B0.b, and AC7 is B0.g, the slot with the last of these achievements.
    doc.Words("B0.a", {"AC1", "AC2", "AC3", "AC4", "AC5", "AC6", "AC7"});
    doc.Words("B0.j", {"AS1", "AS2", "AS3"});
    // Thirteen words for the thirteen slots from B0.n to B0.z. Counting along shows how they fit:
    // AU1 to AU5 are n to r, which hold AUP, BG1 is s with the badges, DM1 to DM3 are t to v with
    // DCUP, and LG1 and LG2 are y and z with the logbook. A word left out would shift the ones
    // after it to the wrong slot.
    doc.Words("B0.n", {"AU1", "AU2", "AU3", "AU4", "AU5", "BG1", "DM1", "DM2", "DM3", "DY1", "EM0", "LG1", "LG2"});
}

// The logbook, unlocks, level rewards, open tiers and options.
void PersistB1(Bindings& doc, GameState& s) {
    doc.Flags("B1.a", 0, s.Logbook_Events_On);
    doc.Flags("B1.a", 1, s.LogEvent_Archeus1.Unlocked);
    doc.Flags("B1.a", 2, s.LogEvent_Gebblob1.Unlocked);
    doc.Flags("B1.a", 3, s.LogEvent_ZenGukz1.Unlocked);
    doc.Flags("B1.a", 4, s.LogEvent_MoKuthz1.Unlocked);
    doc.Flags("B1.a", 5, s.LogEvent_Ubcx1.Unlocked);
    doc.Flags("B1.a", 6, s.LogEvent_Emperor[1].Unlocked);
    doc.Flags("B1.a", 7, Each(s.PersonalLog[LogGroup::ExCen], &LogEntry::Unlocked));
    doc.Flags("B1.a", 10, s.LogNew[1].Unlocked);
    doc.Flags("B1.a", 11, s.LogEvent_LoZekk[2].Unlocked);
    // Emperor 1 is at bit 6, and 2 and 3 are here. LoZekk is out of order too, with 2 at bit 11, 1
    // at 14 and 3 at 21. An entry's number says nothing about its bit.
    doc.Flags("B1.a", 12, Each(Run(s.LogEvent_Emperor, 2, 3), &LogEntry::Unlocked));
    doc.Flags("B1.a", 14, s.LogEvent_LoZekk[1].Unlocked);
    doc.Flags("B1.a", 15, s.LogEvent_Chad[1].Unlocked);
    doc.Flags("B1.a", 16, Each(Run(s.LogNew, 2, 6), &LogEntry::Unlocked));
    doc.Flags("B1.a", 21, s.LogEvent_LoZekk[3].Unlocked);
    doc.Flags("B1.a", 22, s.LogEvent_Chad[2].Unlocked);
    // Entries 3 to 10 are eight flags for bits 23 to 30, which fills the slot. Entry 11 goes to
    // B1.b 6, behind the groups from Colossus to Ouroboros, which have bits 0 to 5 there.
    doc.Flags("B1.a", 23, Each(Run(s.LogEvent_New, 3, 10), &LogEntry::Unlocked));
    doc.Flags("B1.b", 0, Each(Run(s.PersonalLog, LogGroup::Colossus, LogGroup::Ouroboros), &LogEntry::Unlocked));
    doc.Flags("B1.b", 6, s.LogEvent_New[11].Unlocked);
    // Items 33 and 37 are kept here, apart from the item tables in B1.u and B1.v. Those tables
    // have runs that end at 30 and start again at 40, with 35 on its own, so neither number falls
    // inside a run.
    doc.Flags("B1.b", 7, s.PItemUnlocked[33]);
    doc.Flags("B1.b", 8, s.PItemUnlocked[37]);
    doc.Flags("B1.b", 9, s.oneTimeAutoClaim_33_37);
    doc.Flags("B1.b", 10, s.AutoCloud);
    doc.Flags("B1.b", 11, s.InitialScorePost);
    doc.Flags("B1.b", 12, s.claimedItemsHidden);
    // These Read flags mirror the Unlocked flags in B0.y and B0.z: the same groups start at the
    // same bits, 2 and then 13 and 28 one slot on. A group that gains an entry needs room in both
    // places.
    doc.Flags("B1.d", 2, Each(Run(s.PersonalLog, LogGroup::Alpha, LogGroup::Arch), &LogEntry::Read));
    doc.Flags("B1.e", 13, Each(Run(s.PersonalLog, LogGroup::CoT, LogGroup::Tiberius), &LogEntry::Read));
    doc.Flags("B1.e", 28, Each(s.PersonalLog[LogGroup::Sing], &LogEntry::Read));
    doc.Flags("B1.f", 1, s.LogEvent_Archeus1.Read);
    doc.Flags("B1.f", 2, s.LogEvent_Gebblob1.Read);
    // The single entries don't all keep their B1.a bit here. All of Emperor sits together at 3 to
    // 5, while its Unlocked flags are at 6, 12 and 13. Chad 1 is read at 6 but unlocked at 15, and
    // ZenGukz1 is read at 7 but unlocked at 3. Don't work out one bit from the other.
    doc.Flags("B1.f", 3, Each(s.LogEvent_Emperor, &LogEntry::Read));
    doc.Flags("B1.f", 6, s.LogEvent_Chad[1].Read);
    doc.Flags("B1.f", 7, s.LogEvent_ZenGukz1.Read);
    doc.Flags("B1.f", 8, s.LogEvent_MoKuthz1.Read);
    doc.Flags("B1.f", 9, s.LogEvent_Ubcx1.Read);
    doc.Flags("B1.f", 10, Each(Run(s.LogEvent_LoZekk, 1, 2), &LogEntry::Read));
    doc.Flags("B1.f", 12, Each(s.PersonalLog[LogGroup::ExCen], &LogEntry::Read));
    doc.Flags("B1.f", 15, Each(s.LogNew, &LogEntry::Read));
    doc.Flags("B1.f", 21, s.LogEvent_LoZekk[3].Read);
    doc.Flags("B1.f", 22, s.LogEvent_Chad[2].Read);
    doc.Flags("B1.f", 23, Each(Run(s.LogEvent_New, 3, 10), &LogEntry::Read));
    doc.Flags("B1.g", 0, Each(Run(s.PersonalLog, LogGroup::Colossus, LogGroup::Ouroboros), &LogEntry::Read));
    doc.Flags("B1.g", 6, s.LogEvent_New[11].Read);
    // Eight particles from Beta to Ixion fill bits 0 to 7. Juno comes next but has its own row, as
    // it has no older key. The UnlockedAllTime row at bit 17 names the same older keys, so with an
    // older document both arrays take their value from one key, such as BetaIsPurchasedBoolState.
    doc.Flags("B1.i", 0, Run(s.Unlocked, Beta, Ixion), "{Beta}IsPurchasedBoolState");
    doc.Flags("B1.i", 8, s.Unlocked[Juno]);
    doc.Flags("B1.i", 9, s.L1PMMarketP, "MarketP");
    doc.Flags("B1.i", 10, s.L2UpgAdsPremP, "UpgradesP");
    doc.Flags("B1.i", 11, s.L3AutoExCenChestsP);
    doc.Flags("B1.i", 12, s.L4CameraTasksToolbeltP, "CameraP");
    doc.Flags("B1.i", 13, s.ResetSimP, "ResetSimP");
    doc.Flags("B1.i", 14, s.IUDCInfP);
    doc.Flags("B1.i", 15, s.SingularityP);
    doc.Flags("B1.i", 16, s.CBadgesP);
    doc.Flags("B1.i", 17, Run(s.UnlockedAllTime, Beta, Ixion), "{Beta}IsPurchasedBoolState");
    doc.Flags("B1.i", 25, s.UnlockedAllTime[Juno]);
    doc.Flags("B1.i", 26, s.TokenSubMenusUnlocked);
    doc.Flags("B1.i", 27, s.InfESP);
    doc.Flags("B1.i", 28, s.InfUSP);
    doc.Flags("B1.i", 29, s.TalentsP);
    doc.Flags("B1.i", 30, s.CrystalSubMenusUnlocked);
    doc.Flags("B1.j", 0, s.LabP, "LabIsPurchasedBoolState");
    doc.Flags("B1.j", 1, s.EquipP, "EffeciencyIsPurchasedBoolState");
    doc.Flags("B1.j", 2, s.MoraleP, "MoraleIsPurchasedBoolState");
    doc.Flags("B1.j", 3, s.EgeP, "EgeP EgetuariumIsPurchasedBoolState");
    doc.Flags("B1.j", 4, s.EgeDCTradesP, "DCP DCIsPurchasedBoolState");
    doc.Flags("B1.j", 5, s.ArchiveP, "ArchiveIsPurchasedBoolState");
    doc.Flags("B1.j", 6, s.TrinketsP, "TrinketsIsPurchasedBoolState");
    doc.Flags("B1.j", 7, s.OutpostP, "OutpostIsPurchasedBoolState");
    doc.Flags("B1.j", 8, s.CoTP, "CoTIsPurchasedBoolState");
    doc.Flags("B1.j", 9, s.InstP, "FIPBoolState");
    doc.Flags("B1.j", 10, s.DnaP, "IPBoolState");
    doc.Flags("B1.j", 11, s.FoundP, "IP2BoolState");
    doc.Flags("B1.j", 12, s.GCorpP, "GCIsPurchasedBoolState");
    doc.Flags("B1.j", 13, s.CorvusP, "CorvusPState");
    doc.Flags("B1.j", 14, s.BeaconP, "BeaconIsPurchasedState");
    doc.Flags("B1.j", 15, s.TiberiusP, "TiberiusPState");
    doc.Flags("B1.j", 16, s.ColossusP);
    doc.Flags("B1.j", 17, s.OuroborosP);
    // This pair for all time sits behind the unlocks in B1.j, while its counterparts ResetSimP and
    // SingularityP are at B1.i 13 and 15. The older key ResetSimP serves both reset flags.
    doc.Flags("B1.j", 18, s.ResetSimPAT, "ResetSimP");
    doc.Flags("B1.j", 19, s.SingularityPAT);
    doc.Flags("B1.j", 20, s.ResearchGroup3P);
    doc.Flags("B1.j", 21, s.L5AchieveDailyP);
    doc.Flags("B1.j", 22, s.RespecTalents);
    doc.Flags("B1.j", 23, s.oneTimeGpMultVariableChange);
    doc.Flags("B1.j", 24, s.oneTimeSetModule0);
    // The count starts at 2, so bit 0 belongs to research 2. Seven bits are free before the lock
    // flags at 7, which takes the count to research 8, the last that the eight bits of Rsch_Sit
    // have room for.
    doc.Flags("B1.k", 0, s.RschAutomationUnlocked_Sit, "AutoRsch{2}P Research{2}AutomationUnlockedBool");
    doc.Flags("B1.k", 7, Run(s.AutoLocked, AutoRow::Lab, AutoRow::Inst),
              {"LabAutoLck LabAutoLocked", "ArchAutoLck ArchAutoLocked", "InstAutoLck FenixInstAutoLocked"});
    doc.Flags("B1.k", 10, s.AutoLocked[AutoRow::CoT], "CoTAutoLck CoTAutoLocked");
    doc.Flags("B1.k", 11, s.AutoLocked[AutoRow::Ege], "EgeAutoLck EgeAutoLocked");
    doc.Flags("B1.k", 12, s.AutoLocked[AutoRow::Research], "RschAutoLck ResearchAutoLocked");
    doc.Flags("B1.k", 13, Run(s.AutoLocked, AutoRow::GCorp, AutoRow::Tiberius2),
              {"GCAutoLck GCorpAutoLocked", "CorvAutoLck CorvusAutoLocked", "CorvProjAutoLck CorvusProjAutoLocked",
               "TibAutoLck TiberiusAutoLocked", "TibUpgrAutoLck TiberiusUpgrAutoLocked"});
    doc.Flags("B1.k", 18, s.ME_TalentsP);
    // The PAT flags from bit 0 to 17 have the same order as the P flags in B1.j: Lab at 0, CoT at
    // 8, Ouroboros at 17. They have no older keys, so an older document fills LabP but leaves
    // LabPAT without a value of its own.
    doc.Flags("B1.l", 0, s.LabPAT);
    doc.Flags("B1.l", 1, s.EquipPAT);
    doc.Flags("B1.l", 2, s.MoralePAT);
    doc.Flags("B1.l", 3, s.EgePAT);
    doc.Flags("B1.l", 4, s.EgeDCTradesPAT);
    doc.Flags("B1.l", 5, s.ArchivePAT);
    doc.Flags("B1.l", 6, s.TrinketsPAT);
    doc.Flags("B1.l", 7, s.OutpostPAT);
    doc.Flags("B1.l", 8, s.CoTPAT);
    doc.Flags("B1.l", 9, s.InstPAT);
    doc.Flags("B1.l", 10, s.DnaPAT);
    doc.Flags("B1.l", 11, s.FoundPAT);
    doc.Flags("B1.l", 12, s.GCorpPAT);
    doc.Flags("B1.l", 13, s.CorvusPAT);
    doc.Flags("B1.l", 14, s.BeaconPAT);
    doc.Flags("B1.l", 15, s.TiberiusPAT);
    doc.Flags("B1.l", 16, s.ColossusPAT);
    doc.Flags("B1.l", 17, s.OuroborosPAT);
    doc.Flags("B1.l", 18, s.APDCOneTimeLvl);
    // A count keeps the width given in the braces. Level 5 has L05_C and
    // LVL5RewardClaimedBoolState, and level 6 has L06_C and LVL6RewardClaimedBoolState, since the
    // first pattern starts at 05 and the second at 5.
    doc.Flags("B1.m", 0, Run(s.LVLRewardClaimed, {5}, {6}), "L{05}_C LVL{5}RewardClaimedBoolState");
    // Level 8's second reward comes before its first, the reverse of the order a Run would give,
    // so the two need rows of their own. One of its older keys speaks of level 7, while the row
    // binds it to level 8, reward 2.
    doc.Flags("B1.m", 2, s.LVLRewardClaimed[{8, 2}], "L08_2C LVL7RewardClaimedBoolState");
    doc.Flags("B1.m", 3, s.LVLRewardClaimed[{8}], "L08_C LVL8RewardClaimedBoolState");
    // Rewards run by level and then by number, so level 18's second reward lies between 18 and 20.
    // The 13 entries fill bits 4 to 16, and the list must keep that order to match the flags.
    doc.Flags(
        "B1.m", 4, Run(s.LVLRewardClaimed, {9}, {30}),
        {"L09_C LVL9RewardClaimedBoolState", "L10_C LVL10RewardClaimedBoolState", "L12_C LVL12RewardClaimedBoolState",
         "L14_C LVL14RewardClaimedBoolState", "L16_C LVL16RewardClaimedBoolState", "L18_C LVL18RewardClaimedBoolState",
         "L18_2C LVL18Reward2ClaimedBoolState", "L20_C LVL20RewardClaimedBoolState",
         "L22_C LVL22RewardClaimedBoolState", "L24_C LVL24RewardClaimedBoolState", "L26_C LVL26RewardClaimedBoolState",
         "L28_C LVL28RewardClaimedBoolState", "L30_C LVL30RewardClaimedBoolState"});
    // Runs stop where a reward that is kept elsewhere would fall inside them. Level 30's second
    // reward, at B1.q 8, lies between 30 and 32. One run from 9 to 34 would take it in, move 32
    // and 34 up by one bit and put 34 on level 36's place. The same holds for the breaks below.
    doc.Flags("B1.m", 17, Run(s.LVLRewardClaimed, {32}, {34}),
              {"L32_C LVL32RewardClaimedBoolState", "L34_C LVL34RewardClaimedBoolState"});
    doc.Flags("B1.m", 19, Run(s.LVLRewardClaimed, {36}, {38}),
              {"L36_C LVL36RewardClaimedBoolState", "L36_2C LVL36Reward2ClaimedBoolState",
               "L38_C LVL38RewardClaimedBoolState"});
    doc.Flags("B1.m", 22, s.LVLRewardClaimed[{40}], "L40_C LVL40RewardClaimedBoolState");
    doc.Flags("B1.m", 23, Run(s.LVLRewardClaimed, {42}, {44}),
              {"L42_C LVL42RewardClaimedBoolState", "L44_C LVL44RewardClaimedBoolState"});
    // Levels 46 to 56 take the last six bits of this slot, and 58 and 60 take bits 0 and 1 of
    // B1.n, which is why the next row starts at 2. The run ends at 60 because level 60's second
    // reward is at B1.q 3.
    doc.Flags(
        "B1.m", 25, Run(s.LVLRewardClaimed, {46}, {60}),
        {"L46_C LVL46RewardClaimedBoolState", "L48_C LVL48RewardClaimedBoolState", "L50_C LVL50RewardClaimedBoolState",
         "L52_C LVL52RewardClaimedBoolState", "L54_C LVL54RewardClaimedBoolState", "L56_C LVL56RewardClaimedBoolState",
         "L58_C LVL58RewardClaimedBoolState", "L60_C LVL60RewardClaimedBoolState"});
    doc.Flags(
        "B1.n", 2, Run(s.LVLRewardClaimed, {62}, {92}),
        {"L62_C LVL62RewardClaimedBoolState", "L64_C LVL64RewardClaimedBoolState", "L66_C LVL66RewardClaimedBoolState",
         "L68_C LVL68RewardClaimedBoolState", "L70_C LVL70RewardClaimedBoolState", "L72_C LVL72RewardClaimedBoolState",
         "L74_C LVL74RewardClaimedBoolState", "L76_C LVL76RewardClaimedBoolState", "L78_C LVL78RewardClaimedBoolState",
         "L80_C LVL80RewardClaimedBoolState", "L82_C LVL82RewardClaimedBoolState", "L84_C LVL84RewardClaimedBoolState",
         "L86_C LVL86RewardClaimedBoolState", "L88_C LVL88RewardClaimedBoolState", "L90_C LVL90RewardClaimedBoolState",
         "L92_C LVL92RewardClaimedBoolState"});
    // A run can end at a numbered reward: 94, 96 and 98, then the first four of level 100, make
    // seven flags for bits 18 to 24. The fifth of level 100 is at B1.q 0, so ending the run at 105
    // instead would take it in.
    doc.Flags(
        "B1.n", 18, Run(s.LVLRewardClaimed, {94}, {100, 4}),
        {"L94_C LVL94RewardClaimedBoolState", "L96_C LVL96RewardClaimedBoolState", "L98_C LVL98RewardClaimedBoolState",
         "L100_C LVL100RewardClaimedBoolState", "L100_2C LVL100Reward2ClaimedBoolState",
         "L100_3C LVL100Reward3ClaimedBoolState", "L100_4C LVL100Reward4ClaimedBoolState"});
    doc.Flags("B1.n", 25, Run(s.LVLRewardClaimed, {105}, {110}),
              {"L105_C LVL105RewardClaimedBoolState", "L110_C LVL110RewardClaimedBoolState"});
    doc.Flags("B1.n", 27, Run(s.LVLRewardClaimed, {115}, {120}),
              {"L115_C LVL115RewardClaimedBoolState", "L120_C LVL120RewardClaimedBoolState"});
    doc.Flags("B1.n", 29, s.LVLRewardClaimed[{125}], "L125_C LVL125RewardClaimedBoolState");
    // Level 130 has the last bit of this slot, and 135 to 150 go on at bits 0 to 3 of B1.o. The
    // second reward of level 150 is at B1.q 13, which is why 155 starts a new run.
    doc.Flags("B1.n", 30, Run(s.LVLRewardClaimed, {130}, {150}),
              {"L130_C LVL130RewardClaimedBoolState", "L135_C LVL135RewardClaimedBoolState",
               "L140_C LVL140RewardClaimedBoolState", "L145_C LVL145RewardClaimedBoolState",
               "L150_C LVL150RewardClaimedBoolState"});
    doc.Flags("B1.o", 4, Run(s.LVLRewardClaimed, {155}, {165}),
              {"L155_C LVL155RewardClaimedBoolState", "L160_C LVL160RewardClaimedBoolState",
               "L165_C LVL165RewardClaimedBoolState"});
    doc.Flags("B1.o", 7, s.LVLRewardClaimed[{170}], "L170_C LVL170RewardClaimedBoolState");
    doc.Flags("B1.o", 8, s.LVLRewardClaimed[{175}], "L175_C LVL175RewardClaimedBoolState");
    doc.Flags("B1.o", 9, Run(s.LVLRewardClaimed, {180}, {185}),
              {"L180_C LVL180RewardClaimedBoolState", "L185_C LVL185RewardClaimedBoolState"});
    doc.Flags("B1.o", 11, Run(s.LVLRewardClaimed, {190}, {195}),
              {"L190_C LVL190RewardClaimedBoolState", "L195_C LVL195RewardClaimedBoolState"});
    // The older keys say level 200, but the flag is the second reward of level 175. The run after
    // it therefore starts at level 200's second reward, whose older key L200_2C has the number
    // that fits. Go by the index, not by the key text.
    doc.Flags("B1.o", 13, s.LVLRewardClaimed[{175, 2}], "L200_C LVL200RewardClaimedBoolState");
    doc.Flags("B1.o", 14, Run(s.LVLRewardClaimed, {200, 2}, {230}),
              {"L200_2C LVL200Reward2ClaimedBoolState", "L200_3C LVL200Reward3ClaimedBoolState",
               "L200_4C LVL200Reward4ClaimedBoolState", "L200_5C LVL200Reward5ClaimedBoolState",
               "L210_C LVL210RewardClaimedBoolState", "L220_C LVL220RewardClaimedBoolState",
               "L230_C LVL230RewardClaimedBoolState"});
    // There are 27 bits for this run: ten here and 17 in B1.p, up to 16. The 13 entries go to the
    // first 13 flags, levels 240 to 290 and the seven rewards of level 300. The flags from there
    // to level 400's fifth reward have no older key.
    doc.Flags("B1.o", 21, Run(s.LVLRewardClaimed, {240}, {400, 5}),
              {"L240_C LVL240RewardClaimedBoolState", "L250_C LVL250RewardClaimedBoolState",
               "L260_C LVL260RewardClaimedBoolState", "L270_C LVL270RewardClaimedBoolState",
               "L280_C LVL280RewardClaimedBoolState", "L290_C LVL290RewardClaimedBoolState",
               "L300_C LVL300RewardClaimedBoolState", "L300_2C LVL300Reward2ClaimedBoolState",
               "L300_3C LVL300Reward3ClaimedBoolState", "L300_4C LVL300Reward4ClaimedBoolState",
               "L300_5C LVL300Reward5ClaimedBoolState", "L300_6C LVL300Reward6ClaimedBoolState",
               "L300_7C LVL300Reward7ClaimedBoolState"});
    // Levels 450 to 500 in steps of ten are six flags, bits 17 to 22. Levels 410 to 440, which
    // would come before them, are at B2.r 10, and rewards 2 to 5 of level 500 are at B1.q 18, so
    // the run must start and end exactly here.
    doc.Flags("B1.p", 17, Run(s.LVLRewardClaimed, {450}, {500}));
    doc.Flags("B1.p", 23, Run(s.LVLRewardClaimed, {510}, {570}));
    doc.Flags("B1.p", 30, s.LVLRewardClaimed[{40, 2}]);
    // The single rows from here hold rewards that lie between the runs above, such as level 45
    // between 44 and 46, 113 between 110 and 115, and 199 between 195 and 200. Bits go up by one,
    // but levels don't, so a new reward of this kind takes a free bit instead of a place in level
    // order.
    doc.Flags("B1.q", 0, s.LVLRewardClaimed[{100, 5}]);
    doc.Flags("B1.q", 1, s.LVLRewardClaimed[{113}]);
    doc.Flags("B1.q", 2, s.LVLRewardClaimed[{120, 2}]);
    doc.Flags("B1.q", 3, s.LVLRewardClaimed[{60, 2}]);
    doc.Flags("B1.q", 4, s.LVLRewardClaimed[{170, 2}]);
    doc.Flags("B1.q", 5, s.LVLRewardClaimed[{165, 2}]);
    doc.Flags("B1.q", 6, s.LVLRewardClaimed[{34, 2}]);
    doc.Flags("B1.q", 7, s.LVLRewardClaimed[{38, 2}]);
    doc.Flags("B1.q", 8, s.LVLRewardClaimed[{30, 2}]);
    doc.Flags("B1.q", 9, s.LVLRewardClaimed[{92, 2}]);
    doc.Flags("B1.q", 10, s.LVLRewardClaimed[{45}]);
    doc.Flags("B1.q", 11, s.LVLRewardClaimed[{110, 2}]);
    doc.Flags("B1.q", 12, s.LVLRewardClaimed[{235}]);
    doc.Flags("B1.q", 13, s.LVLRewardClaimed[{150, 2}]);
    doc.Flags("B1.q", 14, s.LVLRewardClaimed[{125, 2}]);
    doc.Flags("B1.q", 15, s.LVLRewardClaimed[{199}]);
    doc.Flags("B1.q", 16, s.LVLRewardClaimed[{185, 2}]);
    doc.Flags("B1.q", 17, s.LVLRewardClaimed[{230, 2}]);
    doc.Flags("B1.q", 18, Run(s.LVLRewardClaimed, {500, 2}, {500, 5}));
    doc.Flags("B1.r", 0, s.TierOpenState_RSCH);
    doc.Flags("B1.s", 0, s.TierOpenState_DCM);
    doc.Flags("B1.t", 0, s.TierOpenState_DCUI_PS);
    doc.Flags("B1.t", 10, s.TierOpenState_DCUI_ES_Lab);
    doc.Flags("B1.t", 11, s.TierOpenState_DCUI_ES_Arc);
    doc.Flags("B1.t", 12, s.TierOpenState_DCUI_ES_Ege);
    doc.Flags("B1.t", 13, s.TierOpenState_DCUI_ES_CoT);
    doc.Flags("B1.t", 14, s.TierOpenState_DCUI_ES_Ins);
    doc.Flags("B1.t", 15, s.TierOpenState_DCUI_ES_GCo);
    doc.Flags("B1.t", 16, s.TierOpenState_DCUI_ES_Cor);
    doc.Flags("B1.t", 17, s.TierOpenState_DCUI_ES_Tib);
    doc.Flags("B1.t", 18, s.TierOpenState_DCUI_US);
    // This row may cross into B1.u: five bits here and five there make room for ten flags before
    // TierOpenState_OT at 5. That one has four bits, and BlockClosed has ten from 9 to 18.
    doc.Flags("B1.t", 26, s.TierOpenState_DCIM);
    doc.Flags("B1.u", 5, s.TierOpenState_OT);
    doc.Flags("B1.u", 9, s.BlockClosed);
    doc.Flags("B1.u", 19, s.X_BlockClosed);
    doc.Flags("B1.u", 20, Run(s.PItemUnlocked, 1, 10));
    // Item numbers have gaps, so the length of a run isn't the last number less the first. Item 15
    // has bit 30 here, and the row may go on to B1.v 3, since 35 is at 4. That makes five flags,
    // which fits items 15, 18, 20, 25 and 30.
    doc.Flags("B1.u", 30, Run(s.PItemUnlocked, 15, 30));
    doc.Flags("B1.v", 4, s.PItemUnlocked[35]);
    doc.Flags("B1.v", 5, Run(s.PItemUnlocked, 40, 65));
    // Steps of five from 70 to 150 give 17 flags, bits 11 to 27. Item 67 would lie between this
    // run and the one before, which ends at 65, so it has its own row at 29, and item 12 is at 28
    // for the same kind of reason.
    doc.Flags("B1.v", 11, Run(s.PItemUnlocked, 70, 150));
    doc.Flags("B1.v", 28, s.PItemUnlocked[12]);
    doc.Flags("B1.v", 29, s.PItemUnlocked[67]);
    doc.Flags("B1.w", 0, s.hasOpenedCompanionsMenu);
    doc.Flags("B1.w", 1, s.HasSeenPremOutputHelpPanel);
    doc.Flags("B1.w", 2, s.HasSeenPremCostHelpPanel);
    doc.Flags("B1.w", 3, s.HasSeenPremSpecialHelpPanel);
    doc.Flags("B1.w", 4, s.HasSeenPrem1TBHelpPanel);
    doc.Flags("B1.w", 5, s.HasSeenTokenOutputHelpPanel);
    doc.Flags("B1.w", 6, s.HasSeenTokenSuppliesHelpPanel);
    doc.Flags("B1.w", 7, s.HasSeenTokenBBBotHelpPanel);
    doc.Flags("B1.w", 8, s.hasOpenedMETalentMenu);
    doc.Flags("B1.w", 9, s.hasOpenedT4Achievements);
    doc.Flags("B1.w", 10, s.hasOpenedExCenMenu);
    doc.Flags("B1.w", 15, s.returnButtonInCameraModeDisabled);
    doc.Flags("B1.w", 16, s.oneTimeSetAPDCTradeRatio);
    doc.Flags("B1.x", 0, s.Event_Secret);
    doc.Flags("B1.x", 4, s.NPC_ArcheusMad);
    doc.Flags("B1.x", 5, s.ElderArcheusTrinketBonus);
    doc.Flags("B1.x", 6, s.NPC_ChadSad);
    doc.Flags("B1.x", 7, s.NPC_pesterLoZekk);
    doc.Flags("B1.x", 8, s.NPC_ChadMad);
    // From here on, the choices of a setting are separate flags: the three forms of the upgrade
    // menu have bits 10, 11 and 12. No row links them, so a document can hold two set at once as
    // easily as one, and keeping a group to a single choice is up to the code that sets the flags.
    doc.Flags("B1.y", 0, s.MainScreenGpsBool, "MainScreenGPntsBool");
    doc.Flags("B1.y", 1, s.MainScreenFPSBool, "MainScreenFPSBool");
    doc.Flags("B1.y", 2, s.HideTickBarBool, "ShowTickBarBool");
    doc.Flags("B1.y", 3, s.WarningPanelDisabled, "WarningPanelDisabled");
    doc.Flags("B1.y", 4, s.MainScreenGainsEnabled, "CashPerSecBoolState");
    doc.Flags("B1.y", 5, s.GainsPerSec, "GainsPerSecBool");
    doc.Flags("B1.y", 6, s.GainsPerMin, "GainsPerMinBool");
    doc.Flags("B1.y", 7, s.GainsPerHr, "GainsPerHrBool");
    doc.Flags("B1.y", 8, s.MainScreenAutomations);
    doc.Flags("B1.y", 9, s.MainScreenTalents);
    doc.Flags("B1.y", 10, s.UpgradeMenuNormalBool, "UpgradeMenuNormalBool");
    doc.Flags("B1.y", 11, s.UpgradeMenuCompactBool, "UpgradeMenuCompactBool");
    doc.Flags("B1.y", 12, s.UpgradeMenuMiniBool, "UpgradeMenuMiniBool");
    doc.Flags("B1.y", 13, s.BB2ndx5, "BB2ndx5Bool");
    doc.Flags("B1.y", 14, s.BB2ndx10, "BB2ndx10Bool");
    doc.Flags("B1.y", 15, s.BB2ndx25, "BB2ndx25Bool");
    doc.Flags("B1.y", 16, s.BB2ndx50, "BB2ndx50Bool");
    doc.Flags("B1.y", 17, s.BB3rdx25Bool, "BB3rdx25Bool");
    doc.Flags("B1.y", 18, s.BB3rdx50Bool, "BB3rdx50Bool");
    doc.Flags("B1.y", 19, s.BB3rdx100Bool, "BB3rdx100Bool");
    doc.Flags("B1.y", 20, s.BB3rdx250Bool, "BB3rdx250Bool");
    doc.Flags("B1.y", 21, s.BBCycleReverse, "BBCycleReverse");
    doc.Flags("B1.y", 22, s.LockSellEnergy);
    // BB2ndx100 and BB3rdx10Bool sit apart from their series: the other BB2nd sizes are at 13 to
    // 16 and the other BB3rd sizes at 17 to 20, where no bit is left between them. These later
    // rows have no older keys.
    doc.Flags("B1.y", 23, s.BB2ndx100);
    doc.Flags("B1.y", 24, s.BB3rdx10Bool);
    doc.Flags("B1.y", 25, s.BB4thx50Bool);
    doc.Flags("B1.y", 26, s.BB4thx100Bool);
    doc.Flags("B1.y", 27, s.BB4thx250Bool);
    doc.Flags("B1.y", 28, s.BB4thx500Bool);
    doc.Flags("B1.y", 29, s.BB4thx1000Bool);
    doc.Flags("B1.y", 30, s.BB4thButtonEnabled);
    doc.Flags("B1.z", 0, s.NumbersSta, "NumbersSta");
    doc.Flags("B1.z", 1, s.NumbersSci, "NumbersSci");
    doc.Flags("B1.z", 2, s.ResourceListCollapsible, "ResourceListCollapsible");
    doc.Flags("B1.z", 3, s.ResourceListCollapsed, "ResourceListCollapsed");
    doc.Flags("B1.z", 4, s.ResourceListNormal, "ResourceListNormal");
    doc.Flags("B1.z", 5, s.ResourceListCompact, "ResourceListCompact");
    doc.Flags("B1.z", 6, s.ResourceListMini, "ResourceListMini");
    doc.Flags("B1.z", 7, s.MainScreenPremiumList, "MainScreenPremiumList");
    doc.Flags("B1.z", 8, s.MaxBuyDelay030Bool, "MaxBuyDelay030Bool");
    doc.Flags("B1.z", 9, s.MaxBuyDelay050Bool, "MaxBuyDelay050Bool");
    doc.Flags("B1.z", 10, s.MaxBuyDelay060Bool, "MaxBuyDelay060Bool");
    doc.Flags("B1.z", 11, s.MaxBuyDelay075Bool, "MaxBuyDelay075Bool");
    // The older keys in this block needn't carry the same number as the field: the 020 delay has
    // the key with 100, and the confirm times 050, 075 and 100 have the keys with 075, 100 and
    // 125. Matching the numbers up would attach a saved choice to a different field.
    doc.Flags("B1.z", 12, s.MaxBuyDelay020Bool, "MaxBuyDelay100Bool");
    doc.Flags("B1.z", 13, s.MaxBuyConfirm050Bool, "MaxBuyConfirm075Bool");
    doc.Flags("B1.z", 14, s.MaxBuyConfirm075Bool, "MaxBuyConfirm100Bool");
    doc.Flags("B1.z", 15, s.MaxBuyConfirm100Bool, "MaxBuyConfirm125Bool");
    doc.Flags("B1.z", 16, s.MaxBuyConfirm020Bool, "MaxBuyConfirm150Bool");
    doc.Flags("B1.z", 17, s.MaxBuyConfirm030Bool, "MaxBuyConfirm050Bool");
    doc.Flags("B1.z", 18, s.MainScreenGainsDisabled);
    doc.Flags("B1.z", 19, s.SciTHe3);
    doc.Flags("B1.z", 20, s.SciTHe4);
    doc.Flags("B1.z", 21, s.SciTHe5);
    doc.Flags("B1.z", 22, s.SciTHe6);

    doc.Words("B1.a", {"LG3", "LG4"});
    doc.Words("B1.d", {"LGR1", "LGR2", "LGR3", "LGR4"});
    // Eighteen words for the slots B1.i to B1.z: LK1 to LK4 are the unlocks in i to l, LR1 to LR5
    // the level rewards in m to q, and OP1 and OP2 the options in y and z. The options go on in
    // B2.a as OP3.
    doc.Words("B1.i", {"LK1", "LK2", "LK3", "LK4", "LR1", "LR2", "LR3", "LR4", "LR5", "MT1", "MT2", "MT3", "MT4", "MT5",
                       "NF2", "NP1", "OP1", "OP2"});
}

// Options, one-time boosts, perks, items and task rewards.
void PersistB2(Bindings& doc, GameState& s) {
    doc.Flags("B2.a", 0, s.EgeFBRatioAutoOn, "EgeFBRatioAutoOn");
    doc.Flags("B2.a", 1, s.EgeFBRatioBuyMaxOn, "EgeFBRatioBuyMaxOn");
    doc.Flags("B2.a", 2, s.SetFastBuyDefaultsBool, "SetFastBuyDefaultsBoolState");
    doc.Flags("B2.a", 3, s.FBArtifactsBool, "FBArtifactsBoolState");
    doc.Flags("B2.a", 4, s.FBAABool, "FBAABoolState");
    doc.Flags("B2.a", 5, s.FBBABool, "FBBABoolState");
    doc.Flags("B2.a", 6, s.FBCABool, "FBCABoolState");
    doc.Flags("B2.a", 7, s.FBDABool, "FBDABoolState");
    doc.Flags("B2.a", 8, s.FBGABool, "FBGABoolState");
    doc.Flags("B2.a", 9, s.FBAPBool, "FBAPBoolState");
    doc.Flags("B2.a", 10, s.FBDCBool, "FBDCBoolState");
    doc.Flags("B2.a", 11, s.FBRatio1_1Bool, "FBRatio1_1BoolState");
    doc.Flags("B2.a", 12, s.FBRatio2_1Bool, "FBRatio2_1BoolState");
    doc.Flags("B2.a", 13, s.FBRatio3_2Bool, "FBRatio3_2BoolState");
    doc.Flags("B2.a", 14, s.FBRatio4_3Bool, "FBRatio4_3BoolState");
    doc.Flags("B2.a", 15, s.FBRatio1_2Bool, "FBRatio1_2BoolState");
    doc.Flags("B2.a", 16, s.FBRatio2_3Bool, "FBRatio2_3BoolState");
    doc.Flags("B2.a", 17, s.FBRatio3_4Bool, "FBRatio3_4BoolState");
    doc.Flags("B2.a", 18, s.FBBeastBool, "FBBeastBoolState");
    // The fields count x1, x2 and x3, while their older keys name 20, 50 and 100. The row is what
    // ties the two together, so renaming a field must leave its key text as it is.
    doc.Flags("B2.a", 19, s.FBBeast_x1, "FBBeast20BoolState");
    doc.Flags("B2.a", 20, s.FBBeast_x2, "FBBeast50BoolState");
    doc.Flags("B2.a", 21, s.FBBeast_x3, "FBBeast100BoolState");
    doc.Flags("B2.a", 22, s.Landscape_Menu_Normal);
    doc.Flags("B2.a", 23, s.Landscape_Menu_Wide);
    doc.Flags("B2.a", 24, s.Landscape_Menu_Xtra);
    doc.Flags("B2.a", 25, s.Landscape_Menu_Full);
    doc.Flags("B2.a", 26, s.LSM_BgVFXOff);
    doc.Flags("B2.a", 27, s.FBTradesBool);
    doc.Flags("B2.a", 28, s.SwapPSMandTB);
    doc.Flags("B2.a", 29, s.allocateAllDumpUnlocked);
    doc.Flags("B2.a", 30, s.dumpHasBeenEnteredAfterSE);
    doc.Flags("B2.b", 0, s.InfQB_Max_Low, "InfFB_Max_LowBoolState");
    doc.Flags("B2.b", 1, s.InfQB_Max_Med, "InfFB_Max_MedBoolState");
    doc.Flags("B2.b", 2, s.InfQB_Max_High, "InfFB_Max_HighBoolState");
    doc.Flags("B2.b", 3, s.InfQB_Max_Max, "InfFB_Max_MaxBoolState");
    doc.Flags("B2.b", 4, s.InfQB_Max_SuperMax, "InfFB_Max_SuperMax");
    doc.Flags("B2.b", 5, s.InfQB_Menu_PS, "InfFB_Menu_PSBoolState");
    doc.Flags("B2.b", 6, s.InfQB_Menu_ES, "InfFB_Menu_ESBoolState");
    doc.Flags("B2.b", 7, s.InfQB_Menu_US, "InfFB_Menu_USBoolState");
    doc.Flags("B2.b", 8, s.PerkTreeIsZoomedOut, "PerkTreeIsZoomedOut");
    doc.Flags("B2.b", 9, s.LRsHideClaimed, "LevelRewardsHideClaimed");
    doc.Flags("B2.b", 10, s.TaskRewardsHideClaimed, "TaskRewardsHideClaimed");
    doc.Flags("B2.b", 11, s.ModulesHideMaxed, "ModulesHideMaxed");
    doc.Flags("B2.b", 12, s.InputDataHide2ndButton, "InputDataHide2ndButton");
    doc.Flags("B2.b", 13, s.QuickNav_Disabled, "QuickNav_Disabled");
    doc.Flags("B2.b", 14, s.SCDump1st01, "SCDump1st01State");
    doc.Flags("B2.b", 15, s.SCDump1st05, "SCDump1st05State");
    doc.Flags("B2.b", 16, s.SCDump1st10, "SCDump1st10State");
    doc.Flags("B2.b", 17, s.SCDump1st25, "SCDump1st25State");
    doc.Flags("B2.b", 18, s.SCDump1st50, "SCDump1st50State");
    doc.Flags("B2.b", 19, s.InfQBPerformed, "InfQuickBuyPerformed");
    doc.Flags("B2.b", 20, s.InfQBPerc01Unlocked, "InfQBPerc01Unlocked");
    doc.Flags("B2.b", 21, s.InfQBPerc10Unlocked, "InfQBPerc10Unlocked");
    doc.Flags("B2.b", 22, s.InfQBPerc25Unlocked, "InfQBPerc25Unlocked");
    doc.Flags("B2.b", 23, s.InfQBPerc50Unlocked, "InfQBPerc50Unlocked");
    doc.Flags("B2.b", 24, s.InfQBMenuESUnlocked, "InfQBMenuESUnlocked");
    doc.Flags("B2.b", 25, s.InfQBMenuUSUnlocked, "InfQBMenuUSUnlocked");
    doc.Flags("B2.b", 26, s.EM11_DAT);
    doc.Flags("B2.b", 27, s.EM11_IBB);
    doc.Flags("B2.b", 28, s.StayAwake_Enabled);
    doc.Flags("B2.b", 29, s.RS_DCpH);
    doc.Flags("B2.b", 30, s.RS_DCpD);
    doc.Flags("B2.c", 0, s.SSM_Chests_On);
    doc.Flags("B2.c", 1, s.SSM_Tasks_On);
    doc.Flags("B2.c", 2, s.SSM_SupplyBot_On);
    doc.Flags("B2.c", 3, s.SSM_BBBot_On);
    // The 33 step of this dump setting isn't with the others: 01, 05, 10, 25 and 50 are at B2.b 14
    // to 18. In number order it would belong between 25 and 50, and moving it there would shift
    // InfQBPerformed and the rest.
    doc.Flags("B2.c", 4, s.SCDump1st33);
    doc.Flags("B2.c", 5, s.Landscape_On);
    doc.Flags("B2.c", 6, s.GC_GPpM);
    doc.Flags("B2.c", 7, s.GC_GPpH);
    doc.Flags("B2.c", 8, s.LPRefund_PP_All);
    doc.Flags("B2.c", 9, s.LPRefund_PP_R6);
    doc.Flags("B2.c", 10, s.LPRefund_PP_R4to6);
    doc.Flags("B2.c", 11, s.LPRefund_IC_All);
    doc.Flags("B2.c", 12, s.LPRefund_IC_R6);
    doc.Flags("B2.c", 13, s.LPRefund_IC_R4to6);
    doc.Flags("B2.c", 14, s.LPRefund_ME_All);
    doc.Flags("B2.c", 15, s.LPRefund_ME_R6);
    doc.Flags("B2.c", 16, s.LPRefund_ME_R4to6);
    doc.Flags("B2.c", 17, s.LPRefund_PP_None);
    doc.Flags("B2.c", 18, s.LPRefund_IC_None);
    doc.Flags("B2.c", 19, s.LPRefund_ME_None);
    doc.Flags("B2.c", 20, s.EM11_NND);
    doc.Flags("B2.c", 21, s.SSTaskAutoTicket);
    doc.Flags("B2.c", 22, s.SSTaskHidePanel);
    doc.Flags("B2.c", 23, s.IAP_AutoClickerDisabled);
    // The hands of this setting lie in three slots: 00 is here, 01 to 05 are at B2.d 26 to 30, and
    // the random one is at B2.e 30. Code that adds a hand has to look at all three before it picks
    // a free bit.
    doc.Flags("B2.c", 24, s.IAP_AutoClickerHand00);
    doc.Flags("B2.c", 25, s.IAP_ACHideMainScreenIcons);
    doc.Flags("B2.c", 26, s.CooldownsHidden_Chests);
    doc.Flags("B2.c", 27, s.CooldownsHidden_Tasks);
    doc.Flags("B2.c", 28, s.CooldownsHidden_SupBB);
    doc.Flags("B2.c", 29, s.PQCPLocked);
    doc.Flags("B2.c", 30, s.NarrowMenu_Upg_Disabled);
    doc.Flags("B2.d", 0, s.NarrowMenu_Particle_Disabled);
    doc.Flags("B2.d", 1, s.ParticleRibbon_Disabled);
    doc.Flags("B2.d", 2, s.PQCP1);
    doc.Flags("B2.d", 3, s.PQCP2);
    doc.Flags("B2.d", 4, s.ParticlePanelNormal);
    doc.Flags("B2.d", 5, s.ParticlePanelCompact);
    doc.Flags("B2.d", 6, s.ParticlePanelMini);
    doc.Flags("B2.d", 7, s.ParticleBulkBuyButtonRight);
    doc.Flags("B2.d", 8, s.LUBp_Scrolling);
    doc.Flags("B2.d", 9, s.LUBp_Parked);
    doc.Flags("B2.d", 10, s.LUBp_Disabled);
    doc.Flags("B2.d", 11, s.LUBp_ScrollingTall);
    doc.Flags("B2.d", 12, s.LUB_AnchorAuto);
    doc.Flags("B2.d", 13, s.LUB_AnchorHigh);
    doc.Flags("B2.d", 14, s.LUB_AnchorLow);
    doc.Flags("B2.d", 15, s.LUB_AnchorBottom);
    doc.Flags("B2.d", 16, s.LUBm_Scrolling);
    doc.Flags("B2.d", 17, s.LUBm_Parked);
    doc.Flags("B2.d", 18, s.LUBm_Enabled);
    doc.Flags("B2.d", 19, s.LUBm_ScrollingTall);
    doc.Flags("B2.d", 20, s.TokenOutx01);
    doc.Flags("B2.d", 21, s.TokenOutx10);
    doc.Flags("B2.d", 22, s.TokenOutx50);
    doc.Flags("B2.d", 23, s.CrystalOutx01);
    doc.Flags("B2.d", 24, s.CrystalOutx10);
    doc.Flags("B2.d", 25, s.CrystalOutx50);
    doc.Flags("B2.d", 26, s.IAP_AutoClickerHand01);
    doc.Flags("B2.d", 27, s.IAP_AutoClickerHand02);
    doc.Flags("B2.d", 28, s.IAP_AutoClickerHand03);
    doc.Flags("B2.d", 29, s.IAP_AutoClickerHand04);
    doc.Flags("B2.d", 30, s.IAP_AutoClickerHand05);
    // One older key feeds two flags. It holds a number, and the text after the equals sign is the
    // value that sets the flag: RschA_SR of 2 sets On and 1 sets Off. With another value, neither
    // test holds and both stay clear. The pairs go on like this to bit 21, On at the even bit and
    // Off at the odd one after it.
    doc.Flags("B2.e", 0, s.AutoSRstate_On[AutoRow::Research], "RschA_SR=2");
    doc.Flags("B2.e", 1, s.AutoSRstate_Off[AutoRow::Research], "RschA_SR=1");
    doc.Flags("B2.e", 2, s.AutoSRstate_On[AutoRow::Lab], "LabA_SR=2");
    doc.Flags("B2.e", 3, s.AutoSRstate_Off[AutoRow::Lab], "LabA_SR=1");
    doc.Flags("B2.e", 4, s.AutoSRstate_On[AutoRow::Ege], "EgeA_SR=2");
    doc.Flags("B2.e", 5, s.AutoSRstate_Off[AutoRow::Ege], "EgeA_SR=1");
    doc.Flags("B2.e", 6, s.AutoSRstate_On[AutoRow::Archive], "ArchA_SR=2");
    doc.Flags("B2.e", 7, s.AutoSRstate_Off[AutoRow::Archive], "ArchA_SR=1");
    doc.Flags("B2.e", 8, s.AutoSRstate_On[AutoRow::CoT], "CoTA_SR=2");
    doc.Flags("B2.e", 9, s.AutoSRstate_Off[AutoRow::CoT], "CoTA_SR=1");
    doc.Flags("B2.e", 10, s.AutoSRstate_On[AutoRow::Inst], "InstA_SR=2");
    doc.Flags("B2.e", 11, s.AutoSRstate_Off[AutoRow::Inst], "InstA_SR=1");
    doc.Flags("B2.e", 12, s.AutoSRstate_On[AutoRow::GCorp], "GCA_SR=2");
    doc.Flags("B2.e", 13, s.AutoSRstate_Off[AutoRow::GCorp], "GCA_SR=1");
    doc.Flags("B2.e", 14, s.AutoSRstate_On[AutoRow::Corvus1], "CrvA_SR=2");
    doc.Flags("B2.e", 15, s.AutoSRstate_Off[AutoRow::Corvus1], "CrvA_SR=1");
    doc.Flags("B2.e", 16, s.AutoSRstate_On[AutoRow::Corvus2], "CrvProA_SR=2");
    doc.Flags("B2.e", 17, s.AutoSRstate_Off[AutoRow::Corvus2], "CrvProA_SR=1");
    doc.Flags("B2.e", 18, s.AutoSRstate_On[AutoRow::Tiberius1], "TibA_SR=2");
    doc.Flags("B2.e", 19, s.AutoSRstate_Off[AutoRow::Tiberius1], "TibA_SR=1");
    doc.Flags("B2.e", 20, s.AutoSRstate_On[AutoRow::Tiberius2], "TibUpA_SR=2");
    doc.Flags("B2.e", 21, s.AutoSRstate_Off[AutoRow::Tiberius2], "TibUpA_SR=1");
    doc.Flags("B2.e", 22, s.AutoCustomBB_Enabled);
    doc.Flags("B2.e", 23, s.AutoBBx001);
    doc.Flags("B2.e", 24, s.AutoBBx005);
    doc.Flags("B2.e", 25, s.AutoBBx010);
    doc.Flags("B2.e", 26, s.AutoBBx025);
    doc.Flags("B2.e", 27, s.AutoBBx050);
    doc.Flags("B2.e", 28, s.AutoBBx100);
    doc.Flags("B2.e", 29, s.Proj_IBB);
    doc.Flags("B2.e", 30, s.IAP_AutoClickerHandRnd);
    // Room for 26 milestones, bits 0 to 25. The next five bits are all taken, up to
    // LimitedOfferSeen at 30, so a longer array would need a second row in another slot.
    doc.Flags("B2.f", 0, s.milestoneUnlocked);
    doc.Flags("B2.f", 26, s.respecSingularityMilestones);
    doc.Flags("B2.f", 27, s.popUpMainSeen);
    doc.Flags("B2.f", 28, s.popUpMain2Seen);
    doc.Flags("B2.f", 29, s.popUpSingularitySeen);
    doc.Flags("B2.f", 30, s.LimitedOfferSeen);
    // The twenty boosts from here to bit 19 test an older amount for more than zero, so a level of
    // 1 or more becomes a set flag. The amount itself isn't kept in this row, just whether there
    // was one.
    doc.Flags("B2.h", 0, s.OTB_EP, "PU_OTEPL+PremiumOTEPLevelAmount>0");
    doc.Flags("B2.h", 1, s.OTB_BU, "PU_OTBUL+PremiumOTBULevelAmount>0");
    doc.Flags("B2.h", 2, s.OTB_AP, "PU_OTAPL+PremiumOTAPLevelAmount>0");
    doc.Flags("B2.h", 3, s.OTB_DC, "PU_OTDCL+PremiumOTDCLevelAmount>0");
    doc.Flags("B2.h", 4, s.OTB_Lab, "PU_OTLOL+PremiumOTLOLevelAmount>0");
    doc.Flags("B2.h", 5, s.OTB_Ege, "PU_OTEAL+PremiumOTEALevelAmount>0");
    doc.Flags("B2.h", 6, s.OTB_Arch, "PU_OTAOL+PremiumOTAOLevelAmount>0");
    doc.Flags("B2.h", 7, s.OTB_COT, "PU_OTCOTL+PremiumOTCOTLevelAmount>0");
    doc.Flags("B2.h", 8, s.OTB_FInst, "PU_OTIOL+PremiumOTIOLevelAmount>0");
    doc.Flags("B2.h", 9, s.OTB_SC, "PU_OTSCL+PremiumOTSCLevelAmount>0");
    doc.Flags("B2.h", 10, s.OTB_GC, "PU_OTGCL+PremiumOTGCLevelAmount>0");
    doc.Flags("B2.h", 11, s.OTB_CF, "PU_OTCFL+PremiumOTCFLevelAmount>0");
    doc.Flags("B2.h", 12, s.OTB_TO, "PU_OTTOL+PremiumOTTOLevelAmount>0");
    doc.Flags("B2.h", 13, s.OTB_LV, "PU_OTLVL+PremiumOTLVLevelAmount>0");
    doc.Flags("B2.h", 14, s.OTB_TM, "PU_OTTML+PremiumOTTMLevelAmount>0");
    doc.Flags("B2.h", 15, s.OTB_IU, "PU_OTIUL+PremiumOTIULevelAmount>0");
    doc.Flags("B2.h", 16, s.OTB_IM, "PU_OTIML+PremiumOTIMLevelAmount>0");
    doc.Flags("B2.h", 17, s.OTB_TY, "PU_OTTYL+PremiumOTTYLevelAmount>0");
    doc.Flags("B2.h", 18, s.OTB_CDC, "PU_OTCDCL+PremiumOTCDCLevelAmount>0");
    doc.Flags("B2.h", 19, s.OTB_CSC, "PU_OTCSCL+PremiumOTCSCLevelAmount>0");
    doc.Flags("B2.h", 20, s.ZagreusUnlocked);
    doc.Flags("B2.h", 21, s.ZATRespec);
    doc.Flags("B2.h", 22, s.OneTimeTalentRespec);
    doc.Flags("B2.h", 23, s.OneTimeTalentRespec2);
    doc.Flags("B2.h", 24, s.OneTimeJunoReset);
    doc.Flags("B2.h", 27, s.PItem70Crystals);
    doc.Flags("B2.h", 28, s.OneTimeJunoReset2);
    // Boosts A to J take bits 0 to 9, with the letter in braces counting on in both parts of the
    // older text. For J at bit 9 that gives PU_OTJL and PremiumOTJLevelAmount.
    doc.Flags("B2.i", 0, s.OTB, "PU_OT{A}L+PremiumOT{A}LevelAmount>0");
    // Nine neighbouring pairs of the ten boosts, AB to IJ, for bits 10 to 18. The list must stay
    // in that order, as the flags have no other link to their letters. Three triples, ABC, DEF and
    // GHI, follow at 19 to 21.
    doc.Flags("B2.i", 10, s.OTB_Duo,
              {"PU_DUOOTABL+PremiumDUOOTABLevelAmount>0", "PU_DUOOTBCL+PremiumDUOOTBCLevelAmount>0",
               "PU_DUOOTCDL+PremiumDUOOTCDLevelAmount>0", "PU_DUOOTDEL+PremiumDUOOTDELevelAmount>0",
               "PU_DUOOTEFL+PremiumDUOOTEFLevelAmount>0", "PU_DUOOTFGL+PremiumDUOOTFGLevelAmount>0",
               "PU_DUOOTGHL+PremiumDUOOTGHLevelAmount>0", "PU_DUOOTHIL+PremiumDUOOTHILevelAmount>0",
               "PU_DUOOTIJL+PremiumDUOOTIJLevelAmount>0"});
    doc.Flags("B2.i", 19, s.OTB_ABC, "PU_TRIOOTABCL+PremiumTRIOOTABCLevelAmount>0");
    doc.Flags("B2.i", 20, s.OTB_DEF, "PU_TRIOOTDEFL+PremiumTRIOOTDEFLevelAmount>0");
    doc.Flags("B2.i", 21, s.OTB_GHI, "PU_TRIOOTGHIL+PremiumTRIOOTGHILevelAmount>0");
    doc.Flags("B2.i", 22, s.UltraEnabled);
    // The seven older keys go to the first seven perks of the colour, and the next colour starts
    // at 12, so there is room for twelve. Perks after the seventh have no older key. The other
    // colours follow the same plan, two to a slot, from bits 0 and 12, except that W and Y start
    // at 0 and 15.
    doc.Flags("B2.j", 0, s.Perk_R,
              {"UQRON1 UQRON1State", "UQRCD2 UQRCD2State", "TWRCD3 TWRCD3State", "QWRCQ4 QWRCQ4State",
               "ZWRCV5 ZWRCV5State", "EWRCT6 EWRCT6State", "VWRCE7 VWRCE7State"});
    doc.Flags("B2.j", 12, s.Perk_B,
              {"YVBIT1 YVBIT1State", "ARBIq2 ARBIq2State", "MTBIZ3 MTBIZ3State", "TEBIZ4 TEBIZ4State",
               "UEBTZ5 UEBTZ5State", "NRBEZ6 NRBEZ6State", "MTBTT7 MTBTT7State"});
    // W has ten older keys and 15 bits before Y, which is why Y starts at 15 and not at 12.
    doc.Flags(
        "B2.k", 0, s.Perk_W,
        {"TBWKZ1 TBWKZ1State", "BEWKZ2 BEWKZ2State", "uVWKZ3 uVWKZ3State", "hBWKb4 hBWKb4State", "DTWK55 DTWK55State",
         "TBWK63 TBWK63State", "wqWKb4 wqWKb4State", "wfddb8 wfddb8State", "yrqrb9 yrqrb9State", "wytr10 wytr10State"});
    doc.Flags("B2.k", 15, s.Perk_Y,
              {"ttYKb2 ttYKb2State", "EKYK74 EKYK74State", "RKYK75 RKYK75State", "YYYK78 YYYK78State",
               "ZZYK7D ZZYK7DState", "TEYK7E TEYK7EState", "UKYK7B UKYK7BState"});
    doc.Flags("B2.l", 0, s.Perk_L,
              {"dFLRb6 dFLRb6State", "hRLR73 hRLR73State", "UTLR71 UTLR71State", "RmyIH20 RmyIH20State",
               "NpbXB94 NpbXB94State", "saWNp73 saWNp73State", "dHksI81 dHksI81State"});
    doc.Flags("B2.l", 12, s.Perk_P[1], "dgPBb2 dgPBb2State");
    // Perk 3 comes before perk 2.
    doc.Flags("B2.l", 13, s.Perk_P[3], "xgPB79 xgPB79State");
    // In this slot bit 12 is perk 1, bit 13 perk 3 and bit 14 perk 2. Joining the three rows into
    // one run from 1 to 3 would swap perks 2 and 3 in existing saves.
    doc.Flags("B2.l", 14, s.Perk_P[2], "UgPB72 UgPB72State");
    // From perk 4 on, the order is regular again: perk 4 at bit 15 to perk 12 at 23. The four
    // older keys belong to perks 4 to 7.
    doc.Flags("B2.l", 15, Run(s.Perk_P, 4, 12),
              {"vgPN74 vgPN74State", "egPN75 egPN75State", "bgPN76 bgPN76State", "ugPN77 ugPN77State"});
    doc.Flags("B2.m", 0, s.Perk_O,
              {"FFFBR2 FFFBR2State", "FFFBR9 FFFBR9State", "FFFBR3 FFFBR3State", "FZSBR4 FZSBR4State",
               "FTEBR5 FTEBR5State", "TTTBR6 TTTBR6State", "YRRBR7 YRRBR7State"});
    doc.Flags("B2.m", 12, s.Perk_G,
              {"EYRGNB EYRGNBState", "ESFGPO ESFGPOState", "T43GBE T43GBEState", "HdlJZ10 HdlJZ10State",
               "lIHNc46 lIHNc46State", "nVjdH98 nVjdH98State", "VyZWQ79 VyZWQ79State"});
    doc.Flags("B2.n", 0, s.Perk_Bu,
              {"BFUBRT BFUBRTState", "BFUBRE BFUBREState", "BFUBRY BFUBRYState", "geWci69 geWci69State",
               "BJbnR53 BJbnR53State", "lcmZh66 lcmZh66State", "YUgdG51 YUgdG51State"});
    doc.Flags("B2.n", 12, s.Perk_T,
              {"TTzgT1 TTzgT1State", "TTzfq2 TTzfq2State", "TTzrZ3 TTzrZ3State", "TTzeZ4 TTzeZ4State",
               "TTzwZ5 TTzwZ5State", "TTzaZ6 TTzaZ6State", "TTzzT7 TTzzT7State"});
    // M and Br have no older keys at all, so an older document says nothing about these two
    // colours.
    doc.Flags("B2.o", 0, s.Perk_M);
    doc.Flags("B2.o", 12, s.Perk_Br);
    doc.Flags("B2.r", 5, s.CpuCore_Quest);
    doc.Flags("B2.r", 6, s.FoundCpuCore);
    doc.Flags("B2.r", 7, s.CheeredUpChad);
    doc.Flags("B2.r", 8, s.CheerUpChad_Quest);
    // Level 800's rewards are split: 1 to 3 end at B2.s 30, the last bit of that slot, so the
    // fourth is here and the fifth at bit 16. Level 600 and level 700 likewise keep their fifth
    // reward here, apart from the first four.
    doc.Flags("B2.r", 9, s.LVLRewardClaimed[{800, 4}]);
    // Four flags, bits 10 to 13, for the levels between the run in B1.o that ends at level 400 and
    // the one in B1.p that starts at 450.
    doc.Flags("B2.r", 10, Run(s.LVLRewardClaimed, {410}, {440}));
    doc.Flags("B2.r", 14, s.LVLRewardClaimed[{600, 5}]);
    doc.Flags("B2.r", 15, s.LVLRewardClaimed[{700, 5}]);
    doc.Flags("B2.r", 16, s.LVLRewardClaimed[{800, 5}]);
    // Levels 580 and 590 and four rewards of level 600 make six flags, bits 0 to 5. Levels 610 to
    // 690 and four of level 700 make 13, up to bit 18. Levels 710 to 790 and three of level 800
    // make 12 and fill the slot. Adding a reward inside any of these runs would move the flags
    // behind it.
    doc.Flags("B2.s", 0, Run(s.LVLRewardClaimed, {580}, {600, 4}));
    doc.Flags("B2.s", 6, Run(s.LVLRewardClaimed, {610}, {700, 4}));
    doc.Flags("B2.s", 19, Run(s.LVLRewardClaimed, {710}, {800, 3}));
    doc.Flags("B2.t", 0, Run(s.PItem, 1, 15));
    // Steps of five from 20 to 150 give 27 flags: 20 to 115 in bits 11 to 30 here, and 120 to 150
    // in bits 0 to 6 of B2.u. Item 18 comes next at B2.u 7, outside number order, and 155 to 200
    // follow from 8.
    doc.Flags("B2.t", 11, Run(s.PItem, 20, 150));
    doc.Flags("B2.u", 7, s.PItem[18]);
    doc.Flags("B2.u", 8, Run(s.PItem, 155, 200));
    // Ten flags, with the number padded to three digits: item 1 has PItem001Claimed and item 10
    // has PItem010Claimed. The pattern can only go up by one, so from item 15 on, where numbers go
    // in steps of five, the older keys are written out.
    doc.Flags("B2.v", 0, Run(s.PItemClaimed, 1, 10), "PItem{001}Claimed");
    doc.Flags("B2.v", 10, s.PItemClaimed[15], "PItem015Claimed");
    doc.Flags("B2.v", 11, Run(s.PItemClaimed, 20, 30), {"PItem020Claimed", "PItem025Claimed", "PItem030Claimed"});
    doc.Flags("B2.v", 14, s.PItemClaimed[35], "PItem035Claimed");
    doc.Flags("B2.v", 15, Run(s.PItemClaimed, 40, 65),
              {"PItem040Claimed", "PItem045Claimed", "PItem050Claimed", "PItem055Claimed", "PItem060Claimed",
               "PItem065Claimed"});
    // Seventeen flags from 70 to 150: ten here and seven in B2.w, up to bit 6. The seven older
    // keys cover items 70 to 100, and 105 to 150 have none. Items 18, 12, 67, 33 and 37 come
    // behind the run, so that it keeps its steps of five.
    doc.Flags("B2.v", 21, Run(s.PItemClaimed, 70, 150),
              {"PItem070Claimed", "PItem075Claimed", "PItem080Claimed", "PItem085Claimed", "PItem090Claimed",
               "PItem095Claimed", "PItem100Claimed"});
    doc.Flags("B2.w", 7, s.PItemClaimed[18]);
    doc.Flags("B2.w", 8, s.PItemClaimed[12]);
    doc.Flags("B2.w", 9, s.PItemClaimed[67]);
    doc.Flags("B2.w", 10, s.PItemClaimed[33]);
    doc.Flags("B2.w", 11, s.PItemClaimed[37]);
    doc.Flags("B2.x", 0, s.ACHSSIcon);
    // This array is the only row in B2.z, and the group's last word, TK1, belongs to the same
    // slot. The next word, TK2, is given for B3.a, where no row of its own starts.
    doc.Flags("B2.z", 0, s.TR, "TR{1} TR{1}L+TR{1}LAmount>0");

    doc.Words("B2.a", {"OP3", "OP4", "OP5", "OP6", "OP7", "OP8"});
    doc.Words("B2.h", {"OT1", "OT2", "PK1", "PK2", "PK3", "PK4", "PK5", "PK6"});
    // Seven words for B2.r to B2.x. SI1 and SI2 fit the owned items in B2.t and B2.u, and SIC1 and
    // SIC2 the claimed ones in B2.v and B2.w.
    doc.Words("B2.r", {"Q03", "Q04", "SI1", "SI2", "SIC1", "SIC2", "SS1"});
    doc.Words("B2.z", {"TK1"});
}

// The task shop, one-time steps, what is under way, and display settings.
void PersistB3(Bindings& doc, GameState& s) {
    // RW2 comes before RW1: its seven flags have bits 0 to 6, and the same seven for RW1 have 7 to
    // 13 in the same order. The Unlocked flags turn this round, with RW1 at B3.e 0 and RW2 at 1.
    doc.Flags("B3.b", 0, s.TmS_RW2_Enabled);
    doc.Flags("B3.b", 1, s.TmS_RW2_MC);
    doc.Flags("B3.b", 2, s.TmS_RW2_EP);
    doc.Flags("B3.b", 3, s.TmS_RW2_ID);
    doc.Flags("B3.b", 4, s.TmS_RW2_QS);
    doc.Flags("B3.b", 5, s.TmS_RW2_GB);
    doc.Flags("B3.b", 6, s.TmS_RW2_SS);
    doc.Flags("B3.b", 7, s.TmS_RW1_Enabled);
    doc.Flags("B3.b", 8, s.TmS_RW1_MC);
    doc.Flags("B3.b", 9, s.TmS_RW1_EP);
    doc.Flags("B3.b", 10, s.TmS_RW1_ID);
    doc.Flags("B3.b", 11, s.TmS_RW1_QS);
    doc.Flags("B3.b", 12, s.TmS_RW1_GB);
    doc.Flags("B3.b", 13, s.TmS_RW1_SS);
    doc.Flags("B3.b", 14, s.TmS_TA1);
    doc.Flags("B3.b", 19, s.TmS_SoF1);
    doc.Flags("B3.b", 24, s.TmS_SoF2);
    // These arrays have five bits apiece, which is how far apart the rows are. This one crosses
    // the slot: two flags at 29 and 30, and three at bits 0 to 2 of B3.c, so SoF4 starts at 3.
    doc.Flags("B3.b", 29, s.TmS_SoF3);
    doc.Flags("B3.c", 3, s.TmS_SoF4);
    doc.Flags("B3.c", 8, s.TmS_TE_Unlocked);
    doc.Flags("B3.c", 9, s.TmS_MC_PP1);
    doc.Flags("B3.c", 14, s.TmS_MC_PP2);
    doc.Flags("B3.c", 19, s.TmS_MC_CM_Unlocked);
    doc.Flags("B3.c", 20, s.TmS_MC_CM_Enabled);
    doc.Flags("B3.c", 21, s.TmS_EP_SA1_Unlocked);
    doc.Flags("B3.c", 22, s.TmS_EP_SA1_Enabled);
    // Six bits for this array, 23 to 28, and six again for SA2 at B3.d 2 to 7, where most of the
    // shop's other arrays have room for five. Its Unlocked and Enabled flags come right before it.
    doc.Flags("B3.c", 23, s.TmS_EP_SA1);
    doc.Flags("B3.c", 29, s.TmS_EP_CM_Unlocked);
    doc.Flags("B3.c", 30, s.TmS_EP_CM_Enabled);
    doc.Flags("B3.d", 0, s.TmS_EP_SA2_Unlocked);
    doc.Flags("B3.d", 1, s.TmS_EP_SA2_Enabled);
    doc.Flags("B3.d", 2, s.TmS_EP_SA2);
    doc.Flags("B3.d", 8, s.TmS_EP_SR);
    doc.Flags("B3.d", 13, s.TmS_ID_TM1);
    doc.Flags("B3.d", 18, s.TmS_ID_TM2);
    doc.Flags("B3.d", 23, s.TmS_ID_BB_Unlocked);
    doc.Flags("B3.d", 24, s.TmS_ID_CM_Unlocked);
    doc.Flags("B3.d", 25, s.TmS_ID_CM_Enabled);
    doc.Flags("B3.d", 26, s.TmS_QS_LS_Unlocked);
    doc.Flags("B3.d", 27, s.TmS_QS_EI_Unlocked);
    doc.Flags("B3.d", 28, s.TmS_QS_CM_Unlocked);
    doc.Flags("B3.d", 29, s.TmS_QS_CM_Enabled);
    doc.Flags("B3.e", 0, s.TmS_RW1_Unlocked);
    doc.Flags("B3.e", 1, s.TmS_RW2_Unlocked);
    doc.Flags("B3.e", 2, s.TmS_QS_DL);
    // Twenty-four flags from 151 to 174 fill bits 7 to 30 exactly. One more would spill into B3.f,
    // where DCUP 91 to 121 takes all 31 bits, so research 175 is at B0.x 10 instead.
    doc.Flags("B3.e", 7, Run(s.AUP, 151, 174));
    doc.Flags("B3.f", 0, Run(s.DCUP, 91, 121));
    // This bit also tells the reader where the time stamps are.
    doc.Flags("B3.g", 0, s.v08200, "V82:5 v082CheckState");
    doc.Flags("B3.g", 1, s.v082HasntSeenPerkPanel, "v082HasntSeenPerkPanel V82:9");
    doc.Flags("B3.g", 2, s.v082HasntSeenLPPanel, "v082HasntSeenLPPanel V82:10");
    doc.Flags("B3.g", 3, s.v082HasntSeenTokenRefundPanel, "v082HasntSeenTokenRefundPanel V82:11");
    doc.Flags("B3.g", 4, s.v08207DeTrig2, "v08207DeTrig2 V82:17");
    doc.Flags("B3.g", 5, s.v08207CrystalCostRefundCheck, "v08207CrystalCostRefundCheck V82:19");
    doc.Flags("B3.g", 6, s.v08207HasntSeenWPerkPanel, "v08207HasntSeenWPerkPanel V82:20");
    doc.Flags("B3.g", 7, s.v08207HasntSeenYPerkPanel, "v08207HasntSeenYPerkPanel V82:21");
    // For this stretch the number after V83 is the bit less 13: bit 21 has V83:8 and bit 30 has
    // V83:17. It goes on across the slot, with B3.h 0 at V83:18, and ends after V83:20 at bit 2;
    // TaskButtonActive has V83:23 at bit 4. Read the number from the row instead of working it
    // out.
    doc.Flags("B3.g", 21, s.ResetUniqueFileIDNextLoad, "V83:8");
    doc.Flags("B3.g", 22, s.GenderM, "V83:9");
    doc.Flags("B3.g", 23, s.GenderF, "V83:10");
    doc.Flags("B3.g", 24, s.SR_inProgress, "V83:11");
    doc.Flags("B3.g", 25, s.SE_inProgress, "V83:12");
    doc.Flags("B3.g", 26, s.SupplyBotCooldownActive, "V83:13 CrystalTimerActiveState");
    doc.Flags("B3.g", 27, s.BBBot_Active, "V83:14 CashTimerActiveState");
    doc.Flags("B3.g", 29, s.DCAdBonusThisSR, "V83:16 DCAd DCIsActivatedState");
    doc.Flags("B3.g", 30, s.LPResetThisSR, "V83:17 LPAd LPIsActivatedState");
    doc.Flags("B3.h", 0, s.BasicChestActive, "V83:18 PurpleChestActive");
    doc.Flags("B3.h", 1, s.RareChestActive, "V83:19 RedChestActive");
    doc.Flags("B3.h", 2, s.BDStatReset, "V83:20 StatReset ResetStatisticsBoolState");
    doc.Flags("B3.h", 4, s.TaskButtonActive, "TaskButtonActive V83:23 TBA");
    doc.Flags("B3.h", 5, s.v08208ACReset2, "V83:30");
    doc.Flags("B3.h", 6, s.v08209, "V84:1");
    doc.Flags("B3.h", 22, s.v08209a, "V84:17");
    // Read, but always written as 0.
    doc.Flags("B3.h", 27, s.EpicChestActive, "V84:24");
    doc.Flags("B3.i", 0, s.particleRotationEnabled);
    doc.Flags("B3.i", 1, s.alternateModeUIActive);
    doc.Flags("B3.i", 2, s.hasTriggeredRotationOption);
    doc.Flags("B3.j", 0, s.FrameRate60, "FrameRate60State");
    doc.Flags("B3.j", 1, s.FrameRate30, "FrameRate30State");
    // The older names are a step off in places: this one says 20, and RenderSpeedHigh, Mid and Low
    // have the keys for Med, Low and Min. RenderSpeedMin, which looks like the match for the last
    // of these, is at bit 16 and has no older key.
    doc.Flags("B3.j", 2, s.FrameRate15, "FrameRate20State");
    doc.Flags("B3.j", 3, s.RenderSpeedMax, "RenderSpeedMaxState");
    doc.Flags("B3.j", 4, s.RenderSpeedHigh, "RenderSpeedMedState");
    doc.Flags("B3.j", 5, s.RenderSpeedMid, "RenderSpeedLowState");
    doc.Flags("B3.j", 6, s.RenderSpeedLow, "RenderSpeedMinState");
    doc.Flags("B3.j", 7, s.CalcRateMax, "CalcRateMaxState");
    doc.Flags("B3.j", 8, s.CalcRateMed, "CalcRateMedState");
    doc.Flags("B3.j", 9, s.CalcRateLow, "CalcRateLowState");
    doc.Flags("B3.j", 10, s.PostProcDisable, "PostProcDisable");
    doc.Flags("B3.j", 11, s.BloomMax, "BloomStrengthMax");
    doc.Flags("B3.j", 12, s.BloomMed, "BloomStrengthMed");
    doc.Flags("B3.j", 13, s.BloomLow, "BloomStrengthLow");
    doc.Flags("B3.j", 14, s.CalcRateMin);
    doc.Flags("B3.j", 15, s.FrameRate120);
    doc.Flags("B3.j", 16, s.RenderSpeedMin);
    doc.Flags("B3.j", 17, s.BrightnessMax);
    doc.Flags("B3.j", 18, s.BrightnessHigh);
    doc.Flags("B3.j", 19, s.BrightnessMid);
    doc.Flags("B3.j", 20, s.BrightnessLow);
    doc.Flags("B3.j", 21, s.BrightnessMin);
    doc.Flags("B3.j", 22, s.hasCollectedSCGift);
    doc.Flags("B3.k", 0, s.BatteryALLCompleteDisable);
    // Tiers lays out so many batteries from the one given, four bits for each: three batteries
    // here are twelve flags, bits 1 to 12, and the disable flag follows at 13. Beta has four
    // batteries, so 14 to 29 and then 30. Changing a count by one moves the end of its row by four
    // bits.
    doc.Flags("B3.k", 1, Tiers(s.Battery[Alpha][0], 3));
    doc.Flags("B3.k", 13, s.BatteryCompleteDisable[Alpha]);
    doc.Flags("B3.k", 14, Tiers(s.Battery[Beta][0], 4));
    doc.Flags("B3.k", 30, s.BatteryCompleteDisable[Beta]);
    doc.Flags("B3.l", 0, Tiers(s.Battery[Ceti][0], 4));
    doc.Flags("B3.l", 16, s.BatteryCompleteDisable[Ceti]);
    doc.Flags("B3.l", 17, Tiers(s.Battery[Delta][0], 2));
    doc.Flags("B3.l", 25, s.BatteryCompleteDisable[Delta]);
    // Without a count, Tiers covers one battery and its four tiers: bits 26 to 29, followed by the
    // disable flag shared by the BatteryEtc rows at 30.
    doc.Flags("B3.l", 26, Tiers(s.BatteryEtc[1]));
    doc.Flags("B3.l", 30, s.BatteryEtcCompleteDisable);
    doc.Flags("B3.m", 0, Tiers(s.Battery[Epsilon][0], 4));
    doc.Flags("B3.m", 16, s.BatteryCompleteDisable[Epsilon]);
    doc.Flags("B3.m", 17, Tiers(s.Battery[Fenix][0], 3));
    doc.Flags("B3.m", 29, s.BatteryCompleteDisable[Fenix]);
    // The Ultra flags aren't next to their batteries but in bits left over at the end of slots:
    // Alpha here, Delta at B3.n 30, Ceti at B3.o 30 and the others in B3.p. Their order there is
    // Epsilon, Helion, Beta, Fenix, and later Gamma and Ixion, so a lookup by particle has to go
    // by row.
    doc.Flags("B3.m", 30, s.BatteryUltraEnabled[Alpha]);
    doc.Flags("B3.n", 0, Tiers(s.Battery[Gamma][0], 2));
    doc.Flags("B3.n", 8, s.BatteryCompleteDisable[Gamma]);
    doc.Flags("B3.n", 9, Tiers(s.Battery[Helion][0], 2));
    doc.Flags("B3.n", 17, s.BatteryCompleteDisable[Helion]);
    doc.Flags("B3.n", 18, Tiers(s.BatteryEtc[2]));
    doc.Flags("B3.n", 22, Tiers(s.BatteryEtc[3]));
    doc.Flags("B3.n", 26, Tiers(s.BatteryEtc[4]));
    doc.Flags("B3.n", 30, s.BatteryUltraEnabled[Delta]);
    doc.Flags("B3.o", 0, Tiers(s.Battery[Ixion][0], 3));
    doc.Flags("B3.o", 12, s.BatteryCompleteDisable[Ixion]);
    doc.Flags("B3.o", 13, Tiers(s.Battery[Juno][0], 3));
    doc.Flags("B3.o", 25, s.BatteryCompleteDisable[Juno]);
    doc.Flags("B3.o", 26, Tiers(s.BatteryEtc[5]));
    doc.Flags("B3.o", 30, s.BatteryUltraEnabled[Ceti]);
    doc.Flags("B3.p", 0, Tiers(s.BatteryEtc[6]));
    doc.Flags("B3.p", 4, s.BatteryUltraEnabled[Epsilon]);
    doc.Flags("B3.p", 5, s.BatteryUltraEnabled[Helion]);
    doc.Flags("B3.p", 6, s.BatteryUltraEnabled[Beta]);
    doc.Flags("B3.p", 7, s.BatteryUltraEnabled[Fenix]);
    doc.Flags("B3.p", 8, s.BatteryLockOn);
    doc.Flags("B3.p", 18, s.BatteryEtcLockOn);
    doc.Flags("B3.p", 19, s.BatteryUltraEnabled[Gamma]);
    doc.Flags("B3.p", 20, s.BatteryUltraEnabled[Ixion]);
    doc.Flags("B3.p", 21, s.DeviceIsS23);
    doc.Flags("B3.p", 22, s.DeviceIsPixel6orMotoG);
    // Juno's fourth battery. Its first three end at B3.o 24, with Juno's disable flag right behind
    // them, so this one is kept apart. Raising the count in that row from 3 to 4 would overwrite
    // that flag and three of the bits of BatteryEtc 5.
    doc.Flags("B3.p", 24, Tiers(s.Battery[Juno][3]));
    // Three bits for this array before RIA at 15, and three each for RIA and BIA. YIA starts at
    // 21, with the rest of the slot behind it.
    doc.Flags("B3.r", 12, s.WIA);
    doc.Flags("B3.r", 15, s.RIA);
    doc.Flags("B3.r", 18, s.BIA);
    doc.Flags("B3.r", 21, s.YIA);

    doc.Words("B3.a", {"TK2", "TM1", "TM2", "TM3", "TM4", "TM5"});
    // Seven words for B3.j to B3.p, which puts VZ1 at B3.k, where the battery rows start. The
    // slots B3.g to B3.i have no word here; several of their rows name older keys such as V82 and
    // V83 instead.
    doc.Words("B3.j", {"VZ0", "VZ1", "VZ2", "VZ3", "VZ4", "VZ5", "VZ6"});
    doc.Words("B3.r", {"ZK1"});
}

// First steps, and more one-time steps.
void PersistY0(Bindings& doc, GameState& s) {
    // The fields in this slot are named for what has been done, while the older keys are partly
    // FirstTime and partly notFirstTime. The rows write both kinds the same way, with nothing in
    // the text to mark one as reversed, so the key's name is no guide to what a set bit means.
    doc.Flags("Y0.p", 0, s.IsNotNewPlayer, "NewPlayerCheckState");
    doc.Flags("Y0.p", 1, s.hasOpenedTheGame, "FirstTimeOpenedBoolState");
    doc.Flags("Y0.p", 2, s.hasOpenedMarket, "FirstTimeMarketOpenedState");
    doc.Flags("Y0.p", 3, s.hasOpenedTasks, "notFirstTimeTasksOpenedState");
    doc.Flags("Y0.p", 4, s.hasOpenedUpgradeMenu, "FirstTimeUpgradesOpenedState");
    doc.Flags("Y0.p", 5, s.hasOpenedAutomations, "FirstTimeAutomationOpenedState");
    doc.Flags("Y0.p", 6, s.hasOpenedSimResetMenu, "FirstTimeResetSimOpenedState");
    doc.Flags("Y0.p", 7, s.hasOpenedSingularityMenu, "FirstTimeSingularityOpenedState");
    doc.Flags("Y0.p", 8, s.hasOpenedLab, "FirstTimeLabOpenedState");
    doc.Flags("Y0.p", 9, s.hasOpenedArchive, "FirstTimeArchiveOpenedState");
    doc.Flags("Y0.p", 10, s.hasOpenedCoT, "FirstTimeCotOpenedState");
    doc.Flags("Y0.p", 11, s.hasOpenedResearchMenu, "FirstTimeResearchOpenedState");
    doc.Flags("Y0.p", 12, s.HasOpenedAdHub, "FirstTimeAdHubOpenedState");
    doc.Flags("Y0.p", 13, s.hasOpenedPartSelMenu, "FirstTimeParticleSelectOpenedState");
    doc.Flags("Y0.p", 14, s.hasSelectedBetaParticle, "FirstTimeBetaIsOpenedState");
    doc.Flags("Y0.p", 15, s.hasOpenedPremiumShop, "FirstTimeShopIsOpenedState");
    doc.Flags("Y0.p", 16, s.hasOpenedEge, "FirstTimeEgeIsOpenedState");
    doc.Flags("Y0.p", 17, s.hasOpenedInfExpansionMenu, "notFirstTimeInfExpansionIsOpenedState");
    doc.Flags("Y0.p", 18, s.hasOpenedInfUltimaMenu, "notFirstTimeInfUltimaIsOpenedState");
    doc.Flags("Y0.p", 19, s.hasOpenedTalentMenu, "notFirstTimeTalentsOpenedState");
    doc.Flags("Y0.p", 20, s.hasOpenedAchievements, "notFirstTimeAchievementsOpened");
    doc.Flags("Y0.p", 21, s.notFirstTimeAchSetup2, "FirstTimeAchSetup2State");
    doc.Flags("Y0.p", 22, s.hasUsedCameraMode, "notFirstTimeCameraOpened");
    doc.Flags("Y0.p", 23, s.hasOpenedFenixInstitute, "notFirstTimeInstOpened");
    doc.Flags("Y0.p", 24, s.hasOpenedGCorp, "notFirstTimeGCorpOpened");
    doc.Flags("Y0.p", 25, s.hasOpenedCorvus, "notFirstTimeCorvusOpened");
    doc.Flags("Y0.p", 26, s.hasOpenedTiberius, "notFirstTimeTiberiusOpened");
    doc.Flags("Y0.p", 27, s.hasOpenedOuroboros);
    doc.Flags("Y0.p", 28, s.PerkChallengessUnlocked);
    doc.Flags("Y0.p", 29, s.hasOpenedPerkTree);
    doc.Flags("Y0.p", 30, s.hasOpenedColossus);
    // No row in this slot has an older key. They are mostly one-time steps named by version, and
    // the bits leave spaces between them, such as 11 to 17 before LoadedFromOldSaveFile.
    doc.Flags("Y0.q", 0, s.v08211);
    doc.Flags("Y0.q", 1, s.BeenFixedOnce);
    doc.Flags("Y0.q", 2, s.v08211HasntSeenPerkPanel);
    doc.Flags("Y0.q", 4, s.SeenProblemPanel);
    doc.Flags("Y0.q", 10, s.v08212c);
    doc.Flags("Y0.q", 18, s.LoadedFromOldSaveFile);
    doc.Flags("Y0.q", 19, s.v08212m);
    doc.Flags("Y0.q", 20, s.v08212o);
    doc.Flags("Y0.q", 21, s.v08213);
    doc.Flags("Y0.q", 22, s.v08213a);
    doc.Flags("Y0.q", 23, s.v0831Gift);

    doc.Words("Y0.p", {"NF1", "V85"});
}

}  // namespace

// The flags, 31 to a slot.
void PersistFlags(Bindings& doc, GameState& s) {
    // The groups share no flags' places, as each writes to slots of its own prefix, but they do
    // share arrays: AUP and DCUP are divided between the first group and the fourth, and
    // LVLRewardClaimed between the second and the third. Leaving out one call would keep part of
    // such an array and drop the rest.
    PersistB0(doc, s);
    PersistB1(doc, s);
    PersistB2(doc, s);
    PersistB3(doc, s);
    PersistY0(doc, s);
}

}  // namespace orvak::document
