/*
 * Gathers the bonuses to a reset's Data Cubes in one constant table, multiplies them and hands the
 * same table to the panel that lists them. A row holds functions that take the game state, so
 * nothing is stored here and a result is as current as the state passed in. Bonuses given as a
 * percent go through AsPercent to become factors, while those that already are factors enter as
 * they are. What counts and what shows are kept apart: the green path has one row with terms but
 * no title, and three rows with a title but no terms.
 */
#include "reset/DataCubeMultiplier.h"

#include <ranges>

#include "particles/BonusSources.h"
#include "reset/ResetSimulation.h"

namespace orvak {
namespace {

using enum DCFactorRow::Shows;

// Those milestones give a percent that the product takes through a double, so that one beyond its range counts as the
// largest double.
template <int Milestone>
Factors MilestonePercent(const MM& mm) {
    // DCUBonus gives 0 for a percent whose milestone isn't owned, and 0 percent is a factor of 1,
    // so the term needs no test of ownership. An owned milestone worth 25 percent gives 1.25, just
    // as the data bonus of 100 gives 2. This suits only milestones that give a percent. Milestone
    // 74 gives a factor, 1 while not owned, so its row takes DCUBonus directly: through here even
    // that 1 would become 1.01.
    return {AsPercent(static_cast<double>(mm.DCU->DCUBonus(Milestone)))};
}

// The milestone is a template argument because a row's condition is handed nothing but the game
// state. Each number used in the table thus makes a function of its own that can be named there
// without a capture. It is also checked separately from the term, so a row's two numbers have to
// be kept equal by hand.
template <int Milestone>
bool MilestoneOwned(const MM& mm) {
    // This reads the purchase flag of that one milestone, not the count of milestones. Granted
    // milestones raise the count, and with it many bonuses, but show no row here.
    return mm.DCUP[Milestone];
}

// Decides whether the single row for all perk attachments shows. One set entry in any of the four
// paths is enough, since the row gives the attachments' joint effect and not one line for each.
bool AnyAttachment(const MM& mm) {
    // The list holds pointers, so the paths are looked through in place and not copied. They must
    // share one type, or the list's type can't be deduced. The search stops at the first entry
    // that is set: with one in BIA alone, WIA and RIA are read to their end and YIA not at all.
    for (const auto* path : {&mm.WIA, &mm.RIA, &mm.BIA, &mm.YIA})
        if (std::ranges::any_of(*path, std::identity{})) return true;
    // Reached only when all four paths have been read without finding a set entry, which is also
    // the outcome for empty paths.
    return false;
}

// The station's own data bonus, which alone doubles every reset's Data Cubes.
constexpr int DataBonus = 100;

// clang-format off
const DCFactorRow Rows[] = {
    {.Title = "Companions", .Terms = [](const MM& mm) -> Factors { return {mm.CU->TotalDCBonus()}; },
     .IsShown = [](const MM& mm) { return mm.CL[14] > 0; }, .Form = Gain},
    {.Title = "Egetuarium", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Ege->DCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.EgeP; }, .Live = true},
    {.Title = "Laboratory", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Lab->LabBonusToDC())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_B[7]; }, .Decimals = 2, .Live = true},
    {.Title = "Archive", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Archive->ArchiveBonusToDC())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_Y[7]; }, .Decimals = 2, .Live = true},
    {.Title = "City of Tomorrow", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.CoT->CoTBonusToDC())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_P[7]; }, .Decimals = 2, .Live = true},
    {.Title = "Corvus expeditions", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.CF->DCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_Bu[7]; }, .Decimals = 2, .Live = true},
    {.Title = "Data Cube boost", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.AdMan->AdDCBonus())}; }},
    {.Title = "Crystal upgrade",
     .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PU->DataCubeGainsBonus())}; }},
    {.Title = "Crystal one-timer", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PU->OTDCOutput())}; },
     .IsShown = [](const MM& mm) { return mm.OTB_DC; }, .Form = Bought},
    {.Title = "Crystal cube one-timer",
     .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PU->OTCDCOutput())}; },
     .IsShown = [](const MM& mm) { return mm.OTB_CDC; }},
    {.Title = "Singularity", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PS->DCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.SingularityP; }},
    {.Title = "Teal perk", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PS->TealDCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_T[7]; }},
    {.Title = "Archive Energy", .Terms = [](const MM& mm) -> Factors { return {mm.PS->ArchiveDCFromAE()}; },
     .IsShown = [](const MM& mm) { return mm.Perk_Y[6]; }, .Form = Gain, .Decimals = 2, .Live = true},
    {.Title = "Lime perk", .Terms = [](const MM& mm) -> Factors { return {mm.PS->L6DCBonus()}; },
     .IsShown = [](const MM& mm) { return mm.Perk_L[6]; }, .Form = Gain, .Decimals = 2},
    {.Title = "Second lime perk", .Terms = [](const MM& mm) -> Factors { return {mm.PS->L7DCBonus()}; },
     .IsShown = [](const MM& mm) { return mm.Perk_L[7]; }, .Form = Gain, .Decimals = 2},
    {.Title = "Research perk", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PS->ResearchDataCube())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_R[7]; }, .Decimals = 2},
    {.Title = "Fenix Institute", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Inst->FenixInstToDC())}; },
     .IsShown = [](const MM& mm) { return mm.Perk_O[7]; }, .Decimals = 2, .Live = true},
    {.Title = "Ultima", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.DCUI->DCUltimaOutput())}; },
     .IsShown = [](const MM& mm) { return mm.InfUSP; }, .Decimals = 2},
    {.Title = "Milestone 10", .Terms = MilestonePercent<10>, .IsShown = MilestoneOwned<10>},
    {.Title = "Milestone 12", .Terms = MilestonePercent<12>, .IsShown = MilestoneOwned<12>},
    {.Title = "Milestone 37", .Terms = MilestonePercent<37>, .IsShown = MilestoneOwned<37>},
    {.Title = "Milestone 53", .Terms = MilestonePercent<53>, .IsShown = MilestoneOwned<53>},
    {.Title = "Milestone 56", .Terms = MilestonePercent<56>, .IsShown = MilestoneOwned<56>},
    {.Title = "Milestone 57", .Terms = MilestonePercent<57>, .IsShown = MilestoneOwned<57>},
    {.Title = "Milestone 59", .Terms = MilestonePercent<59>, .IsShown = MilestoneOwned<59>},
    {.Title = "Milestone 62", .Terms = MilestonePercent<62>, .IsShown = MilestoneOwned<62>},
    {.Title = "Milestone 65", .Terms = MilestonePercent<65>, .IsShown = MilestoneOwned<65>},
    {.Title = "Research 86", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Rsch->AUBonus(86))}; },
     .IsShown = [](const MM& mm) { return mm.AUP[86]; }},
    {.Title = "Data bonus", .Terms = [](const MM&) -> Factors { return {AsPercent(DataBonus)}; }},
    {.Title = "Task reward", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.TSR->TRBonus(6))}; },
     .IsShown = [](const MM& mm) { return mm.TR[6]; }},
    {.Title = "Module 8", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.Mods->ActualDCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.ModL[8] > 0; }},
    {.Title = "Level 300 reward", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PM->DCBonus(300))}; },
     .IsShown = [](const MM& mm) { return mm.LVLRewardClaimed[{300}]; }, .Form = Times, .Decimals = 2},
    {.Title = "Level 400 reward", .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.PM->DCBonus(400))}; },
     .IsShown = [](const MM& mm) { return mm.LVLRewardClaimed[{400}]; }, .Form = Times, .Decimals = 2},
    {.Title = "Singularity item 35",
     .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.SIHandler->Si035DCSCBonus())}; },
     .IsShown = [](const MM& mm) { return mm.PItem[35]; }},
    {.Title = "Replicator",
     .Terms = [](const MM& mm) -> Factors { return {AsPercent(mm.RS->Replicator.DCReplicatorBonus)}; },
     .IsShown = [](const MM& mm) { return mm.PItem[4]; }, .Decimals = 2},
    {.Title = "Daily rewards", .Terms = [](const MM& mm) -> Factors { return {mm.DR->DailyDCBonus()}; },
     .IsShown = [](const MM& mm) { return mm.DaysClaimed > 0; }, .Form = Gain, .Decimals = 2},
    {.Title = "Research goggles", .Terms = [](const MM& mm) -> Factors { return {mm.OLT->LTBonus(2, 2)}; },
     .IsShown = [](const MM& mm) { return mm.LTLevel[2] > 0; }, .Form = Times, .Decimals = 2},
    {.Title = "Connection network", .Terms = [](const MM& mm) -> Factors { return {mm.OLT->LTBonus(13, 3)}; },
     .IsShown = [](const MM& mm) { return mm.LTLevel[13] > 0; }, .Form = Times, .Decimals = 2},
    {.Title = "Ouroboros shares", .Terms = [](const MM& mm) -> Factors { return {mm.OB->Bonus2()}; },
     .IsShown = [](const MM& mm) { return mm.SharesBought > 0; }, .Form = Times, .Decimals = 2},
    {.Title = "Temporal mechanics", .Terms = [](const MM& mm) -> Factors { return {mm.OZ->ZATBonus(1)}; },
     .IsShown = [](const MM& mm) { return mm.ZATLevel[1] > 0; }, .Form = Times, .Decimals = 2},
    {.Title = "Talent PP6-3", .Terms = [](const MM& mm) -> Factors { return {mm.TT->PPBonus(6, 3)}; },
     .IsShown = [](const MM& mm) { return mm.TT->PPBonus(6, 3).ToBD() > 1; }, .Form = Times, .Decimals = 2},
    {.Title = "Talent IC6-3", .Terms = [](const MM& mm) -> Factors { return {mm.TT->ICBonus(6, 3)}; },
     .IsShown = [](const MM& mm) { return mm.TT->ICBonus(6, 3).ToBD() > 1; }, .Form = Times, .Decimals = 2},
    // The green path counts once in the product, and shows perk by perk.
    {.Terms = [](const MM& mm) -> Factors { return {mm.PS->GreenPathDCBonus()}; }},
    {.Title = "Green perk 5", .IsShown = [](const MM& mm) { return mm.Perk_G[5]; }, .Form = Gain,
     .Displayed = [](const MM& mm) { return Bonus(mm.PS->GREEN5_5()); }},
    {.Title = "Green perk 6", .IsShown = [](const MM& mm) { return mm.Perk_G[6]; }, .Form = Gain,
     .Displayed = [](const MM& mm) { return Bonus(mm.PS->GREEN6_5()); }},
    {.Title = "Green perk 7", .IsShown = [](const MM& mm) { return mm.Perk_G[7]; }, .Form = Gain,
     .Displayed = [](const MM& mm) { return Bonus(mm.PS->GREEN7_5()); }},
    {.Title = "Milestone 74", .Terms = [](const MM& mm) -> Factors { return {mm.DCU->DCUBonus(74)}; },
     .IsShown = MilestoneOwned<74>, .Form = Times, .Decimals = 2},
    {.Title = "Research 111", .Terms = [](const MM& mm) -> Factors { return {mm.Rsch->AUBonus(111)}; },
     .IsShown = [](const MM& mm) { return mm.AUP[111]; }, .Form = Times, .Decimals = 2},
    {.Title = "Research 113", .Terms = [](const MM& mm) -> Factors { return {mm.Rsch->AUBonus(113)}; },
     .IsShown = [](const MM& mm) { return mm.AUP[113]; }, .Form = Times, .Decimals = 2},
    {.Title = "Yellow infinity perk", .Terms = [](const MM& mm) -> Factors { return {mm.PS->YellowInfDCGainedBonus()}; },
     .IsShown = [](const MM& mm) { return mm.InfPLvl[4] > 0; }, .Form = Times, .Decimals = 2},
    {.Title = "Perk attachments",
     .Terms = [](const MM& mm) {
         // One row can bring several factors. They are returned separately, and the multiplying is
         // left to whoever takes the terms: if two attachments gave 1.5 and 2 and the other ten
         // gave 1, the row would be worth 3.
         Factors terms;
         // Attachments are numbered from 1, and the last is included, so there are twelve terms
         // whatever is attached. No test is made here. AttachmentDCBonus itself has to answer with
         // a neutral 1 for one that adds nothing, because a 0 would bring the whole product to 0.
         for (int attachment = 1; attachment <= 12; ++attachment) terms.push_back(mm.PS->AttachmentDCBonus(attachment));
         return terms;
     },
     .IsShown = AnyAttachment, .Form = Times, .Decimals = 2},
    {.Title = "Level 500 reward", .Terms = [](const MM& mm) -> Factors { return {mm.PM->DCBonus(500)}; },
     .IsShown = [](const MM& mm) { return mm.LVLRewardClaimed[{500}]; }, .Form = Times, .Decimals = 2},
    {.Title = "Level 600 reward", .Terms = [](const MM& mm) -> Factors { return {mm.PM->DCBonus(600)}; },
     .IsShown = [](const MM& mm) { return mm.LVLRewardClaimed[{600}]; }, .Form = Times, .Decimals = 2},
    {.Title = "Level 700 reward", .Terms = [](const MM& mm) -> Factors { return {mm.PM->DCBonus(700)}; },
     .IsShown = [](const MM& mm) { return mm.LVLRewardClaimed[{700}]; }, .Form = Times, .Decimals = 2},
    {.Title = "Level 800 reward", .Terms = [](const MM& mm) -> Factors { return {mm.PM->DCBonus(800)}; },
     .IsShown = [](const MM& mm) { return mm.LVLRewardClaimed[{800}]; }, .Form = Times, .Decimals = 2},
    {.Title = "Singularity milestone 13", .Terms = [](const MM& mm) -> Factors { return {mm.SCM->FinalDCBonus()}; },
     .IsShown = [](const MM& mm) { return mm.SCMilestone[13] > 0; }, .Form = Times,
     .Displayed = [](const MM& mm) { return Bonus(mm.SCM->SC13BonusCalc()); }},
};
// clang-format on

}  // namespace

// The span looks at the table itself, which lives as long as the program, so pointers to its rows,
// such as the panel keeps in Source, stay valid. Its length follows the table, and a new row needs
// no change here. The untitled row of the green path is among those returned, and a caller that
// lists the rows has to pass over it.
std::span<const DCFactorRow> DCFactorRows() {
    return Rows;
}

// Rows compound and don't add up: bonuses of 100 and 50 percent in two rows give 2 * 1.5 = 3, not
// 2.5. The product is worked out anew at each call, so a caller that needs one steady value has to
// keep it.
BD TotalDCMultiplier(const MM& mm) {
    // The whole table goes in, untitled row included, since that row is where the green path
    // counts. Terms added to the three green perk rows would count the same path a second time.
    return ProductOfRows(mm, Rows);
}

// The text is for reading, not for reckoning back. A row with a Displayed function can show
// something other than its term: singularity milestone 13 counts FinalDCBonus but displays
// SC13BonusCalc. Multiplying the texts therefore needn't give the total.
std::string DCFactorText(const MM& mm, const DCFactorRow& row) {
    return FactorText(mm, row);
}

}  // namespace orvak
