/*
 * Builds the statistics menu as a tree of views and hands back, through the widgets struct,
 * pointers to the parts that change later. The resource cards and the counters come from tables,
 * so a new table entry gets its card or line without a change here. Captions and titles are set
 * here, while the figures' labels are only bound, for other code to fill.
 */
#include "kit/Kit.h"
#include "records/Statistics.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::Accent;

// The label pointer is taken by reference because Bind writes it. The cell names repeat from card
// to card, so only the card's own name tells two rows apart.
View Cell(std::string name, std::string_view caption, Label*& value) {
    return Column({Small(caption).Ink(theme::QuietText), Strong().Named(std::move(name)).Bind(value)}).Gap(4);
}

View RowOf(const StatisticRow& row, StatisticRowWidgets& widgets) {
    const View now = Grid(3, {Cell("this-sr", "This simulation", widgets.TextThisSR),
                              Cell("this-se", "This singularity", widgets.TextThisSE),
                              Cell("all-time", "All time", widgets.TextAllTime)})
                         .Gap(theme::SmallGap);
    const View head = Row({Icon(row.Look, theme::SmallIcon), Strong(row.Title).Grow(),
                           Icon("expand_more", theme::QuietText).Named("arrow").Bind(widgets.Arrow)})
                          .Gap(theme::Gap);
    const View button = Tappable("subbars", {}, {Column({head, now}).Gap(theme::SmallGap).Grow()})
                            .Arranged(Flow::Row)
                            .Bind(widgets.SubbarsButton);
    // Two cells in a grid of three leave the last column empty, which keeps them in line with the
    // first two figures above.
    const View earlier = Grid(3, {Cell("last-sim", "Last simulation", widgets.TextLastSim),
                                  Cell("last-se", "Last singularity", widgets.TextLastSE)})
                             .Gap(theme::SmallGap);
    // Starts hidden, so a card shows only its current figures until something shows BoxLastSim.
    const View before =
        Column({Divider(), earlier}).Gap(theme::SmallGap).Named("last").Bind(widgets.BoxLastSim).Hidden();
    return Card({button, before})
        .Named(row.Name)
        .Padding(theme::Inset, theme::Gap)
        .Gap(theme::SmallGap)
        .Bind(widgets.Box);
}

// A heading over a part of the list, set in from the cards' edge like the other lists' headings.
View Section(std::string_view title) {
    return Row({Heading(title, Accent)}).Padding(theme::SmallGap, theme::Gap);
}

}  // namespace

View StatisticsScreen(StatisticsWidgets& widgets) {
    const View list = List().Gap(theme::SmallGap);
    list.With({Section("RESOURCES")});
    // Sized before the loop, since each row binds into its own element. Index n in the table and
    // in Rows mean the same statistic.
    widgets.Rows.resize(StatisticRows().size());
    for (std::size_t index = 0; index < widgets.Rows.size(); ++index)
        list.With({RowOf(StatisticRows()[index], widgets.Rows[index])});

    Views counters;
    widgets.Counters.resize(StatisticsCounters().size());
    for (std::size_t index = 0; index < widgets.Counters.size(); ++index) {
        const StatisticCounter& counter = StatisticsCounters()[index];
        // Fact binds the figure's label, and the Bind after it the whole line, so a counter can be
        // reached as either.
        counters.push_back(Fact(std::string(counter.Name), counter.Title, widgets.Counters[index].Text)
                               .Bind(widgets.Counters[index].Box));
    }
    list.With({Section("REWARDS AND TASKS"), FactList(counters), Section("TIME"),
               FactList({Fact("since-new-game", "Since the game began", widgets.TimeSinceNewGameText),
                         Fact("time-played", "Time played", widgets.TotalTimePlayedText)})});
    return FullMenu("statistics", {.Title = "STATISTICS", .Body = {list.Grow()}}, widgets.Panel);
}

}  // namespace orvak
