/*
 * Builds the node trees of the shop's front page, its tabbed upgrades page and a tab's help
 * dialog, and leaves pointers to the parts that change in the widget structs passed in. No level,
 * price or lock is worked out here: CrystalShop writes those through the bound pointers, which are
 * null until these functions have run. The pages of rows walk an enum by index and keep what
 * belongs to their tab or tier, so rows stand in the enum's order.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/BotHubWidgets.h"
#include "shops/CrystalLooks.h"
#include "shops/CrystalShopWidgets.h"

namespace orvak {
namespace {

constexpr Motif Crystals = theme::Crystals;
constexpr Motif Summarize{theme::IconInk, "summarize"};

// Parts of node names, not captions: a page's name, a tab's key and the end of a help dialog's
// name come from here. OneTimerPage writes "one-timers" out by hand, so the last entry and that
// literal have to change together.
constexpr Numbered<std::string_view, CrystalTab::Output, CrystalTab::OneTimer> TabName = {
    {"output", "cost", "special", "one-timers"}};

constexpr Numbered<std::string_view, CrystalTab::Output, CrystalTab::OneTimer> TabHint = {{
    "Lasting output for one particle, all of them, or the energy price.",
    "Divides what upgrades cost.",
    "Reaches the rest of the station.",
    "Bought once, kept for good.",
}};

constexpr Numbered<std::string_view, CrystalTab::Output, CrystalTab::OneTimer> HelpTitle = {
    {"OUTPUT UPGRADES", "COST UPGRADES", "SPECIAL UPGRADES", "ONE-TIME BOOSTS"}};

// The thresholds in these texts are typed in, not read from the rules that open a row or a tab. A
// change to 50, 100 or 200 in those rules has to be made here too.
constexpr Numbered<std::string_view, CrystalTab::Output, CrystalTab::OneTimer> HelpText = {{
    "Each output level adds a lasting percent to one particle's output, to every particle's, or to the price "
    "Energy sells for. Resets leave them alone; so does everything else.\n\nBuy 100 output levels in all and the "
    "other three tabs open.",
    "A cost level divides what a particle's upgrades cost, and each one divides a little more than the last. A "
    "particle's line opens at 50 of its output levels, the energy price's at 100, all particles' at 200.\n\nCheaper "
    "is the one kind of better that accounting understands.",
    "Special upgrades reach the rest of the station: Data Cubes, staff, G-Points, tokens. The first seven open with "
    "their one-time boost, the rest at a level of yours. A row you have bought into stays open.",
    "One-time boosts are bought once and kept through every reset. A duo opens when both its particles' boosts are "
    "owned, a trio when both its duos are.\n\nTap a tier's heading to fold it away.",
}};

constexpr Numbered<std::string_view, 1, 4> TierName = {{"station", "particles", "duos", "trios"}};

// Fills two fields of one struct: Open gets the button, Icon the image inside it. The button comes
// first, since its icon can only be looked up once it exists.
View HelpButton(CrystalHelpWidgets& help) {
    const View button = IconButton("help", "help_outline").Bind(help.Open);
    help.Icon = &IconIn(button);
    return button;
}

// A page's first row: what the tab is for, a count where it keeps one, and its help.
View PageHead(CrystalTab tab, CrystalHelpWidgets& help, Label** count) {
    Views parts{Note(TabHint[tab]).Grow()};
    // A null count means the tab has no total, and its head is just the hint and the help button.
    // That is so for the output and special tabs.
    if (count) parts.push_back(Strong().Named("total").TextAlign(Align::End).Bind(*count));
    parts.push_back(HelpButton(help));
    return Row(parts).Gap(theme::Gap).Padding(theme::SmallGap, 0);
}

View LevelledPage(CrystalTab tab, CrystalUpgradesWidgets& widgets) {
    Views rows{PageHead(tab, widgets.Help[tab], tab == CrystalTab::Cost ? &widgets.TotalCostUpgradesText : nullptr)};
    // The cast relies on the lines being numbered from 0 to 41 without gaps. A line added past
    // that gets no row until this bound is raised, and the summary screen repeats the same bound.
    for (int index = 0; index < 42; ++index) {
        const auto line = static_cast<CrystalLineName>(index);
        if (TabOfLine(line) != tab) continue;
        const CrystalLook& look = CrystalLineLooks()[line];
        rows.push_back(
            ShopRow(NodeName(look.Title), look.Title, look.Look, Crystals, look.WhatOpensIt, widgets.Lines[line]));
    }
    return List(rows).Gap(theme::SmallGap).Grow().Named(std::string(TabName[tab])).Bind(widgets.Boxes[tab]);
}

View OneTimerPage(CrystalUpgradesWidgets& widgets) {
    Views page{PageHead(CrystalTab::OneTimer, widgets.Help[CrystalTab::OneTimer], &widgets.Total1TBUpgradesText)};
    for (int tier = 1; tier <= 4; ++tier) {
        // A fresh list for each tier, filled by a full pass over the boosts, so a tier's boosts
        // needn't stand next to each other in the enum.
        Views rows;
        for (int index = 0; index < 42; ++index) {
            const auto boost = static_cast<OneTimer>(index);
            if (TierOf(boost) != tier) continue;
            const CrystalLook& look = OneTimerLooks()[boost];
            rows.push_back(ShopBoostRow(NodeName(look.Title), look.Title, look.Gives, Crystals, Crystals.Accent,
                                        look.WhatOpensIt, widgets.Boosts[boost]));
        }
        CrystalTierWidgets& parts = widgets.Tiers[tier];
        const View maxed = Icon("done_all", theme::Good, theme::SmallIcon).Named("complete").Hidden().Bind(parts.Maxed);
        const View fold =
            FoldGroup(fmt::format("tier-{}", tier), OneTimerTierTitle[tier], Crystals.Accent, rows, {maxed});
        // The fold itself is kept, not just its node, because SetAllCrystalShopUpdateMethods later
        // calls SetSummary on it to write the tier's count.
        parts.Body = &fold.As<Fold>();
        page.push_back(fold.Named(std::string(TierName[tier])));
    }
    return List(page).Gap(theme::SmallGap).Grow().Named("one-timers").Bind(widgets.Boxes[CrystalTab::OneTimer]);
}

}  // namespace

View PremiumShopScreen(PremiumShopWidgets& widgets, BotHubWidgets& hub) {
    const View chip = AmountChip("Crystals", Crystals, widgets.PremiumText);
    const auto source = [](std::string_view icon, std::string_view title, std::string_view note) {
        return Row({Icon(icon), TitleAndNote(title, note).Grow()}).Gap(theme::Gap).MinHeight(theme::Touch);
    };
    const View sources = FactList({
        source("event_available", "Daily gifts", "Some days of the gift cycle bring crystals"),
        source("inventory_2", "Chests", "A few in every chest the station finds"),
        source("smart_toy", "The supply bot", "A few with every delivery"),
        source("task_alt", "Task milestones", "At set counts of tasks done"),
    });
    // The bot hub's connection check writes these, as it does its own.
    const View online = Row({Box({.Base = theme::Good, .Corner = theme::Round})
                                 .Size(20)
                                 .Named("online")
                                 .Hidden()
                                 .Bind(hub.ConnectionOnlineDot_PremiumShop),
                             Small("Offline").Named("connection").Bind(hub.ConnectionText_PremiumShop),
                             Small().Named("attempts").Bind(hub.FailedConnectionAttemptsText_PremiumShop)})
                            .Gap(theme::SmallGap);
    // The link is made apart because it sits in a column of its own. The column is what starts
    // hidden and is bound as Summary, so showing it later leaves the button's own state alone;
    // SummaryButton is the link inside.
    const View summary = LinkRow("summary", "Summary", "All that you own in the shop, on one page", Summarize);
    summary.Bind(widgets.SummaryButton);
    return FullMenu("premium",
                    {.Title = "CRYSTAL SHOP",
                     .Header = {chip},
                     .Body =
                         {
                             LinkRow("upgrades", "Crystal upgrades",
                                     "Lasting output, cost and special upgrades, and one-time boosts", Crystals)
                                 .Bind(widgets.Upgrades),
                             Column({summary}).Hidden().Bind(widgets.Summary),
                             Heading("WHERE CRYSTALS COME FROM", Crystals.Accent),
                             sources,
                             Note("Crystals are not for sale here, or anywhere else on the station."),
                             Spacer(),
                             online,
                         }},
                    widgets.Panel);
}

View CrystalUpgradesScreen(CrystalUpgradesWidgets& widgets) {
    // The four pages share one stack, and each binds its root to Boxes under its tab. This has to
    // come before the loop below, which hands Boxes[tab] to the tabs: read any earlier, it would
    // still be null.
    const View pages = Stack({LevelledPage(CrystalTab::Output, widgets), LevelledPage(CrystalTab::Cost, widgets),
                              LevelledPage(CrystalTab::Special, widgets), OneTimerPage(widgets)})
                           .Grow();
    std::vector<Segments::Choice> tabs;
    for (const CrystalTab tab : {CrystalTab::Output, CrystalTab::Cost, CrystalTab::Special, CrystalTab::OneTimer})
        tabs.push_back({std::string(TabName[tab]), std::string(CrystalTabTitle[tab]), widgets.Boxes[tab]});
    // All four tabs are built whatever has been bought. The gate's label and overlay are only
    // bound here; this function never asks how many output levels there are.
    const View gate = ShopTabGate(widgets.CostSpecialOTProgress, widgets.CostSpecialOTOverlay);
    const View tabRow = Row({Tabs(tabs, Crystals.Accent).Grow().Bind(widgets.Tabs), gate}).Gap(theme::SmallGap);
    const View multiBuy = ShopMultiBuy(Crystals.Accent, widgets.MultiBuyChoice, widgets.CrystalMultiBuyButton);
    return FullMenu("crystals",
                    {.Title = "CRYSTAL UPGRADES",
                     .Header = {AmountChip("Crystals", Crystals, widgets.PremiumText)},
                     .Body = {tabRow, multiBuy, pages}},
                    widgets.Panel);
}

// Each tab's struct is filled by two screens: Open and Icon by the page's head, Panel and Close
// here. The dialog's name ends in the tab's, so the cost tab gives "crystals-help-cost".
View CrystalHelpScreen(CrystalTab tab, CrystalHelpWidgets& widgets) {
    return Dialog(fmt::format("crystals-help-{}", TabName[tab]),
                  {.Title = HelpTitle[tab],
                   .Accent = Crystals.Accent,
                   .Body = {Paragraph(HelpText[tab])},
                   .Buttons = {CancelButton("Got it").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
