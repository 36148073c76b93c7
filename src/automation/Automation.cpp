/*
 * Runs the automations: rows that press buy lines at an interval, each with a level, a slider and
 * a switch. Frame adds up time per row, and a row whose counter reaches its timer goes through
 * Fire, which checks that it may act and then presses its lines. Levels, slider values and
 * switches live in the shared MM; the menu's tabs and the toggle bars in other menus are views of
 * that state, redrawn by the refresh methods. The constructor wires the controls, and Start
 * registers prices and the menu. Timers are stored copies, so they have to be worked out again
 * after a slider value changes.
 */
#include "automation/Automation.h"

#include <cmath>

#include <fmt/format.h>

#include "core/DecimalText.h"
#include "core/MaxBuyCircle.h"
#include "core/Payment.h"
#include "core/TimedRoutines.h"
#include "engine/Scene.h"
#include "kit/Basics.h"
#include "kit/Buttons.h"
#include "kit/Choices.h"
#include "kit/Rows.h"
#include "loop/StartGameSetter.h"
#include "particles/BulkBuy.h"
#include "particles/Market.h"
#include "progression/OpeningLevels.h"
#include "save/SaveSystem.h"
#include "singularity/PerksSingularity.h"
#include "tasks/TimeSkips.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"
#include "ui/options/OptionsMenu.h"

