/*
 * Wires Corvus's two menus to their callbacks and fills their widgets from the game state. Opening
 * a menu or choosing a planet ends in CorvCommonUpgBatcher, which rewrites the line texts, the
 * resources, the buy buttons and the projects on show; the tick rewrites just the resource amounts
 * and the button colours. The writers mostly test for themselves which menu is open, so callers
 * needn't. The planet on show is kept in `selected` and `mapSelected`, which outlast a closing of
 * the menu.
 */
#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/ProgressFill.h"
#include "expeditions/Corvus.h"
#include "kit/Choices.h"
#include "particles/BulkBuy.h"
#include "ui/ButtonRecoloring.h"
#include "ui/BuyLines.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/QuickNav.h"
#include "ui/UpgradeMenuUnlocker.h"

// Corvus's two menus: the three lines with the bonuses they bring, and the funding menu of the eighteen projects, a
// planet at a time. Their texts are written only while one of them is open.

namespace orvak {
namespace {

using enum Particle;

// Tabs count from 1 here, like the planets, so the map takes the first number after the six
// planets: 7. It is no value of Planet and must not be cast to one.
constexpr int Map = PlanetCount + 1;  // the funding menu's seventh tab

}  // namespace

// Closing the funding menu runs the main menu's opening callback again: CorvusMainIsOpen is false
// while the projects cover it, so its texts weren't written in the meantime. The project texts set
// at the end come from constant tables and tuning, so they need no later refresh.
void Corvus::StartMenus() {
    mm.MN->Attach(Menu::Corvus, {.Widgets = widgets.Panel, .Opened = [this] { OpenCorvusMenuBatcher(); }});
    mm.MN->Attach(Menu::CorvusProjects, {.Widgets = widgets.Projects,
                                         .Opened = [this] { OpenProjectsMenu(); },
                                         .Closed = [this] { OpenCorvusMenuBatcher(); }});
    mm.MN->Opens(*widgets.OpenProjects, Menu::CorvusProjects);
    mm.Ring->Attach(widgets.Ring);
    // The tab bar counts from 0 and SelectPlanet from 1: the third tab arrives as 2 and selects 3,
    // GamaSix.
    widgets.Planets->OnChosen += [this](std::size_t tab) { SelectPlanet(static_cast<int>(tab) + 1); };
    widgets.OneStage->OnToggled += [this](bool on) { mm.CUST->Set(&GameState::Proj_IBB, on); };
    mm.Auto->AddToggleBar(AutoRow::Corvus1, Menu::Corvus, widgets.Automation);
    mm.Auto->AddToggleBar(AutoRow::Corvus2, Menu::CorvusProjects, widgets.ProjectsAutomation);
    SetProjectTexts();
    LoadingGameCloseSubMenus();
}

// Corvus counts as open only while the funding menu isn't on top of it, so this and ProjMenuIsOpen
// are never both true. The refreshes rely on that to write the texts of one menu at a time.
bool Corvus::CorvusMainIsOpen() const {
    return mm.MN->IsOpen(Menu::Corvus) && !mm.MN->IsOpen(Menu::CorvusProjects);
}

bool Corvus::ProjMenuIsOpen() const {
    return mm.MN->IsOpen(Menu::CorvusProjects);
}

// Serves both as the opening callback of Corvus and the closing one of the funding menu. Access is
// checked before the texts are written, so that a box just unlocked is shown with its current
// numbers.
void Corvus::OpenCorvusMenuBatcher() {
    if (!CorvusMainIsOpen()) return;
    CheckAccess();
    CorvCommonUpgBatcher();
}

void Corvus::OpenProjectsMenu() {
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Corvus2));
    CheckProjOptions();
    // Returns to the tab last shown, the map included. SelectPlanet ends in the common refresh, so
    // the opening needs none of its own.
    SelectPlanet(mapSelected ? Map : static_cast<int>(selected));
}

// Takes tab 1 .. 7. The map leaves `selected` at the last planet, so SelectedPlanet() is a valid
// planet at any time; code that shows projects has to test `mapSelected` as well.
void Corvus::SelectPlanet(int tab) {
    mapSelected = tab == Map;
    if (!mapSelected) selected = static_cast<Planet>(tab);
    // OnChosen leads back into this method, so the bar is moved only when it shows another tab.
    // Both fields are already set by then, and a nested call for the same tab finds the same
    // state.
    if (widgets.Planets->Selected() != static_cast<std::size_t>(tab - 1))
        widgets.Planets->Select(static_cast<std::size_t>(tab - 1));
    CorvCommonUpgBatcher();
}

