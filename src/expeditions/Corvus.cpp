/*
 * Prices and sells the extractions, the radar, the beacon and the planets' projects, and turns the
 * extractions done into bonuses. A press passes the delay check, asks the price for its count,
 * pays through `Pay`, raises a level in `mm` and ends in a batcher that refreshes what depends on
 * it. Price and purchase have to clamp the count alike, so that the player pays for exactly the
 * levels added. `AddLines` ties the prices and purchases to the buttons, and `Automate` presses
 * the projects' lines, so it needs them registered first.
 */
#include "expeditions/Corvus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "automation/Automation.h"
#include "core/BuyMax.h"
#include "core/CostFormulas.h"
#include "core/Factors.h"
#include "core/GeneralFunctionManager.h"
#include "core/LevelUpLines.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "core/TimedRoutines.h"
#include "facilities/Research.h"
#include "gcorp/Companions.h"
#include "infinity/DCUInfinite.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "singularity/PerksSingularity.h"
#include "singularity/SingularityItemHandler.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"

namespace orvak {
namespace {

using enum Particle;

constexpr double LargestDouble = std::numeric_limits<double>::max();

// How long the automation lights the planet it funded.
constexpr Seconds PlanetFlash{0.05};

// What a purchase of `count` may still add to a line that stops at `most`.
int Room(int count, int level, int most) {
    // With 195 levels of 200 and a count of 10 this gives 5, and at or past the last level 0. The
    // inner max keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp(count, 0, std::max(most - level, 0));
}

}  // namespace

Corvus::Corvus(MM& mm, const CorvusWidgets& widgets, const CorvusTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {}

// The extractions.

double Corvus::ExtractionsPerOp() const {
    return extractionsPerOp.Get(mm.Step, [this] {
        const PlayerManager& player = *mm.PM;
        const SingularityItemHandler& items = *mm.SIHandler;
        return ProductInDouble(mm.CU->TotalExtractionsDoneBonus().ToDouble(),
                               {
                                   AsPercent(mm.Rsch->AUBonus(70)),
                                   AsPercent(mm.PU->EXTBonus()),
                                   AsPercent(mm.PU->OTCFOutput()),
                                   AsPercent(mm.PS->ExtractionsBonus()),
                                   AsPercent(mm.DCUI->TotalCorvusOutput()),
                                   AsPercent(mm.DCUI->CEDUltimaOutput()),
                                   AsPercent(mm.DCU->DCUBonus(36).ToDouble()),
                                   AsPercent(mm.DCU->DCUBonus(61).ToDouble()),
                                   AsPercent(mm.Rsch->AUBonus(82)),
                                   AsPercent(player.RewardBonus(Boost::Extractions, 92)),
                                   AsPercent(player.RewardBonus(Boost::Extractions, 165)),
                                   AsPercent(player.RewardBonus(Boost::Extractions, 230)),
                                   AsPercent(50),  // always
                                   AsPercent(items.Si010ExtractionsBonus()),
                                   AsPercent(items.Si015ExtractionsBonus()),
                                   AsPercent(items.Si095ExtractionsBonus()),
                               });
    });
}

double Corvus::RadarBonusBase() const {
    // The factor for one radar level: at 1.08, ten levels give 1.08^10, about 2.16. The claimed
    // item adds to the base, so its effect grows with each level.
    return mm.PItemClaimed[37] ? 1.08 + mm.SIHandler->Si037RadarBonus() : 1.08;
}

double Corvus::RadarAndBeaconBonus() const {
    // With no levels both powers are 1 and the bonus changes nothing. Large levels can overflow to
    // infinity, which the min below brings back to the largest double.
    const double bonus = std::pow(RadarBonusBase(), mm.RadarLevel) * std::pow(BeaconBonusBase(), mm.BeaconLevel);
    return std::min(bonus, LargestDouble);
}

double Corvus::SCBonus() const {
    return std::pow(CurrentExtractionsDone(), tuning.SCPow) / tuning.DividerSC * RadarAndBeaconBonus();
}

double Corvus::GPBonus() const {
    return std::pow(CurrentExtractionsDone(), tuning.GPPow) / tuning.DividerGP * RadarAndBeaconBonus();
}

double Corvus::DCBonus() const {
    // Without the perk the bonus is 0, not even the 0.01 that is added below.
    if (!mm.Perk_Bu[7]) return 0;
    const double divider = tuning.DividerDC;
    // The divider counts twice, inside the power and after it. With a divider of 100, a power of
    // 0.5 and 10,000 extractions, the inner part is 100^0.5 / 100 = 0.1. The 0.01 comes last, so
    // radar and beacon don't scale it.
    return RadarAndBeaconBonus() * (std::pow(CurrentExtractionsDone() / divider, tuning.DCPow) / divider) + 0.01;
}

BD Corvus::ExtractionCostRedux() const {
    // A divider of the price: the larger it is, the cheaper an extraction.
    return Product({mm.Rsch->AUBonus(68), mm.PS->ExtractionCostBonus(), mm.TT->ICBonus(5, 2)});
}

BD Corvus::RadarCostRedux() const {
    return Product({mm.PS->LimeRadarCost(), mm.PS->BurgundyRadarCostRedux(), mm.DCU->DCUBonus(54),
                    mm.CU->TotalRadarCostDivider()});
}

BD Corvus::BeaconCostRedux() const {
    return mm.Rsch->AUBonus(105).ToBD();
}

// The three lines.

BD Corvus::CORV_EXT(int count) const {
    // `BuyMaxExtractions` builds the same curve, and the two have to change together, or a maximum
    // purchase would pay other prices than single ones.
    const GeometricCurve curve{BD(tuning.ExtractionStartCost) / ExtractionCostRedux(), tuning.ExtractionsCostMulti};
    return GeneralFinalCost(curve, count, mm.ExtractionOps);
}

BD Corvus::CORV_RAD(int count) const {
    // `Room` cuts the count to the levels that can still be added, as `CFRadar` does when it
    // grants them. At the last level the count is 0 and so is the price.
    return RadarMultiCost(BD(tuning.RadarStartCost) / RadarCostRedux(), tuning.RadarCostMulti,
                          Room(count, mm.RadarLevel, MostRadarLevels), mm.RadarLevel);
}

BD Corvus::CORV_BCN(int count) const {
    return RadarMultiCost(BD(tuning.BeaconStartCost) / BeaconCostRedux(), tuning.BeaconCostMulti,
                          Room(count, mm.BeaconLevel, MostRadarLevels), mm.BeaconLevel);
}

BD Corvus::RadarMultiCost(const BD& base, double costMulti, double count, int currentLevel) {
    constexpr int Steepenings[] = {150, 200, 250, 300, 350};
    BD total = 0;
    // Each level is priced on its own and added up, since the exponent and the power both change
    // with the level reached. A count of 0 costs nothing.
    for (int i = 1; i <= count; ++i) {
        const int bought = currentLevel + i;  // the level being bought, from 1
        const int owned = bought - 1;
        std::int64_t exponent = owned;
        // Past each threshold the exponent gains one more per level. Buying level 201 with 200
        // owned gives 200 + (201 - 150) + (201 - 200) = 252; below 150 owned it is simply the
        // levels owned.
        for (const int from : Steepenings)
            if (owned >= from) exponent += bought - from;
        // Whole hundreds owned, by integer division: 199 gives 1.01 and 200 gives 1.02. The power
        // is taken over the base too, so a cost reduction counts for a little more from 100 levels
        // on.
        const double power = owned < 100 ? 1 : 1 + static_cast<double>(owned / 100) / 100;
        total += Pow(base * Pow(BD(costMulti), exponent), power);
    }
    return total;
}

void Corvus::CFExtractions(int count) {
    if (mm.MBC->MBCDelay()) return;
    const BD cost = CORV_EXT(count);
    // `Extract` doesn't report whether it paid, so the funds are checked here; otherwise the level
    // effect would play for a purchase that didn't happen.
    if (mm.Amt[Helion] < cost) return;
    Extract(cost, count);
    mm.GFM->LevelFX(CORVUSLevelFX[1], count);
    CorvCommonUpgBatcher();
}

void Corvus::Extract(const BD& cost, int count) {
    if (!Pay({.Currency = &mm.Amt[Helion], .Price = cost}, [&] { mm.ExtractionOps += count; })) return;
    mm.Ext_Gained.ThisSR = CurrentExtractionsDone();  // what this run's operations yield now, not a sum
}

void Corvus::CFRadar(int count) {
    if (mm.MBC->MBCDelay()) return;
    // Worked out before the payment, which raises the level and so shrinks the room. `Allowed` has
    // to refuse a full radar, because its price of 0 would be affordable.
    const int added = Room(count, mm.RadarLevel, MostRadarLevels);
    if (!Pay({.Currency = &mm.Amt[Delta], .Price = CORV_RAD(count), .Allowed = added > 0},
             [&] { mm.RadarLevel += added; }))
        return;
    mm.GFM->LevelFX(CORVUSLevelFX[2], added);
    CorvCommonUpgBatcher();
}

// Its panel's cover keeps the beacon out of reach until it is bought; the automation asks for it itself.
void Corvus::CFBeacon(int count) {
    if (mm.MBC->MBCDelay()) return;
    const int added = Room(count, mm.BeaconLevel, MostRadarLevels);
    if (!Pay({.Currency = &mm.Amt[Ixion], .Price = CORV_BCN(count), .Allowed = added > 0},
             [&] { mm.BeaconLevel += added; }))
        return;
    // Shows the levels added, not those asked for: a count of 10 with room for 4 shows 4.
    mm.GFM->LevelFX(CORVUSLevelFX[3], added);
    CorvCommonUpgBatcher();
}

void Corvus::BuyMaxExtractions() {
    // Leaves early when not even one operation can be paid for.
    if (mm.Amt[Helion] < CORV_EXT(1)) return;
    // `BuyMax` works on an int copy of the operations, written back below only if something was
    // bought.
    int level = static_cast<int>(mm.ExtractionOps);
    const GeometricCurve curve{BD(tuning.ExtractionStartCost) / ExtractionCostRedux(), tuning.ExtractionsCostMulti};
    const int bought = BuyMax(mm.Amt[Helion], level, curve);
    if (bought == 0) return;
    mm.ExtractionOps = level;
    // After the new count is stored, since the yield depends on it.
    mm.Ext_Gained.ThisSR = CurrentExtractionsDone();
    CorvCommonUpgBatcher();
}

// The radar's and the beacon's prices are sums of powers, so they are bought one level at a time.
void Corvus::BuyLevelsMax(int& level, BD& currency, BD (Corvus::*price)(int) const) {
    int bought = 0;
    // The price is asked again each round because the level has just risen. The limits are tested
    // before `Pay`, so nothing is charged at the last level.
    while (bought < MaxLevelsAtOnce && level < MostRadarLevels
           && Pay({.Currency = &currency, .Price = (this->*price)(1)}, [&] { ++level; }))
        ++bought;
    // One refresh for the whole run of purchases, and none if nothing was bought.
    if (bought > 0) CorvCommonUpgBatcher();
}

// The projects.

int Corvus::AllProjectMaxLevel() const {
    // The reward's fraction is dropped: 2.9 adds 2 stages.
    return 5 + static_cast<int>(mm.PM->RewardBonus(Boost::ProjectStages, 170).ToDouble()) + mm.PS->BURGUNDY4_3();
}

int Corvus::MaxLevel(Planet planet) const {
    const PlanetRow& row = PlanetRowOf(planet);
    int most = AllProjectMaxLevel() + mm.ES_CrvLvl[row.ExtraStages];
    // The free stages raise the limit here and are counted in `Stages` too, so they don't use up
    // what can be bought until `MostStages` cuts the limit.
    if (row.FreeStage) most += mm.PS->RED5_2();
    if (planet == Planet::GamaSix) most += mm.PS->GreenBonusGamaSixMaxLevels();
    return std::min(most, MostStages);
}

int Corvus::ProjDelta(int project) const {
    const Planet planet = PlanetOf(project);
    // With a limit of 8, 2 free stages and 3 bought, this is 10 - 5 = 5, the same as 8 - 3. It can
    // fall below zero once `MostStages` cuts the limit, so callers test for at least 1 or clamp
    // it.
    return MaxLevel(planet) - Stages(project);
}

int Corvus::Stages(int project) const {
    // `CFL` holds the bought stages; the free ones are added on reading and not stored.
    return mm.CFL[project] + (PlanetRowOf(PlanetOf(project)).FreeStage ? mm.PS->RED5_2() : 0);
}

int Corvus::TotalProjectsStages() const {
    int total = 0;
    // Bought stages alone, without the free ones `Stages` adds.
    for (const int stages : mm.CFL) total += stages;
    return total;
}

double Corvus::ProjectBonus(Planet planet) const {
    const PlanetRow& row = PlanetRowOf(planet);
    // A boost of 50 percent gives a factor of 1.5.
    double boost = 1 + row.BoostPercent(mm) / 100;
    if (row.TimesGamaSix) boost *= Percent(Bonus(mm.PS->ProjectBoostGamaSix())).ToDouble();
    return boost;
}

double Corvus::BonusPerStage(int project, int bonus) const {
    const double base = tuning.BaseBonus[project][bonus];
    // Flat bonuses skip the planet's boost.
    if (ProjectRowOf(project).Bonuses[bonus].Kind == ProjectBonusKind::Flat) return base;
    return ProjectBonus(PlanetOf(project)) * base;
}

double Corvus::BonusPerExtraction(int project, int bonus) const {
    if (ProjectRowOf(project).Bonuses[bonus].Kind == ProjectBonusKind::Flat)
        return static_cast<int>(tuning.BaseBonus[project][bonus]) * mm.CFL[project];
    // Free stages count here, while a flat bonus above takes only the bought ones and drops the
    // fraction of its base: a base of 2 with 3 stages bought gives 6.
    return BonusPerStage(project, bonus) * Stages(project);
}

double Corvus::BResult(int project, int bonus) const {
    const double perExtraction = BonusPerExtraction(project, bonus);
    const double extractions = CurrentExtractionsDone();
    // A percent may be 0, but a divider is held at 1 or more, so an unfunded project neither
    // divides by zero nor raises a price. A flat bonus ignores the extractions.
    switch (ProjectRowOf(project).Bonuses[bonus].Kind) {
        case ProjectBonusKind::Percent: return perExtraction * extractions;
        case ProjectBonusKind::Divider:
        case ProjectBonusKind::PercentFloorOne: return std::max(perExtraction * extractions, 1.0);
        case ProjectBonusKind::Flat: return perExtraction;
        // Counts whole ten thousands: 25,000 extractions count as 2, so 0.4 per step gives 0.8,
        // which is raised to 1.
        case ProjectBonusKind::PerTenThousand: return std::max(perExtraction * std::floor(extractions / 10'000), 1.0);
    }
    return 0;
}

double Corvus::ProjectCostReduxCommon() const {
    return mm.DCU->DCUBonus(72).ToDouble();
}

BD Corvus::ProjectSonEgetuarCostRedux() const {
    return mm.PS->LimeSonEgeProjectCostBonus() * ProjectCostReduxCommon();
}

int Corvus::StagesTaken(int project, int count) const {
    // With 3 stages left, a count of 10 takes 3; with `Proj_IBB` set it takes 1. A full project
    // takes 0, never a negative number.
    return std::max(std::min(mm.Proj_IBB ? 1 : count, ProjDelta(project)), 0);
}

BD Corvus::PROJ(int project, int count) const {
    const ProjectRow& row = ProjectRowOf(project);
    const BD divider = row.SonEgetuarDivider ? ProjectSonEgetuarCostRedux() : BD(ProjectCostReduxCommon());
    const GeometricCurve curve{BD(tuning.StartCost[project]) / divider, tuning.ProjCostMulti[row.CostTier]};
    // The curve starts from the bought stages, so free ones don't make the next stage dearer.
    return GeneralFinalCost(curve, StagesTaken(project, count), mm.CFL[project]);
}

void Corvus::P(int project, int count) {
    if (mm.MBC->MBCDelay()) return;
    const BD cost = PROJ(project, count);
    if (mm.Amt[Helion] < cost) return;
    // The same clamp that `PROJ` used for the price, so the stages granted are the stages paid
    // for.
    const int stages = StagesTaken(project, count);
    // A closed or full project takes nothing, and says nothing.
    if (BuyProj(project, cost, stages) && stages > 0) mm.GFM->LevelFX(PROJLevelFX[project], stages);
    CorvProjUpgBatcher();
}

bool Corvus::BuyProj(int project, const BD& cost, int stages) {
    // Checked here and not only by callers, because `BuyProjectMax` comes here without testing
    // whether the project is open.
    const bool allowed = ProjOpen(project) && ProjDelta(project) >= 1;
    if (!Pay({.Currency = &mm.Amt[Helion], .Price = cost, .Allowed = allowed}, [&] { mm.CFL[project] += stages; }))
        return false;
    // The first project of a planet past the first puts its dot out at once; the others wait for the next check.
    const Planet planet = PlanetOf(project);
    if (planet != Planet::AlphaPrime && project == FirstProjectOf(planet))
        widgets.PlanetDots[static_cast<int>(planet)]->SetActive(false);
    return true;
}

// A hold funds one stage after another, each at its own price, and the menus are drawn once after.
void Corvus::BuyProjectMax(int project) {
    int bought = 0;
    while (bought < MaxLevelsAtOnce && ProjDelta(project) >= 1 && BuyProj(project, PROJ(project, 1), 1)) ++bought;
    CorvProjUpgBatcher();
}

void Corvus::CorvProjUpgBatcher() {
    // These tiers are set again before the common refresh below.
    if (mm.DCUP[29]) {
        mm.DCU->TierBonusSetter(10);
        mm.DCU->TierBonusSetter(12);
    }
    CorvCommonUpgBatcher();
}

// The automations. The first presses the three lines through their buttons' lines; the second the projects of the
// first planet that has one to fund, once, or twice with perk Bu5, and lights the planet's tab for a moment if the
// player looks on.

void Corvus::Automate(int count) {
    // A hold's debounce keeps every planet back: nothing is funded, nor drawn.
    if (mm.MBC->MBCDelay()) return;
    const bool lookingOn = ProjMenuIsOpen();
    for (const PlanetRow& row : Planets()) {
        // The planet comes from the row's position, the first row being planet 1, so the table has
        // to keep the enum's order.
        const Planet planet = static_cast<Planet>(&row - Planets().data() + 1);
        if (!mm.Proj_Sit[static_cast<int>(planet)]) continue;
        const int first = FirstProjectOf(planet);
        bool ready = false;
        // A planet's projects are three consecutive numbers. One that can be funded is enough to
        // press all three; `P` turns the others away.
        for (int project = first; project < first + 3; ++project)
            ready = ready || (ProjOpen(project) && ProjDelta(project) >= 1 && mm.Amt[Helion] >= PROJ(project, count));
        if (!ready) continue;
        // With the perk, all three are pressed once and then all three again, so the second round
        // sees the prices and funds the first one left.
        for (int round = mm.Perk_Bu[5] ? 2 : 1; round > 0; --round)
            for (int project = first; project < first + 3; ++project) projectLines[project]->Buy(count);
        if (lookingOn) Run(FlashObject(PlanetFlash, *widgets.PlanetFlashes[static_cast<int>(planet)], 1, Seconds{}));
        CorvProjUpgBatcher();
        mm.CU->OpenAndUpgradeBatcher();
        // Only one planet is served per call, so earlier rows go first and later ones wait until
        // none before them is ready.
        return;
    }
}

void Corvus::Start() {
    // Fills `projectLines`, which the rule set next presses through, so it has to come first.
    AddLines();
    mm.Auto->SetRowRule(AutoRow::Corvus2, [this](auto, int count) { Automate(count); });
    mm.CUST->OnChanged += [this] { CheckProjOptions(); };
    StartMenus();
}

void Corvus::AddLines() {
    const auto automated = [this](int line, auto when) {
        // `line` and `when` are captured by value because the condition outlives this call.
        return AutoPress{.Row = AutoRow::Corvus1,
                         .When = [this, line, when] { return mm.Corvus_Sit[line] && when(); },
                         .Place = line};
    };
    const auto always = [] { return true; };
    mm.Lines->Add({.Group = Tints::Expeditions,
                   .Button = widgets.Lines[1].Row.Buy,
                   .Currency = &mm.Amt[Helion],
                   .Price = [this](int count) { return CORV_EXT(count); },
                   .Buy = [this](int count) { CFExtractions(count); },
                   .BuyMax = [this] { BuyMaxExtractions(); },
                   .Automated = automated(1, always)});
    mm.Lines->Add({.Group = Tints::Expeditions,
                   .Button = widgets.Lines[2].Row.Buy,
                   .Currency = &mm.Amt[Delta],
                   .Price = [this](int count) { return CORV_RAD(count); },
                   .Owned = [this] { return mm.RadarLevel >= MostRadarLevels; },
                   .Buy = [this](int count) { CFRadar(count); },
                   .BuyMax = [this] { BuyLevelsMax(mm.RadarLevel, mm.Amt[Delta], &Corvus::CORV_RAD); },
                   .Automated = automated(2, always)});
    // The automation presses the beacon only while `BeaconP` is set, besides the line's own
    // switch; the other two lines need the switch alone.
    mm.Lines->Add({.Group = Tints::Expeditions,
                   .Button = widgets.Lines[3].Row.Buy,
                   .Currency = &mm.Amt[Ixion],
                   .Price = [this](int count) { return CORV_BCN(count); },
                   .Owned = [this] { return mm.BeaconLevel >= MostRadarLevels; },
                   .Buy = [this](int count) { CFBeacon(count); },
                   .BuyMax = [this] { BuyLevelsMax(mm.BeaconLevel, mm.Amt[Ixion], &Corvus::CORV_BCN); },
                   .Automated = automated(3, [this] { return mm.BeaconP; })});
    for (int project = 1; project <= ProjectCount; ++project) {
        // Keeps the address of the line `Add` returns, so the lines must stay where they are.
        // Their `AutoPress` has no condition of its own: `Automate` reads the planets' switches
        // instead.
        projectLines[project] = &mm.Lines->Add({.Group = Tints::Expeditions,
                                                .Button = widgets.Project[project].Fund,
                                                .Currency = &mm.Amt[Helion],
                                                .Price = [this, project](int count) { return PROJ(project, count); },
                                                // A full project keeps the tint it had.
                                                .Owned = [this, project] { return ProjDelta(project) < 1; },
                                                .Buy = [this, project](int count) { P(project, count); },
                                                .BuyMax = [this, project] { BuyProjectMax(project); },
                                                .Automated = AutoPress{.Row = AutoRow::Corvus2, .Place = project},
                                                .Pair = theme::FundingTints});
    }
    if (widgets.BeaconCover) mm.UMU->AddCover(*widgets.BeaconCover, Tints::Expeditions);
}

}  // namespace orvak
