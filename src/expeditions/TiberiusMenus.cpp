/*
 * Hooks the two menus to the navigator and keeps their tabs, figures, dots and button colours in
 * step with the game state. StartMenus sets up the callbacks and needs the widgets bound
 * beforehand. Opening a menu or changing tab leads through OpenTiberiusMenuBatcher or
 * ShowCorrectRows to TiberiusGeneralUpgradeBatcher, which writes the main texts, the amounts and
 * the bulk texts in turn; TiberiusTextUpdateTick is the lighter pass, for amounts and colours.
 * TCMainIsOpen and TUDIsOpen, which cannot both be true, decide what gets written, and the member
 * tab picks the part of the division.
 */
#include <cmath>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "expeditions/TiberiusColony.h"
#include "kit/Choices.h"
#include "particles/BulkBuy.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/UpgradeMenuUnlocker.h"

// The colony's two menus: the emblems with what they raise, and the upgrades division with its three tabs. Their
// texts are written only while one of them is open.

namespace orvak {
namespace {

using enum Particle;

// EM11 stands after the fifth milestone, or first with its option.
constexpr std::size_t EM11Place = 5;

}  // namespace

void TiberiusColony::StartMenus() {
    mm.MN->Attach(Menu::Tiberius, {.Widgets = widgets.Panel, .Opened = [this] { OpenTiberiusMenuBatcher(); }});
    // Closing the division refreshes the colony as well, because nothing is written to the
    // colony's rows while the division lies over it.
    mm.MN->Attach(Menu::TiberiusUpgrades, {.Widgets = widgets.Division,
                                           .Opened = [this] { ShowCorrectRows(); },
                                           .Closed = [this] { OpenTiberiusMenuBatcher(); }});
    mm.MN->Opens(*widgets.OpenDivision, Menu::TiberiusUpgrades);
    mm.Ring->Attach(widgets.Ring);
    widgets.Tabs->OnChosen += [this](std::size_t chosen) { SelectTab(static_cast<Tab>(chosen)); };
    // These handlers carry a tap from the toggle to its flag. The way back, from flag to toggle,
    // is CheckEM11Options.
    const auto option = [this](Toggle* toggle, bool GameState::*flag) {
        toggle->OnToggled += [this, flag](bool on) { mm.CUST->Set(flag, on); };
    };
    option(widgets.EM11First, &GameState::EM11_DAT);
    option(widgets.EM11OneLevel, &GameState::EM11_IBB);
    option(widgets.EM11NoDot, &GameState::EM11_NND);
    // The milestone prices come straight from the tuning and do not depend on the state, so their
    // captions are written once here and left out of the refreshes.
    for (int milestone = 1; milestone <= 10; ++milestone) {
        const MilestoneWidgets& row = widgets.Milestones[milestone];
        row.Row.Buy->SetCaption(mm.Numbers.NumberToString(BD(tuning.MilestoneCost[milestone]), TwoDecimals));
    }
    mm.Auto->AddToggleBar(AutoRow::Tiberius1, Menu::Tiberius, widgets.Automation);
    // The milestones have no automation: the bar is for the two tabs of emblem upgrades.
    mm.Auto->AddToggleBar(AutoRow::Tiberius2, Menu::TiberiusUpgrades, widgets.DivisionAutomation,
                          [this] { return tab != Tab::Milestones; });
    // Brings the toggles and the place of the EM11 box in line with the flags at the start; with
    // both menus closed it goes no further than that.
    CheckEM11Options();
}

// The colony does not count as open while the division is, even if the navigator still holds both.
// This keeps the colony's and the division's branches apart in every refresh below.
bool TiberiusColony::TCMainIsOpen() const {
    return mm.MN->IsOpen(Menu::Tiberius) && !mm.MN->IsOpen(Menu::TiberiusUpgrades);
}

bool TiberiusColony::TUDIsOpen() const {
    return mm.MN->IsOpen(Menu::TiberiusUpgrades);
}

// Runs both when the colony opens and when the division closes, so it first checks that the colony
// is really the menu in front. The rows are switched on or off before the texts are written.
void TiberiusColony::OpenTiberiusMenuBatcher() {
    if (!TCMainIsOpen()) return;
    mm.UMU->CheckEverything();
    for (const Particle row : OfferedEmblemRows) widgets.Rows[row].Box->SetActive(Offered(row));
    widgets.Boost->SetActive(mm.OTB_TO);
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Tiberius1));
    TiberiusGeneralUpgradeBatcher();
}

