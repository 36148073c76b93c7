/*
 * Builds the two full-screen menus of Corvus as trees of views: the main menu with its three
 * levelled lines, and the funding menu with a tab for each planet and one for the map. The helpers
 * make single rows and cards, and the two screen functions join them. While a tree is built, Bind
 * stores pointers to the new widgets in CorvusWidgets, through which the manager later reaches
 * texts, buttons and covers. No price or bonus is worked out here. Both menus fill the same
 * struct, but separate fields of it.
 */
#include <fmt/format.h>

#include "expeditions/CorvusWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

using enum Particle;

// Entry 0 becomes help-1 and entry 4 help-5. The loop in CorvusScreen ends at a fixed 5 and the
// Help slots in CorvusWidgets are sized to match, so a sixth text needs both widened.
constexpr std::string_view Help[] = {
    "Extraction operations are paid in Helion. Each one sends a crew out to bring back extractions, and the "
    "extractions done raise the Singularity Cubes and the G-Points you gain.",
    "Radar levels, paid in Delta, multiply all of those bonuses, a little more with every level. Past a hundred "
    "levels the price climbs faster, and faster again every fifty from 150 on.",
    "The beacon, paid in Ixion once its panel is bought, multiplies them once more. It is a very bright lamp.",
    "The funding menu spends Helion on eighteen projects, three on each planet. Each stage adds to two bonuses, and "
    "most of them grow with every extraction done. Funding stages anywhere opens the next projects.",
    "A reset sends every crew home: operations, radar, beacon and project stages start again from nothing. A "
    "Singularity Event closes Corvus itself, and the beacon with it.",
};

constexpr std::string_view MapNotes[] = {
    "Alpha-Prime, Wasta and Ga-Ma Six lie closest to the station; their projects are the cheapest to start.",
    "Son-Egetuar is the Egetuarian Empire's home. A lime perk makes its projects cheaper.",
    "Shiva-Ten keeps the Beta labs, and Terra the Yondulan scientists.",
    "Perks boost whole planets, in pairs, for every radar level bought.",
};

// Gain becomes a second pointer to the label in widgets.Row.Value, so the copy has to follow
// UpgradeRow, which is handed that struct to fill. A text written through one pointer shows
// through the other.
View Line(std::string name, std::string_view title, Particle pays, CorvusLineWidgets& widgets) {
    const Motif& currency = theme::Particles[IndexOf(pays)];
    const View row = UpgradeRow(std::move(name), title, theme::Corvus, currency, widgets.Row);
    // Its figure is what the bulk amount brings.
    widgets.Gain = widgets.Row.Value;
    return SharingHeight(row);
}

// The label comes in as a reference to a pointer, so that Bind writes into the caller's field of
// CorvusWidgets. Taken by value, the field would stay null.
View BonusFact(std::string name, std::string_view title, Label*& value, Color ink = theme::Corvus.Accent) {
    return Row({Quiet(title).Grow(), Strong().Ink(ink).Named("value").Bind(value)})
        .Gap(theme::SmallGap)
        .Padding(theme::SmallGap)
        .Named(std::move(name));
}