namespace orvak {
namespace {

using S = GameState;
using L = AutomationLineState;

// Measured by DescriptionsOf and written by UpdateMainToggleStates, so the room kept for a menu
// row fits the text it later gets.
constexpr const char* MenuRowDescription = "SELECT WHICH PARTS TO AUTOMATE BY CLICKING THE TOGGLES BELOW";

// What a particle's row says once the particle is unlocked, and before.
std::string ReadyDescription(AutoRow row) {
    return fmt::format("{} PARTICLE WILL UPGRADE AUTOMATICALLY WHEN ENABLED", Capitals(ParticleName[ParticleOf(row)]));
}
// Chosen by mm.Unlocked, while StartRow goes by mm.UnlockedAllTime: a row can therefore be
// switched on and still show this text.
std::string WaitingDescription(AutoRow row) {
    return fmt::format("< YOU MUST UNLOCK {} PARTICLE TO ENABLE >", Capitals(ParticleName[ParticleOf(row)]));
}

// Every text that a row's description shows in turn: the screen's first.
std::vector<std::string> DescriptionsOf(AutoRow row, const std::string& first) {
    // Both early returns keep ParticleOf for the rows from Alpha on that are not menu rows.
    if (IsMenuRow(row)) return {first, MenuRowDescription};
    if (row < AutoRow::Alpha) return {first};
    return {first, ReadyDescription(row), WaitingDescription(row)};
}

// Counts on the rows being numbered without gaps between the two ends of a ForEachRow.
constexpr AutoRow Next(AutoRow row) {
    return static_cast<AutoRow>(static_cast<int>(row) + 1);
}

// Both ends are included. A `return` in the body ends that row's turn and not the loop, which many
// callers use the way a plain loop uses `continue`.
template <class Body>
void ForEachRow(AutoRow first, AutoRow last, Body body) {
    for (AutoRow row = first; row <= last; row = Next(row)) body(row);
}

// The Research row's groups of research numbers; the first is 1 to 20.
constexpr int ResearchGroupStarts[] = {1, 21, 36, 51, 66, 81, 101, 116, 131};

// A group ends one below the next one's start: group 2 reads "21-35". The ninth start, 131, opens
// no group; it is there to close group 8 as "116-130".
std::string GroupTitle(int group) {
    return fmt::format("{}-{}", ResearchGroupStarts[group - 1], ResearchGroupStarts[group] - 1);
}

// Built once, at the first call, and handed out by reference from then on. An entry's position is
// its line number, by which SetLine, the toggle bars and widgets.Lines all find it, so an entry
// added in the middle shifts the numbers of those after it.
const std::vector<AutomationLine>& LineTable() {
    static const std::vector<AutomationLine> lines = [] {
        std::vector<AutomationLine> table;
        // Static because the entries refer to these strings as views, so the text has to outlive
        // this call. The empty first element lets groups 1 to 8 be used as indices without an
        // offset.
        static const std::array<std::string, 9> groupTitles = {"",
                                                               GroupTitle(1),
                                                               GroupTitle(2),
                                                               GroupTitle(3),
                                                               GroupTitle(4),
                                                               GroupTitle(5),
                                                               GroupTitle(6),
                                                               GroupTitle(7),
                                                               GroupTitle(8)};
        static constexpr std::string_view groupNames[] = {"",        "group-1", "group-2", "group-3", "group-4",
                                                          "group-5", "group-6", "group-7", "group-8"};
        // Each lambda returns a reference to a switch in whatever state it is given, so one table
        // both reads and writes the flags. The indices are spelled out because a function pointer
        // can't carry a captured number. Element 0 is null and is not reached, as the loop below
        // starts at 1.
        constexpr bool& (*groupFlags[])(L&) = {
            nullptr,
            [](L& s) -> bool& { return s.Rsch_Sit[1]; },
            [](L& s) -> bool& { return s.Rsch_Sit[2]; },
            [](L& s) -> bool& { return s.Rsch_Sit[3]; },
            [](L& s) -> bool& { return s.Rsch_Sit[4]; },
            [](L& s) -> bool& { return s.Rsch_Sit[5]; },
            [](L& s) -> bool& { return s.Rsch_Sit[6]; },
            [](L& s) -> bool& { return s.Rsch_Sit[7]; },
            [](L& s) -> bool& { return s.Rsch_Sit[8]; },
        };
        // These entries are the ones that name a ResearchGroup. They have no `covered` test: what
        // holds groups 2 to 8 back is that they must be bought first.
        for (int group = 1; group <= 8; ++group)
            table.push_back(
                {AutoRow::Research, groupNames[group], groupTitles[group], groupFlags[group], nullptr, group});

        // `covered` tells when a line is not to be offered yet; null means that nothing covers it,
        // so callers test the pointer before calling. Its conditions are negated: Equipment is
        // covered while EquipPAT is false.
        const auto add = [&table](AutoRow row, std::string_view name, std::string_view title, bool& (*flag)(L&),
                                  bool (*covered)(const S&) = nullptr) {
            table.push_back({row, name, title, flag, covered});
        };
        add(AutoRow::Lab, "scientists", "Scientists", [](L& s) -> bool& { return s.ScientistSit; });
        add(
            AutoRow::Lab, "equipment", "Equipment", [](L& s) -> bool& { return s.EquipmentSit; },
            [](const S& s) { return !s.EquipPAT; });
        add(
            AutoRow::Lab, "morale", "Morale", [](L& s) -> bool& { return s.MoraleSit; },
            [](const S& s) { return !s.MoralePAT; });
        add(AutoRow::Archive, "archeologists", "Arch-bots", [](L& s) -> bool& { return s.ArchbotSit; });
        add(
            AutoRow::Archive, "trinkets", "Trinkets", [](L& s) -> bool& { return s.TrinketSit; },
            [](const S& s) { return !s.TrinketsPAT; });
        add(
            AutoRow::Archive, "outposts", "Outposts", [](L& s) -> bool& { return s.OutpostSit; },
            [](const S& s) { return !s.OutpostPAT; });
        add(AutoRow::Inst, "rebirthologists", "Rebirthologists", [](L& s) -> bool& { return s.RebirthologistSit; });
        add(
            AutoRow::Inst, "dna", "DNA infusion", [](L& s) -> bool& { return s.DNAInfuseSit; },
            [](const S& s) { return !s.DnaPAT; });
        add(
            AutoRow::Inst, "foundations", "Foundations", [](L& s) -> bool& { return s.FoundationsSit; },
            [](const S& s) { return !s.FoundPAT; });
        add(AutoRow::Ege, "alpha-artifacts", "Alpha artifacts",
            [](L& s) -> bool& { return s.Art_Sit[Particle::Alpha]; });
        add(AutoRow::Ege, "beta-artifacts", "Beta artifacts", [](L& s) -> bool& { return s.Art_Sit[Particle::Beta]; });
        add(AutoRow::Ege, "ceti-artifacts", "Ceti artifacts", [](L& s) -> bool& { return s.Art_Sit[Particle::Ceti]; });
        add(
            AutoRow::Ege, "delta-artifacts", "Delta artifacts",
            [](L& s) -> bool& { return s.Art_Sit[Particle::Delta]; }, [](const S& s) { return !s.Perk_L[1]; });
        add(AutoRow::Ege, "ap-trades", "All-particle trades", [](L& s) -> bool& { return s.APTradeSit; });
        add(AutoRow::Ege, "dc-trades", "Data Cube trades", [](L& s) -> bool& { return s.DCTradeSit; });
        // The perk numbers don't follow the order of the lines: Alpha to Delta ask for 4, 5, 6 and
        // 2, while Epsilon and Fenix have no condition.
        add(
            AutoRow::CoT, "solution-a", "Alpha solutions", [](L& s) -> bool& { return s.CoT_Sit[Particle::Alpha]; },
            [](const S& s) { return !s.Perk_P[4]; });
        add(
            AutoRow::CoT, "solution-b", "Beta solutions", [](L& s) -> bool& { return s.CoT_Sit[Particle::Beta]; },
            [](const S& s) { return !s.Perk_P[5]; });
        add(
            AutoRow::CoT, "solution-c", "Ceti solutions", [](L& s) -> bool& { return s.CoT_Sit[Particle::Ceti]; },
            [](const S& s) { return !s.Perk_P[6]; });
        add(
            AutoRow::CoT, "solution-d", "Delta solutions", [](L& s) -> bool& { return s.CoT_Sit[Particle::Delta]; },
            [](const S& s) { return !s.Perk_P[2]; });
        add(AutoRow::CoT, "solution-e", "Epsilon solutions",
            [](L& s) -> bool& { return s.CoT_Sit[Particle::Epsilon]; });
        add(AutoRow::CoT, "solution-f", "Fenix solutions", [](L& s) -> bool& { return s.CoT_Sit[Particle::Fenix]; });
        add(AutoRow::GCorp, "points", "G-Point output", [](L& s) -> bool& { return s.GCorp_Sit[1]; });
        add(AutoRow::GCorp, "multiplier", "Conversion multiplier", [](L& s) -> bool& { return s.GCorp_Sit[2]; });
        add(AutoRow::GCorp, "time", "Conversion time", [](L& s) -> bool& { return s.GCorp_Sit[3]; });
        add(AutoRow::Corvus1, "extractions", "Extractions", [](L& s) -> bool& { return s.Corvus_Sit[1]; });
        add(AutoRow::Corvus1, "radar", "Radar", [](L& s) -> bool& { return s.Corvus_Sit[2]; });
        add(
            AutoRow::Corvus1, "beacon", "Beacon", [](L& s) -> bool& { return s.Corvus_Sit[3]; },
            [](const S& s) { return !s.BeaconPAT; });
        add(AutoRow::Corvus2, "projects-1", "Projects 1-3", [](L& s) -> bool& { return s.Proj_Sit[1]; });
        add(AutoRow::Corvus2, "projects-2", "Projects 4-6", [](L& s) -> bool& { return s.Proj_Sit[2]; });
        add(AutoRow::Corvus2, "projects-3", "Projects 7-9", [](L& s) -> bool& { return s.Proj_Sit[3]; });
        add(AutoRow::Corvus2, "projects-4", "Projects 10-12", [](L& s) -> bool& { return s.Proj_Sit[4]; });
        add(AutoRow::Corvus2, "projects-5", "Projects 13-15", [](L& s) -> bool& { return s.Proj_Sit[5]; });
        add(AutoRow::Corvus2, "projects-6", "Projects 16-18", [](L& s) -> bool& { return s.Proj_Sit[6]; });
        add(AutoRow::Tiberius1, "ceti-emblems", "Ceti emblems", [](L& s) -> bool& { return s.T_Sit[Particle::Ceti]; });
        add(
            AutoRow::Tiberius1, "epsilon-emblems", "Epsilon emblems",
            [](L& s) -> bool& { return s.T_Sit[Particle::Epsilon]; }, [](const S& s) { return !s.Perk_T[5]; });
        add(
            AutoRow::Tiberius1, "fenix-emblems", "Fenix emblems",
            [](L& s) -> bool& { return s.T_Sit[Particle::Fenix]; }, [](const S& s) { return !s.Perk_T[6]; });
        add(AutoRow::Tiberius1, "ixion-emblems", "Ixion emblems",
            [](L& s) -> bool& { return s.T_Sit[Particle::Ixion]; });
        // Shifted by one against the state: position 0 holds EU_Sit[1] and goes with "eu-1", so
        // the three arrays here have to keep the same order.
        constexpr bool& (*upgradeFlags[])(L&) = {
            [](L& s) -> bool& { return s.EU_Sit[1]; }, [](L& s) -> bool& { return s.EU_Sit[2]; },
            [](L& s) -> bool& { return s.EU_Sit[3]; }, [](L& s) -> bool& { return s.EU_Sit[4]; },
            [](L& s) -> bool& { return s.EU_Sit[5]; }, [](L& s) -> bool& { return s.EU_Sit[6]; },
            [](L& s) -> bool& { return s.EU_Sit[7]; }, [](L& s) -> bool& { return s.EU_Sit[8]; },
            [](L& s) -> bool& { return s.EU_Sit[9]; },
        };
        static constexpr std::string_view upgradeNames[] = {"eu-1", "eu-2", "eu-3", "eu-4", "eu-5",
                                                            "eu-6", "eu-7", "eu-8", "eu-9"};
        static constexpr std::string_view upgradeTitles[] = {
            "Emblem upgrade 1", "Emblem upgrade 2", "Emblem upgrade 3", "Emblem upgrade 4", "Emblem upgrade 5",
            "Emblem upgrade 6", "Emblem upgrade 7", "Emblem upgrade 8", "Emblem upgrade 9"};
        for (int upgrade = 0; upgrade < 9; ++upgrade)
            add(AutoRow::Tiberius2, upgradeNames[upgrade], upgradeTitles[upgrade], upgradeFlags[upgrade]);
        return table;
    }();
    return lines;
}

// A panel inside a facility that starts locked, and that a Singularity Event locks again. The facility's row buys
// back the first that had been bought before, and presses its lines from the next firing on.
struct Panel {
    // What UMU is asked about, and told to buy, when the panel is locked.
    Unlock Opens;
    // A pointer to a member of the state, read as `mm.*panel.Ever`: true for a panel that may be
    // bought back.
    bool S::*Ever;
};

// The arrays are static, as the span only points at them. A row without panels gets an empty span,
// which leaves BuyBackPanel nothing to do.
std::span<const Panel> PanelsOf(AutoRow row) {
    static constexpr Panel ege[] = {{Unlock::EgeDCTrades, &S::EgeDCTradesPAT}};
    static constexpr Panel corvus[] = {{Unlock::Beacon, &S::BeaconPAT}};
    switch (row) {
        case AutoRow::Ege: return ege;
        case AutoRow::Corvus1: return corvus;
        default: return {};
    }
}

// Perk factors can leave a tiny error on a whole number, hence the tolerance of 1e-9. An interval
// of 6 is shown without decimals as "6s", and 4.5 with one.
std::string IntervalText(double seconds) {
    const bool whole = std::fabs(seconds - std::round(seconds)) < 1e-9;
    return FixedText(seconds, whole ? 0 : 1) + "s";
}

}  // namespace

// The table is static, so the span stays valid, and an index into it is the line number used
// throughout this class.
std::span<const AutomationLine> AutomationLines() {
    return LineTable();
}

// Gives 0 for a research outside 1 to 130. For 40 the loop passes the starts 21 and 36 and stops
// at 51, which makes group 3. The check of the upper end is also what stops the loop from running
// off the array.
int AutomationGroupOf(int research) {
    if (research < ResearchGroupStarts[0] || research >= ResearchGroupStarts[8]) return 0;
    int group = 1;
    while (research >= ResearchGroupStarts[group]) ++group;
    return group;
}

// Connects controls to methods and leaves prices and the first drawing to Start. The handlers hold
// `this`, so the object must not move or go away while its widgets can still call it.
Automation::Automation(MM& mm, const AutomationWidgets& widgets, const AutomationTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) {
        // `this->` is needed: in the constructor the bare name means the parameter, which this
        // lambda doesn't capture.
        const AutomationRowWidgets& shown = this->widgets.Rows[row];
        shown.Switch->OnToggled += [this, row](bool on) { on ? StartRow(row) : StopRow(row); };
        shown.IntervalSlider->OnSlid += [this, row](double value) { ChangeSliderValue(row, value); };
        // Switching a row on changes its words: they have the room of the longest, or the switch would move.
        KeepRoomFor(*shown.Description, DescriptionsOf(row, shown.Description->Text()));
        // The lock and the choice of what a reset does to the switch are wired for menu rows
        // alone.
        if (!IsMenuRow(row)) return;
        shown.Lock->OnToggled += [this, row](bool locked) { SetLocked(row, locked); };
        shown.AfterReset->OnChosen += [this, row](std::size_t state) { SetAfterReset(row, AfterReset(state)); };
    });
    // Widget and table entry are matched by position alone, so the screen has to make its line
    // widgets in the table's order.
    for (std::size_t line = 0; line < widgets.Lines.size(); ++line)
        widgets.Lines[line].Switch->OnToggled += [this, line](bool on) { SetLine(line, on); };
    // Tab 1 is the menus' and tab 0 the particles', the same numbers that ShowCorrectRows selects.
    widgets.Tabs->OnChosen += [this](std::size_t tab) { tab == 1 ? SelectMenusRows() : SelectParticlesRows(); };
    // MenusSelected is read at the click, so the one button acts on the tab then in view.
    widgets.EnableAll->OnClick +=
        [this] { MenusSelected ? EnableAllMenuAutomations() : EnableAllParticleAutomations(); };
    widgets.DisableAll->OnClick +=
        [this] { MenusSelected ? DisableMenuAutomations(false) : DisableParticleAutomations(); };
    widgets.SliderLock->OnToggled += [this](bool locked) { locked ? LockSlidersEnabled() : LockSlidersDisabled(); };
    widgets.QuickEnableAll->OnClick += [this] { QuickMenuEnableAllAutomations(); };
    widgets.QuickDisableAll->OnClick += [this] { QuickMenuDisableAllAutomations(); };
    widgets.QuickClose->OnClick += [this] { CloseAutomationQuickMenu(); };
    widgets.Caution->OnClick += [this] { ShowMenuAutomationCautionTooltip(); };
    widgets.FastBuyNote->OnClick += [this] { this->mm.Options->FastBuyTradesRatioPanelFlash(); };
}

