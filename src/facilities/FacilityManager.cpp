/*
 * Runs the buying, recomputing and display of one facility, while its Kind supplies the settings
 * and its subclass the formulas. Start registers three buy lines whose callbacks lead back here,
 * so buttons and automation take the same path: Buy prices, Pay debits and hires, and
 * GeneralUpgradeBatcher brings everything that depends on the level up to date. Units are counted
 * before the bonus, and the bonus before the particle it raises. Most label updates return early
 * while the menu is closed, and opening it writes them all again.
 */
#include "facilities/FacilityManager.h"

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/GeneralFunctionManager.h"
#include "core/MaxBuyCircle.h"
#include "core/state/AutomationState.h"
#include "infinity/DCUInfinite.h"
#include "kit/Buttons.h"
#include "particles/BulkBuy.h"
#include "particles/ParticleManager.h"
#include "records/LogRules.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"

namespace orvak {

// The widgets are copied, so FacilityScreen must have filled in their pointers before this runs.
// The callbacks made in Start capture `this`, so the manager must then stay where it is in memory.
FacilityManager::FacilityManager(MM& mm, const FacilityWidgets& widgets, const FacilityTuning& tuning, const Kind& kind)
    : Manager(mm), widgets(widgets), tuning(tuning), kind(kind) {
    // Three of the nine rows are kept, renumbered 1 to 3.
    const PerFacilityLine<FacilityLine> all = FacilityLines(tuning);
    for (int line = 1; line <= 3; ++line) lines[line] = all[kind.Lines[line]];
}

void FacilityManager::Start() {
    mm.MN->Attach(kind.Opens, {.Widgets = widgets.Panel, .Opened = [this] { OpenMenuBatcher(); }});
    mm.Ring->Attach(widgets.Ring);
    for (int line = 1; line <= 3; ++line) {
        const FacilityLineWidgets& parts = widgets.Lines[line];
        mm.Lines->Add({.Group = Tints::Facilities,
                       .Button = parts.Row.Buy,
                       .Currency = &Currency(line),
                       .Price = [this, line](int count) { return Cost(line, count); },
                       .Buy = [this, line](int count) { Buy(line, count); },
                       .BuyMax = kind.BuysMax ? std::function<void()>([this, line] { BuyMax(line); }) : nullptr,
                       .RepeatsBulk = !kind.BuysMax,
                       .BuysOnPress = !kind.BuysMax,
                       .ShowsHoldAtRepeat = !kind.BuysMax,
                       .PriceStyle = TwoDecimals,
                       .Automated = AutoPress{.Row = kind.PressedBy,
                                              .When = [this, when = kind.Switches[line]] { return when(mm); }}});
        if (parts.Cover) mm.UMU->AddCover(*parts.Cover, Tints::Facilities);
    }
    mm.Auto->AddToggleBar(kind.PressedBy, kind.Opens, widgets.Automation);
    mm.Auto->SetRowRule(kind.PressedBy, [this](auto pressed, int count) { Automate(pressed, count); });
    // Needs the subclass's virtual methods, which the base constructor could not reach.
    CheckEverything(false);
}

void FacilityManager::Automate(std::span<const BuyLine* const> pressed, int count) {
    for (const BuyLine* line : pressed)
        if (line->Automated->When() && !line->Owned()) line->Buy(count);
    for (int line = 2; line <= 3; ++line) {
        const Kind::SubLine& sub = kind.SubLines[line];
        if (mm.*sub.Ever && !mm.UMU->IsUnlocked(sub.Opens)) return mm.UMU->Buy(sub.Opens);
    }
}

bool FacilityManager::MenuIsOpen() const {
    return mm.MN->IsOpen(kind.Opens);
}

BD FacilityManager::Cost(int line, int count) const {
    return Price(mm, lines[line], count);
}

void FacilityManager::Buy(int line, int count) {
    if (mm.MBC->MBCDelay()) return;
    const BD cost = Cost(line, count);
    if (Currency(line) < cost) return;
    Purchase(line, cost, count);
}

std::optional<int> FacilityManager::Pay(int line, const BD& cost, int count) {
    // Read before the level rises, so that the new levels are hired at the old rate.
    const BD perLevel = line == 1 ? StaffPerLevel() : BD::Zero;
    // Passes 0 staff a level because Hire adds the staff below; a real amount here would hire
    // twice. The `orvak::` is needed, as the member Purchase hides the free function.
    const std::optional<int> added = orvak::Purchase(mm, lines[line], cost, count, 0);
    if (added && line == 1) Hire(*added, perLevel);
    return added;
}

void FacilityManager::Hire(int levels, const BD& perLevel) {
    mm.*lines[1].Staff += perLevel * levels;
}

void FacilityManager::Purchase(int line, const BD& cost, int count) {
    const std::optional<int> added = Pay(line, cost, count);
    // Only an uncovered cost stops here. A result of 0 goes on to the batch update, since the
    // level may just have been put back to its cap.
    if (!added) return;
    // A line at its cap adds nothing, and says nothing.
    if (*added > 0) mm.GFM->LevelFX(lines[line].LevelUp, *added);
    GeneralUpgradeBatcher();
}

void FacilityManager::RebuildStaff() {
    int& level = mm.*lines[1].Level;
    const int old = std::max(level, 0);
    // Zeroed before paying, so that a line at its cap is not refused and the old levels are not
    // counted twice.
    level = 0;
    mm.*lines[1].Staff = 0;
    (void)Pay(1, 0, old);  // free, so always made
    CalcTick();
}

// The beats.

void FacilityManager::CheckEverything(bool force) {
    SetUnits(force, false);
    CalcBonus();
}

void FacilityManager::CalcTick() {
    SetUnits(false, false);
    CalcBonus();
}

void FacilityManager::TextUpdateTick() {
    if (!MenuIsOpen()) return;
    ResourceTextUpdater();
    mm.BR->SetColoredButtons(Tints::Facilities);
}

void FacilityManager::GeneralUpgradeBatcher() {
    SetUnits(false, false);
    // Stands before the bonus and the texts, so that both work from fresh infinity totals.
    mm.DCUI->CalcTotalInfinityUpgrades();
    CalcBonus();
    mm.PartMan->ParticleUpdater(kind.Raises);
    ResourceTextUpdater();
    MainTextBatcher();
    SetAllBulkBuyTexts(false);
    if (kind.Notes) LogUpdate(mm, *kind.Notes);
}

void FacilityManager::SetAllBulkBuyTexts(bool all) {
    // With `all` the labels are written even while the menu is closed.
    if (!all && !MenuIsOpen()) return;
    const LineTexts texts = TextsOfLines(mm.BB->BBval);
    for (int line = 1; line <= 3; ++line) {
        const FacilityLineWidgets& row = widgets.Lines[line];
        row.Row.Value->SetText(texts.Values[line]);
        row.Row.Level->SetText(mm.Numbers.NumberToString(mm.*lines[line].Level));
        row.Gain->SetText(texts.Gains[line]);
    }
    mm.Lines->Refresh(Tints::Facilities);
}

// The menu.

void FacilityManager::OpenMenuBatcher() {
    // Settles which boxes are visible before the batch update fills them.
    CheckAccess();
    GeneralUpgradeBatcher();
}

void FacilityManager::CheckAccess() {
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(kind.PressedBy));
    mm.UMU->CheckEverything();
    widgets.Boost->SetActive(mm.*kind.Boost);
    widgets.DataCubeBox->SetActive(kind.DataCubeShown(mm));
    widgets.UnitBox->SetActive(UnitsShown());
}

