/*
 * Builds the node tree of the tutorial overlay and fills a TutorialWidgets with pointers to its
 * parts, through which the tutorial can be driven. Panel makes the dialog box; TutorialScreen
 * layers it with a scrim, a ring and the sell button. The whole tree starts hidden and blocks
 * input to everything beneath it once shown.
 */
#include "kit/Kit.h"
#include "records/TutorialHandler.h"

namespace orvak {
namespace {

View Panel(TutorialWidgets& widgets) {
    const View header = Row({Icon("assistant", White, theme::Touch).Bind(widgets.Portrait),
                             Heading().Grow().Bind(widgets.Speaker), Small().Named("page").Bind(widgets.PageNumber)});
    const View text = InRoomOf(Paragraph().Named("text").Plain().Bind(widgets.Text), {});
    const View buttons = Row({
        Tappable("shortcut", CardSurface(Clear), {Small("Hold to skip the tutorial")})
            .Arranged(Flow::Row)
            .Height(theme::Touch)
            .Bind(widgets.Shortcut),
        Spacer(),
        TextButton("stop", "Show all").Bind(widgets.Stop),
        TextButton("skip", "Faster", "fast_forward").Width(theme::BuyWidth).Bind(widgets.Skip),
        SmallButton("continue", "Continue", theme::Accent).Width(theme::BuyWidth).Bind(widgets.Continue),
    });

    // The surface is changed before it goes to the Button, so the half-transparent accent line
    // replaces the one OutlinedSurface set.
    Surface surface = OutlinedSurface(theme::Raised, theme::PanelCorner);
    surface.Line = theme::Accent.WithAlpha(0.5f);
    // A button itself, as the cruise's chat box is: a tap on it does what the button in view would.
    return View::Of<Button>(surface)
        .With({header.Gap(theme::Margin), text, buttons.Gap(theme::Gap).Height(theme::Touch)})
        .Padding(theme::Inset)
        .Gap(theme::Gap)
        .MaxWidth(theme::DialogWidth)
        .Playing(theme::PopIn)
        .Bind(widgets.Panel)
        .Bind(widgets.Box);
}

// Shared by the ring and the sell button, so both highlights keep the same line and differ only in
// their corner.
Surface RingSurface(float corner) {
    return {.Line = theme::Notice, .LineWidth = 2 * theme::Hairline, .Corner = corner};
}

}  // namespace

View TutorialScreen(TutorialWidgets& widgets) {
    // The arrow floats, so it takes no room in the sell button. Its offset is minus its own size,
    // which lifts it from the button's top edge to just above it.
    const View arrow = Column({Icon("south", theme::Notice, theme::SmallTouch).Playing(theme::Bounce)})
                           .Floating()
                           .AlignY(Align::Start)
                           .Posed({.Offset = {0, -theme::SmallTouch}});
    // Order matters in the stack: the scrim comes first to lie beneath the rest, and the sell
    // button last so that the panel's layer can't cover it.
    return Stack({
                     Box({.Base = theme::Scrim.WithAlpha(0.55f)}).Bind(widgets.Scrim),
                     Box(RingSurface(theme::Corner)).Named("ring").Bind(widgets.Ring),
                     // Clear of the first resources above and of the sell button below.
                     Stack({Panel(widgets)})
                         .Padding({theme::Margin, 2 * theme::BarHeight - theme::Inset, theme::Margin,
                                   2 * theme::BarHeight + theme::Touch}),
                     Tappable("sell", RingSurface(theme::Round), {arrow}).Bind(widgets.SellEnergy),
                 })
        .Named("tutorial")
        .Blocking(Blocks::Everything)
        .Hidden()
        .Bind(widgets.TutorialCanvas);
}

}  // namespace orvak
