/*
 * Builds the node trees of the colony and its upgrades division, and stores pointers to the live
 * parts in TiberiusWidgets. The helpers make single chips and rows; TiberiusScreen and
 * TiberiusDivisionScreen put them in order and wrap them in a full menu. No game state is read
 * here: labels are bound without figures, and the refreshes in TiberiusMenus.cpp fill them. Both
 * screens must therefore be built before StartMenus uses the pointers.
 */
#include <fmt/format.h>

#include "expeditions/TiberiusWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

using enum Particle;

// Entry 0 goes to widgets.Help[1] and entry 1 to widgets.Help[2]; a further text would need the
// loop in TiberiusScreen and the range of Help to grow as well.
constexpr std::string_view Help[] = {
    "Particles sent to the colony come back as emblems. Every emblem held raises the output of Epsilon, Fenix, "
    "Gamma and Helion, each by its own percent. The colonists take the emblems very seriously.",
    "Emblems also buy the milestones of the upgrades division, which reach far past the colony. A reset takes the "
    "emblems, the purchases and most milestones; perks keep some of them.",
};

constexpr std::string_view EM11Help =
    "The milestone booster counts as one more milestone for each level, and every milestone bonus grows with the "
    "milestones counted. It has no last level worth speaking of.";

// Ordered by milestone number, with EM1 at index 0. EM11 is not in the table, as its title is
// given where its card is built.
constexpr std::string_view MilestoneTitles[] = {
    "City output",
    "Beta and Ceti",
    "City Solutions",
    "More emblems",
    "Delta, Epsilon and Fenix",
    "Gamma, Helion and Ixion",
    "Conversion levels",
    "Researches",
    "Infinity upgrades",
    "Data Cube milestones",
};

// Runs parallel to UpgradePaidWith, both indexed by upgrade number less one: EU4 takes index 3 in
// each, so "Gamma output" is paid with Delta. Reordering one table alone would put a title beside
// the wrong price.
constexpr std::string_view UpgradeTitles[] = {
    "More emblems mk1", "Epsilon output",    "Fenix output",     "Gamma output",       "Helion output",
    "More emblems mk2", "Epsilon and Fenix", "Gamma and Helion", "Every emblem bonus",
};

// Binds the amount and the chip around it together, because ResourceTextUpdater tests the first
// and then uses the second.
View Chip(Particle particle, TiberiusWidgets& widgets) {
    return AmountChip(ParticleName[particle], theme::Particles[IndexOf(particle)], widgets.Amounts[particle])
        .Bind(widgets.Chips[particle])
        .Grow();
}

// Has its own pointers, apart from those of Chip, since Ceti, Ixion, Epsilon and Fenix have a chip
// in both menus and one pointer could not serve two labels.
View DivisionChip(Particle particle, TiberiusWidgets& widgets) {
    return AmountChip(ParticleName[particle], theme::Particles[IndexOf(particle)], widgets.DivisionAmounts[particle])
        .Bind(widgets.DivisionChips[particle])
        .Grow();
}

View EmblemRow(Particle row, EmblemRowWidgets& widgets) {
    const Motif& currency = theme::Particles[IndexOf(row)];
    const std::string name = fmt::format("{}-emblems", NodeName(ParticleName[row]));
    const View line =
        UpgradeRow(name, fmt::format("{} emblems", ParticleName[row]), theme::Tiberius, currency, widgets.Row);
    // The gain is placed beside the level label, whose pointer UpgradeRow has just filled in; this
    // line cannot move above that call.
    widgets.Row.Level->Parent()->Add(Small().Ink(theme::Good).Named("gain").Bind(widgets.Gain));
    // Box is the outermost node of the row, so switching it off in OpenTiberiusMenuBatcher takes
    // the price and button along with the texts.
    return SharingHeight(line).Bind(widgets.Box);
}

