/*
 * Prices, sells and displays the G-Point modules, and turns their stored levels into the bonuses
 * that other code reads. The levels live in mm.ModL and nothing derived from them is cached, so a
 * change of level or Gamma Rank shows at the next read. The Rows table, indexed by module number,
 * picks the price formula and the bonus text. Start registers a buy line for each module; a press
 * goes to UpgradeModule, which pays, raises the level, reports the spending to mm.GC and redraws
 * the menu. The redraw also runs whenever the menu opens.
 */
#include "gcorp/Modules.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "automation/HoldToBuy.h"
#include "core/Payment.h"
#include "gcorp/GCorp.h"
#include "kit/Buttons.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// How a module's next level is priced.
enum class CostRule {
    // L is the level already owned, so the first level costs Start itself. With a base of 4 the
    // prices run Start, 4 × Start, 16 × Start.
    Powers,     // Start × Base^L: modules 00 and 01
    // At level 0 no exponent applies yet: c and the second term both equal Start, so the first
    // level costs 2 × Start.
    Exponents,  // c = Start × (1 + 2 L³), then c + (c × (L + 1)) raised in turn to the row's exponents up to L
    // Growth comes from the tuning, not from the module's row, which leaves PowerBase at 0.
    Geometric,  // Start × Growth^L: modules 18 to 20
};

// Entry n joins in once level n is owned and stays in for later levels, so the powers compound: at
// level 2 the term is raised to 1.04 × 1.05 = 1.092. Past level 9 the list is used up and only c
// and the factor L + 1 still grow.
constexpr double Common[] = {1.04, 1.05, 1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12};
// Nineteen entries, so this module's price goes on gaining exponents up to level 19.
constexpr double Three[] = {1.03,  1.04,  1.05,  1.06,  1.07,  1.075, 1.08,  1.085, 1.09, 1.095,
                            1.096, 1.097, 1.098, 1.099, 1.100, 1.101, 1.102, 1.103, 1.104};
constexpr double Ten[] = {1.05, 1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12, 1.13};
constexpr double Thirteen[] = {1.10, 1.11, 1.11, 1.12, 1.12, 1.13, 1.13, 1.14, 1.15};
constexpr double Fourteen[] = {1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12, 1.13, 1.14};
constexpr double Fifteen[] = {1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12, 1.13, 1.15};
constexpr double Sixteen[] = {1.06, 1.07, 1.08, 1.09, 1.10, 1.11, 1.12, 1.13, 1.16};
constexpr double Seventeen[] = {1.10, 1.10, 1.11, 1.11, 1.11, 1.11, 1.13, 1.13, 1.15};

// One module: its price, what its bonus text says (a prefix, a value from its level and the rank, a suffix), and
// whether a held button buys it.
struct ModuleRow {
    CostRule Rule;
    // A view of one of the constant arrays above, which outlive the table. Rows of the other two
    // rules leave it empty.
    std::span<const double> Exponents = {};
    double PowerBase = 0;  // of the powers rule
    std::string_view Prefix;
    // Receives the level but may ignore it and ask the module object, as the rank-scaled rows do.
    // Null means the text is the prefix alone.
    double (*Value)(const Modules&, int level) = nullptr;
    std::string_view Suffix = {};
    bool Holds = true;
};

using enum CostRule;

