#include <cctype>

#include <fmt/format.h>

#include "infinity/InfinityWidgets.h"
#include "kit/Kit.h"
#include "particles/BulkBuy.h"
#include "progression/OpeningLevels.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::DataCubes.Accent;

Color AccentOf(const InfinityGroup& group) {
    return group.Menu == InfinityMenu::PS ? theme::Particles[IndexOf(group.Of)].Accent : Accent;
}

std::string Lower(std::string_view code) {
    std::string name(code);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// What it is and does, its level and bonus, and its button; covered while its particle, building or tier isn't open.
View RowView(const InfinityRow& row, InfinityRowWidgets& widgets) {
    const InfinityGroup& group = InfinityGroups[row.Group];
    const Color accent = AccentOf(group);
    Views bonus{Value().Named("bonus").Bind(widgets.Bonus).Grow()};
    if (row.Menu == InfinityMenu::US)
        bonus.push_back(
            Row({Small("NEXT").Ink(theme::QuietText), Small().Named("next").Bind(widgets.Next)}).Gap(theme::SmallGap));
    const View facts = Column({
        Row({Small(fmt::format("{}  {}", row.Code, row.Title)).Grow(), Small("LVL").Ink(theme::QuietText),
             Small().Named("level").Bind(widgets.Level)})
            .Gap(theme::SmallGap),
        Note().Named("description").Bind(widgets.Description),
        Row(bonus).Gap(theme::Gap),
    });
    const View buy =
        BuyButton("buy", theme::DataCubes, accent).Width(theme::BuyWidth).Height(theme::Touch).Bind(widgets.Buy);
    const View card = AsRowCard(Card({facts.Grow(), buy.AlignY(Align::Center)}))
                          .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
                          .Named(Lower(row.Code));
    if (!HasCover(group)) return card;
    return card.With({LockCover(WhatOpens(group)).Hidden().Bind(widgets.Cover)});
}

View GroupView(const InfinityGroup& group, InfinityWidgets& widgets) {
    InfinityGroupWidgets& shown = widgets.Groups[group.Number];
    Views rows;
    for (int row = 1; row <= InfinityRowCount; ++row)
        if (InfinityRows[row].Group == group.Number) rows.push_back(RowView(InfinityRows[row], widgets.Rows[row]));
    Views aside;
    // The buy-all is the quieter button, priced at what it would buy.
    if (group.Menu != InfinityMenu::US)
        aside.push_back(BuyButton("buy-all", theme::DataCubes, theme::Raised)
                            .Width(theme::BuyWidth)
                            .Height(theme::Touch - theme::Gap)
                            .Hidden()
                            .Bind(shown.BuyAll));
    const View fold = FoldGroup(NodeName(group.Name), group.Name, theme::Legible(AccentOf(group)),
                                {Column(rows).Gap(theme::SmallGap)}, aside);
    shown.Group = &fold.As<Fold>();
    return fold;
}

constexpr std::array<std::string_view, 3> MenuNames = {"ps", "es", "us"};

View MenuPage(InfinityMenu menu, InfinityWidgets& widgets) {
    const auto index = static_cast<std::size_t>(menu);
    Views lead;
    if (menu == InfinityMenu::PS) lead.push_back(IconButton("help", "help_outline").Bind(widgets.Help));
    Views rows{FoldAllRow(Row(lead).Grow(), widgets.OpenAll[index], widgets.CloseAll[index])};
    if (menu == InfinityMenu::PS) {
        rows.push_back(Card({Paragraph("Each particle's first row raises its output by a percent a level. The others "
                                       "divide the Cash price of one of its stats: 1 plus a step for every level."),
                             Paragraph("The steps grow with the particle's infinity multipliers, and a Simulation "
                                       "Reset keeps every level. Data Cubes the milestones don't need go far here.")})
                           .Gap(theme::SmallGap)
                           .Named("help-panel")
                           .Hidden()
                           .Bind(widgets.HelpPanel));
    }
    for (int group = 1; group <= InfinityGroupCount; ++group) {
        // The station's folds in the order their numbers give: the Egetuarium's before the Archive's.
        const int number = menu == InfinityMenu::PS ? group : GroupOfFold(menu, group);
        if (menu != InfinityMenu::PS && (group > FoldCount(menu) || number == 0)) break;
        if (InfinityGroups[number].Menu != menu) continue;
        rows.push_back(GroupView(InfinityGroups[number], widgets));
    }
    return List(rows).Gap(theme::SmallGap).Named(std::string(MenuNames[index])).Grow().Bind(widgets.MenuPages[index]);
}

View TabCover(UnlockCover& cover) {
    const Motif currency = CurrencyOf(cover.Opens);
    return PriceCover({Icon("lock", theme::QuietText), Strong("Infinity upgrades").Ink(theme::QuietText).Grow(),
                       BuyButton("unlock", currency, currency.Accent).Bind(cover.Buy)})
        .Padding({theme::Inset, 0, theme::SmallGap, 0})
        .Gap(theme::Margin)
        .Named("locked")
        .Bind(cover.Overlay);
}

}  // namespace

