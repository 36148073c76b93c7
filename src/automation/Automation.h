#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "automation/ToggleBar.h"
#include "core/Manager.h"
#include "core/state/AutomationState.h"
#include "engine/Deadline.h"
#include "engine/View.h"
#include "kit/Panels.h"
#include "ui/Menu.h"

namespace orvak {

struct BuyLine;
class Segments;
class Slider;
class SolidButton;
class Toggle;

inline constexpr AutoRow FirstMenuAutoRow = AutoRow::Research;
inline constexpr int AutoRowCount = static_cast<int>(AutoRow::Tiberius2) + 1;

constexpr bool IsMenuRow(AutoRow row) {
    return row >= FirstMenuAutoRow;
}

// One switch of what a menu row may buy. Lines that no row reads yet have no box in the menu.
struct AutomationLine {
    AutoRow Row;
    std::string_view Name;   // of its box
    std::string_view Title;  // on it
    bool& (*Flag)(AutomationLineState&);
    bool (*Covered)(const GameState&) = nullptr;  // the line doesn't exist yet
    int ResearchGroup = 0;                        // for the Research row's groups
};
std::span<const AutomationLine> AutomationLines();

// The Research row's group of a research, each with a switch of its own; 0 for one that the row never buys.
int AutomationGroupOf(int research);

struct AutomationRowWidgets {
    Node* Row = nullptr;
    Label* Level = nullptr;
    Label* Description = nullptr;
    Label* Interval = nullptr;
    Slider* IntervalSlider = nullptr;
    Toggle* Switch = nullptr;
    SolidButton* Buy = nullptr;  // the first level while unbought, then the next
    Node* Maxed = nullptr;
    Node* Requirement = nullptr;  // over the row until what it automates is there
    Node* Settings = nullptr;     // the slider, switch and lines: in reach once bought
    Label* Spend = nullptr;       // what a round would buy, on the rows that spend Cash

    // Menu rows only.
    Toggle* Lock = nullptr;
    Segments* AfterReset = nullptr;  // Unchanged, On, Off
};

struct AutomationLineWidgets {
    Toggle* Switch = nullptr;
    Node* Cover = nullptr;
    SolidButton* Buy = nullptr;  // a research group's, from the second on
    Node* Locked = nullptr;      // its title and that button, until the group is bought
};

struct AutomationWidgets {
    PanelWidgets Panel;
    Segments* Tabs = nullptr;
    Node* ParticlePage = nullptr;
    Node* MenuPage = nullptr;
    Label* CashText = nullptr;
    Label* DCText = nullptr;
    Button* EnableAll = nullptr;
    Button* DisableAll = nullptr;
    Toggle* SliderLock = nullptr;
    Node* SliderLockOn = nullptr;
    Button* Caution = nullptr;   // on the menus tab: what a facility's automation may spend
    Node* CautionDot = nullptr;  // until the note has been read once
    Node* CautionNote = nullptr;
    Button* FastBuyNote = nullptr;  // on the menus tab, with singularity item 6: the way to the fast buy's trade ratio
    PerAutoRow<AutomationRowWidgets> Rows;
    std::vector<AutomationLineWidgets> Lines;  // in the order of AutomationLines()

    // Opened by a long press on an automation button.
    Node* QuickMenu = nullptr;
    Button* QuickEnableAll = nullptr;
    Button* QuickDisableAll = nullptr;
    Button* QuickClose = nullptr;
    Node* EnabledOverlay = nullptr;
    Node* DisabledOverlay = nullptr;
    std::vector<Button*> QuickMenuOpeners;  // filled by whoever draws an automation button
};

View AutomationScreen(AutomationWidgets& widgets);  // "automation"
View AutomationQuickMenuScreen(AutomationWidgets& widgets);

struct AutomationTuning {
    PerAutoRow<BD> StartCost;
    PerAutoRow<double> CostMulti;
    int MaxParticleAutomationLevel = 10;  // at most 10: the Alpha row's price divides by 10 - level
    int MaxMenuAutomationLevel = 5;       // at most 11
    Numbered<BD, 2, 8> CostUnlockResearch;
};

// The number by which a facility menu names its toggle bar to `force` below: 1 Research, 2 Laboratory, 3
// Egetuarium, 4 Archive, 5 City of Tomorrow, 6 Fenix Institute, 7 Gamma Corporation, 8 Corvus, 9 Tiberius.
int ToggleBarNumber(AutoRow row);

// The automations: 23 rows that press the game's own buy buttons on timers. Twelve sell and buy for the particles and
// are bought with Cash; eleven buy in the facilities and are bought with Data Cubes, once the first singularity item
// is claimed. Levels, sliders and switches are in `mm`; the timers here start again with every launch.
class Automation : public Manager {
public:
    Automation(MM& mm, const AutomationWidgets& widgets, const AutomationTuning& tuning);

    // The clock: a step of a tenth of a second at most once a frame, whatever the lateness; the first 3.1 s in.
    static constexpr double CounterAdd = 0.1;
    Deadline TimeMax1{3.1s};
    PerAutoRow<double> Timer = PerAutoRow<double>::Filled(5);
    PerAutoRow<double> Counter{};
    bool AutomationsNotPaused() const;
    double IntervalOf(AutoRow row) const;  // 11 - the slider, times a perk for two rows
    void SetAutomationIntervalTimes();