// The number is for display. For module 00 it has to agree with Module0Bonus: level 3 reads 15%
// here and gives a factor of 1.15 there.
double Times5(const Modules&, int level) {
    return level * 5;
}
// clang-format off
const PerModule<ModuleRow> Rows{{
    {Powers, {}, 4, "ALPHA BONUS: ", Times5, "%"},
    {Powers, {}, 5, "CURRENT EFFICIENCY: ", Times5, "%"},
    {Exponents, Common, 0, "CURRENT ML BONUS: +", Times5},
    {Exponents, Three, 0, "GP BONUS: +", [](const Modules& m, int) { return m.ActualGPBonus(); }, "%"},
    {Exponents, Common, 0, "BETA BONUS: +", [](const Modules& m, int) { return m.ActualPBonus(Particle::Beta); }, "%"},
    {Exponents, Common, 0, "FENIX BONUS: +", [](const Modules& m, int) { return m.ActualPBonus(Particle::Fenix); }, "%"},
    {Exponents, Common, 0, "LP GAINED: ", [](const Modules&, int level) { return level * 3.0; }},
    {Exponents, Common, 0, "EPSILON BONUS: +",
     [](const Modules& m, int) { return m.ActualPBonus(Particle::Epsilon); }, "%"},
    {Exponents, Common, 0, "DC GAINED: +", [](const Modules& m, int) { return m.ActualDCBonus(); }, "%"},
    {Exponents, Common, 0, "SC GAINED: +", [](const Modules& m, int) { return m.ActualSCBonus(); }, "%"},
    {Exponents, Ten, 0, "CURRENT ML BONUS: +", Times5},
    {Exponents, Common, 0, "CETI BONUS: +", [](const Modules& m, int) { return m.ActualPBonus(Particle::Ceti); }, "%"},
    {Exponents, Common, 0, "IXION BONUS: +", [](const Modules& m, int) { return m.ActualPBonus(Particle::Ixion); }, "%"},
    {Exponents, Thirteen, 0, "CURRENT ML BONUS: +", Times5},
    {Exponents, Fourteen, 0, "LABORATORY OUTPUT: +", [](const Modules& m, int) { return m.ActualLABBonus(); }, "%"},
    {Exponents, Fifteen, 0, "ARCHIVE OUTPUT: +", [](const Modules& m, int) { return m.ActualARCHBonus(); }, "%"},
    {Exponents, Sixteen, 0, "FENIX INSTITUTE OUTPUT: +",
     [](const Modules& m, int) { return m.ActualINSTBonus(); }, "%"},
    {Exponents, Seventeen, 0, "CHEST TOKEN GAINS: +", [](const Modules&, int level) { return level * 10.0; }, "%"},
    {Geometric, {}, 0, "RESOURCE RETENTION:"},
    {Geometric, {}, 0, "DC REPLICATOR RETENTION: ", [](const Modules&, int level) { return level * 10.0; }, "%", false},
    {Geometric, {}, 0, "SC REPLICATOR RETENTION: ", [](const Modules&, int level) { return level * 10.0; }, "%", false},
}};
// clang-format on

constexpr std::string_view Titles[] = {
    "Alpha Amplifier",  "Offline Converter",        "Multiplier Extension I",
    "G-Point Refinery", "Beta Amplifier",           "Fenix Amplifier",
    "Training Wing",    "Epsilon Amplifier",        "Data Cube Compressor",
    "Singularity Lens", "Multiplier Extension II",  "Ceti Amplifier",
    "Ixion Amplifier",  "Multiplier Extension III", "Laboratory Annex",
    "Archive Annex",    "Institute Annex",          "Token Vault",
    "Resource Vault",   "Cube Replicator Store",    "Singularity Replicator Store",
};
// Checks the number of titles only. Their order must follow the module numbers by hand, as must
// that of Rows.
static_assert(std::size(Titles) == LastModule + 1);

// Module 18 keeps the amounts of the last kinds counted back from Juno.
constexpr int KeptKinds = 10;

// Each rank-scaled module's percent a level and a rank.
int PerLevel(int module) {
    // Holds whole percents only. Module 09 gains a tenth of a percent a level, so PerRankBonus
    // works it out separately.
    switch (module) {
        case 4: return 100;
        case 5: return 200;
        case 7: return 300;
        case 8: return 2;
        case 11: return 400;
        case 12: return 500;
        case 14: return 3;
        case 15:
        case 16: return 12;
        default: return 0;
    }
}

}  // namespace

// The index is not checked, so callers must pass a number from FirstModule to LastModule.
std::string_view ModuleTitle(int module) {
    return Titles[module];
}

