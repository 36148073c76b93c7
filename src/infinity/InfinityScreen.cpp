/*
 * Builds the widget tree of the infinity tab and of its quick-buy dialog from the row and group
 * tables. InfinityTab makes a page for each of the three menus; MenuPage turns the groups of its
 * menu into folds through GroupView, which makes the group's cards with RowView. Nothing here
 * reads the game state: Bind stores pointers to the new widgets in the structs the caller passes
 * in, and through these the labels are later filled and the covers shown. Rows and groups have the
 * same numbers there as in the tables, starting at 1.
 */
#include <cctype>

#include <fmt/format.h>

#include "infinity/InfinityWidgets.h"
#include "kit/Kit.h"
#include "particles/BulkBuy.h"
#include "progression/OpeningLevels.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::DataCubes.Accent;

// Particle groups take their particle's accent; buildings and Ultima tiers share the Data Cubes
// one. The menu has to be tested first, because a group outside PS keeps the default Of and would
// otherwise be painted as Alpha.
Color AccentOf(const InfinityGroup& group) {
    return group.Menu == InfinityMenu::PS ? theme::Particles[IndexOf(group.Of)].Accent : Accent;
}

std::string Lower(std::string_view code) {
    std::string name(code);
    // std::tolower is only defined for EOF and values that fit an unsigned char, hence the inner
    // cast. Digits pass unchanged, so "LAB1" becomes "lab1".
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// What it is and does, its level and bonus, and its button; covered while its particle, building or tier isn't open.
View RowView(const InfinityRow& row, InfinityRowWidgets& widgets) {
    const InfinityGroup& group = InfinityGroups[row.Group];
    const Color accent = AccentOf(group);
    Views bonus{Value().Named("bonus").Bind(widgets.Bonus).Grow()};
    // Only Ultima rows get the NEXT pair, so widgets.Next is bound for them alone; for a particle
    // or station row nothing here sets it.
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
    // Groups that HasCover rules out, such as Alpha, the Laboratory and Ultima tier 1, get no
    // cover widget at all, and widgets.Cover is left unbound. Code that shows or hides covers has
    // to allow for that.
    if (!HasCover(group)) return card;
    return card.With({LockCover(WhatOpens(group)).Hidden().Bind(widgets.Cover)});
}

View GroupView(const InfinityGroup& group, InfinityWidgets& widgets) {
    InfinityGroupWidgets& shown = widgets.Groups[group.Number];
    Views rows;
    // The whole table is scanned for the group's rows, so the cards come out in the order of their
    // numbers.
    for (int row = 1; row <= InfinityRowCount; ++row)
        if (InfinityRows[row].Group == group.Number) rows.push_back(RowView(InfinityRows[row], widgets.Rows[row]));
    // Ultima tiers get no buy-all, in step with BuyAllShown, which is false for them: aside stays
    // empty and shown.BuyAll unbound.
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
    // The fold is kept under its group number, not its place on the page: the Egetuarium, second
    // fold of its menu, is Groups[13].
    shown.Group = &fold.As<Fold>();
    return fold;
}

// Indexed by the value of InfinityMenu, so the order must be that of the enum. OpenAll, CloseAll
// and MenuPages share this index.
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
                           .Bind(widgets.HelpPanelDCUI_PS));
    }
    // The counter is a group number for PS but a fold number for ES and US, which GroupOfFold
    // turns into a group: for ES, 2 gives group 13 and 3 gives group 12.
    for (int group = 1; group <= InfinityGroupCount; ++group) {
        // The station's folds in the order their numbers give: the Egetuarium's before the Archive's.
        const int number = menu == InfinityMenu::PS ? group : GroupOfFold(menu, group);
        // Past the last fold GroupOfFold has returned 0, the blank entry of the table, so the loop
        // has to stop before number is used as an index.
        if (menu != InfinityMenu::PS && (group > FoldCount(menu) || number == 0)) break;
        // This skips groups 11 to 26 for PS, whose counter runs on through the other menus'
        // groups.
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
    // The pages are made first because each choice of the bar takes a pointer to its page's
    // widget. The same three views are then placed below the bar in content.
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
    // The label pointer comes in by reference, so that Bind fills the caller's own field and not a
    // copy.
    const auto cover = [](Label*& text) {
        return PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon), Note().Named("text").Bind(text)})
            .Padding(theme::Gap, 0)
            .Hidden();
    };
    // At counts from 0 in the order of the choices, so 1 is Station and 2 is Ultima; Particles has
    // no lock.
    menus.At(1).Add(cover(widgets.MenuLockText).Bind(widgets.MenuOverlay));
    menus.At(2).Add(cover(widgets.UltimaLockText).Bind(widgets.UltimaOverlay));

    const View count = Row({Strong().Named("total").Bind(widgets.TotalInfinityUpgradesText),
                            Small().Named("breakdown").Bind(widgets.InfUpgsBreakdownText)})
                           .Gap(theme::SmallGap);
    // A white face, so that the button wears the quick buy's pair as it is: green while a run is left, grey once used.
    const View quickBuy = SmallButton("quick-buy", "QUICK BUY", White).Hidden().Bind(widgets.QuickBuyButton);
    // This copies the pointer, so it has to come after the Bind above has set QuickBuyButton.
    widgets.InfQBButtonImage = widgets.QuickBuyButton;
    const View header = Row({Column({Quiet("Infinity upgrades"), count}).Grow(), quickBuy, BulkAmountPill(bulk)})
                            .Gap(theme::Gap)
                            .Padding(theme::SmallGap, 0);
    const View content = Column({header, bar, ps, es, us}).Gap(theme::SmallGap).Grow();
    // The cover is stacked with the whole content, header and menu bar included. Unlike the other
    // covers made here, it isn't given Hidden().
    return Stack({content, TabCover(widgets.TabCover)}).Named("infinity").Bind(widgets.Page);
}