void TiberiusColony::SelectTab(Tab chosen) {
    // The choice is kept even if the division is closed: ShowCorrectRows then returns at once and
    // applies it at the next opening.
    tab = chosen;
    ShowCorrectRows();
}

void TiberiusColony::ShowCorrectRows() {
    if (!TUDIsOpen()) return;
    // The value of Tab is used directly as the position in the tab strip, so the enum and the
    // order of the tabs in TiberiusDivisionScreen must agree.
    const auto index = static_cast<std::size_t>(tab);
    // Select is called only on a difference. A choice made by tapping comes back here through
    // OnChosen and SelectTab, and must not set off another selection.
    if (widgets.Tabs->Selected() != index) widgets.Tabs->Select(index);
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Tiberius2));
    TiberiusGeneralUpgradeBatcher();
}

// Placing the box and setting the toggles happens even with both menus closed, so that they are
// right at the next opening; only the refreshes after them wait for an open menu.
void TiberiusColony::CheckEM11Options() {
    Node& list = *widgets.MilestoneList;
    list.Move(*widgets.EM11Box, mm.EM11_DAT ? 0 : EM11Place);
    // A toggle that already agrees with its flag is left alone, which keeps this from answering a
    // tap with another change of the same toggle.
    for (const auto& [toggle, on] :
         {std::pair{widgets.EM11First, mm.EM11_DAT}, std::pair{widgets.EM11OneLevel, mm.EM11_IBB},
          std::pair{widgets.EM11NoDot, mm.EM11_NND}})
        if (toggle->IsOn() != on) toggle->SetOn(on);
    if (!TCMainIsOpen() && !TUDIsOpen()) return;
    SetEM11BulkBuyTexts();
    mm.BR->SetColoredButtons(Tints::Expeditions);
    SetTUDNotificationDots();
}

// The refreshes.

void TiberiusColony::TiberiusTextUpdateTick() {
    if (!TCMainIsOpen() && !TUDIsOpen()) return;
    ResourceTextUpdater();
    mm.BR->SetColoredButtons(Tints::Expeditions);
}

// The full refresh, for when a level, a tab or the bulk amount may have changed. It writes bonuses
// and levels, then the amounts held, then what the bulk amount would bring.
void TiberiusColony::TiberiusGeneralUpgradeBatcher() {
    if (!TCMainIsOpen() && !TUDIsOpen()) return;
    SetTiberiusMainTexts();
    ResourceTextUpdater();
    SetAllTiberiusBulkBuyTexts();
}

void TiberiusColony::ResourceTextUpdater() {
    const Converter& numbers = mm.Numbers;
    // A particle without a chip in a menu has a null label there and is passed over. Only the
    // label is tested, since Chip in TiberiusScreen.cpp binds the label and its node together.
    for (const Particle particle : EveryParticle) {
        if (Label* amount = widgets.Amounts[particle]; amount && TCMainIsOpen()) {
            // Ixion's chip stays even when its row is not offered; the other chips come and go
            // with their rows.
            const bool shown = Offered(particle) || particle == Ixion;
            widgets.Chips[particle]->SetActive(shown);
            if (shown) amount->SetText(numbers.NumberToString(mm.Amt[particle], TwoDecimals));
        }
        if (Label* amount = widgets.DivisionAmounts[particle]; amount && TUDIsOpen())
            amount->SetText(numbers.NumberToString(mm.Amt[particle], TwoDecimals));
    }
}