void Corvus::CheckAccess() {
    mm.UMU->CheckEverything();
    // One flag decides both the beacon's box and the Ixion chip, and ResourceTextUpdater tests the
    // same flag before it writes the amount. Likewise DCBox follows the perk that
    // CorvusMainTextBatcher tests for its text. Keep each pair in step, or a visible box shows an
    // old text.
    const bool ixion = mm.Unlocked[Ixion];
    widgets.BeaconBox->SetActive(ixion);
    widgets.IxionChip->SetActive(ixion);
    widgets.Boost->SetActive(mm.OTB_CF);
    widgets.DCBox->SetActive(mm.Perk_Bu[7]);
    mm.Auto->MenuToggleBarChecker(ToggleBarNumber(AutoRow::Corvus1));
}

void Corvus::CheckProjOptions() {
    // The setting in the game state leads and the toggle follows. OnToggled writes the setting
    // back, so the toggle is touched only when the two differ.
    if (widgets.OneStage->IsOn() != mm.Proj_IBB) widgets.OneStage->SetOn(mm.Proj_IBB);
    // The one-stage option changes what StagesTaken returns, and with it the count on the fund
    // buttons.
    if (ProjMenuIsOpen()) SetAllCorvusBulkBuyTexts();
}

// The refreshes.

void Corvus::CorvusTextUpdateTick() {
    // The light refresh: amounts and button colours move with income, while levels, bonuses and
    // stage texts are left to CorvCommonUpgBatcher. Whatever changes those has to call that one.
    if (!CorvusMainIsOpen() && !ProjMenuIsOpen()) return;
    ResourceTextUpdater();
    mm.BR->SetColoredButtons(Tints::Expeditions);
}

// The full refresh, to be called after anything that changes levels, bonuses or the planet on
// show. CorvusMainTextBatcher returns at once under the funding menu; the resources and the buy
// buttons serve both menus.
void Corvus::CorvCommonUpgBatcher() {
    if (!CorvusMainIsOpen() && !ProjMenuIsOpen()) return;
    CorvusMainTextBatcher();
    ResourceTextUpdater();
    SetAllCorvusBulkBuyTexts();
    if (ProjMenuIsOpen()) SetAllProjectsOverlaysAndTexts();
}

