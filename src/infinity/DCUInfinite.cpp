/*
 * Sells the infinity upgrades for mm.DC_Amt, counts them and works out what their levels give.
 * Rows stand in the InfinityRows table and are bought singly or by family through families, which
 * calls Bought to raise a level. Each purchase then recounts TotalInfinityUpgrades and redraws the
 * open menu. The Ultima outputs multiply by that count, so it has to be renewed before they are
 * read. While QuickBuyInProgress is set, the count, the texts and the tints stand still, and a
 * refresh must follow once it is cleared.
 */
#include "infinity/DCUInfinite.h"

#include <cmath>
#include <cstdint>

#include "core/CostFormulas.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "engine/Saturate.h"
#include "expeditions/TiberiusColony.h"
#include "gcorp/Companions.h"
#include "particles/BulkBuy.h"
#include "reset/DCIM.h"
#include "reset/ResetSimulation.h"
#include "shops/CrystalShop.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The count's own share: every infinity upgrade counts for 1.1.
constexpr double CountBonus = 1.1;

// An Ultima tier's base before its amplifier: a hundredth of a percent a level for each infinity upgrade counted.
constexpr double UltimaStep = 0.01;
constexpr int UnsoldAmplifierScale = 250;  // the tier-8 amplifier, which no row sells

// Groups count from 1 and the sizes from 0, hence the shift. The families learn nothing but these
// sizes, so the rows of a group must stand together in InfinityRows, and the groups in rising
// order; a row out of place would shift the first row of every family after it.
std::vector<int> GroupSizes() {
    std::vector<int> sizes(InfinityGroupCount, 0);
    for (int row = 1; row <= InfinityRowCount; ++row) ++sizes[InfinityRows[row].Group - 1];
    return sizes;
}

}  // namespace

