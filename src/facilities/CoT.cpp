/*
 * Turns particles into Solutions and spreads what the Solutions are worth. A purchase, by
 * CoTSolution or InvestMax, pays from mm.Amt, raises the line's level and passes its Solutions to
 * Credit, which adds them to mm.Sol_Amt. OutputBonus and CoTBonusToDC work from that amount on
 * every call, so CoTGeneralUpgradeBatcher has to follow a purchase to bring the raised particles
 * and the texts up to date. Start ties the lines to the buttons and the automation, and the text
 * methods do their work while the menu is open, save for a forced refresh of the bulk texts.
 */
#include "facilities/CoT.h"

#include <cmath>

#include "automation/Automation.h"
#include "core/BuyMax.h"
#include "core/Factors.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "expeditions/Corvus.h"
#include "expeditions/TiberiusColony.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "infinity/DCUInfinite.h"
#include "kit/Buttons.h"
#include "ouroboros/OuroborosLoopTech.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/BulkBuy.h"
#include "particles/ParticleManager.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// The cast rests on enum order: the solution lines must follow AlphaSolutions without a gap, in
// the order of IndexOf. A line put between them would give particles the wrong price and level.
GeometricLineName LineOf(Particle particle) {
    return static_cast<GeometricLineName>(static_cast<int>(GeometricLineName::AlphaSolutions) + IndexOf(particle));
}

// A perk's whole hundreds, plus one: 150 gives 2, and 99 gives 1.
int Hundreds(int perk) {
    return 1 + perk / 100;
}

}  // namespace

// The widgets are kept as a copy of the struct, so its pointers must be bound before the manager
// is made; one bound later would stay null here.
CoT::CoT(MM& mm, const CoTWidgets& widgets, const PerGeometricLine<GeometricTuning>& tuning)
    : Manager(mm), widgets(widgets), lines(GeometricLines(tuning)) {}

// The callbacks hold `this` and the lines hold pointers into mm.Amt, so both the manager and mm
// must outlive what is registered here.
void CoT::Start() {
    mm.MN->Attach(Menu::CoT, {.Widgets = widgets.Panel, .Opened = [this] { OpenCoTMenuBatcher(); }});
    mm.Ring->Attach(widgets.Ring);
    // The automation presses them Alpha first, as the player would see them perk by perk.
    for (const Particle particle :
         {Particle::Alpha, Particle::Beta, Particle::Ceti, Particle::Delta, Particle::Epsilon, Particle::Fenix}) {
        // `particle` is captured by value because the callbacks run long after the loop variable
        // is gone. Price and Buy get the same count, so what the button shows is what CoTSolution
        // charges.
        mm.Lines->Add({.Group = Tints::Facilities,
                       .Button = widgets.Lines[particle].Row.Buy,
                       .Currency = &mm.Amt[particle],
                       .Price = [this, particle](int count) { return COT_SOL(particle, count); },
                       .Buy = [this, particle](int count) { CoTSolution(particle, count); },
                       .BuyMax = [this, particle] { InvestMax(particle); },
                       .PriceStyle = TwoDecimals,
                       .Automated = AutoPress{.Row = AutoRow::CoT,
                                              .When =
                                                  [this, particle] {
                                                      // All three conditions are needed: the player's
                                                      // toggle, the particle's own unlock and the line's
                                                      // perk. Shown alone isn't enough, since it is true
                                                      // for Epsilon at any time and looks at nothing but
                                                      // the perk for Alpha to Delta.
                                                      return mm.CoT_Sit[particle] && mm.Unlocked[particle]
                                                             && Shown(particle);
                                                  },
                                              .Place = IndexOf(particle)},
                       .Pair = theme::ParticleTints[IndexOf(particle)]});
    }
    mm.Auto->AddToggleBar(AutoRow::CoT, Menu::CoT, widgets.Automation);
}

bool CoT::CoTIsOpen() const {
    return mm.MN->IsOpen(Menu::CoT);
}

const GeometricLine& CoT::Line(Particle particle) const {
    return lines[LineOf(particle)];
}

BD CoT::COT_SOL(Particle particle, int count) const {
    return Price(mm, Line(particle), count);
}

// Epsilon falls to the default and needs nothing. The perk numbers don't follow the order of the
// particles: Delta's is 2, below Alpha's 4.
bool CoT::Shown(Particle particle) const {
    switch (particle) {
        case Particle::Alpha: return mm.Perk_P[4];
        case Particle::Beta: return mm.Perk_P[5];
        case Particle::Ceti: return mm.Perk_P[6];
        case Particle::Delta: return mm.Perk_P[2];
        case Particle::Fenix: return mm.Unlocked[Particle::Fenix];
        default: return true;
    }
}