void Corvus::CorvusMainTextBatcher() {
    if (!CorvusMainIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    widgets.Lines[1].Row.Level->SetText(numbers.NumberToString(mm.ExtractionOps, {.DecimalPlaces = 0}));
    widgets.Lines[2].Row.Level->SetText(numbers.NumberToString(mm.RadarLevel));
    widgets.Lines[3].Row.Level->SetText(numbers.NumberToString(mm.BeaconLevel));
    for (const int line : {1, 2, 3})
        widgets.Lines[line].Row.Progress->SetFill(FillLevelBar(line == 1   ? static_cast<int>(mm.ExtractionOps)
                                                               : line == 2 ? mm.RadarLevel
                                                                           : mm.BeaconLevel));

    widgets.Extractions->SetText(numbers.NumberToString(CurrentExtractionsDone(), TwoDecimalsIfNeeded));
    widgets.GPBonus->SetText("+" + numbers.NumberToString(GPBonus(), TwoDecimals) + "%");
    widgets.SCBonus->SetText("+" + numbers.NumberToString(SCBonus(), TwoDecimals) + "%");
    if (mm.Perk_Bu[7]) widgets.DCBonus->SetText("+" + numbers.NumberToString(DCBonus(), TwoDecimals) + "%");
    widgets.Multi->SetText("x" + numbers.NumberToString(RadarAndBeaconBonus(), TwoDecimals));
    // At beacon level 0 the multiplier is titled as the radar's alone; from level 1 the title
    // names both.
    widgets.MultiTitle->SetText(mm.BeaconLevel < 1 ? "TOTAL RADAR MULTI" : "RADAR & BEACON MULTI");
}

void Corvus::ResourceTextUpdater() {
    const Converter& numbers = mm.Numbers;
    // Helion is written twice because each menu has its own text for it: it pays for the
    // extractions in one and the projects in the other.
    widgets.Helion->SetText(numbers.NumberToString(mm.Amt[Helion], TwoDecimals));
    widgets.ProjectsHelion->SetText(numbers.NumberToString(mm.Amt[Helion], TwoDecimals));
    widgets.Delta->SetText(numbers.NumberToString(mm.Amt[Delta], TwoDecimals));
    if (mm.Unlocked[Ixion]) widgets.Ixion->SetText(numbers.NumberToString(mm.Amt[Ixion], TwoDecimals));
}

// Shows what one press brings at the current bulk amount. It must run again when that amount, the
// one-stage option or the planet on show changes, and it brings the notification dots up to date
// on the way.
void Corvus::SetAllCorvusBulkBuyTexts() {
    const int count = mm.BB->BBval;
    const Converter& numbers = mm.Numbers;
    if (CorvusMainIsOpen()) {
        // Operations add up, so the gain is a product: 10 operations at 2.5 extractions each show
        // 25. Radar and beacon levels multiply, so theirs is a power: a base of 1.1 and 2 levels
        // give 1.21.
        widgets.Lines[1].Gain->SetText("+" + numbers.NumberToString(ExtractionsPerOp() * count, TwoDecimals));
        widgets.Lines[2].Gain->SetText(
            "x" + numbers.NumberToString(std::pow(RadarBonusBase(), count), {.DecimalPlaces = 2, .DecIfNeeded = 3}));
        widgets.Lines[3].Gain->SetText(
            "x" + numbers.NumberToString(std::pow(BeaconBonusBase(), count), {.DecimalPlaces = 2, .DecIfNeeded = 3}));
    }
    // On the map `selected` still names the last planet, whose projects aren't on show, hence the
    // second test. The count on a button is held at 0 or more, for projects with nothing left to
    // fund.
    if (ProjMenuIsOpen() && !mapSelected) {
        const int first = FirstProjectOf(selected);
        for (int project = first; project < first + 3; ++project)
            widgets.Project[project].Stages->SetText(
                "FUND PROJECT x" + numbers.NumberToString(std::max(StagesTaken(project, count), 0)));
    }
    SetCorvusNotificationDots();
    mm.Lines->Refresh(Tints::Expeditions);
}

// A project is worth a dot while nothing is funded of it, it is open, and Helion covers its first stage with 10 % to
// spare.
bool Corvus::ProjectReady(int project) const {
    // Looks at the bought stages and not at Stages(), which also counts the free stage. The price
    // is worked out last, only for an open project with nothing funded. A first stage of 200
    // Helion lights the dot from 220.
    return mm.CFL[project] == 0 && ProjOpen(project) && mm.Amt[Helion] >= PROJ(project, 1) * 1.1;
}

void Corvus::SetCorvusNotificationDots() {
    if (!CorvusMainIsOpen() && !ProjMenuIsOpen()) return;
    bool any = false;
    for (const PlanetRow& row : Planets()) {
        // The planet's number is its row's position in the table plus one, so the loop has to take
        // the rows by reference: a copy would have an address outside the table.
        const int planet = static_cast<int>(&row - Planets().data()) + 1;
        const int first = FirstProjectOf(static_cast<Planet>(planet));
        bool ready = false;
        // Once one of the three projects is ready, the `||` skips the price of the others.
        for (int project = first; project < first + 3; ++project) ready = ready || ProjectReady(project);
        widgets.PlanetDots[planet]->SetActive(ready);
        any = any || ready;
    }
    widgets.ProjectsDot->SetActive(any);
}

// Clears the dots without a look at the state, and unlike SetCorvusNotificationDots does so with
// both menus closed. Dots lit by earlier state don't linger; the next refresh in an open menu
// lights the right ones.
void Corvus::LoadingGameCloseSubMenus() {
    widgets.ProjectsDot->SetActive(false);
    for (Node* dot : widgets.PlanetDots) dot->SetActive(false);
}

// The funding menu's texts, for the planet on show.

void Corvus::SetAllProjectsOverlaysAndTexts() {
    if (!ProjMenuIsOpen() || mapSelected) return;
    const Converter& numbers = mm.Numbers;
    // The maximum counts the free stage and so does Stages(), so the text and the bar compare like
    // with like and a full project reads as full.
    const int most = MaxLevel(selected);
    widgets.PlanetBoost->SetText(fmt::format("{}: boost x{}, {} stages each", PlanetRowOf(selected).Name,
                                             numbers.NumberToString(ProjectBonus(selected), TwoDecimals),
                                             numbers.NumberToString(most)));
    const int first = FirstProjectOf(selected);
    for (int project = first; project < first + 3; ++project) {
        const ProjectWidgets& shown = widgets.Project[project];
        for (const int bonus : {1, 2}) {
            shown.Bonus[bonus]->SetText(BonusText(project, bonus));
            shown.Result[bonus]->SetText(ResultText(project, bonus));
        }
        const int stages = Stages(project);
        shown.Stage->SetText(
            fmt::format("FUNDING STAGE: {}/{}", numbers.NumberToString(stages), numbers.NumberToString(most)));
        shown.Fill->SetFill(FillProgressBar(static_cast<double>(stages), static_cast<double>(most)));
        // The two overlays are independent: the lock goes by the stages of all projects together,
        // the full mark by this project's own remaining stages.
        shown.Locked->SetActive(!ProjOpen(project));
        shown.Full->SetActive(ProjDelta(project) < 1);
    }
}

// Gives the bonus of all the project's stages first and that of a single stage in brackets. The
// flat kind names no extractions, as it grows with the stages alone, and both its values are cut
// to whole numbers.
std::string Corvus::BonusText(int project, int bonus) const {
    const Converter& numbers = mm.Numbers;
    const ProjectBonusRow& row = ProjectRowOf(project).Bonuses[bonus];
    const double perExtraction = BonusPerExtraction(project, bonus);
    const double perStage = BonusPerStage(project, bonus);
    switch (row.Kind) {
        case ProjectBonusKind::Percent:
        case ProjectBonusKind::PercentFloorOne:
            return fmt::format("{}{}% ({}%) per Extraction", row.Label,
                               numbers.NumberToString(perExtraction, TwoDecimals),
                               numbers.NumberToString(perStage, TwoDecimals));
        case ProjectBonusKind::Divider:
            return fmt::format("{}{} (/{}) per Extraction", row.Label,
                               numbers.NumberToString(perExtraction, TwoDecimals),
                               numbers.NumberToString(perStage, TwoDecimals));
        case ProjectBonusKind::Flat:
            return fmt::format("{}{} (+{})", row.Label, numbers.NumberToString(static_cast<int>(perExtraction)),
                               numbers.NumberToString(static_cast<int>(perStage)));
        case ProjectBonusKind::PerTenThousand: {
            constexpr NumberStyle style{.DecimalPlaces = 2, .DecIfNeeded = 3};
            return fmt::format("{}{} (/{}) per 10k Extractions", row.Label,
                               numbers.NumberToString(perExtraction, style), numbers.NumberToString(perStage, style));
        }
    }
    // Each kind returns inside the switch; this line serves a value outside the enum. Without a
    // default case, compilers can warn when a new kind is left out.
    return {};
}

std::string Corvus::ResultText(int project, int bonus) const {
    const Converter& numbers = mm.Numbers;
    const ProjectBonusRow& row = ProjectRowOf(project).Bonuses[bonus];
    // The decimals come from the project's row: Sunlock's divider asks for 1, most rows for 0. The
    // flat kind ignores them, casts to int and adds the row's unit, so 3 reads "+3 ML" for
    // Goliath.
    const NumberStyle style{.DecimalPlaces = row.ResultDecimals};
    switch (row.Kind) {
        case ProjectBonusKind::Percent:
        case ProjectBonusKind::PercentFloorOne:
            return "+" + numbers.NumberToString(BResult(project, bonus), style) + "%";
        case ProjectBonusKind::Divider:
        case ProjectBonusKind::PerTenThousand: return "/" + numbers.NumberToString(BResult(project, bonus), style);
        case ProjectBonusKind::Flat:
            return "+" + numbers.NumberToString(static_cast<int>(BResult(project, bonus))) + std::string(row.Unit);
    }
    return {};
}

// Written once: the titles and the locks' texts.
void Corvus::SetProjectTexts() {
    for (int project = 1; project <= ProjectCount; ++project) {
        const ProjectWidgets& shown = widgets.Project[project];
        shown.Title->SetText(ProjectRowOf(project).Title);
        // The requirement comes from the constant tuning, so the lock's text holds for the whole
        // run; only its visibility changes later.
        shown.Needs->SetText(
            fmt::format("INCREASE YOUR TOTAL FUNDING STAGES ACROSS OTHER PROJECTS TO ACCESS ({})", UnlockReq(project)));
    }
}

}  // namespace orvak