// The widgets passed in must be the entry of the same project number: the number picks the
// description and the card's name, while the other texts arrive later through the bound labels.
View ProjectCard(int project, ProjectWidgets& widgets) {
    const Motif& helion = theme::Particles[IndexOf(Helion)];
    Views lines{Note(ProjectRowOf(project).Description).Wrapping().Named("story")};
    for (const int bonus : {1, 2}) {
        lines.push_back(
            Row({Small().Wrapping().Named(fmt::format("bonus-{}", bonus)).Bind(widgets.Bonus[bonus]).Grow(),
                 Strong().Ink(theme::Good).Named(fmt::format("result-{}", bonus)).Bind(widgets.Result[bonus])})
                .Gap(theme::SmallGap));
    }
    lines.push_back(Small().Named("stage").Bind(widgets.Stage));
    lines.push_back(ProgressBar(theme::Corvus.Accent, widgets.Fill).Height(theme::SmallGap));
    // The FULLY FUNDED cover shares this row with the fund button and starts hidden, so it has to
    // be shown through widgets.Full.
    lines.push_back(Row({
                            Small().Named("stages").Bind(widgets.Stages).Grow(),
                            BuyButton("fund", helion, theme::Corvus.Accent).Bind(widgets.Fund),
                            PriceCover({Icon("check_circle", theme::Good, theme::SmallIcon), Note("FULLY FUNDED")})
                                .Named("full")
                                .Hidden()
                                .Bind(widgets.Full),
                        })
                        .Gap(theme::SmallGap));
    // The lock lies over all but the title, so that a player sees what waits.
    const View details = Column(lines).Gap(theme::SmallGap);
    details.With({PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon),
                              Note().Wrapping().Named("needs").Bind(widgets.Needs).Grow()})
                      .Named("locked")
                      .Hidden()
                      .Bind(widgets.Locked)});
    return Card({Column({Strong().Ink(theme::Corvus.Accent).Named("title").Bind(widgets.Title), details})
                     .Gap(theme::SmallGap)
                     .Padding(theme::Gap)
                     .Grow()})
        .Named(fmt::format("project-{}", project));
}

}  // namespace

View CorvusScreen(CorvusWidgets& widgets, BulkBuyWidgets& bulk) {
    const View amounts =
        Column({Row({AmountChip("Helion", theme::Particles[IndexOf(Helion)], widgets.Helion).Grow(),
                     AmountChip("Delta", theme::Particles[IndexOf(Delta)], widgets.Delta).Grow()})
                    .Gap(theme::SmallGap),
                AmountChip("Ixion", theme::Particles[IndexOf(Ixion)], widgets.Ixion).Bind(widgets.IxionChip)})
            .Gap(theme::SmallGap);
    // emplace makes the cover inside the optional and returns a reference to it, so the Bind calls
    // below write to the stored object and not to a temporary. Building the screen again would
    // replace it, along with the pointers it held.
    UnlockCover& cover = widgets.BeaconCover.emplace(UnlockCover{Unlock::Beacon});
    const Motif& ixion = theme::Particles[IndexOf(Ixion)];
    const View beacon = Line("beacon", "Beacon", Ixion, widgets.Lines[3]);
    // The cover hangs on the beacon's row, and that row later goes into BeaconBox. Hiding the box
    // therefore hides both, while the cover can be lifted on its own once the beacon is bought.
    beacon.With({PriceCover({Note("Unlock the beacon").Grow(), BuyButton("buy", ixion, ixion.Accent).Bind(cover.Buy)})
                     .Bind(cover.Overlay)});

    // A braced list is evaluated in the order written, which is also the order of the rows in the
    // menu. The Data Cube row, the boost icon and the beacon box start hidden.
    Views rows{
        amounts,
        BonusFact("extractions-done", "Extractions done", widgets.Extractions),
        BonusFact("singularity-cubes", "Singularity Cube gain", widgets.SCBonus, theme::Good),
        BonusFact("g-points", "G-Point output", widgets.GPBonus, theme::Good),
        BonusFact("data-cubes", "Data Cube gain", widgets.DCBonus, theme::Good).Hidden().Bind(widgets.DCBox),
        Row({Quiet().Named("title").Bind(widgets.MultiTitle).Grow(),
             Strong().Ink(theme::Corvus.Accent).Named("value").Bind(widgets.Multi),
             Icon("bolt", theme::Good, theme::SmallIcon).Named("boost").Hidden().Bind(widgets.Boost)})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap)
            .Named("multi"),
        Line("extractions", "Extraction operations", Helion, widgets.Lines[1]),
        Line("radar", "Radar", Delta, widgets.Lines[2]),
        Column({beacon}).Hidden().Bind(widgets.BeaconBox),
        ActionButton("projects", "FUNDING PROJECTS", theme::Corvus.Accent)
            .Bind(widgets.OpenProjects)
            .With({Dot().Bind(widgets.ProjectsDot)}),
        AutomationToggleBar(AutoRow::Corvus1, widgets.Automation),
    };
    for (int panel = 1; panel <= 5; ++panel)
        rows.push_back(Note(Help[panel - 1]).Wrapping().Named(fmt::format("help-{}", panel)).Bind(widgets.Help[panel]));
    const Views body{List(rows).Gap(theme::SmallGap).Grow(), QuickNavBar(widgets.Ring)};
    return FullMenu("corvus", {.Title = "CORVUS", .Actions = {BulkAmountPill(bulk)}, .Body = body}, widgets.Panel);
}