// Buys `count` investments at once or none. The price is worked out at the level held before the
// purchase, and the level rises inside the callback given to Pay; if Pay reports failure, the
// method leaves before any Solutions are credited.
void CoT::CoTSolution(Particle particle, int count) {
    if (mm.MBC->MBCDelay()) return;
    int& level = Line(particle).Level(mm);
    const BD solutions = SolutionsPerInvest(particle) * count;
    // A level below zero counts as zero, so a purchase of 10 from -1 ends at 10, not 9.
    if (!Pay({.Currency = &mm.Amt[particle], .Price = COT_SOL(particle, count)},
             [&] { level = std::max(level, 0) + count; }))
        return;
    Credit(particle, solutions);
    mm.GFM->LevelFX(Line(particle).LevelUp, count);
    CoTGeneralUpgradeBatcher();
}

// Nothing here takes the price or adds to the level: BuyMax is handed the amount, the level and
// the price curve for that, and returns how many were bought. Solutions are then credited for the
// whole run, so 50 investments at 12 each bring 600. Unlike CoTSolution it doesn't look at the
// long press delay.
void CoT::InvestMax(Particle particle) {
    int& level = Line(particle).Level(mm);
    // This comes before BuyMax so that the level and the curve both start from zero or more. The
    // raised level stays even if nothing is bought.
    level = std::max(level, 0);
    const int bought = BuyMax(mm.Amt[particle], level, CurveOf(mm, Line(particle)));
    if (bought == 0) return;
    Credit(particle, SolutionsPerInvest(particle) * bought);
    CoTGeneralUpgradeBatcher();
}

// Both ways to invest end here, which keeps the amount held, the total gained and the total by
// particle in step. Solutions added to Sol_Amt alone would be missing from the two totals.
void CoT::Credit(Particle particle, const BD& solutions) {
    mm.Sol_Amt += solutions;
    mm.Sol_Gained.Add(solutions);
    mm.Sol_GainedWith[particle].Add(solutions);
}

// What an investment brings.

BD CoT::SolutionsPerInvest(Particle particle) const {
    const PerksSingularity& perks = *mm.PS;
    // Flat bonuses join the base before anything multiplies it. With a base of 10, 5 more from
    // perks, a SolutionsBonus of 2 and a factor of 1.5, an investment brings (10 + 5) * 2 * 1.5 =
    // 45.
    int base = Line(particle).Tuning.Base + PlusBaseSolutions();
    double factor = 1;
    switch (particle) {
        case Particle::Alpha: base += perks.RedAlphaSolutionsBaseBonus(); break;
        case Particle::Ceti: base += perks.CetiSolArtBaseBonus(); break;
        case Particle::Epsilon:
            base += perks.ESolutionsBase();
            factor = Percent(perks.ESolutionsBonus());
            break;
        case Particle::Fenix:
            base += perks.FSolutionsBaseBonus();
            // The two percents' product, itself in single precision.
            factor = static_cast<float>(Percent(perks.FSolutionsEmblemsAmount()))
                     * static_cast<float>(Percent(perks.FSolutionsEmblemsAmount2()));
            break;
        default: break;
    }
    // Starting from a BD keeps the whole chain in BD, as it is worked out from left to right.
    return BD(SolutionsBonus()) * base * factor;
}

// One product of all sources. Percents go through AsPercent, while the loop tech and ZATBonus
// entries are factors already and go in bare. A new source must be put in by its kind: a bare 25
// would multiply by 25 instead of adding 25 percent.
double CoT::SolutionsBonus() const {
    return ProductInDouble(mm.CU->TotalSolutionsBonus(), {
                                                             AsPercent(mm.Rsch->AUBonus(104)),
                                                             AsPercent(mm.CF->BResult(17, 2)),
                                                             AsPercent(mm.TC->EMBonus(3)),
                                                             AsPercent(mm.PU->SOLBonus()),
                                                             AsPercent(mm.PS->SolutionsBonus()),
                                                             AsPercent(mm.PS->ResearchSolutions()),
                                                             AsPercent(mm.PS->WhiteSolutionsBonus()),
                                                             AsPercent(mm.DCU->DCUBonus(16)),
                                                             AsPercent(mm.DCU->DCUBonus(21)),
                                                             AsPercent(mm.DCU->DCUBonus(41)),
                                                             AsPercent(mm.SIHandler->Si006SolutionsBonus()),
                                                             AsPercent(mm.TT->ICBonus(2, 1)),
                                                             mm.OLT->LTBonus(6, 2),
                                                             mm.OLT->LTBonus(13, 4),
                                                             mm.OZ->ZATBonus(8),
                                                             AsPercent(mm.SIHandler->Si105SolutionsBonus()),
                                                         });
}