// The rows' prices, and what a row spends, read as every other number of the station: "195,313" beside "1.91m".
constexpr NumberStyle ListPrices{.DecimalPlaces = 2};

// Hands each purchase to mm.Lines as a set of functions that read the state when they are called,
// so nothing has to be registered again after a level, a price or a load changes it.
void Automation::Start() {
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) {
        // One button serves two purchases: at level 0 it buys the row, after that a level.
        // NextPrice makes the same choice, so the price shown is the price charged. The number
        // passed to Price and Buy is ignored, as a press buys one level at most.
        mm.Lines->Add({.Group = Tints::Automations,
                       .Button = widgets.Rows[row].Buy,
                       .Currency = &CurrencyOf(row),
                       .Price = [this, row](int) { return NextPrice(row); },
                       .Owned = [this, row] { return mm.AutoLvl[row] >= MaxLevel(row); },
                       .Buy = [this, row](int) { mm.AutoLvl[row] == 0 ? Purchase(row) : Upgrade(row); },
                       // A level a tap: a row is bought with thought, not run up to its cap by a held finger.
                       .Holds = false,
                       .PriceStyle = ListPrices});
    });
    for (std::size_t line = 0; line < widgets.Lines.size(); ++line) {
        const int group = AutomationLines()[line].ResearchGroup;
        // Group 1 comes with the Research row; groups 2 to 8 each have a button of their own. The
        // other lines belong to no group and are passed over as well.
        if (group < 2) continue;
        mm.Lines->Add({.Group = Tints::Automations,
                       .Button = widgets.Lines[line].Buy,
                       .Currency = &mm.Cash_Amt,
                       .Price = [this, group](int) { return CostUnlockResearch(group); },
                       .Owned = [this, group] { return mm.RschAutomationUnlocked_Sit[group]; },
                       .Buy = [this, group](int) { PurchaseResearchGroup(group); },
                       .PriceStyle = ListPrices});
    }
    for (Button* opener : widgets.QuickMenuOpeners) mm.MBC->AQM.Bind(*opener, [this] { OpenAutomationQuickMenu(); });
    mm.MN->Attach(Menu::Automation,
                  {.Widgets = widgets.Panel, .Opened = [this] { OpenAutomationsMenu(); }, .Closed = [] {}});
    // Comes last and sets the timers among other things: Frame compares its counters with them, so
    // they have to be filled before the first tick.
    CheckEverything();
}