void TiberiusColony::SetTiberiusMainTexts() {
    const Converter& numbers = mm.Numbers;
    const std::string emblems = numbers.NumberToString(mm.Emb_Amt, TwoDecimals);
    widgets.Emblems->SetText(emblems);
    widgets.DivisionEmblems->SetText(emblems);
    // These labels belong to the colony but are written with the division open too; the levels and
    // values of the rows wait for the colony.
    for (const Particle particle : EmblemRaised) {
        widgets.EachEmblem[particle]->SetText(numbers.NumberToString(EmblemBonus(particle), TwoDecimals) + "%");
        widgets.Bonus[particle]->SetText("+" + numbers.NumberToString(OutputBonus(particle), TwoDecimals) + "%");
    }
    if (TCMainIsOpen()) {
        for (const Particle row : OfferedEmblemRows) {
            const UpgradeWidgets& shown = widgets.Rows[row].Row;
            shown.Level->SetText(numbers.NumberToString(mm.TEmbL[row]));
            shown.Value->SetText(numbers.NumberToString(EmblemsPerPurchase(row), TwoDecimals));
        }
    }
    if (!TUDIsOpen()) return;
    if (tab == Tab::Milestones) {
        for (int milestone = 1; milestone <= 10; ++milestone) {
            const MilestoneWidgets& row = widgets.Milestones[milestone];
            row.Row.SetOwned(mm.EM[milestone]);
            // Two spaces stand before the plus of EM2, EM5 and EM6; EM9's share has two decimals, the others none.
            const std::string_view before = milestone == 2 || milestone == 5 || milestone == 6 ? "  " : "";
            const NumberStyle style = milestone == 9 ? TwoDecimals : NumberStyle{};
            // The figure for what a milestone gives now has three forms: conversion levels for
            // EM7, a plain "Active" for EM8 and EM10, and a percent for the rest. A bonus of 12
            // reads "+12%" for EM1 and "  +12%" for EM5.
            std::string now;
            if (milestone == 7)
                now = "+" + numbers.NumberToString(EM7GpMultiMaxBonus()) + " ML";
            else if (milestone == 8 || milestone == 10)
                now = "Active";
            else
                now = fmt::format("{}+{}%", before, numbers.NumberToString(EMBonus(milestone).ToDouble(), style));
            // What it gives for each milestone counted; what it gives now is the owned mark's figure.
            std::string each;
            if (milestone == 8)
                each = "The milestones counted add to the researches done";
            else if (milestone == 10)
                each = "The milestones counted add to the Data Cube milestones";
            else
                each = fmt::format("{}{} a milestone counted",
                                   numbers.NumberToString(tuning.Inspector[milestone], TwoDecimalsIfNeeded),
                                   milestone == 7 ? " conversion level" : "%");
            row.Bonus->SetText(each);
            row.Row.Now->SetText(now);
        }
        // Perk_T[1] adds one level to the figure shown, not to EM11Level: at level 4 with the perk
        // the card reads "LV. 5".
        widgets.EM11.Level->SetText(
            fmt::format("LV. {}", numbers.NumberToString(mm.EM11Level + (mm.Perk_T[1] ? 1 : 0))));
        widgets.Count->SetText(MilestoneCountText());
    } else {
        // The first upgrades tab holds EU1 to EU5 and the second EU6 to EU9. The split must match
        // the pages built in TiberiusDivisionScreen and the ranges used for the dots.
        const int first = tab == Tab::Upgrades1 ? 1 : 6, last = tab == Tab::Upgrades1 ? 5 : 9;
        for (int upgrade = first; upgrade <= last; ++upgrade) {
            const UpgradeWidgets& shown = widgets.Upgrades[upgrade].Row;
            shown.Level->SetText(numbers.NumberToString(mm.EULevel[upgrade]));
            shown.Value->SetText("x" + numbers.NumberToString(EUBonus(upgrade), TwoDecimals));
        }
    }
}

