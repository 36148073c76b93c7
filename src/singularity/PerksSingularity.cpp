/*
 * Sells perks for charged prisms and works out the bonuses that the owned ones give. A purchase
 * passes from the permission check through payment to a flag or level in the save, and then a
 * recount refreshes the cached counters and the other managers. The bonus formulas mix those
 * counters with infinity levels read straight from the save, so a change in what is owned needs
 * PerksCounterCalc before the next bonus is read. Quantities held by the laboratory, archive and
 * institute are fetched at each call and need no recount.
 */
#include "singularity/PerksSingularity.h"

#include <cmath>

#include "automation/Automation.h"
#include "core/Payment.h"
#include "facilities/Archive.h"
#include "facilities/FenixInstitute.h"
#include "facilities/Laboratory.h"
#include "facilities/Research.h"
#include "reset/DCU.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"

namespace orvak {
namespace {

// The save keeps an infinity perk's level in a byte.
constexpr int TopInfinityLevel = 255;

int CountOf(const auto& flags) {
    int count = 0;
    for (const bool owned : flags) count += owned ? 1 : 0;
    return count;
}

}  // namespace

// The member is a copy of the widget struct, so its pointers and lines must be filled in before
// construction; later changes to the caller's struct don't reach it.
PerksSingularity::PerksSingularity(MM& mm, const PerkWidgets& widgets, const PerkTuning& tuning)
    : Manager(mm), PerkLiveValues(mm, tuning), widgets(widgets) {
    mm.Computed.Keep(RedPerks, BluePerks, YellowPerks, LimePerks, PurplePerks, OrangePerks, WhitePerks, GreenPerks,
                     BurgundyPerks, TealPerks, ColoredPerksOwned, INFAttachmentPerks, InfinityPerkCounter_White,
                     InfinityPerkCounter_Alpha, InfinityPerkCounter_Beta, InfinityPerkCounter_Ceti,
                     InfinityPerkCounter_Delta, InfinityPerkCounter_Epsilon, InfinityPerkCounter_Fenix,
                     InfinityPerkCounter_Gamma, InfinityPerkCounter_Helion, TotalPerksOwnedCounter, UniquePerksOwned);
    HookUpTree();
    HookUpPanels();
    SetFixedBarTexts();
}

// Recounts before showing the marks, without the updates to other managers that a purchase sets
// off.
void PerksSingularity::CheckEverything() {
    PerksCounterCalc();
    CheckAllPerkBools();
}

// Counts afresh from the save instead of adjusting the old figures, so repeated calls are
// harmless. The colour counts must come before their sum, and the sum before the totals.
void PerksSingularity::PerksCounterCalc() {
    RedPerks = CountOf(mm.Perk_R);
    BluePerks = CountOf(mm.Perk_B);
    YellowPerks = CountOf(mm.Perk_Y);
    LimePerks = CountOf(mm.Perk_L);
    PurplePerks = CountOf(mm.Perk_P);
    OrangePerks = CountOf(mm.Perk_O);
    WhitePerks = CountOf(mm.Perk_W);
    GreenPerks = CountOf(mm.Perk_G);
    BurgundyPerks = CountOf(mm.Perk_Bu);
    TealPerks = CountOf(mm.Perk_T);
    ColoredPerksOwned = RedPerks + BluePerks + YellowPerks + LimePerks + PurplePerks + OrangePerks + WhitePerks
                        + GreenPerks + BurgundyPerks + TealPerks;
    INFAttachmentPerks = CountOf(mm.WIA) + CountOf(mm.RIA) + CountOf(mm.BIA) + CountOf(mm.YIA);

    InfinityPerkCounter_White = mm.InfPLvl[1];
    InfinityPerkCounter_Alpha = mm.InfPLvl[2];
    InfinityPerkCounter_Beta = mm.InfPLvl[3];
    InfinityPerkCounter_Ceti = mm.InfPLvl[4];
    InfinityPerkCounter_Delta = mm.InfPLvl[5];
    InfinityPerkCounter_Epsilon = mm.InfPLvl[6];
    InfinityPerkCounter_Fenix = mm.InfPLvl[7];
    InfinityPerkCounter_Gamma = mm.InfPLvl[8];
    InfinityPerkCounter_Helion = mm.InfPLvl[9];

    int levels = 0, unique = ColoredPerksOwned;
    // With 12 coloured perks, 2 attachments and levels 3, 0, 1, 0, the total is 12 + 2 + 4 = 18,
    // while the unique count is 12 + 2 = 14: attachments are left out of it.
    for (int perk = 1; perk <= 4; ++perk) {
        levels += mm.InfPLvl[perk];
        unique += mm.InfPLvl[perk] >= 1 ? 1 : 0;
    }
    TotalPerksOwnedCounter = ColoredPerksOwned + INFAttachmentPerks + levels;
    UniquePerksOwned = unique;
}

int PerksSingularity::TotalPerksAvailable() const {
    return t.WhitePerksAvailable + t.AlphaPerksAvailable + t.BetaPerksAvailable + t.CetiPerksAvailable
           + t.DeltaPerksAvailable + t.EpsilonPerksAvailable + t.FenixPerksAvailable + t.GammaPerksAvailable
           + t.HelionPerksAvailable + t.IxionPerksAvailable;
}

// With 7 events done, the batteries cost 10^7, 10^8 and 10^9. Spending a prism on a coloured perk
// leaves the exponent alone, as the perk takes the prism's place in the sum.
BD PerksSingularity::NextSECostBattery(int battery) const {
    return Pow(BD(10), static_cast<std::int64_t>(SENumber() + battery - 1));
}

// Ten counted perks give 1000 + 430 + 70 = 1500. The early return keeps the constant 70 from being
// granted with nothing owned.
double PerksSingularity::BaseDCOutput() const {
    if (T() == 0) return 0;
    return std::pow(static_cast<double>(T()), 3) + static_cast<double>(43.0f * static_cast<float>(T())) + 70;
}

// The two percentages multiply each other instead of adding up: a base of 1500 with 50 and 20
// percent gives 1500 * 1.5 * 1.2 = 2700.
BD PerksSingularity::DCBonus() const {
    const float additional = 1.0f + static_cast<float>(AdditionalDCBonus()) / 100.0f;
    const float perPerk = 1.0f + static_cast<float>(DCPerPerkBonus()) / 100.0f;
    return BD(BaseDCOutput() * static_cast<double>(additional) * static_cast<double>(perPerk));
}

// Says nothing about whether a prism is at hand; that is left to the payment. An infinity perk may
// be bought again until its level reaches the cap, the other kinds once.
bool PerksSingularity::Allowed(Perk perk) const {
    const PerkRow& row = RowOf(perk);
    switch (row.Kind) {
        case PerkKind::Infinity:
            if (mm.InfPLvl[row.Number] >= TopInfinityLevel) return false;
            break;
        case PerkKind::Coloured:
        case PerkKind::Attachment:
            if (Owns(mm, perk)) return false;
            break;
    }
    return RequirementMet(mm, t, perk, T());
}

bool PerksSingularity::Purchase(Perk perk) {
    const WholeQuote quote{.Currency = &mm.ChargedPrisms, .Price = 1, .Allowed = Allowed(perk)};
    const bool bought = Pay(quote, [&] {
        const PerkRow& row = RowOf(perk);
        switch (row.Kind) {
            case PerkKind::Infinity: ++mm.InfPLvl[row.Number]; break;
            case PerkKind::Attachment:
            case PerkKind::Coloured: *OwnedFlag(mm, perk) = true; break;
        }
    });
    if (!bought) return false;
    if (PerkTreeIsOpen) LightLines(perk);
    PurchasePerkBatcher();
    // The research and the funding-project automations take their shorter intervals at once.
    if (perk == Perk::R6 || perk == Perk::Bu4) mm.Auto->SetAutomationIntervalTimes();
    return true;
}

// The recount has to stay first: the bonus methods read the cached counters, so a later step
// asking for a bonus would otherwise get the figures from before the purchase.
void PerksSingularity::PurchasePerkBatcher() {
    PerksCounterCalc();
    CheckAllPerkBools();
    mm.Sing->NextResetSCNeededAmount();
    mm.SD->CheckAccess();
    mm.Inst->SetReGenesists(true, false);
    mm.Archive->SetArchiveExperts(true, false);
    mm.Lab->SetCoolScientists(true, false);
    for (const int tier : {25, 26, 27, 28, 29}) mm.DCU->TierBonusSetter(tier);
    UpdateOwnedPerksText();
    RefreshTree();
}

// These are percentages, so no bonus is 0, unlike the dividers and factors below, where it is 1.
Bonus PerksSingularity::OutputBonus(Particle particle) const {
    switch (particle) {
        case Particle::Alpha: return AlphaBonus();
        case Particle::Beta: return BetaBonus();
        case Particle::Ceti: return CetiBonus();
        case Particle::Delta: return DeltaBonus();
        case Particle::Epsilon: return EpsilonBonus();
        case Particle::Fenix: return FenixBonus();
        case Particle::Gamma: return GammaBonus();
        case Particle::Helion: return HelionBonus();
        case Particle::Ixion: return IxionBonus();
        case Particle::Juno: break;
    }
    return 0.0;
}

// Fenix has its divider in FenixCostBonus, as a big number, and gets the neutral 1 here.
double PerksSingularity::CostBonus(Particle particle) const {
    switch (particle) {
        case Particle::Alpha: return AlphaCostBonus();
        case Particle::Beta: return BetaCostBonus();
        case Particle::Ceti: return CetiCostBonus();
        case Particle::Delta: return DeltaCostBonus();
        case Particle::Epsilon: return EpsilonCostBonus();
        case Particle::Gamma: return GammaCostBonus();
        case Particle::Helion: return HelionCostBonus();
        default: return 1;
    }
}

BD PerksSingularity::InfOutputBonus(Particle particle) const {
    switch (particle) {
        case Particle::Alpha: return InfAlphaOutputBonus();
        case Particle::Beta: return InfBetaOutputBonus();
        case Particle::Ceti: return InfCetiOutputBonus();
        default: return 1;
    }
}

// The researches done can pass what a double holds, so the product is a big number that stops at the largest double:
// without the perk it is 0, never 0 times infinity.
double PerksSingularity::ResearchSolutions() const {
    return static_cast<double>(RED6_1() * mm.Rsch->TotalRsches() * RedCount());
}

double PerksSingularity::ResearchDataCube() const {
    return static_cast<double>(RED7_1() * mm.Rsch->TotalRsches() * RedCount());
}

// Compounds per scientist, then turns the factor back into a percentage: 0.05 with 10 scientists
// is 1.05^10, about 62.9 percent. No scientists give 0.
double PerksSingularity::CoolScientistsOutputBonus2() const {
    return (std::pow(1 + BLUE7_3(), CoolScientists()) - 1) * 100;
}

// With 6 blue perks, white level 2 and blue level 1, the exponent is 6 + 2 + 1 + 3 = 12, a factor
// of about 3.14.
BD PerksSingularity::BLUE6_2Calc() const {
    if (!mm.Perk_B[6]) return 1;
    return Pow(BD(1.1), static_cast<double>(BluePerks + I1() + InfinityPerkCounter_Beta + 3 * mm.InfPLvl[3]));
}

BD PerksSingularity::ScientistCost2() const {
    return Pow(BD(BLUE5_2()), static_cast<double>(CoolScientists()));
}

// The exponent takes in attachments and infinity levels too: 20 counted with 7 red gives 13. The
// floor of 1 keeps a base below 1 from shrinking the dividers that are multiplied by this.
BD PerksSingularity::NonRedFactor() const {
    return Max(BD(1), Pow(BD(BLUE6_4()), static_cast<double>(T() - RedPerks)));
}

// With 6 blue, 5 yellow and 4 orange perks, white level 3 and blue level 2, the count is 15 + 3 +
// 6 = 24; at 5 percent each that makes 120, held to 100.
int PerksSingularity::CSShareToArchFound() const {
    return std::min(100, BLUE5_1() * (BluePerks + YellowPerks + OrangePerks + I1() + 3 * mm.InfPLvl[3]));
}

double PerksSingularity::CSBonusToArchFound() const {
    return mm.Lab->CurrentCSbonus() * (static_cast<float>(CSShareToArchFound()) / 100.0f);
}

BD PerksSingularity::ArchiveDCFromAE() const {
    return Pow(BD(1 + YELLOW6_2()), static_cast<double>(ArchiveExperts()));
}

BD PerksSingularity::ArchiveSCFromAE() const {
    return Pow(BD(1 + YELLOW6_3()), static_cast<double>(ArchiveExperts()));
}

// The live value is the base itself, with no 1 added as in the two methods above, so a value of 1
// leaves the cost unchanged.
BD PerksSingularity::CetiArtifactAndSolutionCostBonus() const {
    return Pow(BD(YELLOW6_1()), static_cast<double>(ArchiveExperts()));
}

int PerksSingularity::YellowAEBUBonus1() const {
    return YELLOW2_3() * ArchiveExperts();
}

BD PerksSingularity::YellowAEBUBonus2() const {
    return Pow(BD(1 + YELLOW7_1()), static_cast<double>(ArchiveExperts()));
}

int PerksSingularity::CetiSolArtBaseBonus() const {
    return YELLOW3_1() * ArchiveExperts()
           + YELLOW4_1() * (YellowPerks + LimePerks + PurplePerks + I1() + 3 * mm.InfPLvl[4]);
}

// Only whole hundreds count, so 250 gives an exponent of 2.
BD PerksSingularity::LimeSonEgeProjectCostBonus() const {
    return Max(BD(1), Pow(BD(LIME7_1()), static_cast<double>(mm.TrinketsL / 100)));
}

// The last term grows by whole fifties of the level: 149 / 50 is cut to 2.
int PerksSingularity::SolutionsBonus() const {
    return PURPLE5_2() + PURPLE4_2() + PURPLE3_1() * (I1() + OrangePerks + PurplePerks) + PURPLE2_2() + PURPLE1_3()
           + PURPLE6_2() * static_cast<int>(static_cast<float>(mm.E_AFLevel()) / 50.0f);
}

// The levels are added before the hundreds are taken, so 60 and 60 make one hundred where each
// alone would make none.
int PerksSingularity::PurpleEPBonus() const {
    return PURPLE4_1() * Hundreds(mm.E_DULevel() + mm.E_BSLevel());
}

BD PerksSingularity::FenixCostBonus() const {
    return Pow(BD(ORANGE2_4()), static_cast<double>(ReGenesists()));
}

// The fraction is dropped after multiplying: 15 percent of 10 ReGenesists gives 1, and of 5 gives
// 0.
int PerksSingularity::OrangeBonusCSAE() const {
    return static_cast<int>(static_cast<float>(ORANGE3_2()) / 100.0f * static_cast<float>(ReGenesists()));
}

int PerksSingularity::OrangeRSCHbonus() const {
    return static_cast<int>(ORANGE4_1() * ReGenesists());
}

BD PerksSingularity::InstituteGPFromRG() const {
    return Pow(BD(1 + ORANGE6_3()), static_cast<double>(ReGenesists()));
}

int PerksSingularity::InstituteSCFromRG() const {
    return ORANGE6_4() * ReGenesists();
}

int PerksSingularity::FSolutionsBaseBonus() const {
    return ORANGE2_1() * ReGenesists();
}

int PerksSingularity::OrangeDCMbonus() const {
    return static_cast<int>(ORANGE7_2() * ReGenesists());
}

// The white level sets the base and the coloured perks alone the exponent: level 5 with 40 perks
// is 1.01^40, about 1.49. Either at 0 gives 1.
double PerksSingularity::InfAllParticleBonus() const {
    return std::pow(1 + 0.002 * mm.InfPLvl[1], ColoredPerksOwned);
}

// Attachment 8 splits into tier 7 % 3 + 1 = 2 and colour 7 / 3 = 2, the blue set. The array order
// must match that numbering, and the caller must stay within 1 to 12, as no bounds are checked
// here.
BD PerksSingularity::AttachmentDCBonus(int attachment) const {
    const int tier = (attachment - 1) % 3 + 1;
    const Numbered<bool, 1, 3>* colours[] = {&mm.WIA, &mm.RIA, &mm.BIA, &mm.YIA};
    return (*colours[(attachment - 1) / 3])[tier] ? BD(t.DCBonus_InfinityAttachments[tier]) : BD(1);
}

int PerksSingularity::ReGenesists() const {
    return mm.Inst->RG_Quantity;
}

int PerksSingularity::ArchiveExperts() const {
    return mm.Archive->AE_Quantity;
}

int PerksSingularity::CoolScientists() const {
    return mm.Lab->CS_Quantity;
}

}  // namespace orvak