// Takes the upgrade's number from 1 to 9 and subtracts one for both tables. Unlike an emblem row
// it binds no box, as the upgrades are not hidden one by one.
View UpgradeLine(int upgrade, EmblemUpgradeWidgets& widgets) {
    const Particle pays = UpgradePaidWith[upgrade - 1];
    const Motif& currency = theme::Particles[IndexOf(pays)];
    const View line = UpgradeRow(fmt::format("eu-{}", upgrade), NumberedTitle(upgrade, UpgradeTitles[upgrade - 1]),
                                 theme::Tiberius, currency, widgets.Row);
    widgets.Row.Level->Parent()->Add(Small().Ink(theme::Good).Named("next").Bind(widgets.Next));
    return SharingHeight(line);
}

}  // namespace

View TiberiusScreen(TiberiusWidgets& widgets, BulkBuyWidgets& bulk) {
    Views raised;
    // One column for each raised particle: its name, the percent in all, and the percent an
    // emblem. SetTiberiusMainTexts walks the same EmblemRaised list, so a particle added there
    // gets both its labels and its texts.
    for (const Particle particle : EmblemRaised)
        raised.push_back(
            Column(
                {Small(ParticleName[particle]),
                 Strong().Ink(theme::Particles[IndexOf(particle)].Accent).Named("bonus").Bind(widgets.Bonus[particle]),
                 Small().Named("per-emblem").Bind(widgets.EachEmblem[particle])})
                .Named(NodeName(ParticleName[particle]))
                .Grow());
    // Chips for the four particles that pay for emblem rows. The boost icon starts hidden and is
    // shown by OpenTiberiusMenuBatcher when OTB_TO is set.
    Views rows{
        Row({Chip(Ceti, widgets), Chip(Ixion, widgets)}).Gap(theme::SmallGap),
        Row({Chip(Epsilon, widgets), Chip(Fenix, widgets)}).Gap(theme::SmallGap),
        Row({Quiet("Emblems").Grow(), Value().Ink(theme::Tiberius.Accent).Named("emblems").Bind(widgets.Emblems),
             Icon("bolt", theme::Good, theme::SmallIcon).Named("boost").Hidden().Bind(widgets.Boost)})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap),
        Row(raised).Gap(theme::SmallGap).Padding(theme::SmallGap).Named("bonuses"),
    };
    for (const Particle row : OfferedEmblemRows) rows.push_back(EmblemRow(row, widgets.Rows[row]));
    // The dot is a child of the button, and SetTUDNotificationDots lights it for anything ready in
    // the division.
    rows.push_back(ActionButton("division", "UPGRADES DIVISION", theme::Tiberius.Accent)
                       .Bind(widgets.OpenDivision)
                       .With({Dot().Bind(widgets.DivisionDot)}));
    rows.push_back(AutomationToggleBar(AutoRow::Tiberius1, widgets.Automation));
    for (int panel = 1; panel <= 2; ++panel)
        rows.push_back(Note(Help[panel - 1]).Wrapping().Named(fmt::format("help-{}", panel)).Bind(widgets.Help[panel]));
    const Views body{List(rows).Gap(theme::SmallGap).Grow(), QuickNavBar(widgets.Ring)};
    return FullMenu("tiberius", {.Title = "TIBERIUS COLONY", .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Panel);
}