// The clock.

void Automation::Frame(Seconds) {
    // Time passes in ticks of CounterAdd seconds and not frame by frame. Each tick adds the same
    // amount to every row's counter, whether the row is on or off, which is why StartRow sets the
    // counter back.
    if (!TimeMax1.Passes(scene.Now(), Seconds{CounterAdd})) return;
    for (double& counter : Counter) counter += CounterAdd;
    // Asked once, before any row fires, so that all the rows of a tick get the same answer.
    const bool notPaused = AutomationsNotPaused();
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this, notPaused](AutoRow row) {
        // The interval is subtracted and the counter not zeroed, so the remainder goes towards the
        // next round: 5.2 against a timer of 5 leaves 0.2. A row fires at most once a tick, even
        // if its interval has just become much shorter than the time it has counted.
        if (Counter[row] < Timer[row]) return;
        Counter[row] -= Timer[row];  // lost, not put off, while paused
        if (notPaused) Fire(row);
    });
}

// One failing condition holds back every row, Sales included. The counters are not part of this:
// Frame goes on adding to them.
bool Automation::AutomationsNotPaused() const {
    return mm.SGS->NotResetting() && mm.SS->pastLoadingScreen && !mm.MBC->MBCBool() && !mm.TimeSkips->BoostInProgress;
}

// A higher slider value means a shorter interval: 0 gives 11 seconds, 1 gives 10 and 5 gives 6.
// The value has to stay below 11 for any interval to be left, so the level caps in the tuning,
// together with SliderMax, set how fast a row can get. Research and Corvus2 are then scaled by a
// factor from mm.PS.
double Automation::IntervalOf(AutoRow row) const {
    const double seconds = 11 - mm.AutomationValue[row];
    if (row == AutoRow::Research) return seconds * mm.PS->RED6_3();
    if (row == AutoRow::Corvus2) return seconds * mm.PS->BURGUNDY4_4();
    return seconds;
}

// Frame reads Timer and not IntervalOf, so a changed slider value or factor takes effect when this
// runs.
void Automation::SetAutomationIntervalTimes() {
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) { Timer[row] = IntervalOf(row); });
}

// Keeps the number that Fire and RoundSpend hand to the buy lines. It is a stored copy, so a
// change to either source counts from the next call of this method.
void Automation::SetAutomationBulkBuyValue() {
    BB = mm.AutoCustomBB_Enabled ? mm.CUST->CustomBB() : mm.BB->BBval;
}

// Prices.

int Automation::MaxLevel(AutoRow row) const {
    return IsMenuRow(row) ? tuning.MaxMenuAutomationLevel : tuning.MaxParticleAutomationLevel;
}

// S × M^e, with e = L² + floor(log10 S / (k − L) + 0.8) − 1 and k = 10 for Alpha, 11 for the rest. The 0.8 is the
// nearest float to it, as the prices have always been worked out.
BD Automation::UpgradeCost(AutoRow row) const {
    const int level = mm.AutoLvl[row];
    if (level >= MaxLevel(row)) return BD::PositiveInfinity;  // k − L would reach 0
    const int k = row == AutoRow::Alpha ? 10 : 11;
    const double start = Log10(tuning.StartCost[row]);
    // The square of the level drives the price. With a start cost of 1,000 and k = 11, the
    // logarithm is 3 and the rounded part comes to 1 at levels 1, 2 and 3, so the exponents are 1,
    // 4 and 9.
    const double exponent = std::pow(level, 2) + std::floor(start / double(k - level) + 0.800000011920929) - 1;
    return tuning.StartCost[row] * Pow(BD(tuning.CostMulti[row]), exponent);
}

BD Automation::NextPrice(AutoRow row) const {
    // At the cap this is infinite, by way of UpgradeCost.
    return mm.AutoLvl[row] == 0 ? StartCost(row) : UpgradeCost(row);
}

// Returns the balance itself and not a copy, because Start and the quotes keep its address.
BD& Automation::CurrencyOf(AutoRow row) const {
    return IsMenuRow(row) ? mm.DC_Amt : mm.Cash_Amt;
}