// Whole Solutions added to the base of all six lines, ahead of their multipliers.
int CoT::PlusBaseSolutions() const {
    return mm.PS->BaseSolutions() + mm.DCUI->TotalBaseSolutionsBonus() + static_cast<int>(mm.CF->BResult(18, 1));
}

BD CoT::CostReduxCommon() const {
    return Product({mm.CU->TotalSolutionsCostDivider(), mm.PS->PurpleSolutionsCostBonus(), mm.Rsch->AUBonus(64),
                    mm.CF->BResult(16, 2), mm.Rsch->AUBonus(124).ToDouble()});
}

// The line's own factor multiplies the common one: 100 in common and 5 for the line give 500.
// BDESolCostBonus counts for three lines, Beta, Delta and Epsilon, so a change to it moves all of
// them.
BD CoT::SolutionCostRedux(Particle particle) const {
    const PerksSingularity& perks = *mm.PS;
    BD line = 1;
    switch (particle) {
        case Particle::Alpha: line = perks.RedAlphaSolutionsCostBonus(); break;
        case Particle::Beta: line = perks.BDESolCostBonus(); break;
        case Particle::Ceti: line = perks.CetiArtifactAndSolutionCostBonus(); break;
        case Particle::Delta: line = Product({perks.DeltaArtifactsAndSolutionsCost(), perks.BDESolCostBonus()}); break;
        case Particle::Epsilon: line = Product({mm.DCUI->CoTCostDivider1(), perks.BDESolCostBonus()}); break;
        case Particle::Fenix: line = Product({mm.DCUI->CoTCostDivider2(), perks.FSolutionsEmblemsCost()}); break;
        default: break;
    }
    return CostReduxCommon() * line;
}

// The bonuses.

double CoT::BonusCommon() const {
    // The product is kept under mm.Step, so the lambda should only compute: it can't be relied on
    // to run at each call.
    return bonusCommon.Get(mm.Step, [this] {
        // The number decides the kind, not the method: RewardBonus 38 is a percent but 580 a
        // factor, and AUBonus 57, 67 and 77 are percents but 116, 118 and 129 factors.
        return ProductInDouble(mm.CU->TotalCoTOutputBonus(), {
                                                                 AsPercent(mm.PU->OTCOTOutput()),
                                                                 AsPercent(mm.PM->RewardBonus(Boost::CoT, 38)),
                                                                 AsPercent(mm.Rsch->AUBonus(57)),
                                                                 AsPercent(mm.Rsch->AUBonus(67)),
                                                                 AsPercent(mm.Rsch->AUBonus(77)),
                                                                 AsPercent(mm.TC->EMBonus(1)),
                                                                 mm.Rsch->AUBonus(116),
                                                                 mm.Rsch->AUBonus(118),
                                                                 mm.Rsch->AUBonus(129),
                                                                 mm.PM->RewardBonus(Boost::CoT, 580),
                                                             });
    });
}

// A level here means one Solution held, not an investment made. With a BonusCommon of 2 and
// PURPLE7_4 at 150, Delta gets 2 * 2 * 2 = 8 percent a Solution. Epsilon and Fenix get 0.
double CoT::BonusPerLevel(Particle particle) const {
    switch (particle) {
        case Particle::Alpha: return BonusCommon() * 5;
        case Particle::Beta: return BonusCommon() * 4 * Hundreds(mm.PS->PURPLE5_4());
        case Particle::Ceti: return BonusCommon() * 3 * Hundreds(mm.PS->PURPLE6_1());
        case Particle::Delta: return BonusCommon() * 2 * Hundreds(mm.PS->PURPLE7_4());
        default: return 0;
    }
}

// Linear in the Solutions held: 500 of them at 8 percent each give 4,000 percent.
BD CoT::OutputBonus(Particle particle) const {
    return mm.Sol_Amt * BonusPerLevel(particle);
}