// The pages are built before the tabs, since each tab takes a pointer to its page, and the tabs
// before their flashes and dots, which are added to finished buttons.
View CorvusProjectsScreen(CorvusWidgets& widgets, BulkBuyWidgets& bulk) {
    Views pages;
    std::vector<Segments::Choice> tabs;
    for (const PlanetRow& planet : Planets()) {
        // The number is the element's place in the table, so the first planet gives 0 + 1 = 1. The
        // loop must bind a reference, because a copy would not lie in the table and the
        // subtraction would mean nothing.
        const int number = static_cast<int>(&planet - Planets().data()) + 1;
        Views cards;
        const int first = FirstProjectOf(static_cast<Planet>(number));
        // A planet's three projects are numbered in a run: a first project of 4 gives cards 4, 5
        // and 6.
        for (int project = first; project < first + 3; ++project)
            cards.push_back(ProjectCard(project, widgets.Project[project]));
        pages.push_back(List(cards).Gap(theme::SmallGap).Grow().Bind(widgets.PlanetPages[number]));
        tabs.push_back({std::string(planet.Node), std::string(planet.Short), &pages.back().As()});
    }
    Views notes;
    for (const std::string_view note : MapNotes) notes.push_back(Note(note).Wrapping());
    // The map takes the slot after the last planet, which is why PlanetPages runs to PlanetCount +
    // 1.
    pages.push_back(List(notes).Gap(theme::SmallGap).Grow().Bind(widgets.PlanetPages[PlanetCount + 1]));
    tabs.push_back({"map", "Map", &pages.back().As()});

    const View planets = Tabs(tabs, theme::Corvus.Accent).Named("planets").Bind(widgets.Planets);
    // The flash lies under the dot, which says there is news whatever lights up.
    for (int planet = 1; planet <= PlanetCount; ++planet) {
        // At counts from 0 and the planets from 1. The Bind above fills widgets.Planets, so this
        // loop cannot come before it. The map's tab gets neither flash nor dot.
        Button& tab = widgets.Planets->At(planet - 1);
        tab.Add(Box(OutlinedSurface(theme::Flash, theme::Round))
                    .Named("flash")
                    .Floating()
                    .Hidden()
                    .Bind(widgets.PlanetFlashes[planet]));
        tab.Add(Dot().Bind(widgets.PlanetDots[planet]));
    }

    Views body{
        planets,
        Row({Small().Named("boost").Bind(widgets.PlanetBoost).Grow(),
             SmallSwitch("one-stage", "One stage a tap").Bind(widgets.OneStage)})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap),
    };
    body.insert(body.end(), pages.begin(), pages.end());
    body.push_back(AutomationToggleBar(AutoRow::Corvus2, widgets.ProjectsAutomation));
    // This menu needs a Helion label of its own: a field holds one pointer, and binding
    // widgets.Helion again would lose the main menu's label.
    const Views header{AmountChip("Helion", theme::Particles[IndexOf(Helion)], widgets.ProjectsHelion)};
    return FullMenu("corvus-projects",
                    {.Title = "FUNDING PROJECTS", .Header = header, .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Projects);
}

}  // namespace orvak