// Only an unbought row is bought, so that its start price buys no second level.
void Automation::Purchase(AutoRow row) {
    // The level is set inside the function given to Pay, which ties it to the payment. Refreshing
    // and saving follow only if Pay reports success.
    const Quote quote{.Currency = &CurrencyOf(row), .Price = StartCost(row), .Allowed = mm.AutoLvl[row] == 0};
    if (Pay(quote, [this, row] {
            mm.AutoLvl[row] = 1;
            // The first slider value: 5 gives a menu row an interval of 6 seconds before any perk
            // factor, and 1 gives a particle row 10.
            mm.AutomationValue[row] = IsMenuRow(row) ? 5 : 1;
        }))
        PurchaseAndUpgradeBatcher();
}

// Level 0 is refused, since the first level has its own price in Purchase. A new level raises the
// slider's maximum but leaves its value alone, so the row gets faster only when the slider is
// moved.
void Automation::Upgrade(AutoRow row) {
    const Quote quote{.Currency = &CurrencyOf(row),
                      .Price = UpgradeCost(row),
                      .Allowed = mm.AutoLvl[row] >= 1 && mm.AutoLvl[row] < MaxLevel(row)};
    if (Pay(quote, [this, row] { ++mm.AutoLvl[row]; })) PurchaseAndUpgradeBatcher();
}

// A group is sold once. This unlocks it and doesn't touch the group's own switch.
void Automation::PurchaseResearchGroup(int group) {
    const Quote quote{
        .Currency = &mm.Cash_Amt, .Price = CostUnlockResearch(group), .Allowed = !mm.RschAutomationUnlocked_Sit[group]};
    if (Pay(quote, [this, group] { mm.RschAutomationUnlocked_Sit[group] = true; })) PurchaseAndUpgradeBatcher();
}

// Switches and sliders.

// A row that was off counts its interval from now; Sales always does.
void Automation::StartRow(AutoRow row) {
    // Beta to Juno can't be switched on until their particle's UnlockedAllTime is set. Whether the
    // particle is unlocked now is left to Goes, at each firing.
    if (row >= AutoRow::Beta && row <= AutoRow::Juno && !mm.UnlockedAllTime[ParticleOf(row)]) return;
    // Enabling all rows also calls this for rows that are on already; without the check each such
    // press would put off their next round.
    if (!mm.Sit[row] || row == AutoRow::Sales) Counter[row] = 0;
    mm.Sit[row] = true;
    UpdateMainToggleStates();
    UpdateResourcesText();
}

// The counter of Sales can be left as it is, because StartRow clears it at every start.
void Automation::StopRow(AutoRow row) {
    mm.Sit[row] = false;
    if (row != AutoRow::Sales) Counter[row] = 0;
    UpdateMainToggleStates();
}

// A particle row can be set up to its level, a menu row five further. At level 3 a menu row
// reaches 8, an interval of 3 seconds before any perk factor.
int Automation::SliderMax(AutoRow row) const {
    return mm.AutoLvl[row] + (IsMenuRow(row) ? 5 : 0);
}

// The cast drops a fraction before the value is limited to the row's range. Refreshing the texts
// also sets the timers, so the new interval counts from the next tick, and time already counted is
// kept.
void Automation::ChangeSliderValue(AutoRow row, double value) {
    mm.AutomationValue[row] = std::clamp(static_cast<int>(value), 0, SliderMax(row));
    UpdateAllIntervalTexts();
}

// Rows that are not bought are passed over. The others go through StartRow, so its unlock test and
// its treatment of the counters hold here too.
void Automation::EnableAllParticleAutomations() {
    ForEachRow(AutoRow::Sales, AutoRow::Juno, [this](AutoRow row) {
        if (mm.AutoLvl[row] >= 1) StartRow(row);
    });
    PurchaseAndUpgradeBatcher();
}

// A locked row keeps its switch as it is, on or off.
void Automation::EnableAllMenuAutomations() {
    ForEachRow(FirstMenuAutoRow, AutoRow::Tiberius2, [this](AutoRow row) {
        if (!mm.AutoLocked[row] && mm.AutoLvl[row] >= 1) StartRow(row);
    });
    PurchaseAndUpgradeBatcher();
}

// Covers both tabs, unlike the menu's own button, which takes the one in view.
void Automation::EnableAllAutomations() {
    EnableAllParticleAutomations();
    EnableAllMenuAutomations();
}

// Sets the switches directly and refreshes once at the end, where StopRow would redraw for each
// row. The counters run on, which does no harm: StartRow clears them when a row that was off comes
// on again.
void Automation::DisableParticleAutomations() {
    ForEachRow(AutoRow::Sales, AutoRow::Juno, [this](AutoRow row) { mm.Sit[row] = false; });
    PurchaseAndUpgradeBatcher();
}

// With `override` the locked rows are switched off too; without it their lock protects them.
void Automation::DisableMenuAutomations(bool override) {
    ForEachRow(FirstMenuAutoRow, AutoRow::Tiberius2, [this, override](AutoRow row) {
        if (override || !mm.AutoLocked[row]) mm.Sit[row] = false;
    });
    PurchaseAndUpgradeBatcher();
}

void Automation::DisableAllAutomations() {
    DisableParticleAutomations();
    DisableMenuAutomations(false);
}

// When the call comes from the lock itself, the widget already stands right and is not set again.
// A call from elsewhere moves it.
void Automation::SetLocked(AutoRow row, bool locked) {
    mm.AutoLocked[row] = locked;
    if (widgets.Rows[row].Lock->IsOn() != locked) widgets.Rows[row].Lock->SetOn(locked);
}

// Three states in two flags: with both false the state is Disabled. The enum's number is also the
// position of the choice, here and in the constructor's handler, so the choices on the screen must
// keep the enum's order.
void Automation::SetAfterReset(AutoRow row, AfterReset state) {
    mm.AutoSRstate_On[row] = state == AfterReset::On;
    mm.AutoSRstate_Off[row] = state == AfterReset::Off;
    widgets.Rows[row].AfterReset->Select(static_cast<std::size_t>(state));
}

// Should both flags be set, On wins, as it does in SR_AutomationSetter.
Automation::AfterReset Automation::AfterResetOf(AutoRow row) const {
    return mm.AutoSRstate_On[row] ? AfterReset::On : mm.AutoSRstate_Off[row] ? AfterReset::Off : AfterReset::Disabled;
}

