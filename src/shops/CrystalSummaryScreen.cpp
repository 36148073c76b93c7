/*
 * Lays out the summary dialog: facts about the player, a card of lines for each levelled tab, a
 * card of boosts for each tier, then the G-Point booster and the tasks done. It only builds and
 * binds; OpenCrystalShopSummaryPanel fills in the texts, colours, ticks and locks each time the
 * panel is shown, so this has to run before it.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/CrystalLooks.h"
#include "shops/CrystalShopWidgets.h"

namespace orvak {
namespace {

constexpr float Mark = 24;  // the coloured square of a line's progress

// The unbought colour is only a starting value, replaced through Fill when the summary opens. The
// lock starts hidden and stands beside the level, so a covered line still shows its numbers.
View LineOf(std::string_view title, std::string name, CrystalSummaryLine& line) {
    return Row({Box({.Base = theme::TalentUnbought, .Corner = 6}).Size(Mark).Named("mark").Bind(line.Fill),
                Small(title).Grow(), Icon("lock", theme::QuietText, Mark).Named("lock").Hidden().Bind(line.Lock),
                Small().Named("level").Bind(line.Level)})
        .Gap(theme::SmallGap)
        .Named(std::move(name))
        .MinHeight(52);
}

View BoostOf(std::string_view title, std::string name, CrystalSummaryBoost& boost) {
    // The empty ring is not bound and stays in place; only the tick stacked over it is switched,
    // so a row keeps its layout whether or not the boost is owned.
    return Row({Stack({Icon("radio_button_unchecked", theme::Line, Mark),
                       Icon("check_circle", theme::Good, Mark).Named("owned").Hidden().Bind(boost.Owned)}),
                Small(title).Grow(), Icon("lock", theme::QuietText, Mark).Named("lock").Hidden().Bind(boost.Lock)})
        .Gap(theme::SmallGap)
        .Named(std::move(name))
        .MinHeight(52);
}

}  // namespace

View CrystalSummaryScreen(CrystalSummaryWidgets& widgets) {
    Views body{FactList({
        Fact("name", "Name", widgets.UserName),
        Fact("level", "Level", widgets.PlayerLevel),
        Fact("singularity-events", "Singularity Events", widgets.SENumber),
        Fact("spent", "Crystals spent", widgets.CrystalsSpent),
    })};
    // The one-timer tab is left out because its boosts are a separate enum, grouped by tier in the
    // loop after this one.
    for (const CrystalTab tab : {CrystalTab::Output, CrystalTab::Cost, CrystalTab::Special}) {
        Views lines;
        for (int index = 0; index < 42; ++index) {
            const auto line = static_cast<CrystalLineName>(index);
            if (TabOfLine(line) != tab) continue;
            // The title serves twice, as the row's text and, through NodeName, as its node's name,
            // so rewording it in the looks also renames the node.
            const std::string_view title = CrystalLineLooks()[line].Title;
            lines.push_back(LineOf(title, NodeName(title), widgets.Lines[line]));
        }
        body.push_back(Heading(Capitals(CrystalTabTitle[tab]), theme::Crystals.Accent));
        body.push_back(Card(lines).Padding(theme::Inset, theme::Gap).Gap(0).Named(NodeName(CrystalTabTitle[tab])));
    }
    for (int tier = 1; tier <= 4; ++tier) {
        // A new grid for each tier; the inner loop adds its boosts one by one, in the enum's
        // order.
        const View grid = Grid(2).Gap(theme::SmallGap);
        for (int index = 0; index < 42; ++index) {
            const auto boost = static_cast<OneTimer>(index);
            if (TierOf(boost) != tier) continue;
            const std::string_view title = OneTimerLooks()[boost].Title;
            grid.With({BoostOf(title, NodeName(title), widgets.Boosts[boost])});
        }
        body.push_back(
            Heading(Capitals(fmt::format("One-timers: {}", OneTimerTierTitle[tier])), theme::Crystals.Accent));
        body.push_back(Card({grid}).Padding(theme::Inset, theme::Gap).Named(fmt::format("tier-{}", tier)));
    }
    // The booster's row is written out here because it shows a multiplier as well as a mark and a
    // lock, which neither LineOf nor BoostOf is bound for.
    body.push_back(FactList({
        Row({Box({.Base = theme::TalentUnbought, .Corner = 6}).Size(Mark).Bind(widgets.GPBoosterFill),
             Quiet("G-Point booster").Grow(), Icon("lock", theme::QuietText, Mark).Hidden().Bind(widgets.GPBoosterLock),
             Strong().Named("booster").Bind(widgets.GPBooster)})
            .Gap(theme::SmallGap)
            .MinHeight(92),
        Fact("tasks", "Tasks done", widgets.BaseTasks),
    }));
    return Dialog("crystal-summary", {.Title = "SUMMARY",
                                      .Accent = theme::Crystals.Accent,
                                      .Body = body,
                                      .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
