/*
 * Builds the view tree of the daily rewards menu and binds its changing parts to the widgets
 * passed in, through which DailyRewards later updates them. The tree is put together from the
 * bottom up: gift tiles in a grid, the permanent bonus with its button, a help note, and a loading
 * cover over the whole menu. No claim is decided here and no game state is read. The covers for
 * claimed gifts, the used bonus and loading start hidden.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/DailyRewards.h"

namespace orvak {
namespace {

constexpr Motif DailyLook{Color::Rgb(0xFF9F40), "event_available"};

std::string_view IconOf(DailyRewards::Gift gift) {
    switch (gift) {
        case DailyRewards::Gift::Tokens: return theme::Tokens.Icon;
        case DailyRewards::Gift::Crystals: return theme::Crystals.Icon;
        case DailyRewards::Gift::TaskTickets: return theme::TaskTickets.Icon;
    }
    // Reached only by a value outside the three gifts, which then gets an empty icon name.
    return {};
}

View GiftTile(int day, GiftTileWidgets& tile) {
    const View claimed = Box({.Base = theme::BackdropDeep.WithAlpha(0.7f), .Corner = theme::Corner},
                             {Icon("check_circle", theme::Good, theme::IconSize)})
                             .Named("claimed")
                             .Arranged(Flow::Stack)
                             .Floating()
                             .Hidden()
                             .Bind(tile.Overlay);
    // The amount has no text yet, while the icon is fixed here from the gift table: day 3 gives
    // the name "day-3", the caption "DAY 3" and the icon of Days[3].
    return Tappable(
               fmt::format("day-{}", day), {.Base = White, .Corner = theme::Corner},
               {Small(fmt::format("DAY {}", day)).Ink(theme::BackdropDeep).Bind(tile.Day),
                Icon(IconOf(DailyRewards::Days[day].Kind), theme::BackdropDeep, theme::IconSize)
                    .Named("icon")
                    .Bind(tile.Icon),
                InRoomOf(Strong().Named("amount").Ink(theme::BackdropDeep).TextAlign(Align::Center).Bind(tile.Amount),
                         {"+9,999.99"}),
                claimed})
        .Justify(Align::Center)
        .Padding(theme::SmallGap)
        .Gap(4)
        .Bind(tile.Tile);
}

View PermanentBonus(DailyRewardWidgets& widgets) {
    const View facts = FactList({Fact("days", "Bonuses claimed", widgets.PermanentBonusDaysText),
                                 Fact("cash", "Cash, for good", widgets.CashTotalBonusText),
                                 Fact("data-cubes", "Data Cubes, for good", widgets.DCTotalBonusText)});
    // Stacked with the claim button below, so that showing it covers the button until the next
    // day.
    const View waiting = PriceCover({Icon("schedule", theme::QuietText, theme::SmallIcon),
                                     Note("Claimed for today. The next one comes at midnight, UTC.").Grow()})
                             .Named("waiting")
                             .Hidden()
                             .Bind(widgets.PermanentBonusesOverlay);
    return Column({facts, Stack({ActionButton("claim", "CLAIM TODAY'S BONUS", DailyLook.Accent)
                                     .Bind(widgets.PermanentBonusesButton),
                                 waiting})})
        .Gap(theme::Gap);
}

View Loading() {
    // OpenDailyRewardsMenuBatcher shows this while the date is unknown, and
    // DelayDailyRewardsMenuOpen hides it whether the date arrives or the wait runs out.
    return Box({.Base = theme::Scrim}, {Icon("hourglass_top", theme::QuietText, theme::HeroIcon).Playing(theme::Pulse),
                                        Quiet("Checking the date...")})
        .Named("loading")
        .Justify(Align::Center)
        .Gap(theme::Gap)
        .Floating()
        .Blocking(Blocks::Everything)
        .Hidden();
}

}  // namespace

View DailyRewardsScreen(DailyRewardWidgets& widgets) {
    Views tiles;
    // Days count from 1, as the gift table does, and 16 is also the cycle's length in DayClock;
    // four columns make four full rows.
    for (int day = 1; day <= 16; ++day) tiles.push_back(GiftTile(day, widgets.Days[day]));
    const View grid = Grid(4, tiles).Named("gifts").Gap(theme::SmallGap);
    // The 1 % and the rule of the missed day are plain text, so a change to either in the game
    // needs a change here too.
    const View help = Note(
        "Claim the day's bonus every day: each one adds 1 % to Cash and to Data Cubes, for good, and "
        "opens the next gift. The gifts are apart from it: tap each lit day to take its gift. Miss a day's bonus, "
        "and the gifts start again from the first.");
    const View menu = FullMenu("daily-rewards",
                               {.Title = "DAILY REWARDS",
                                .Body = {List({Paragraph().Named("day").Bind(widgets.CurrentDayAndCooldownText),
                                               PermanentBonus(widgets), grid, help})
                                             .Gap(theme::Gap)
                                             .Grow()}},
                               widgets.Menu);
    return menu.With({Loading().Bind(widgets.LoadingOverlay)});
}

}  // namespace orvak
