/*
 * Builds the City's menu as a tree of views and, on the way, binds the nodes and labels into
 * CoTWidgets, through which the manager later writes texts and shows or hides parts. The figures
 * start without values here; this code decides layout, names and colours. CoTScreen puts the
 * amounts, bonuses and boxes on top and the investments, toggle bar and help in a list below,
 * using the small builders above it for the parts that repeat.
 */
#include <fmt/format.h>

#include "facilities/CoTWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// Shown in this order as help-1 to help-3. Another text also needs the loop in CoTScreen and the
// range of CoTWidgets::Help to grow.
constexpr std::string_view Help[] = {
    "Particles invested in the City come back as Solutions. Every Solution raises the output of Alpha, Beta, Ceti "
    "and Delta, each by its own percent; the planners call it urban renewal.",
    "Epsilon and Fenix are invested first. Perks open the other particles' districts, and some perks make a "
    "Solution count for more.",
    "A reset clears the City: its Solutions and every investment. Each run builds it again, a little faster.",
};

View Investment(Particle particle, InvestmentWidgets& widgets) {
    const Motif& currency = theme::Particles[IndexOf(particle)];
    // The node's name is part of the path by which the line is found, as in
    // "city/epsilon-solutions/buy", so a change here changes that path.
    const std::string name = fmt::format("{}-solutions", NodeName(ParticleName[particle]));
    const std::string title = fmt::format("Invest {}", ParticleName[particle]);
    // Paid in a particle, it wears that particle's colours. Its figure is what the bulk amount invested brings.
    const View row = UpgradeRow(name, title, currency, currency, widgets.Row);
    // This copies a pointer, so it has to come after UpgradeRow, which is given widgets.Row to
    // fill. From then on, text set through Gain appears as the row's figure.
    widgets.Gain = widgets.Row.Value;
    return SharingHeight(row).Bind(widgets.Box);
}

// The label and the node are taken as references to pointers, so that Bind reaches the caller's
// struct and not a local copy. The box starts hidden until CheckCoTUnlocks finds its condition
// met.
View Box(std::string name, std::string_view title, Label*& bonus, Node*& box) {
    return Row({Quiet(title).Grow(), Small().Ink(theme::Good).Named("bonus").Bind(bonus)})
        .Gap(theme::SmallGap)
        .Padding(theme::SmallGap)
        .Named(std::move(name))
        .Hidden()
        .Bind(box);
}

}  // namespace

View CoTScreen(CoTWidgets& widgets, BulkBuyWidgets& bulk) {
    Views amounts;
    for (const Particle particle : CityInvestments) {
        InvestmentWidgets& line = widgets.Lines[particle];
        amounts.push_back(AmountChip(ParticleName[particle], theme::Particles[IndexOf(particle)], line.Amount)
                              .Bind(line.Chip)
                              .Grow());
    }
    Views bonuses;
    // The index must pair Bonuses with RaisedByCity just as CoTMainTextBatcher does, or a bonus
    // would appear under another particle's name.
    for (int raised = 0; raised < 4; ++raised) {
        const Particle particle = RaisedByCity[raised];
        CityBonusWidgets& bonus = widgets.Bonuses[raised];
        bonuses.push_back(
            Column({Small(ParticleName[particle]),
                    Strong().Ink(theme::Particles[IndexOf(particle)].Accent).Named("bonus").Bind(bonus.Bonus),
                    Small().Named("per-solution").Bind(bonus.PerSolution)})
                .Named(NodeName(ParticleName[particle]))
                .Grow());
    }

    // The fixed indexes count on six entries in CityInvestments and pair them in its order:
    // Epsilon with Fenix, Alpha with Beta, Ceti with Delta. A shorter array would be read past its
    // end.
    Views body{
        Row({amounts[0], amounts[1]}).Gap(theme::SmallGap),
        Row({amounts[2], amounts[3]}).Gap(theme::SmallGap),
        Row({amounts[4], amounts[5]}).Gap(theme::SmallGap),
        Row({Quiet("Solutions").Grow(), Value().Ink(theme::CoT.Accent).Named("solutions").Bind(widgets.Solutions),
             Icon("bolt", theme::Good, theme::SmallIcon).Named("boost").Hidden().Bind(widgets.Boost)})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap),
        Row(bonuses).Gap(theme::SmallGap).Padding(theme::SmallGap).Named("bonuses"),
        Box("g-points", "G-Point bonus", widgets.GPointBonus, widgets.GPointBox),
        Box("data-cubes", "Data Cube bonus", widgets.DataCubeBonus, widgets.DataCubeBox),
    };
    // The investments, the toggle bar and the help scroll, under the amounts and the bonuses.
    Views rows;
    for (const Particle particle : CityInvestments) rows.push_back(Investment(particle, widgets.Lines[particle]));
    rows.push_back(AutomationToggleBar(AutoRow::CoT, widgets.Automation));
    // Panels count from 1 to match widgets.Help, while the array of texts counts from 0, hence the
    // minus one.
    for (int panel = 1; panel <= 3; ++panel)
        rows.push_back(Note(Help[panel - 1]).Wrapping().Named(fmt::format("help-{}", panel)).Bind(widgets.Help[panel]));
    // The list is the part of the body that grows, and the navigation bar is added after it,
    // outside the list, so it doesn't scroll away with the rows.
    body.push_back(List(rows).Gap(theme::SmallGap).Grow());
    body.push_back(QuickNavBar(widgets.Ring));
    return FullMenu("city", {.Title = "CITY OF TOMORROW", .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Panel);
}

}  // namespace orvak
