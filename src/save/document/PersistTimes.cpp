/*
 * Ties stamps, dates and 64-bit counts of the game state to fixed slots in the records C0 to C4,
 * D0 and L0. A call names the first slot, the field or list of fields and, where there are some,
 * the older keys that the reader falls back on. C slots hold whole minutes since ZeroPoint and D0
 * slots steps of five minutes, while an L0 slot names its own coding. A list fills consecutive
 * slots and runs on from z into a of the next record. A value is found by its slot alone, so
 * moving an address or resizing a list changes what existing saves mean.
 */
#include "save/document/Bindings.h"

namespace orvak::document {

// The time stamps, and the other 64-bit numbers.
void PersistTimes(Bindings& doc, GameState& s) {
    // A stored 10 stands for ten minutes after ZeroPoint: 1'691'107'200 + 10 * 60 = 1'691'107'800
    // in Unix seconds. The older keys held seconds instead. They are looked up in the document as
    // spelled here, so GameOpenedTimeStamp must stay as it is although the field has another name.
    doc.Minutes("C0.b", s.GameBeganTimeStamp, "GameOpenedTimeStamp S_01 Stp01");
    doc.Minutes("C0.c", s.MarketOpenedTimeStamp, "MarketOpenedTimeStamp S_02 Stp02");
    doc.Minutes("C0.d", s.TasksOpenedTimeStamp, "TasksOpenedTimeStamp S_03 Stp03");
    doc.Minutes("C0.e", s.UpgradesOpenedTimeStamp, "UpgradesOpenedTimeStamp S_04 Stp04");
    doc.Minutes("C0.f", s.AutomationOpenedTimeStamp, "AutomationOpenedTimeStamp S_05 Stp05");
    doc.Minutes("C0.g", s.ResetSimOpenedTimeStamp, "ResetSimOpenedTimeStamp S_06 Stp06");
    doc.Minutes("C0.h", s.SingularityOpenedTimeStamp, "SingularityOpenedTimeStamp S_07 Stp07");
    doc.Minutes("C0.i", s.LabOpenedTimeStamp, "LabOpenedTimeStamp S_08 Stp08");
    doc.Minutes("C0.j", s.ArchiveOpenedTimeStamp, "ArchiveOpenedTimeStamp S_09 Stp09");
    doc.Minutes("C0.k", s.CotOpenedTimeStamp, "CotOpenedTimeStamp S_10 Stp10");
    doc.Minutes("C0.l", s.ResearchOpenedTimeStamp, "ResearchOpenedTimeStamp S_11 Stp11");
    doc.Minutes("C0.m", s.TokenOpenedTimeStamp, "AdHubOpenedTimeStamp S_12 Stp12");
    doc.Minutes("C0.n", s.PartSelOpenedTimeStamp, "ParticleSelectOpenedTimeStamp S_13 Stp13");
    doc.Minutes("C0.o", s.BetaIsOpenedTimeStamp, "BetaIsOpenedTimeStamp S_14 Stp14");
    doc.Minutes("C0.p", s.ShopIsOpenedTimeStamp, "ShopIsOpenedTimeStamp S_15 Stp15");
    doc.Minutes("C0.q", s.EgeIsOpenedTimeStamp, "EgeIsOpenedTimeStamp S_16 Stp16");
    doc.Minutes("C0.r", s.InfExpIsOpenedTimeStamp, "InfExpansionIsOpenedTimeStamp S_17 Stp17");
    doc.Minutes("C0.s", s.InfUltimaIsOpenedTimeStamp, "InfUltimaIsOpenedTimeStamp S_18 Stp18");
    doc.Minutes("C0.t", s.TalentsOpenedTimeStamp, "TalentsOpenedTimeStamp S_19 Stp19");
    doc.Minutes("C0.u", s.AchieveOpenedTimeStamp, "AchievementsOpenedTimeStamp S_20 Stp20");
    doc.Minutes("C0.v", s.CameraOpenedTimeStamp, "CameraOpenedTimeStamp S_21 Stp21");
    doc.Minutes("C0.w", s.InstOpenedTimeStamp, "InstOpenedTimeStamp S_22 Stp22");
    doc.Minutes("C0.x", s.GCorpOpenedTimeStamp, "GCorpOpenedTimeStamp S_23 Stp23");
    doc.Minutes("C0.y", s.CorvusOpenedTimeStamp, "CorvusOpenedTimeStamp S_24 Stp24");
    doc.Minutes("C0.z", s.TiberiusOpenedTimeStamp, "TiberiusOpenedTimeStamp S_25 Stp25");

    doc.Minutes("C1.a", s.OuroborosOpenedTimeStamp, "S_26");
    doc.Minutes("C1.b", s.PerksTimeStamp, "S_27");
    doc.Minutes("C1.c", s.ColossusOpenedTimeStamp, "S_28");
    doc.Minutes("C1.d", s.CompsTimeStamp, "S_29");
    doc.Minutes("C1.e", s.METalentsOpenedTimeStamp, "S_30");
    doc.Minutes("C1.f", s.T4AchieveOpenedTimeStamp, "S_31");
    doc.Minutes("C1.g", s.ExCenOpenedTimeStamp, "S_32");
    // Three entries take C1.h, C1.i and C1.j, and the next call starts at C1.k. A fourth entry
    // would land on the slot of another log. The keys are spelled out per entry because the third
    // has only one, which no shared pattern could express.
    doc.Minutes("C1.h", Each(s.PersonalLog[LogGroup::Alpha], &LogEntry::TimeStamp),
                {"LogAlpha1TimeStamp S_A1 StpA1", "LogAlpha2TimeStamp S_A2 StpA2", "S_A3"});
    // The number in braces is that of the first entry and counts up from there, so the second
    // entry has LogArch2TimeStamp, S_Arc2 and StpArch2.
    doc.Minutes("C1.k", Each(s.PersonalLog[LogGroup::Arch], &LogEntry::TimeStamp),
                "LogArch{1}TimeStamp S_Arc{1} StpArch{1}");
    // Run includes both ends: two groups of three entries fill the six slots n to s. It follows
    // the order of LogGroup, so a group put between these two would shift the slots of Ceti.
    doc.Minutes("C1.n", Each(Run(s.PersonalLog, LogGroup::Beta, LogGroup::Ceti), &LogEntry::TimeStamp),
                {"S_B1", "S_B2", "S_B3", "S_C1", "S_C2", "S_C3"});
    doc.Minutes("C1.t", Each(s.PersonalLog[LogGroup::Colossus], &LogEntry::TimeStamp), "S_Colo{1}");
    doc.Minutes("C1.w", Each(s.PersonalLog[LogGroup::Corvus], &LogEntry::TimeStamp), "S_Crv{1}");
    // This list crosses a record: its entries are at C1.z, C2.a and C2.b, which is why the next
    // call starts at C2.c.
    doc.Minutes("C1.z", Each(s.PersonalLog[LogGroup::CoT], &LogEntry::TimeStamp), "S_CoT{1}");

    doc.Minutes("C2.c", Each(s.PersonalLog[LogGroup::Delta], &LogEntry::TimeStamp), "S_D{1}");
    doc.Minutes("C2.f", Each(s.PersonalLog[LogGroup::Ege], &LogEntry::TimeStamp),
                "LogEge{1}TimeStamp S_Ege{1} StpEge{1}");
    doc.Minutes("C2.i", Each(s.PersonalLog[LogGroup::Epsilon], &LogEntry::TimeStamp), "S_E{1}");
    doc.Minutes("C2.l", s.LogEvent_Archeus1.TimeStamp, "S_Evt1");
    // The entries of this log don't lie together: the second one is at C4.q. A Run over both would
    // claim C2.n, which belongs to the next list.
    doc.Minutes("C2.m", s.LogEvent_Chad[1].TimeStamp, "S_Evt11");
    // Counting starts at 8 here, so the three entries have the older keys S_Evt8, S_Evt9 and
    // S_Evt10.
    doc.Minutes("C2.n", Each(s.LogEvent_Emperor, &LogEntry::TimeStamp), "S_Evt{8}");
    doc.Minutes("C2.q", s.LogEvent_Gebblob1.TimeStamp, "S_Evt2");
    doc.Minutes("C2.r", Each(Run(s.LogEvent_LoZekk, 1, 2), &LogEntry::TimeStamp), "S_Evt{6}");
    doc.Minutes("C2.t", s.LogEvent_MoKuthz1.TimeStamp, "S_Evt4");
    doc.Minutes("C2.u", s.LogEvent_Ubcx1.TimeStamp, "S_Evt5");
    doc.Minutes("C2.v", s.LogEvent_ZenGukz1.TimeStamp, "S_Evt3");
    // Six slots again, and across a record: w to z of C2, then a and b of C3.
    doc.Minutes("C2.w", Each(Run(s.PersonalLog, LogGroup::Fenix, LogGroup::Gamma), &LogEntry::TimeStamp),
                {"S_F1", "S_F2", "S_F3", "S_G1", "S_G2", "S_G3"});

    doc.Minutes("C3.c", Each(s.PersonalLog[LogGroup::GCorp], &LogEntry::TimeStamp), "S_GC{1}");
    doc.Minutes("C3.f", Each(s.PersonalLog[LogGroup::Helion], &LogEntry::TimeStamp), "S_H{1}");
    doc.Minutes("C3.i", Each(s.PersonalLog[LogGroup::Inst], &LogEntry::TimeStamp), "S_Ins{1}");
    doc.Minutes("C3.l", Each(Run(s.PersonalLog, LogGroup::Ixion, LogGroup::Juno), &LogEntry::TimeStamp),
                {"S_I1", "S_I2", "S_I3", "S_J1", "S_J2", "S_J3"});
    doc.Minutes("C3.r", Each(s.PersonalLog[LogGroup::Lab], &LogEntry::TimeStamp),
                "LogLab{1}TimeStamp S_Lab{1} StpLab{1}");
    doc.Minutes("C3.u", Each(s.PersonalLog[LogGroup::Ouroboros], &LogEntry::TimeStamp), "S_Our{1}");
    doc.Minutes("C3.x", Each(s.PersonalLog[LogGroup::Research], &LogEntry::TimeStamp),
                "LogResearch{1}TimeStamp S_Rsc{1} StpRsch{1}");

    doc.Minutes("C4.a", Each(s.PersonalLog[LogGroup::Sing], &LogEntry::TimeStamp),
                {"S_Sin1 StpSing1", "S_Sin2 StpSing2", "S_Sin3"});
    // From here to the end of C4 there are no older keys, so the reader takes these stamps from
    // the record even in a document marked as of the older layout.
    doc.Minutes("C4.d", Each(Run(s.PersonalLog, LogGroup::Tiberius, LogGroup::ExCen), &LogEntry::TimeStamp));
    doc.Minutes("C4.j", Each(s.LogNew, &LogEntry::TimeStamp));
    doc.Minutes("C4.p", s.LogEvent_LoZekk[3].TimeStamp);
    doc.Minutes("C4.q", s.LogEvent_Chad[2].TimeStamp);
    // Slots r to z leave room for nine entries. A tenth would run on into D0.a.
    doc.Minutes("C4.r", Each(s.LogEvent_New, &LogEntry::TimeStamp));

    // Five values, D0.a to D0.e, in steps of 300 seconds: a stored 12 is one hour after ZeroPoint.
    doc.FiveMinutes("D0.a", s.TimeFromDevicePrevSess, "TFDP{1}");
    doc.FiveMinutes("D0.f", s.TimeFromAPIPrevSess, "TFAPIP{1}");

    // For a count, the older keys matter only while the slot holds nothing positive; they aren't
    // added to it.
    doc.One("L0.a", Coding::Count, &s.EgeAPTradesDone, "EgAP+EgeAPL+APLevelAmount");
    doc.One("L0.b", Coding::Count, &s.EgeDCTradesDone, "EgDC+EgeDCL+DCLevelAmount");
    doc.One("L0.c", Coding::Date, &s.TimeFromAPI, "TFAPI");
    doc.One("L0.d", Coding::Date, &s.TimeFromDevice, "TFD+TimeFromDevice");
    doc.One("L0.e", Coding::Seconds, &s.TimeofNewGame, "T_NG+ToNG+TimeofNewGame");
    doc.One("L0.f", Coding::Seconds, &s.TimeofLastSR, "T_LSR+ToLSR+TimeofLastSR");
    doc.One("L0.g", Coding::Seconds, &s.TimeofLastSE, "T_LSE+ToLSE+TimeofLastSE");
    doc.One("L0.h", Coding::Seconds, &s.TimeofLastLoop, "T_LL");
    doc.One("L0.i", Coding::Seconds, &s.TicksAllTime, "T_T+TAT+TicksAllTime");
    doc.One("L0.j", Coding::Seconds, &s.TicksAtSR, "TSR");
    doc.One("L0.k", Coding::Seconds, &s.TicksAtSE, "TSE");
    // The reader takes the last older term for the packed form of the date, so TimeOfSave has to
    // stay last.
    doc.One("L0.l", Coding::OncePackedDate, &s.TimeOfSave, "ToS TimeOfSave");
    doc.One("L0.m", Coding::OncePackedDate, &s.DailyResetTime, "DRT DailyResetTime");
    // Kept in milliseconds, unlike the dates above, so that the fraction of a second survives a
    // save.
    doc.One("L0.n", Coding::ExactDate, &s.TimeAccountedFor);
}

}  // namespace orvak::document
