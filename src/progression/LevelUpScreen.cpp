/*
 * Builds the level-up card, hidden at first, and binds the parts that
 * PlayerManager::ShowLevelUpPanel fills in before it opens the panel. The level, message, points,
 * icon and button caption therefore have no content of their own here.
 */
#include "kit/Kit.h"
#include "progression/PlayerWidgets.h"

namespace orvak {

View LevelUpScreen(LevelUpPanelWidgets& widgets) {
    const Color accent = theme::Experience.Accent;
    const View header = Row({
        Badge(theme::Experience),
        Title().Named("level").Ink(accent).TextAlign(Align::Center).Grow().Bind(widgets.Level),
        CloseButton().Bind(widgets.Close),
    });
    // The box is bound as a whole, so that the icon and the number vanish together at a level that
    // gives no points.
    const View points = Row({Icon(theme::LevelPoints), Value().Bind(widgets.Points)})
                            .Named("points")
                            .Gap(theme::SmallGap)
                            .Bind(widgets.LUPRewardBox);
    // The unlock icon and the points are switched separately: a level may show either, both or
    // neither.
    const View gains =
        Row({Icon("lock_open", accent, theme::SmallTouch).Named("icon").Bind(widgets.ExtraLUIcon), points});

    Surface surface = OutlinedSurface(theme::Panel, theme::Corner);
    surface.Line = accent;
    // The button is made without a caption, because its text depends on where the level reached
    // leads.
    const View card = Box(surface, {
                                       header,
                                       Paragraph().Named("message").TextAlign(Align::Center).Bind(widgets.LUPMessage),
                                       gains.Justify(Align::Center).Gap(theme::Inset),
                                       ActionButton("continue", {}, accent).Bind(widgets.Continue),
                                   });
    // In the middle of the screen, below the buttons down its right side, and as clear of its left side as of them.
    constexpr float clear = theme::Touch + theme::Margin + theme::Gap;
    // The animation is on the card, while the column around it, which centres it, is what gets
    // bound and shown.
    return Column({card.Padding(theme::Inset).Gap(theme::Gap).MaxWidth(theme::DialogWidth).Playing(theme::PopIn)})
        .Named("level-up")
        .Padding(clear, theme::Margin)
        .Justify(Align::Center)
        .AlignX(Align::Center)
        .Hidden()
        .Bind(widgets.LevelUpPanel);
}

}  // namespace orvak