View QuickBuyPanel(QuickBuyWidgets& widgets) {
    const View budget =
        OptionRow("budget", "Budget", "The share of your Data Cubes that one run spends.",
                  {{"low", "0.1%"}, {"med", "1%"}, {"high", "10%"}, {"max", "25%"}, {"super", "50%"}}, widgets.Budget);
    // What is still to unlock lies under a lock, and its purchase is a row of its own below.
    Segments& steps = *widgets.Budget;
    // Step 0, the 0.1% budget, has no lock, so the index is one less than the step: Locks[0] is
    // for 1% and Locks[3] for 50%. OptionRow must have bound widgets.Budget before its steps can
    // be reached.
    for (int step = 1; step <= 4; ++step)
        steps.At(step).Add(LockCover("").Named("lock").Hidden().Bind(widgets.Locks[step - 1]));
    const auto toggle = [&widgets](int menu, std::string name, std::string_view title) {
        const View shown = SmallSwitch(std::move(name), title).Bind(widgets.Menus[menu]);
        if (menu == 0) return shown;
        // The menus' locks follow the four of the budget: Station is menu 1 and gets Locks[4],
        // Ultima is menu 2 and gets Locks[5].
        return shown.With({LockCover("").Named("lock").Hidden().Bind(widgets.Locks[menu + 3])});
    };
    const View menus =
        Card({Strong("Menus"), Row({toggle(0, "ps", "Particles"), toggle(1, "es", "Station")}).Gap(theme::Gap),
              toggle(2, "us", "Ultima")})
            .Gap(theme::SmallGap)
            .Named("menus");
    // One order runs through these titles, the names, Locks, Unlocks, Covers and the tuning's
    // QuickBuyUnlockCosts: four budget steps, then Station and Ultima. Reordering one alone would
    // pair a price or lock with the wrong option.
    static constexpr std::array<std::string_view, QuickBuyUnlockCount> UnlockTitles = {
        "1% budget", "10% budget", "25% budget", "50% budget", "Station rows", "Ultima rows"};
    static constexpr std::array<std::string_view, QuickBuyUnlockCount> UnlockNames = {
        "unlock-1", "unlock-10", "unlock-25", "unlock-50", "unlock-es", "unlock-us"};
    Views unlocks;
    // Every button here is called "unlock"; the name of its row, such as "unlock-es", tells them
    // apart. Covers is bound to the whole row, button included.
    for (int unlock = 0; unlock < QuickBuyUnlockCount; ++unlock)
        unlocks.push_back(Row({Icon("lock_open", theme::QuietText, theme::SmallIcon), Body(UnlockTitles[unlock]).Grow(),
                               BuyButton("unlock", theme::DataCubes, Accent)
                                   .Width(theme::BuyWidth)
                                   .Height(theme::SmallTouch)
                                   .Bind(widgets.Unlocks[unlock])})
                              .Gap(theme::Gap)
                              .Named(std::string(UnlockNames[unlock]))
                              .Bind(widgets.Covers[unlock]));
    const View unlockList = Column(unlocks).Gap(theme::SmallGap).Named("unlocks");

    const View bulk =
        Row({Quiet("Levels each purchase buys").Grow(), Strong().Named("bulk").Bind(widgets.InfQBMultiText)});
    const View start = Stack({
        ActionButton("start", "START", Accent).Bind(widgets.Start),
        LockCover("Used this simulation: a reset makes it ready again")
            .Named("used-up")
            .Hidden()
            .Bind(widgets.InfQBFinishedOverlay),
        LockCover("Buying…").Named("running").Hidden().Bind(widgets.InfQBFinishedAnimOverlay),
    });
    return Dialog("infinity-quick-buy",
                  {.Title = "QUICK BUY",
                   .Accent = Accent,
                   .Body = {Paragraph("Once a simulation, spreads a share of your Data Cubes over the infinity rows "
                                      "you can buy: the same to each at first, then more in each pass."),
                            budget, menus, unlockList, bulk, start},
                   .Buttons = {CancelButton("Close").Bind(widgets.Close)}})
        .Bind(widgets.QuickBuyMenu);
}

}  // namespace orvak
