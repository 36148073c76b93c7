/*
 * Builds the achievements menu from the achievement table and records in the widget struct the
 * nodes that change later. Each table entry becomes a card on the page of its tier. The body holds
 * the wallet, the tier tabs and the reward line, with the three pages after them.
 */
#include "kit/Kit.h"
#include "progression/AchievementWidgets.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::Trophies.Accent;

View RowOf(const Achievement& achievement, AchievementRow& row) {
    const View check = Icon("check_circle", theme::Good, theme::SmallIcon).Named("met").Bind(row.Checkmark);
    const View badge =
        Badge(achievement.Look, theme::SmallTouch).With({check.Floating().AlignX(Align::End).AlignY(Align::End)});
    const View card = ClaimRow(achievement.Name, badge, Accent, row.Card);

    // The style is read, changed and set back, so that the title gains wrapping and keeps the rest
    // of what ClaimRow gave it.
    TextStyle wrapping = row.Card.Title->Style();
    wrapping.Wraps = true;
    row.Card.Title->SetStyle(wrapping);
    // An achievement claimed once gets no bar, so row.Progress is bound for the others alone.
    if (!achievement.IsOneTime()) {
        const View bar = ProgressBar(achievement.Look.Accent, row.Progress);
        row.Card.Title->Parent()->Add(Column({bar}).Padding({0, theme::SmallGap, 0, 0}));
    }

    const View box = Column().Bind(row.Box);
    // The heading goes into the same box as the card that follows it, so the two show and hide
    // together.
    if (!achievement.Heading.empty()) {
        const View heading = Heading(Capitals(achievement.Heading), achievement.Look.Accent);
        box.With({Row({heading}).Padding(theme::SmallGap, theme::Gap)});
    }
    return box.With({card});
}

}  // namespace

View AchievementsScreen(AchievementWidgets& widgets, Node* mainScreenDot) {
    widgets.MainNotificationDot = mainScreenDot;

    Views pages;
    std::vector<Segments::Choice> tabs;
    for (const std::string tier : {"1", "2", "3"}) {
        pages.push_back(List().Gap(theme::SmallGap).Grow());
        tabs.push_back({"tier-" + tier, "Tier " + tier, &pages.back().As()});
    }
    // Tiers count from 1 and pages from 0: an entry of tier 2 lands in pages[1]. A tier outside 1
    // to 3 has no page.
    for (const Achievement& achievement : AchievementTable())
        pages[achievement.Tier - 1].With({RowOf(achievement, widgets.Rows.emplace_back(AchievementRow{&achievement}))});

    const View tiers = Tabs(tabs, Accent).Bind(widgets.Tiers);
    // Tabs must have bound widgets.Tiers before the dots can be added. The dots are indexed by the
    // tier itself, the tabs by the tier less one.
    for (const int tier : {1, 2, 3}) widgets.Tiers->At(tier - 1).Add(Dot().Bind(widgets.NotificationDot[tier]));

    const View reward = Row({Quiet("Each claim pays").Grow(), Strong().Named("reward").Bind(widgets.RewardText)});
    const View wallet = Wallet({
        {"Crystals", theme::Crystals, widgets.CrystalsText},
        {"Tickets", theme::TaskTickets, widgets.TaskTicketsText},
        {"Tokens", theme::Tokens, widgets.TokensText},
        {"Trophies", theme::Trophies, widgets.AchievementPointsText},
    });
    Views body{wallet, tiers, reward.Padding(theme::SmallGap)};
    body.insert(body.end(), pages.begin(), pages.end());
    return FullMenu("achievements", {.Title = "ACHIEVEMENTS", .Body = body}, widgets.Panel);
}

}  // namespace orvak