View TiberiusDivisionScreen(TiberiusWidgets& widgets, BulkBuyWidgets& bulk) {
    const Motif& emblems = theme::Tiberius;
    Views milestones;
    for (int milestone = 1; milestone <= 10; ++milestone) {
        MilestoneWidgets& row = widgets.Milestones[milestone];
        milestones.push_back(PurchaseRow(fmt::format("em-{}", milestone),
                                         NumberedTitle(milestone, MilestoneTitles[milestone - 1]),
                                         BuyButton("buy", emblems, emblems.Accent), row.Row));
        // The row's description label doubles as the bonus text. PurchaseRow fills that pointer,
        // so the copy has to come after it; taken earlier it would still be null.
        row.Bonus = row.Row.Description;
    }
    const View em11 =
        Column({
                   UpgradeRow("em-11", NumberedTitle(11, "Milestone booster"), emblems, emblems, widgets.EM11),
                   Small().Wrapping().Named("count").Bind(widgets.Count),
                   Row({SmallSwitch("first", "First").Bind(widgets.EM11First),
                        SmallSwitch("one-level", "One level a tap").Bind(widgets.EM11OneLevel),
                        SmallSwitch("no-dot", "No dot").Bind(widgets.EM11NoDot)})
                       .Gap(theme::SmallGap),
                   Note(EM11Help).Wrapping().Named("help").Bind(widgets.EM11Help),
               })
            .Gap(theme::SmallGap)
            .Named("booster")
            .Bind(widgets.EM11Box);
    // The count is the line below the card: the card's own figure would be a second one.
    widgets.EM11.Value->SetActive(false);
    // Index 5 puts the booster between EM5 and EM6, the same place as EM11Place in
    // TiberiusMenus.cpp. CheckEM11Options later moves the box within this list, so the two numbers
    // must change together.
    milestones.insert(milestones.begin() + 5, em11);
    const View milestonePage = List(milestones).Gap(theme::SmallGap).Grow().Bind(widgets.MilestoneList);

    // Each upgrades page starts with chips for exactly the particles that pay for it: Ixion to
    // Epsilon for EU1 to EU5, then Fenix, Gamma, Helion and Alpha for EU6 to EU9.
    Views first{Row({DivisionChip(Ixion, widgets), DivisionChip(Beta, widgets)}).Gap(theme::SmallGap),
                Row({DivisionChip(Ceti, widgets), DivisionChip(Delta, widgets)}).Gap(theme::SmallGap),
                DivisionChip(Epsilon, widgets)};
    for (int upgrade = 1; upgrade <= 5; ++upgrade) first.push_back(UpgradeLine(upgrade, widgets.Upgrades[upgrade]));
    Views second{Row({DivisionChip(Fenix, widgets), DivisionChip(Gamma, widgets)}).Gap(theme::SmallGap),
                 Row({DivisionChip(Helion, widgets), DivisionChip(Alpha, widgets)}).Gap(theme::SmallGap)};
    for (int upgrade = 6; upgrade <= 9; ++upgrade) second.push_back(UpgradeLine(upgrade, widgets.Upgrades[upgrade]));
    const View firstPage = List(first).Gap(theme::SmallGap).Grow();
    const View secondPage = List(second).Gap(theme::SmallGap).Grow();

    // The tabs take pointers to the page nodes, so the pages are built first. Their order is what
    // SelectTab and ShowCorrectRows read as the value of Tab.
    const View tabs = Tabs({{"milestones", "Milestones", &milestonePage.As()},
                            {"upgrades-1", "Upgrades I", &firstPage.As()},
                            {"upgrades-2", "Upgrades II", &secondPage.As()}},
                           emblems.Accent)
                          .Named("tabs")
                          .Bind(widgets.Tabs);
    // Tab positions count from 0 and TabDots from 1. This needs widgets.Tabs, which the Bind just
    // above fills.
    for (int tab = 1; tab <= 3; ++tab) widgets.Tabs->At(tab - 1).Add(Dot().Bind(widgets.TabDots[tab]));
    const Views header{AmountChip("Emblems", emblems, widgets.DivisionEmblems)};
    // The automation bar stands outside the pages, so one bar serves both upgrades tabs;
    // StartMenus gives it the condition that leaves out the milestones.
    const Views body{tabs, milestonePage, firstPage, secondPage,
                     AutomationToggleBar(AutoRow::Tiberius2, widgets.DivisionAutomation)};
    return FullMenu("tiberius-division",
                    {.Title = "UPGRADES DIVISION", .Header = header, .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Division);
}

}  // namespace orvak