// The switches alone: the counters run on, and nothing is drawn or saved until the reset's own refresh.
void Automation::SR_AutomationSetter() {
    ForEachRow(FirstMenuAutoRow, AutoRow::Tiberius2, [this](AutoRow row) {
        // Rows that were not bought stay as they are, and so does a row whose state is Disabled.
        // The row's lock is not asked: the choice made for a reset goes before it.
        if (mm.AutoLvl[row] <= 0) return;
        if (mm.AutoSRstate_On[row])
            mm.Sit[row] = true;
        else if (mm.AutoSRstate_Off[row])
            mm.Sit[row] = false;
    });
}

// Flag returns a reference into the shared state, so the assignment writes there. The line's other
// switches, in the menu or in a toggle bar, pick the change up at their next redraw.
void Automation::SetLine(std::size_t line, bool on) {
    AutomationLines()[line].Flag(mm) = on;
}

// What each row does when it fires. Every purchase goes through the line's own buy, which checks the price.

void Automation::Fire(AutoRow row) {
    // Sales buys nothing, so it skips the lines and the tests in Goes; its switch alone decides.
    if (row == AutoRow::Sales) {
        if (mm.Sit[row]) mm.MarketMan->SellBankedEnergy();
        return;
    }
    if (!Goes(row)) return;
    const std::span<const BuyLine* const> lines = mm.Lines->PressedBy(row);
    // A rule of the row's own replaces everything below it, the buying back of a panel included.
    if (rules[row]) return rules[row](lines, BB);
    // Each line gets one call with the current BB. They are taken in the order PressedBy gives, so
    // where two lines share a currency the earlier one has first call on it.
    for (const BuyLine* line : lines)
        if (line->Automated->When() && !line->Owned()) line->Buy(BB);
    // Comes last, so that the row's regular lines are pressed before a panel is bought back.
    BuyBackPanel(row);
}

// Its switch, a level where Cash buys the row, and what it buys in being open now.
bool Automation::Goes(AutoRow row) const {
    if (!mm.Sit[row]) return false;
    // A gate replaces the tests below and doesn't add to them, but the switch above still counts.
    // A menu row without a case here, as GCorp is, has to have a gate, because the default takes
    // the row for a particle's.
    if (gates[row]) return gates[row]();
    switch (row) {
        case AutoRow::Market: return mm.AutoLvl[row] > 0 && mm.L1PMMarketP;
        case AutoRow::Research: return true;
        case AutoRow::Lab: return mm.LabP;
        case AutoRow::Archive: return mm.ArchiveP;
        case AutoRow::Inst: return mm.InstP;
        case AutoRow::Ege: return mm.EgeP;
        case AutoRow::CoT: return mm.CoTP;
        case AutoRow::Corvus1:
        case AutoRow::Corvus2: return mm.CorvusP;
        case AutoRow::Tiberius1:
        case AutoRow::Tiberius2: return mm.TiberiusP;
        default: return mm.AutoLvl[row] > 0 && mm.Unlocked[ParticleOf(row)];
    }
}

// Tries one panel per firing at most: it returns after the first that was bought before and is
// locked now, whatever comes of that purchase.
void Automation::BuyBackPanel(AutoRow row) {
    for (const Panel& panel : PanelsOf(row))
        if (mm.*panel.Ever && !mm.UMU->IsUnlocked(panel.Opens)) return mm.UMU->Buy(panel.Opens);
}

// The menu.

bool Automation::AutoIsOpen() const {
    return mm.MN->IsOpen(Menu::Automation);
}

// The menu's refresh methods return early while it is closed, so opening it has to redraw what
// changed in the meantime.
void Automation::OpenAutomationsMenu() {
    widgets.FastBuyNote->SetActive(mm.PItem[6]);
    ShowCorrectRows();
}

// The flag is set first, because everything that ShowCorrectRows calls reads it to know which rows
// to draw.
void Automation::SelectParticlesRows() {
    MenusSelected = false;
    ShowCorrectRows();
}

void Automation::SelectMenusRows() {
    MenusSelected = true;
    ShowCorrectRows();
}

void Automation::CheckMenuHelpAnimations() {
    widgets.CautionDot->SetActive(!mm.HasSeenMenuAutoHelp2);
}

// Each press turns the note on or off, and the first one already counts as having seen it, which
// puts out the dot.
void Automation::ShowMenuAutomationCautionTooltip() {
    const bool shown = widgets.CautionNote->IsActive();
    widgets.CautionNote->SetActive(!shown);
    mm.HasSeenMenuAutoHelp2 = true;
    CheckMenuHelpAnimations();
}

// The menus tab is offered once the first singularity item is claimed; the shortcut reaches it anyway.
void Automation::ShowCorrectRows() {
    widgets.Tabs->SetActive(mm.PItem[1] || MenusSelected);
    widgets.Tabs->Select(MenusSelected ? 1 : 0);
    widgets.CautionNote->Hide();
    widgets.Caution->Parent()->SetActive(MenusSelected);  // the help button, with its dot
    widgets.ParticlePage->SetActive(!MenusSelected);
    widgets.MenuPage->SetActive(MenusSelected);
    // On the particles' tab these two buttons wait for PItem[1]; on the menus' tab they are there
    // in any case.
    widgets.EnableAll->SetActive(MenusSelected || mm.PItem[1]);
    widgets.DisableAll->SetActive(MenusSelected || mm.PItem[1]);
    // The page now shown may be out of date, since the redraws skip the rows of the hidden tab.
    PurchaseAndUpgradeBatcher();
}

// The sliders come before the timers on purpose: they bring stored values into range first. A
// particle row at level 4 with a stored 9 becomes 4, and its interval 7 seconds and not 2. Unlike
// PurchaseAndUpgradeBatcher, this doesn't save.
void Automation::CheckEverything() {
    UpdateMainToggleStates();
    CheckMenuHelpAnimations();
    SetSliderCurrentAndMaxValues();
    SetAutomationIntervalTimes();
    SetSliderLocks();
}

// The full refresh after anything that changes rows: purchases, but also enabling, disabling and a
// change of tab. The sliders go first because the intervals are worked out from the values they
// limit, and the save goes last, with those limited values in place.
void Automation::PurchaseAndUpgradeBatcher() {
    SetSliderCurrentAndMaxValues();
    UpdateMainToggleStates();
    UpdateAllIntervalTexts();
    SetUpgradeCostTextsAndOverlays();
    UpdateResourcesText();
    mm.Lines->Refresh(Tints::Automations);
    mm.SS->SaveGame(false);
}