View InfinityTab(InfinityWidgets& widgets, BulkBuyWidgets& bulk) {
    const View ps = MenuPage(InfinityMenu::PS, widgets);
    const View es = MenuPage(InfinityMenu::ES, widgets);
    const View us = MenuPage(InfinityMenu::US, widgets);
    const View bar = View::Of<Segments>(
                         std::vector<Segments::Choice>{
                             {"ps", "Particles", &ps.As()}, {"es", "Station", &es.As()}, {"us", "Ultima", &us.As()}},
                         Accent, theme::Card)
                         .Named("menus")
                         .Bind(widgets.Menus);
    Segments& menus = bar.As<Segments>();
    menus.At(1).Add(LockCover(LevelLock(OpensAt.ExpansionSeries) + " reward").Hidden().Bind(widgets.StationCover));
    menus.At(2).Add(LockCover(LevelLock(OpensAt.UltimaSeries) + " reward").Hidden().Bind(widgets.UltimaCover));

    const View count =
        Row({Strong().Named("total").Bind(widgets.Total), Small().Named("breakdown").Bind(widgets.Breakdown)})
            .Gap(theme::SmallGap);
    const View quickBuy = SmallButton("quick-buy", "QUICK BUY", theme::Good).Hidden().Bind(widgets.QuickBuy);
    widgets.QuickBuyMark = widgets.QuickBuy;
    const View header = Row({Column({Quiet("Infinity upgrades"), count}).Grow(), quickBuy, BulkAmountPill(bulk)})
                            .Gap(theme::Gap)
                            .Padding(theme::SmallGap, 0);
    const View content = Column({header, bar, ps, es, us}).Gap(theme::SmallGap).Grow();
    return Stack({content, TabCover(widgets.TabCover)}).Named("infinity").Bind(widgets.Page);
}

View QuickBuyPanel(QuickBuyWidgets& widgets) {
    const View budget =
        OptionRow("budget", "Budget", "The share of your Data Cubes that one run spends.",
                  {{"low", "0.1%"}, {"med", "1%"}, {"high", "10%"}, {"max", "25%"}, {"super", "50%"}}, widgets.Budget);
    const auto unlockCover = [&widgets](int unlock, std::string name) {
        return PriceCover({BuyButton("unlock", theme::DataCubes, Accent).Grow().Bind(widgets.Unlocks[unlock])})
            .Named(std::move(name))
            .Bind(widgets.Covers[unlock]);
    };
    Segments& steps = *widgets.Budget;
    for (int step = 1; step <= 4; ++step) steps.At(step).Add(unlockCover(step - 1, "unlock"));

    const View ps = SmallSwitch("ps", "Particles").Bind(widgets.Menus[0]);
    const View es = Stack({SmallSwitch("es", "Station").Bind(widgets.Menus[1]), unlockCover(4, "unlock-es")});
    const View us = Stack({SmallSwitch("us", "Ultima").Bind(widgets.Menus[2]), unlockCover(5, "unlock-us")});
    const View menus = Card({Strong("Menus"), Row({ps, es, us}).Gap(theme::Gap)}).Gap(theme::SmallGap).Named("menus");

    const View bulk = Row({Quiet("Levels each purchase buys").Grow(), Strong().Named("bulk").Bind(widgets.Bulk)});
    const View start = Stack({
        ActionButton("start", "START", Accent).Bind(widgets.Start),
        LockCover("Used this simulation: a reset makes it ready again").Named("used-up").Hidden().Bind(widgets.UsedUp),
        LockCover("Buying…").Named("running").Hidden().Bind(widgets.Running),
    });
    return Dialog("infinity-quick-buy",
                  {.Title = "QUICK BUY",
                   .Accent = Accent,
                   .Body = {Paragraph("Once a simulation, spreads a share of your Data Cubes over the infinity rows "
                                      "you can buy: the same to each at first, then more in each pass."),
                            budget, menus, bulk, start},
                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