// The particles that pay, those unlocked shown.
void FacilityManager::ResourceTextUpdater() {
    if (!MenuIsOpen()) return;
    for (int line = 1; line <= 3; ++line) {
        // Neighbouring lines with one currency share the first one's chip. FacilityScreen skips
        // the same lines and leaves their pointers null, so the two tests must agree, and so must
        // the Pays of the look and of the table.
        if (line > 1 && lines[line].Pays == lines[line - 1].Pays) continue;
        const Particle particle = lines[line].Pays;
        widgets.ResourceChips[line]->SetActive(mm.Unlocked[particle]);
        if (mm.Unlocked[particle])
            widgets.Resources[line]->SetText(mm.Numbers.NumberToString(mm.Amt[particle], TwoDecimals));
    }
}

void FacilityManager::MainTextBatcher() {
    if (!MenuIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    if (UnitsCounted()) {
        widgets.UnitCount->SetText(fmt::format("{} / {}", Units(), MaxUnits()));
        widgets.UnitBonus->SetText(numbers.NumberToString(UnitsBonus()) + "%");
    }
    if (kind.DataCubeShown(mm))
        widgets.DataCubeBonus->SetText("+" + numbers.NumberToString(BonusToDC(), TwoDecimals) + "%");
    widgets.OutputBonus->SetText("+" + numbers.NumberToString(Bonus(), TwoDecimals) + "%");
}

}  // namespace orvak