BD CoT::CoTBonusToDC() const {
    if (!mm.Perk_P[7]) return 0;
    // The 166 is a flat part that comes with the perk, and the power grows very slowly: 6,666
    // Solutions give 1 + 166 = 167 percent, and a thousand times as many about 169.15.
    return Pow(mm.Sol_Amt / 6666, 0.166) + 166;
}

// The beats and the texts.

void CoT::CoTTextUpdateTick() {
    if (!CoTIsOpen()) return;
    ResourceTextUpdater();
    mm.BR->SetColoredButtons(Tints::Facilities);
}

// The particles come first and without a look at the menu, because the automation can invest while
// it is closed and their output must still follow Sol_Amt. The text steps after them return by
// themselves when the menu is closed.
void CoT::CoTGeneralUpgradeBatcher() {
    for (const Particle particle : RaisedByCity)
        if (mm.Unlocked[particle]) mm.PartMan->ParticleUpdater(particle);
    ResourceTextUpdater();
    CoTMainTextBatcher();
    SetAllCoTBulkBuyTexts(false);
}

void CoT::ResourceTextUpdater() {
    if (!CoTIsOpen()) return;
    for (const Particle particle : CityInvestments) {
        // Fenix keeps its chip even before it is unlocked, though CheckCoTUnlocks hides its
        // investment box until then.
        const bool shown = particle == Particle::Fenix || Shown(particle);
        widgets.Lines[particle].Chip->SetActive(shown);
        if (shown) widgets.Lines[particle].Amount->SetText(mm.Numbers.NumberToString(mm.Amt[particle], TwoDecimals));
    }
}

void CoT::CoTMainTextBatcher() {
    if (!CoTIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    widgets.Solutions->SetText(numbers.NumberToString(mm.Sol_Amt, {.DecimalPlaces = 0}));
    // Bonuses and RaisedByCity are read by the same index, so slot 0 has to be Alpha's in the
    // screen too.
    for (int raised = 0; raised < 4; ++raised) {
        const Particle particle = RaisedByCity[raised];
        widgets.Bonuses[raised].Bonus->SetText("+" + numbers.NumberToString(OutputBonus(particle), TwoDecimalsIfNeeded)
                                               + "%");
        widgets.Bonuses[raised].PerSolution->SetText(
            numbers.NumberToString(BonusPerLevel(particle), TwoDecimalsIfNeeded) + "%");
    }
    if (mm.ICLVL[4] > 0)
        widgets.GPointBonus->SetText("+" + numbers.NumberToString(mm.TT->ICBonus(2, 2).ToDouble(), TwoDecimals) + "%");
    if (mm.Perk_P[7]) widgets.DataCubeBonus->SetText("+" + numbers.NumberToString(CoTBonusToDC(), TwoDecimals) + "%");
    for (const Particle particle : CityInvestments) {
        if (!Shown(particle) && particle != Particle::Fenix) continue;
        widgets.Lines[particle].Row.Level->SetText(numbers.NumberToString(Line(particle).LevelOf(mm)));
    }
}

// `force` writes the texts even while the menu is closed. The figure is what CoTSolution would
// credit for the bulk amount: 12 an investment at a bulk of 10 shows +120.
void CoT::SetAllCoTBulkBuyTexts(bool force) {
    if (!force && !CoTIsOpen()) return;
    const int count = mm.BB->BBval;
    for (const Particle particle : CityInvestments)
        widgets.Lines[particle].Gain->SetText(
            "+" + mm.Numbers.NumberToString(SolutionsPerInvest(particle) * count, TwoDecimalsIfNeeded));
    mm.Lines->Refresh(Tints::Facilities);
}

// The menu.

void CoT::OpenCoTMenuBatcher() {
    // Unlocks go first, so that the boxes are right when their texts are written. The menu must
    // already count as open at this point, or the text steps would skip their work.
    CheckCoTUnlocks();
    CoTGeneralUpgradeBatcher();
}

void CoT::CheckCoTUnlocks() {
    mm.UMU->CheckEverything();
    // Visibility of the boxes is set here, on opening the menu, and not by the beat, which handles
    // just the chips and their amounts.
    for (const Particle particle : CityInvestments) widgets.Lines[particle].Box->SetActive(Shown(particle));
    widgets.GPointBox->SetActive(mm.ICLVL[4] > 0);
    widgets.DataCubeBox->SetActive(mm.Perk_P[7]);
    widgets.Boost->SetActive(mm.OTB_COT);
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::CoT));
}

}  // namespace orvak