Modules::Modules(MM& mm, const ModulesWidgets& widgets, const PerModule<ModuleTuning>& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {}

void Modules::Start() {
    mm.MN->Attach(Menu::Modules, {.Widgets = widgets.Panel,
                                  .Opened = [this] { ModulesMenuOpenAndUpdateBatcher(); },
                                  .Closed = [this] { mm.GC->OpenGShopButton(); }});
    // The price and buy callbacks ignore the amount they are given, which is how a press stays at
    // one level whatever the bulk setting. The module number is captured by value because the
    // callbacks outlive the loop.
    for (int module = FirstModule; module <= LastModule; ++module) {
        mm.Lines->Add({.Group = Tints::Modules,
                       .Button = widgets.Modules[module].Buy,
                       .Currency = &mm.GPnts,
                       .Price = [this, module](int) { return ModuleCost(module); },
                       .Owned = [this, module] { return ModDelta(module) < 1; },
                       .Buy = [this, module](int) { UpgradeModule(module); },
                       .Holds = Rows[module].Holds});
    }
    // The choice is stored first because the checker reads it back from mm to set both the switch
    // and the boxes.
    widgets.HideMaxed->OnToggled += [this](bool on) {
        mm.ModulesHideMaxed = on;
        ModulesHideMaxed_Checker();
    };
    RepairLoadedLevels();
}

// The companions' menu counts as covering this one, so the boxes are not touched while it is open.
bool Modules::ModuleMenuIsOpen() const {
    return mm.MN->IsOpen(Menu::Modules) && !mm.MN->IsOpen(Menu::Companions);
}

// The price of the next level. The exponent rule is worked out in big numbers throughout: within the levels a module
// has, that gives what doubles would, and it cannot overflow.
BD Modules::ModuleCost(int module) const {
    const ModuleRow& row = Rows[module];
    // Keeps a negative level from giving a fractional power or a negative price if one is read
    // before the repair has run.
    const int level = std::max(mm.ModL[module], 0);
    const BD start = tuning[module].StartCost;
    switch (row.Rule) {
        case Powers: return start * Pow(BD(row.PowerBase), level);
        case Geometric: return start * Pow(tuning[module].Growth, level);
        case Exponents: {
            // At level 2 this is Start + 2 Start × 8 = 17 × Start, which is 1 + 2 × 2³ times
            // Start. The bracket on the right is plain int arithmetic; the rest is in big numbers.
            const BD c = start + (start * level) * (2 * level * level);
            BD p = c * (level + 1);
            // Continuing at level 2, p starts at 17 × 3 = 51 × Start, is raised to the first
            // exponent and then to the second, and c is added once at the end. The loop stops at
            // the level or at the end of the list, whichever comes first.
            for (int step = 1; step <= static_cast<int>(row.Exponents.size()) && level >= step; ++step)
                p = Pow(p, row.Exponents[step - 1]);
            return c + p;
        }
    }
    // Reached only by a rule outside the enum. An infinite price keeps such a module from being
    // affordable.
    return BD::PositiveInfinity;
}

void Modules::UpgradeModule(int module) {
    // Worked out before the payment because raising the level changes what ModuleCost returns. The
    // same figure is then charged and counted towards the rank.
    const BD cost = ModuleCost(module);
    // A module at or past its maximum is refused here too, so the limit does not rest on the
    // button's state.
    const bool bought = Pay({.Currency = &mm.GPnts, .Price = cost, .Allowed = ModDelta(module) > 0}, [&] {
        ++mm.ModL[module];
        mm.GC->CountSpent(cost);
    });
    // A refused purchase changes nothing, so the menu is left as it is.
    if (bought) ModulesMenuOpenAndUpdateBatcher();
}

// What they give.

double Modules::Module0Bonus() const {
    // A factor, not a percent: level 4 gives 1.2.
    return 1 + 0.05 * mm.ModL[0];
}

double Modules::ActualGPBonus() const {
    // Three percent a level and a rank: level 5 at rank 4 gives 60. At rank 0 it gives nothing,
    // whatever the level.
    return mm.ModL[3] * mm.GammaRank * 3;
}

double Modules::PerRankBonus(int module) const {
    // A tenth of a percent a level, rounded to float before it is widened: level 3 gives about
    // 0.3, and rank 10 makes that about 3 percent in ActualSCBonus.
    if (module == 9) return static_cast<float>(mm.ModL[9] * 0.1f);
    // Modules without an entry in PerLevel give 0 here, module 03 among them, as its rate is in
    // ActualGPBonus.
    return mm.ModL[module] * PerLevel(module);
}

// Beta at level 2 and rank 3 gives 2 × 100 × 3 = 600 percent. Kinds without a module of this sort
// get 0, which adds nothing; Alpha has its own factor in Module0Bonus.
double Modules::ActualPBonus(Particle particle) const {
    switch (particle) {
        case Particle::Beta: return PerRankBonus(4) * mm.GammaRank;
        case Particle::Fenix: return PerRankBonus(5) * mm.GammaRank;
        case Particle::Epsilon: return PerRankBonus(7) * mm.GammaRank;
        case Particle::Ceti: return PerRankBonus(11) * mm.GammaRank;
        case Particle::Ixion: return PerRankBonus(12) * mm.GammaRank;
        default: return 0;
    }
}

// Level 5 at rank 4 gives 5 × 2 × 4 = 40 percent.
double Modules::ActualDCBonus() const {
    return PerRankBonus(8) * mm.GammaRank;
}

double Modules::ActualSCBonus() const {
    return mm.GammaRank * PerRankBonus(9);
}

double Modules::ActualLABBonus() const {
    return PerRankBonus(14) * mm.GammaRank;
}

double Modules::ActualARCHBonus() const {
    return PerRankBonus(15) * mm.GammaRank;
}

double Modules::ActualINSTBonus() const {
    return PerRankBonus(16) * mm.GammaRank;
}

// Level 3 gives a factor of 1.3, while the row's text shows the same bonus as 30%.
double Modules::ChestTokensBonus() const {
    return 1 + static_cast<float>(mm.ModL[17]) / 10.0f;
}

// A share between 0 and 1 for levels up to 10: level 4 keeps 0.4, shown as 40%. It is not capped
// here, so the limit comes from the module's maximum level.
double Modules::DCReplicatorRetention() const {
    return 0.1f * static_cast<float>(mm.ModL[19]);
}

double Modules::SCReplicatorRetention() const {
    return 0.1f * static_cast<float>(mm.ModL[20]);
}

// A damaged save's negative level starts at 0; a level above the maximum is left, and only maxed.
void Modules::RepairLoadedLevels() {
    for (int module = FirstModule; module <= LastModule; ++module) mm.ModL[module] = std::max(mm.ModL[module], 0);
}

// The menu.

std::string Modules::BonusText(int module) const {
    const ModuleRow& row = Rows[module];
    // Module 18 takes this way out: its text is a heading, and the marks beside it say what is
    // kept.
    if (!row.Value) return std::string(row.Prefix);
    return fmt::format("{}{}{}", row.Prefix, mm.Numbers.NumberToString(row.Value(*this, mm.ModL[module])), row.Suffix);
}

void Modules::UpdateModuleTexts() {
    for (int module = FirstModule; module <= LastModule; ++module) {
        const ModuleWidgets& box = widgets.Modules[module];
        box.Bonus->SetText(BonusText(module));
        box.Level->SetText(
            fmt::format("LVL {} / {}", mm.Numbers.NumberToString(mm.ModL[module]), ModuleMaxLevel(module)));
    }
    // Loading leaves a level above the maximum alone, so it may exceed the number of kinds. In
    // that case the marks stay as they were.
    const int kept = mm.ModL[18];
    if (kept < 0 || kept > KeptKinds) return;
    // Level 3 shows the kinds from index 10 - 3 = 7 upwards, and level 0 shows none of the last
    // ten.
    for (const Particle particle : EveryParticle)
        widgets.Kept[particle]->SetActive(IndexOf(particle) >= KeptKinds - kept);
}

// Uses the same test as the buy line's Owned callback, so the cover and the button agree, also for
// a level past the maximum.
void Modules::CheckModuleMaxLevels() {
    for (int module = FirstModule; module <= LastModule; ++module)
        widgets.Modules[module].Maxed->SetActive(ModDelta(module) < 1);
}

void Modules::ShowHideModuleBoxes() {
    // Skipping a closed menu loses nothing, because opening it runs the batcher, which comes back
    // here.
    if (!ModuleMenuIsOpen()) return;
    // Modules 19 and 20 stay in view at their maximum, whatever the option says.
    for (int module = FirstModule; module <= 18; ++module)
        widgets.Modules[module].Box->SetActive(!mm.ModulesHideMaxed || ModDelta(module) > 0);
}

void Modules::ModulesHideMaxed_Checker() {
    widgets.HideMaxed->SetOn(mm.ModulesHideMaxed);
    ShowHideModuleBoxes();
}

// Redraws all modules after a purchase, not just the bought one: the balance has fallen for every
// price, and the spending counts towards the rank that scales many of the bonuses.
void Modules::ModulesMenuOpenAndUpdateBatcher() {
    widgets.GPoints->SetText(mm.Numbers.NumberToString(mm.GPnts, TwoDecimals));
    UpdateModuleTexts();
    CheckModuleMaxLevels();
    widgets.HideMaxed->SetOn(mm.ModulesHideMaxed);
    ShowHideModuleBoxes();
    mm.GC->GRankBoxUpdater();
    mm.Lines->Refresh(Tints::Modules);
    mm.BR->SetColoredButtons(Tints::Modules);
}

}  // namespace orvak