// The number by which a caller can have a bar redrawn while its menu is closed. Rows that share a
// number, such as Corvus1 and Corvus2, are redrawn together. 0 stands for a row without a number,
// and a `force` of 0 forces nothing.
int ToggleBarNumber(AutoRow row) {
    switch (row) {
        case AutoRow::Research: return 1;
        case AutoRow::Lab: return 2;
        case AutoRow::Ege: return 3;
        case AutoRow::Archive: return 4;
        case AutoRow::CoT: return 5;
        case AutoRow::Inst: return 6;
        case AutoRow::GCorp: return 7;
        case AutoRow::Corvus1:
        case AutoRow::Corvus2: return 8;
        case AutoRow::Tiberius1:
        case AutoRow::Tiberius2: return 9;
        default: return 0;
    }
}

void Automation::AddToggleBar(AutoRow row, Menu menu, const ToggleBarWidgets& widgets,
                              std::function<bool()> shownWhile) {
    Bar& bar = bars.emplace_back(
        Bar{.Row = row, .In = menu, .Widgets = widgets, .Lines = {}, .ShownWhile = std::move(shownWhile)});
    for (std::size_t line = 0; line < AutomationLines().size(); ++line)
        if (AutomationLines()[line].Row == row) bar.Lines.push_back(line);
    widgets.Switch->OnToggled += [this, row](bool on) { on ? StartRow(row) : StopRow(row); };
    // The handlers copy the line number and don't refer to `bar`, so they don't depend on where
    // the container keeps its entries.
    for (std::size_t shown = 0; shown < bar.Lines.size(); ++shown)
        widgets.Lines[shown]->OnToggled += [this, line = bar.Lines[shown]](bool on) { SetLine(line, on); };
}

// Only an open menu's bar changes: what is bought or claimed while it is closed shows at its next opening.
void Automation::MenuToggleBarChecker(int force) {
    for (const Bar& bar : bars) {
        if (!mm.MN->IsOpen(bar.In)) continue;
        // A bar given no condition counts as shown wherever its menu is open; it still needs
        // PItem[1] and a bought row.
        const bool here = !bar.ShownWhile || bar.ShownWhile();
        bar.Widgets.Bar->SetActive(here && mm.PItem[1] && mm.AutoLvl[bar.Row] > 0);
    }
    UpdateMainToggleStates(force);
}

// A line that doesn't exist yet, or a research group not bought, has no switch in the bar.
void Automation::DrawToggleBar(const Bar& bar) const {
    // Takes everything from the shared state, so the bar and the Automation menu agree after a
    // redraw whichever of them was used.
    bar.Widgets.Switch->SetOn(mm.Sit[bar.Row]);
    for (std::size_t shown = 0; shown < bar.Lines.size(); ++shown) {
        const AutomationLine& entry = AutomationLines()[bar.Lines[shown]];
        Toggle& toggle = *bar.Widgets.Lines[shown];
        toggle.SetOn(entry.Flag(mm));
        const bool locked = entry.ResearchGroup >= 2 && !mm.RschAutomationUnlocked_Sit[entry.ResearchGroup];
        // Both reasons hide the switch here, whereas the menu's own list marks them with separate
        // widgets.
        toggle.SetActive(!locked && !(entry.Covered && entry.Covered(mm)));
    }
}

// The bars are drawn before the early return because they sit in other menus and are needed while
// this one is closed. A bar is redrawn if its menu is open or if `force` names its number: 8
// reaches both Corvus rows.
void Automation::UpdateMainToggleStates(int force) {
    for (const Bar& bar : bars)
        if ((force != 0 && force == ToggleBarNumber(bar.Row)) || mm.MN->IsOpen(bar.In)) DrawToggleBar(bar);
    if (!AutoIsOpen()) return;
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) {
        const AutomationRowWidgets& shown = widgets.Rows[row];
        if (IsMenuRow(row) != MenusSelected) return;
        shown.Switch->SetOn(mm.Sit[row]);
        if (IsMenuRow(row)) {
            // Written only while the row is on, so a menu row keeps its first text until it has
            // been seen switched on, and the general one after that.
            if (mm.Sit[row]) shown.Description->SetText(MenuRowDescription);
            shown.Lock->SetOn(mm.AutoLocked[row]);
            shown.AfterReset->Select(static_cast<std::size_t>(AfterResetOf(row)));
            return;
        }
        if (row < AutoRow::Alpha) return;
        const Particle particle = ParticleOf(row);
        // Alpha keeps its present text while it is off; the later particles change theirs either
        // way.
        if (particle == Particle::Alpha && !mm.Sit[row]) return;
        shown.Description->SetText(mm.Unlocked[particle] ? ReadyDescription(row) : WaitingDescription(row));
    });
}

// Silently, so that a lower maximum can't overwrite the value that a load brought; a value out of its row's range is
// brought into it.
void Automation::SetSliderCurrentAndMaxValues() {
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) {
        Slider& slider = *widgets.Rows[row].IntervalSlider;
        // The stored value is limited first, then the range is set and then the value, so the
        // slider is given a value inside its new range. A particle row at level 4 that holds 7
        // comes out as 4.
        mm.AutomationValue[row] = std::clamp(mm.AutomationValue[row], 0, SliderMax(row));
        slider.SetRange({.Min = 0, .Max = double(SliderMax(row)), .Step = 1});
        slider.SetValue(mm.AutomationValue[row]);
    });
}

// One lock for all the sliders together. It is separate from AutoLocked, which guards the switch
// of a single menu row.
void Automation::SetSliderLocks() {
    const bool locked = mm.AutomationSlidersLocked;
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2,
               [this, locked](AutoRow row) { widgets.Rows[row].IntervalSlider->SetInteractable(!locked); });
    widgets.SliderLock->SetOn(locked);
    widgets.SliderLockOn->SetActive(locked);
}

void Automation::LockSlidersEnabled() {
    mm.AutomationSlidersLocked = true;
    SetSliderLocks();
}

void Automation::LockSlidersDisabled() {
    mm.AutomationSlidersLocked = false;
    SetSliderLocks();
}

void Automation::UpdateAllIntervalTexts() {
    // Done before the check for an open menu, since the rows run on these timers with the menu
    // closed as well.
    SetAutomationIntervalTimes();
    if (!AutoIsOpen()) return;
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) {
        if (IsMenuRow(row) == MenusSelected) widgets.Rows[row].Interval->SetText(IntervalText(Timer[row]));
    });
}

