/*
 * Builds the share panel: the wallet, the card with the buy button, the table of bonuses and the
 * two doors. It sets up only the layout and fixed words, and binds each changing label, button and
 * cover to a pointer in OuroborosWidgets. OuroborosBase copies those pointers and fills in the
 * values, so the screen has to be built before that manager.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "ouroboros/OuroborosWidgets.h"

namespace orvak {
namespace {

// What each share bonus raises, in the order of the bonuses.
constexpr Numbered<std::string_view, 1, ShareBonusCount> BonusTitles{{
    "All particles' output",
    "Data Cubes",
    "Market buyers",
    "Scientists a level",
    "Arch-bots a level",
    "Rebirthologists a level",
}};

// The title, both labels and the row's name share one index from 1 to 6, the same that SetAllTexts
// writes by. The last column's width of 200 matches the THIS BUY heading, which keeps the two
// aligned.
View BonusRow(int bonus, OuroborosWidgets& widgets) {
    return Row({Quiet(BonusTitles[bonus]).Wrapping().Grow(),
                Strong().Named("now").TextAlign(Align::End).Bind(widgets.Bonus[bonus]),
                Small().Named("adds").Ink(theme::Good).TextAlign(Align::End).MinWidth(200).Bind(widgets.Adds[bonus])})
        .Named(fmt::format("bonus-{}", bonus))
        .Gap(theme::Gap)
        .MinHeight(80);
}

// A deeper layer's door, under a cover that says how many shares open it.
View Door(std::string name, std::string_view title, std::string_view note, std::string_view lock, Button*& door,
          Node*& cover, Node** dot = nullptr) {
    // The row and its cover share a stack, so the door stays in place under the cover, and
    // CheckOverlays only has to switch the cover on or off. The dot is added only for a caller
    // that passes a place for its pointer.
    const View row = LinkRow(std::move(name), title, note, theme::Ouroboros).Bind(door);
    if (dot) row.With({Dot().Bind(*dot)});
    return SharingHeight(Stack({row, LockCover(lock).Bind(cover)}));
}

}  // namespace

View OuroborosScreen(OuroborosWidgets& widgets, BulkBuyWidgets& bulk) {
    // The "All held" cover starts hidden in the same stack as the buy button; SetAllTexts shows it
    // once AllSharesHeld is true.
    const View shares = Card({
        Row({Column({Small("SHARES HELD"),
                     Hero().Named("shares").Ink(theme::Ouroboros.Accent).TextAlign(Align::Start).Bind(widgets.Shares),
                     Small().Named("count").Bind(widgets.SharesCount)})
                 .Grow(),
             Column({Small().Named("bulk-shares").Ink(theme::Good).TextAlign(Align::End).Bind(widgets.BulkShares),
                     Stack({BuyButton("buy", theme::Cash, theme::Cash.Accent).Bind(widgets.Buy),
                            PriceCover({Icon("check_circle", theme::Good, theme::SmallIcon), Note("All held")})
                                .Named("capped")
                                .Hidden()
                                .Bind(widgets.Capped)})})
                 .Gap(theme::SmallGap)
                 .Justify(Align::End)})
            .Gap(theme::Gap),
    });

    Views bonuses{Row({Heading("WHAT THE SHARES GIVE", theme::Ouroboros.Accent).Grow(), Small("NOW"),
                       Small("THIS BUY").TextAlign(Align::End).MinWidth(200)})
                      .Gap(theme::Gap)};
    for (int bonus = 1; bonus <= ShareBonusCount; ++bonus) bonuses.push_back(BonusRow(bonus, widgets));
    bonuses.push_back(Note("Shares, loop techs and the tree stay through every reset.").Wrapping());

    // The door texts spell out 5 and 100 shares, while the covers follow CheckOverlays and
    // ZagreusSharesReq, so a new threshold has to be changed in the words too.
    Views body{
        Wallet({{"Cash", theme::Cash, widgets.Cash},
                {"Juno", theme::Particles[9], widgets.Juno},
                {"Penrose", theme::Ouroboros, widgets.Penrose}}),
        shares,
        List({
                 Card(bonuses),
                 Door("loop-techs", "Loop techs", "Sixteen techs bought with Juno Stones",
                      "5 shares open the loop techs", widgets.LoopTechs, widgets.LoopTechsLock),
                 Door("zagreus", "Zagreus project", "Loops of all-time Juno pay Penrose points for the tree",
                      "100 shares open the Zagreus project", widgets.Zagreus, widgets.ZagreusLock, &widgets.ZagreusDot),
             })
            .Gap(theme::SmallGap)
            .Grow(),
        QuickNavBar(widgets.Ring),
    };
    const View menu =
        FullMenu("ouroboros", {.Title = "OUROBOROS", .Actions = {BulkAmountPill(bulk)}, .Body = body}, widgets.Panel);
    // The wallet binds only the amount's label, so the whole tile is looked up by name once the
    // menu is built. CheckResourceObjects uses this pointer without a test, so the name must go on
    // matching the tile.
    widgets.PenroseTile = menu.As().Find("penrose");
    return menu;
}

}  // namespace orvak