    // The amount every firing buys: the automation's own, or the global bulk amount.
    int BB = 0;
    void SetAutomationBulkBuyValue();

    // Buying rows. A row is bought once at its start price; its price at the cap is out of reach.
    int MaxLevel(AutoRow row) const;
    BD StartCost(AutoRow row) const { return tuning.StartCost[row]; }
    BD UpgradeCost(AutoRow row) const;  // the next level's
    BD NextPrice(AutoRow row) const;    // what the row's button costs now
    BD& CurrencyOf(AutoRow row) const;
    BD RoundSpend(AutoRow row) const;  // the prices of what a round of the row would buy
    void Purchase(AutoRow row);
    void Upgrade(AutoRow row);
    void PurchaseResearchGroup(int group);
    BD CostUnlockResearch(int group) const { return tuning.CostUnlockResearch[group]; }

    // One row's switch and slider, and all of them at once.
    void StartRow(AutoRow row);
    void StopRow(AutoRow row);
    void ChangeSliderValue(AutoRow row, double value);
    int SliderMax(AutoRow row) const;
    void EnableAllParticleAutomations();
    void EnableAllMenuAutomations();
    void EnableAllAutomations();
    void DisableParticleAutomations();
    void DisableMenuAutomations(bool override);  // a locked menu row stays on, unless overridden
    void DisableAllAutomations();

    // A menu row's lock, and what a Simulation Reset does to its switch.
    enum class AfterReset { Disabled, On, Off };
    void SetLocked(AutoRow row, bool locked);
    void SetAfterReset(AutoRow row, AfterReset state);
    AfterReset AfterResetOf(AutoRow row) const;
    void SR_AutomationSetter();  // after a Simulation Reset, each bought menu row as the player chose

    // A row goes ahead when it fires only with its switch on and what it buys open. It then presses the buy lines
    // that name it, in their order, each that its switch allows and that isn't owned, and buys a panel back. For a
    // row that buys otherwise, the owner of its lines gives it a rule, which does all of that instead with the lines
    // and the amount to buy.
    using RowRule = std::function<void(std::span<const BuyLine* const> lines, int count)>;
    void SetRowRule(AutoRow row, RowRule rule) { rules[row] = std::move(rule); }
    // What a row's feature must have open for the row to go ahead, given by that feature.
    void SetRowGate(AutoRow row, std::function<bool()> open) { gates[row] = std::move(open); }
    void BuyBackPanel(AutoRow row);  // one a firing that a Singularity Event has locked again

    // A line's switch, by its place in AutomationLines().
    void SetLine(std::size_t line, bool on);

    // The menu.
    bool AutoIsOpen() const;
    bool MenusSelected = false;
    void SelectParticlesRows();
    void SelectMenusRows();
    void CheckEverything();
    void PurchaseAndUpgradeBatcher();
    // Draws the switches of the menu while it is open and, whether or not it is, those of the toggle bars of the
    // facility menus that are open or that `force` names.
    void UpdateMainToggleStates(int force = 0);

    // A facility menu's toggle bar, bound to its row. The menu runs the checker with its own number as it opens: the
    // bar of an open menu shows while the first singularity item is claimed and the row bought.
    // `shownWhile`, if given, narrows when the open menu shows the bar: to a tab of it, say.
    void AddToggleBar(AutoRow row, Menu menu, const ToggleBarWidgets& bar, std::function<bool()> shownWhile = {});
    void MenuToggleBarChecker(int force);
    void AutomationMenuTextUpdateTick();
    void LockSlidersEnabled();
    void LockSlidersDisabled();
    void CheckMenuHelpAnimations();
    void ShowMenuAutomationCautionTooltip();

    // The quick menu.
    bool AutomationQuickMenuIsOpen() const { return widgets.QuickMenu->IsActive(); }
    void OpenAutomationQuickMenu();
    void CloseAutomationQuickMenu();
    void QuickMenuEnableAllAutomations();
    void QuickMenuDisableAllAutomations();

private:
    void Start() override;
    void Frame(Seconds elapsed) override;

    void Fire(AutoRow row);
    bool Goes(AutoRow row) const;

    bool Requires(AutoRow row) const;  // what the row automates isn't there yet
    void OpenAutomationsMenu();
    void ShowCorrectRows();
    void SetSliderCurrentAndMaxValues();
    void SetSliderLocks();
    void UpdateAllIntervalTexts();
    void SetUpgradeCostTextsAndOverlays();
    void UpdateResourcesText();
    void UpdateSpendTexts();
    void FlashOverlay(Node* overlay);

    const AutomationWidgets widgets;
    const AutomationTuning tuning;
    RoutineHandle overlayFlash;
    PerAutoRow<RowRule> rules;
    PerAutoRow<std::function<bool()>> gates;
    struct Bar {
        AutoRow Row;
        Menu In;
        ToggleBarWidgets Widgets;
        std::vector<std::size_t> Lines;  // their places in AutomationLines()
        std::function<bool()> ShownWhile;
    };
    std::vector<Bar> bars;
    void DrawToggleBar(const Bar& bar) const;
};

}  // namespace orvak