// "Total Emblem Milestones: 4.4 (4 x 1.1000)": the count large, and the base times its multiplier small where there is
// one.
std::string TiberiusColony::MilestoneCountText() const {
    const Converter& numbers = mm.Numbers;
    const double actual = ActualMilestones();
    const int base = BaseEMs();
    // The test for a base of 0 must come first, as it guards the division after it. A multiplier
    // of 1 or less also gets the short form.
    if (base == 0 || actual / base <= 1)
        return "Total Emblem Milestones: <size=55>" + numbers.NumberToString(actual, TwoDecimalsIfNeeded) + " </size>";
    // Both figures are cut down, not rounded, so neither reads higher than it is: a count of 4.409
    // on a base of 4 gives 4.4 and, from 1.10225, a multiplier of 1.1022.
    return fmt::format("Total Emblem Milestones: <size=55>{} </size><size=40>({} x {})</size>",
                       numbers.NumberToString(std::floor(actual * 100) / 100, TwoDecimalsIfNeeded),
                       numbers.NumberToString(base),
                       numbers.NumberToString(std::floor(actual / base * 10'000) / 10'000, {.DecimalPlaces = 4}));
}

void TiberiusColony::SetAllTiberiusBulkBuyTexts() {
    const int count = mm.BB->BBval;
    const Converter& numbers = mm.Numbers;
    if (TCMainIsOpen()) {
        // Emblems add up, so the gain is one purchase times the bulk amount: 2.5 emblems at a bulk
        // amount of 10 show as 25.
        for (const Particle row : OfferedEmblemRows)
            if (Offered(row))
                widgets.Rows[row].Gain->SetText("+"
                                                + numbers.NumberToString(EmblemsPerPurchase(row) * count, TwoDecimals));
    }
    if (TUDIsOpen()) {
        if (tab == Tab::Milestones) SetEM11BulkBuyTexts();
        const int first = tab == Tab::Upgrades1 ? 1 : 6, last = tab == Tab::Upgrades1 ? 5 : 9;
        // Upgrade multipliers compound, so this shows the whole multiplier reached, not a gain.
        // With a BonusMulti of 1.1, level 3 and a bulk amount of 10 it is 1.1 to the 13th, about
        // 3.45.
        if (tab != Tab::Milestones)
            for (int upgrade = first; upgrade <= last; ++upgrade)
                widgets.Upgrades[upgrade].Next->SetText(
                    "x"
                    + numbers.NumberToString(std::pow(tuning.Upgrades[upgrade].BonusMulti, mm.EULevel[upgrade] + count),
                                             TwoDecimals));
    }
    SetTUDNotificationDots();
    mm.Lines->Refresh(Tints::Expeditions);
}

void TiberiusColony::SetEM11BulkBuyTexts() {
    // EM11 stands only in the milestones tab, so on another tab, or in the colony, there is
    // nothing to refresh for it.
    if (TUDIsOpen() && tab == Tab::Milestones) mm.Lines->Refresh(Tints::Expeditions);
}

// A milestone lights its dot once the emblems held are twice its price; an upgrade while none of it is bought and its
// particle covers the first level with 10 % to spare.
void TiberiusColony::SetTUDNotificationDots() {
    if (!TCMainIsOpen() && !TUDIsOpen()) return;
    // Comparing half the emblems with a price is the same as asking for twice the price: a
    // milestone at 100 lights the dot from 200 emblems.
    const BD half = mm.Emb_Amt / 2;
    bool milestones = false;
    for (int milestone = 1; milestone <= 10; ++milestone)
        milestones = milestones || (!mm.EM[milestone] && half >= BD(tuning.MilestoneCost[milestone]));
    // EM11 joins in only once EM10 is owned and its "No dot" option is off. It shares the
    // milestones' dot and the same double margin.
    if (mm.EM[10] && !mm.EM11_NND) milestones = milestones || half >= TIB_UPG_EM11(1);
    const auto upgrades = [this](int first, int last) {
        bool ready = false;
        // Once a level is bought the upgrade never lights the dot again, however much of its
        // particle is held. At a first price of 100 the dot comes on at 110.
        for (int upgrade = first; upgrade <= last; ++upgrade)
            ready = ready || (mm.EULevel[upgrade] == 0 && mm.Amt[PaidWith(upgrade)] >= TIB_UPG_EU(upgrade, 1) * 1.1);
        return ready;
    };
    const bool first = upgrades(1, 5), second = upgrades(6, 9);
    // The dot on the colony's button gathers all three tabs, so the player sees it before opening
    // the division.
    widgets.DivisionDot->SetActive(milestones || first || second);
    widgets.TabDots[1]->SetActive(milestones);
    widgets.TabDots[2]->SetActive(first);
    widgets.TabDots[3]->SetActive(second);
}

}  // namespace orvak