// Sets up the families, the folds of the three menus and the handlers of this menu's own widgets.
// No row ever counts as owned, so levels have no top but that of an int.
DCUInfinite::DCUInfinite(MM& mm, const InfinityWidgets& widgets, const InfinityTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      tuning(tuning),
      families({.TierSizes = GroupSizes(),
                .Currency = &mm.DC_Amt,
                .Price = [this](int row, int count) { return Price(row, count); },
                .Owned = [](int) { return false; },
                .Apply = [this](int row, int count) { Bought(row, count); },
                .Whole = TierGroup::WholeTier::WhatIsCovered}),
      folds{
          TierFolds(
              FoldCount(InfinityMenu::PS),
              [this](int fold) -> bool& {
                  // this->mm and this->widgets are the members. The bare names would mean the
                  // constructor's parameters, which the lambda doesn't capture and which are gone
                  // when it runs. The state is looked up anew at each call.
                  return OpenStateOf(this->mm, InfinityGroups[GroupOfFold(InfinityMenu::PS, fold)]);
              },
              [this](int fold) -> Fold& { return *this->widgets.Groups[GroupOfFold(InfinityMenu::PS, fold)].Group; }),
          TierFolds(
              FoldCount(InfinityMenu::ES),
              [this](int fold) -> bool& {
                  return OpenStateOf(this->mm, InfinityGroups[GroupOfFold(InfinityMenu::ES, fold)]);
              },
              [this](int fold) -> Fold& { return *this->widgets.Groups[GroupOfFold(InfinityMenu::ES, fold)].Group; }),
          TierFolds(
              FoldCount(InfinityMenu::US),
              [this](int fold) -> bool& {
                  return OpenStateOf(this->mm, InfinityGroups[GroupOfFold(InfinityMenu::US, fold)]);
              },
              [this](int fold) -> Fold& { return *this->widgets.Groups[GroupOfFold(InfinityMenu::US, fold)].Group; })} {
    widgets.Page->OnShown() += [this] { OpenDCUI_MenuBatcher(); };
    widgets.Page->OnHidden() += [this] { CloseDCUI_MenuBatcher(); };
    // The position of the chosen entry is cast straight to InfinityMenu, so the entries have to
    // stand in the order of the enum. The open-all and close-all buttons below lean on the same
    // order.
    widgets.Menus->OnChosen += [this](std::size_t menu) { OpenSubMenu(static_cast<InfinityMenu>(menu)); };
    for (int menu = 0; menu < 3; ++menu) {
        widgets.OpenAll[menu]->OnClick += [this, menu] { OpenAllTiers(static_cast<InfinityMenu>(menu)); };
        widgets.CloseAll[menu]->OnClick += [this, menu] { CloseAllTiers(static_cast<InfinityMenu>(menu)); };
    }
    widgets.Help->OnClick +=
        [this] { this->widgets.HelpPanelDCUI_PS->SetActive(!this->widgets.HelpPanelDCUI_PS->IsActive()); };
    widgets.QuickBuyButton->OnClick += [this] { OpenInfQBButton(); };
    widgets.QB.Close->OnClick += [this] { this->widgets.QB.QuickBuyMenu->Hide(); };
    widgets.QB.Start->OnClick += [this] { InfinityQuickBuy(); };
    mm.Computed.Keep(TotalInfinityUpgrades);
}

// Makes the links to the other managers, which the constructor leaves alone, and ends with a first
// count and the state of the folds.
void DCUInfinite::Start() {
    AddLines();
    mm.UMU->AddCover(widgets.TabCover, Tints::Infinity);
    mm.BB->OnChanged += [this] { SetAllDCUI_BulkBuyTexts(); };
    widgets.QB.Budget->OnChosen += [this](std::size_t step) {
        mm.CUST->Choose(Option::InfQBMax, step);
        ShowQuickBuyOptions();
    };
    constexpr std::array<OptionFlag, 3> MenuFlags = {&GameState::InfQB_Menu_PS, &GameState::InfQB_Menu_ES,
                                                     &GameState::InfQB_Menu_US};
    for (std::size_t menu = 0; menu < MenuFlags.size(); ++menu) {
        // The flag is copied into the handler because the array it comes from ends with Start. Its
        // order has to match that of the quick buy's menu toggles, or a toggle would set another
        // menu's option.
        widgets.QB.Menus[menu]->OnToggled += [this, flag = MenuFlags[menu]](bool on) {
            mm.CUST->Set(flag, on);
            ShowQuickBuyOptions();
        };
    }
    CalcTotalInfinityUpgrades();
    SetDUITierOpenStates();
}

// Every button buys through the shared buy lines, so that the price, the tint and the hold follow. A row has no
// buy-max: held, it buys again and again, and that even while another finger's long press keeps taps back.
void DCUInfinite::AddLines() {
    for (int row = 1; row <= InfinityRowCount; ++row) {
        const int group = InfinityRows[row].Group;
        const auto levelUp = [this, row](int count) {
            // The price is worked out again at each purchase, because a held button keeps buying
            // and every level bought moves the price.
            if (!(mm.DC_Amt >= Price(row, count))) return;
            LevelUp(row, count);
            UpdateAllDCUI_Batcher(false);
        };
        mm.Lines->Add({.Group = Tints::Infinity,
                       .Button = widgets.Rows[row].Buy,
                       .Currency = &mm.DC_Amt,
                       .Price = [this, row](int count) { return Price(row, count); },
                       .Buy =
                           [this, levelUp](int count) {
                               if (!mm.MBC->MBCDelay()) levelUp(count);
                           },
                       .HeldBuy = levelUp,
                       .TintedWhile = [this, group] { return Tinted(group); }});
    }
    // A family's buy-all doesn't wait for the end of a long press.
    for (int group = 1; group <= InfinityGroupCount; ++group) {
        // Not every family has a buy-all button, and one without gets no line.
        if (!widgets.Groups[group].BuyAll) continue;
        mm.Lines->Add({.Group = Tints::Infinity,
                       .Button = widgets.Groups[group].BuyAll,
                       .Currency = &mm.DC_Amt,
                       .Price = [this, group](int count) { return FamilyPrice(group, count); },
                       .Buy = [this, group](int count) { BuyFamily(group, count); },
                       .TintedWhile = [this, group] { return Tinted(group); },
                       .Pair = theme::BuyAllTints});
    }
    for (int unlock = 0; unlock < QuickBuyUnlockCount; ++unlock) {
        mm.Lines->Add({.Group = Tints::Infinity,
                       .Button = widgets.QB.Unlocks[unlock],
                       .Currency = &mm.DC_Amt,
                       .Price = [this, unlock](int) { return QuickBuyUnlockCost(unlock); },
                       .Owned = [this, unlock] { return QuickBuyUnlocked(unlock); },
                       .Buy = [this, unlock](int) { UnlockQuickBuy(unlock); },
                       .PriceStyle = {},
                       .TintedWhile = [this] { return !QuickBuyInProgress; },
                       .Pair = theme::QuickBuyUnlockTints});
    }
}

// A family that was never open keeps the colours it has, and nothing changes while a quick buy runs.
bool DCUInfinite::Tinted(int group) const {
    return !QuickBuyInProgress && GroupWasEverOpen(mm, InfinityGroups[group]);
}

void DCUInfinite::CheckEverything() {
    CalcTotalInfinityUpgrades();
    SetDUITierOpenStates();
}

// Prices and purchases.

InfinityCurve DCUInfinite::CurveFor(const InfinityRow& row) const {
    // Each kind of curve finds its table by another field of the row: the particle, the building
    // or the place among the Ultima curves. The max-stage rows have no start cost of their own.
    // They borrow that of the Corvus dividers and differ by their multiplier, found one place past
    // the row's place in its group.
    switch (row.Curve) {
        case PriceCurve::Particle: return tuning.Particles[row.Of];
        case PriceCurve::Amount: return tuning.Stations[row.Building].Amount;
        case PriceCurve::Divider: return tuning.Stations[row.Building].Divider;
        case PriceCurve::MaxStage:
            return {.StartCost = tuning.Stations[Station::Corvus].Divider.StartCost,
                    .Multiplier = static_cast<double>(tuning.CorvusMaxStageMultiplier[row.InGroup + 1])};
        case PriceCurve::Ultima: return tuning.Ultima[row.Sold];
    }
    return {};
}

// The one way to read a level for the sums and outputs below. A row outside the table and a
// negative saved level both read as 0, so neither can make a total or a bonus negative.
int DCUInfinite::Level(int row) const {
    if (!IsInfinityRow(row)) return 0;
    return std::max(LevelOf(mm, InfinityRows[row]), 0);
}

// Covers count levels from the one already reached. A row outside the table costs infinity, so
// that a check against the balance turns it down.
BD DCUInfinite::Price(int row, int count) const {
    if (!IsInfinityRow(row)) return BD::PositiveInfinity;
    const InfinityCurve curve = CurveFor(InfinityRows[row]);
    return GeneralFinalCost({.StartCost = curve.StartCost, .Multiplier = curve.Multiplier}, count, Level(row));
}

// families.Buy comes back through Bought, where the level changes. Its result is dropped, so the
// caller doesn't hear whether anything was bought.
void DCUInfinite::LevelUp(int row, int count) {
    (void)families.Buy(row, count);
}

// Presses a row's button from code. It goes through the button's own line, so the bulk amount and
// the pause after a long press hold as for a finger. Before AddLines has run there is no line, and
// nothing happens.
void DCUInfinite::Tap(int row) {
    if (!IsInfinityRow(row)) return;
    const BuyLine* line = nullptr;
    for (const BuyLine& each : mm.Lines->All())
        if (each.Button == widgets.Rows[row].Buy) line = &each;
    if (line) line->Buy(mm.BB->BBval);
}

// Once it is paid for.
void DCUInfinite::Bought(int row, int count) {
    int& level = LevelOf(mm, InfinityRows[row]);
    // The sum is made in 64 bits: 2147483600 plus 100 would overflow an int, and stays at
    // 2147483647 instead. A negative level counts as 0 first, so the levels paid for are had in
    // full.
    level = Saturate<int>(std::int64_t{std::max(level, 0)} + count);
    UpdateAllDCUI_Batcher(false);
}

BD DCUInfinite::FamilyPrice(int group, int count) const {
    return families.TierPrice(group, count);
}

void DCUInfinite::BuyFamily(int group, int count) {
    (void)families.BuyTier(group, count);
    UpdateAllDCUI_Batcher(false);
}

void DCUInfinite::AdjustDC(BD cost) {
    mm.DC_Amt -= cost;
}

// The count comes first because the texts are built on it. They are redrawn only for an open menu,
// unless forced. The resource boxes are brought up to date even when the menu is closed, but not
// during a quick buy.
void DCUInfinite::UpdateAllDCUI_Batcher(bool force) {
    CalcTotalInfinityUpgrades();
    if (QuickBuyInProgress) return;
    if (force || DCUI_MenuIsOpen) {
        UpdateDCUI_Texts();
        SetAllDCUI_BulkBuyTexts();
    }
    mm.RS->DataCubesResourceBoxesUpdater();
}

// The count.

int DCUInfinite::FamilyTotal(int group) const {
    // Groups run from 1, and any other has no levels. The sum is kept in 64 bits, since several
    // levels near the top of an int would overflow one.
    if (group < 1 || group > InfinityGroupCount) return 0;
    std::int64_t total = 0;
    for (int row = families.FirstOf(group); row < families.EndOf(group); ++row) total += Level(row);
    return Saturate<int>(total);
}

// The Ultima rows are left out. Their outputs multiply by the count, and would otherwise feed on
// their own levels.
int DCUInfinite::BaseInfinityUpgrades() const {
    std::int64_t total = 0;
    for (int group = 1; group <= InfinityGroupCount; ++group)
        if (InfinityGroups[group].Menu != InfinityMenu::US) total += FamilyTotal(group);
    return Saturate<int>(total);
}

// All the bonuses multiply each other. With every other factor at 1, CountBonus alone remains, and
// 100 levels count as 110.
double DCUInfinite::TotalInfinityUpgradeMulti() const {
    return mm.CU->TotalInfinityUpgrBonus().ToDouble() * Percent(mm.PU->IUBonus())
           * Percent(static_cast<double>(mm.PU->OTIUOutput())) * Percent(mm.TC->EMBonus(9)).ToDouble() * CountBonus;
}

void DCUInfinite::CalcTotalInfinityUpgrades() {
    // During a quick buy the last count stays in force, so the Ultima outputs go on using it until
    // the next call after the run.
    if (QuickBuyInProgress) return;
    const int base = BaseInfinityUpgrades();
    const double multi = TotalInfinityUpgradeMulti();
    TotalInfinityUpgrades = base * multi;
    // The count above is stored whether or not a menu is selected, as the outputs need it all the
    // time; only the labels can wait.
    if (!InfinityPS_selected && !InfinityES_selected && !InfinityUS_selected) return;
    widgets.TotalInfinityUpgradesText->SetText(mm.Numbers.NumberToString(TotalInfinityUpgrades));
    widgets.InfUpgsBreakdownText->SetText(BreakdownText());
}

std::string DCUInfinite::BreakdownText() const {
    const double multi = TotalInfinityUpgradeMulti();
    // With nothing to multiply there is no breakdown, and the empty text clears the label. Written
    // this way round, the test also catches a multiplier that is not a number.
    if (!(multi > 1)) return {};
    return "(" + mm.Numbers.NumberToString(static_cast<double>(BaseInfinityUpgrades())) + " x "
           + mm.Numbers.NumberToString(multi, {.DecimalPlaces = 3}) + ")";
}

// The particles' rows.

BD DCUInfinite::OutputPerLevel(Particle particle) const {
    return tuning.OutputPerLevel[particle] * mm.DCIM->OutputMultiplier(particle);
}

BD DCUInfinite::CostPerLevel(Particle particle) const {
    return tuning.DividerPerLevel[particle] * mm.DCIM->CostMultiplier(particle);
}

// The particles' families come first, in particle order, and the first row of each raises the
// output. Without levels the bonus is 0.
BD DCUInfinite::OutputBonus(Particle particle) const {
    return Level(families.FirstOf(IndexOf(particle) + 1)) * OutputPerLevel(particle);
}

// The rows after the output's hold the stats, so stat 0 is the second row of the family. The
// result starts at 1: at 0.5 a level, 4 levels give 3.
BD DCUInfinite::CostBonus(Particle particle, int stat) const {
    // An unknown stat gives 1, which changes nothing. Without this check the row number would run
    // on into the next family.
    if (stat < 0 || stat >= StatCount[particle]) return 1;
    return 1 + Level(families.FirstOf(IndexOf(particle) + 1) + 1 + stat) * CostPerLevel(particle);
}

// The station's rows. Their products are worked out in 64 bits, so that no level can turn a divider below 1.

namespace {

// The stations' families follow those of the particles, so the first station's number is one past
// the number of particles.
int StationGroup(Station station) {
    return static_cast<int>(EveryParticle.size()) + static_cast<int>(station) + 1;
}

}  // namespace

int DCUInfinite::StationAmount(Station station) const {
    // The cast drops any fraction of the step before it is multiplied, unlike in TotalEgeOutput,
    // which keeps it.
    const auto perLevel = static_cast<std::int64_t>(tuning.Stations[station].AmountPerLevel);
    return Saturate<int>(perLevel * Level(families.FirstOf(StationGroup(station))));
}

double DCUInfinite::StationDivider(Station station, int line) const {
    const int group = StationGroup(station);
    const int row = families.FirstOf(group) + line;
    if (line < 1 || row >= families.EndOf(group)) return 1;
    return static_cast<double>(1 + std::int64_t{tuning.Stations[station].DividerPerLevel} * Level(row));
}

double DCUInfinite::TotalEgeOutput() const {
    const double amount =
        tuning.Stations[Station::Ege].AmountPerLevel * Level(families.FirstOf(StationGroup(Station::Ege)));
    // Clears away what binary fractions leave behind: 0.1 times 3 is a little over 0.3, and comes
    // out as 0.3.
    return std::nearbyint(amount * 100) / 100;  // halves to the even hundredth
}

int DCUInfinite::CorvusMaxStages(int row) const {
    // Rows are counted from 1 within the family, so row 2 is the second one and the first that
    // raises a max stage; any other number gives 0.
    if (row < 2 || row > 7) return 0;
    return Level(families.FirstOf(StationGroup(Station::Corvus)) + row - 1);
}

double DCUInfinite::TotalCEmblemBonus() const {
    return tuning.Stations[Station::Tib].AmountPerLevel * Level(families.FirstOf(StationGroup(Station::Tib)));
}

double DCUInfinite::TotalIEmblemBonus() const {
    return tuning.TiberiusIEmblemsPerLevel * Level(families.FirstOf(StationGroup(Station::Tib)) + 1);
}

// The Ultima rows.

namespace {

// Returns the first row that fits, or 0, which lies below the first row, when none does. The
// particle matters only to particle rows and the tier only to amplifier rows.
int FindUltimaRow(UltimaOf raises, Particle particle, int amplifies = 0) {
    for (int row = 1; row <= InfinityRowCount; ++row) {
        const InfinityRow& each = InfinityRows[row];
        if (each.Menu != InfinityMenu::US || each.Raises != raises) continue;
        if (raises == UltimaOf::Particle && each.Of != particle) continue;
        if (raises == UltimaOf::Amplifier && each.Amplifies != amplifies) continue;
        return row;
    }
    return 0;
}

// The row that raises a figure (of a particle, for UltimaOf::Particle). The outputs ask for their rows at every
// recomputation, so each is found in the table once.
int UltimaRowOf(UltimaOf raises, Particle particle = Particle::Alpha) {
    // The value of Amplifier serves as the number of kinds before it. An amplifier needs a tier to
    // be found, so it has no place here: asking for it, or for a kind added after it, would read
    // past the end.
    constexpr std::size_t Kinds = static_cast<std::size_t>(UltimaOf::Amplifier);
    static const std::array<PerParticle<int>, Kinds> rows = [] {
        std::array<PerParticle<int>, Kinds> found{};
        for (std::size_t kind = 0; kind < Kinds; ++kind)
            for (const Particle each : EveryParticle)
                found[kind][each] = FindUltimaRow(static_cast<UltimaOf>(kind), each);
        return found;
    }();
    return rows[static_cast<std::size_t>(raises)][particle];
}

// The row of the amplifier of each tier, 1 to 7.
int AmplifierRow(int tier) {
    // Place 0 stays empty so that a tier is its own index. The tier isn't checked, and
    // UltimaBaseOf asks only for tiers from 1 to one below the top.
    static const std::array<int, UltimaTierCount> rows = [] {
        std::array<int, UltimaTierCount> found{};
        for (int each = 1; each < UltimaTierCount; ++each) found[each] = FindUltimaRow(UltimaOf::Amplifier, {}, each);
        return found;
    }();
    return rows[tier];
}

}  // namespace

// Given in percent: 50 levels at a count of 1000 make 0.01 * 50 * 1000 / 250 = 2, which lifts the
// top tier's base by 2 percent.
double DCUInfinite::T8AUltimaOutput() const {
    return UltimaStep * std::max(mm.DCUI_US_TA[UltimaTierCount], 0) * TotalInfinityUpgrades / UnsoldAmplifierScale;
}

double DCUInfinite::UltimaBase(int tier) const {
    if (tier < 1 || tier > UltimaTierCount) return 0;
    // The base is kept for the current step, so many rows can ask for it without walking the tiers
    // again. An amplifier bought within a step may thus show in the bases only from the next one.
    return ultimaBases[tier - 1].Get(mm.Step, [this, tier] { return UltimaBaseOf(tier); });
}

double DCUInfinite::UltimaBaseOf(int tier) const {
    // This is the base of the top tier, and the loop doesn't run when that tier is asked for.
    double base = UltimaStep * (1 + T8AUltimaOutput() / 100);
    // Down from the top: the amplifier of each tier sits in the tier above, on that tier's base.
    for (int above = UltimaTierCount; above > tier; --above) {
        const int amplifier = AmplifierRow(above - 1);
        // Say the base is 0.01, the amplifier has 100 levels, the count is 1000 and the scale 100.
        // The output is then 10 percent, and the next tier down starts from 0.011. Each tier needs
        // the finished base of the one above, so the order can't be turned round.
        const double output = base * Level(amplifier) * TotalInfinityUpgrades / InfinityRows[amplifier].Scale;
        base = UltimaStep * (1 + output / 100);
    }
    return base;
}

double DCUInfinite::UltimaUpgraded(int row) const {
    if (!IsInfinityRow(row) || InfinityRows[row].Menu != InfinityMenu::US) return 0;
    return UltimaBase(InfinityRows[row].Tier) * Level(row);
}

// At a base of 0.01, 20 levels, a count of 500 and a scale of 50 give 0.2 * 500 / 50 = 2. Rows of
// the other menus give 0.
double DCUInfinite::UltimaOutputOf(int row) const {
    if (!IsInfinityRow(row) || InfinityRows[row].Menu != InfinityMenu::US) return 0;
    return UltimaUpgraded(row) * TotalInfinityUpgrades / InfinityRows[row].Scale;
}

// What the row would give with the current bulk amount bought on top. The count and the base can
// stay as they are: Ultima levels aren't counted, and a tier's base depends only on the tiers
// above it. The level is turned into a double first, so that the sum can't overflow.
double DCUInfinite::UltimaNext(int row) const {
    if (!IsInfinityRow(row) || InfinityRows[row].Menu != InfinityMenu::US) return 0;
    const InfinityRow& shown = InfinityRows[row];
    return UltimaBase(shown.Tier) * (static_cast<double>(Level(row)) + mm.BB->BBval) * TotalInfinityUpgrades
           / shown.Scale;
}

double DCUInfinite::UltimaOutput(Particle particle) const {
    // Juno gets no Ultima output, whatever the table holds.
    if (particle == Particle::Juno) return 0;
    return UltimaOutputOf(UltimaRowOf(UltimaOf::Particle, particle));
}

// This output and those after it belong to no particle. Their row is stored alike under every
// particle, so the default one finds it.
double DCUInfinite::EPUltimaOutput() const {
    return UltimaOutputOf(UltimaRowOf(UltimaOf::EnergyPrice));
}

double DCUInfinite::DCUltimaOutput() const {
    return UltimaOutputOf(UltimaRowOf(UltimaOf::DataCubes));
}

double DCUInfinite::BUUltimaOutput() const {
    return UltimaOutputOf(UltimaRowOf(UltimaOf::Buyers));
}

double DCUInfinite::GPOUltimaOutput() const {
    return UltimaOutputOf(UltimaRowOf(UltimaOf::GPoints));
}

double DCUInfinite::CEDUltimaOutput() const {
    return UltimaOutputOf(UltimaRowOf(UltimaOf::Extractions));
}

double DCUInfinite::EMUltimaOutput() const {
    return UltimaOutputOf(UltimaRowOf(UltimaOf::Emblems));
}

}  // namespace orvak