// True while the row's requirement is still unmet, which shows the notice over it. It asks other
// flags than Goes does, LabPAT here and LabP there, so a row can have its requirement met and
// still be held back when it fires.
bool Automation::Requires(AutoRow row) const {
    switch (row) {
        case AutoRow::Sales: return false;
        case AutoRow::Market: return !mm.L1PMMarketP;
        case AutoRow::Alpha: return mm.PlayerLevel < OpensAt.Automations;
        case AutoRow::Research: return !mm.PItem[1];
        case AutoRow::Lab: return !mm.LabPAT;
        case AutoRow::Archive: return !mm.ArchivePAT;
        case AutoRow::Inst: return !mm.InstPAT;
        case AutoRow::Ege: return !mm.EgePAT;
        case AutoRow::CoT: return !mm.CoTPAT;
        case AutoRow::GCorp: return !mm.GCorpPAT;
        case AutoRow::Corvus1:
        case AutoRow::Corvus2: return !mm.CorvusPAT;
        case AutoRow::Tiberius1:
        case AutoRow::Tiberius2: return !mm.TiberiusPAT;
        default: return !mm.UnlockedAllTime[ParticleOf(row)];
    }
}

void Automation::SetUpgradeCostTextsAndOverlays() {
    if (!AutoIsOpen()) return;
    ForEachRow(AutoRow::Sales, AutoRow::Tiberius2, [this](AutoRow row) {
        if (IsMenuRow(row) != MenusSelected) return;
        const AutomationRowWidgets& shown = widgets.Rows[row];
        const int level = mm.AutoLvl[row];
        // For a menu row the level is not enough: without PItem[1] it counts as not bought here,
        // whatever its level.
        const bool bought = level >= 1 && (!IsMenuRow(row) || mm.PItem[1]);
        const bool maxed = level >= MaxLevel(row);
        if (shown.Requirement) shown.Requirement->SetActive(Requires(row));
        UseInPlace(*shown.Settings, bought);
        shown.Maxed->SetActive(maxed);
        // Before the first purchase a particle row can be bought at once, a menu row only with
        // PItem[1]. After it, `bought` decides. A menu row at level 3 without PItem[1] therefore
        // shows no button.
        shown.Buy->SetActive(!maxed && (level == 0 ? !IsMenuRow(row) || mm.PItem[1] : bought));
        shown.Level->SetText(level == 0 ? std::string("Not bought")
                                        : fmt::format("Level {} / {}", level, MaxLevel(row)));
    });
    // The single lines are on the menus' page, so the particles' tab has none to draw.
    if (!MenusSelected) return;
    for (std::size_t line = 0; line < widgets.Lines.size(); ++line) {
        const AutomationLine& entry = AutomationLines()[line];
        const AutomationLineWidgets& shown = widgets.Lines[line];
        const bool locked = entry.ResearchGroup >= 2 && !mm.RschAutomationUnlocked_Sit[entry.ResearchGroup];
        shown.Switch->SetOn(entry.Flag(mm));
        shown.Switch->SetActive(!locked);
        // Either widget can be null, so each is tested before use. A research group that isn't
        // bought loses its switch, while a covered line keeps it under the cover.
        if (shown.Locked) shown.Locked->SetActive(locked);
        if (shown.Cover) shown.Cover->SetActive(entry.Covered && entry.Covered(mm));
    }
}

// What a switched-on row of the particles' tab buys in a round, if Cash covers all of it, so that a player who is
// saving up sees what it would take from him.
BD Automation::RoundSpend(AutoRow row) const {
    // Uses the same test and the same BB as the loop in Fire, so it counts the lines that a round
    // would press. Two open lines at 100 and 250 give 350, and an owned one adds nothing. All
    // prices are read as they stand now.
    BD total = 0;
    for (const BuyLine* line : mm.Lines->PressedBy(row))
        if (line->Automated->When() && !line->Owned()) total = total + line->Price(BB);
    return total;
}

void Automation::UpdateSpendTexts() {
    if (!AutoIsOpen() || MenusSelected) return;
    // Starts at Market, since Sales sells and has nothing to spend.
    ForEachRow(AutoRow::Market, AutoRow::Juno, [this](AutoRow row) {
        widgets.Rows[row].Spend->SetText(fmt::format("Spends up to {} Cash a round. Saving up? Switch it off.",
                                                     mm.Numbers.NumberToString(RoundSpend(row), ListPrices)));
    });
}

// The spending texts go with the balances, because the prices they add up can change without any
// change to the rows.
void Automation::UpdateResourcesText() {
    if (!AutoIsOpen()) return;
    UpdateSpendTexts();
    widgets.CashText->SetText(mm.Numbers.NumberToString(mm.Cash_Amt, TwoDecimals));
    widgets.DCText->SetText(mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals));
}

// The light refresh for an open menu: balances, spending texts and button colours, without the
// redrawing of rows and the save that PurchaseAndUpgradeBatcher brings.
void Automation::AutomationMenuTextUpdateTick() {
    if (!AutoIsOpen()) return;
    UpdateResourcesText();
    mm.BR->SetColoredButtons(Tints::Automations);
}

// The quick menu.

void Automation::OpenAutomationQuickMenu() {
    widgets.QuickMenu->Show();
}

void Automation::CloseAutomationQuickMenu() {
    widgets.QuickMenu->Hide();
}

// Both overlays are hidden first, so that enabling right after disabling doesn't leave the two on
// screen together. The routine then shows the given one for a second and a half.
void Automation::FlashOverlay(Node* overlay) {
    widgets.EnabledOverlay->Hide();
    widgets.DisabledOverlay->Hide();
    overlayFlash = Run(TempEnableGameObjectWithQueue(*overlay, 1.5s));
}

// Works on the rows of both tabs, whichever the full menu last showed. Locked menu rows and rows
// not bought are left out, as in the two methods it calls.
void Automation::QuickMenuEnableAllAutomations() {
    FlashOverlay(widgets.EnabledOverlay);
    EnableAllParticleAutomations();
    EnableAllMenuAutomations();
    CloseAutomationQuickMenu();
}

// Passes false, so menu rows with their lock on keep running after this.
void Automation::QuickMenuDisableAllAutomations() {
    FlashOverlay(widgets.DisabledOverlay);
    DisableParticleAutomations();
    DisableMenuAutomations(false);
    CloseAutomationQuickMenu();
}

}  // namespace orvak
