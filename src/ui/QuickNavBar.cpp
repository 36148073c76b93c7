/*
 * Lays out the bar: a row of two mirrored side buttons inside a column, with every part a caller
 * needs bound into the given widgets. Titles, icons and locks start out empty here and are filled
 * in by QuickNav.
 */
#include "ui/QuickNavBar.h"

#include <algorithm>

#include "kit/Buttons.h"

namespace orvak {
namespace {

View SideButton(bool left, QuickNavBarWidgets::Side& side) {
    const Align align = left ? Align::Start : Align::End;
    Views face{Icon(left ? "chevron_left" : "chevron_right", theme::QuietText),
               Icon({}, theme::IconInk, theme::SmallIcon).Bind(side.Icon),
               Body().TextAlign(align).Grow().Bind(side.Title)};
    // The right button mirrors the left: title, icon, chevron instead of chevron, icon, title.
    if (!left) std::ranges::reverse(face);
    const View lock = PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon), Small().Bind(side.LockedTitle)});
    return Tappable(left ? "left" : "right", OutlinedSurface(theme::Card), face)
        .With({lock.Bind(side.Lock)})
        .Arranged(Flow::Row)
        .Padding(theme::SmallGap, 0)
        .Gap(theme::SmallGap)
        .Height(theme::SmallTouch)
        .Grow()
        .Bind(side.Step);
}

}  // namespace

View QuickNavBar(QuickNavBarWidgets& bar) {
    const View buttons = Row({SideButton(true, bar.Left), SideButton(false, bar.Right)}).Named("nav").Gap(theme::Gap);
    // The row starts hidden inside a Place that isn't, so Place can still report being shown and
    // let QuickNav decide whether the buttons appear.
    return Column({buttons.Hidden().Bind(bar.Buttons)}).Bind(bar.Place);
}

View QuickNavBar(QuickNavWidgets& widgets) {
    return QuickNavBar(widgets.Bars.emplace_back());
}

}  // namespace orvak
