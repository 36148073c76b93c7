#include "events/summer/TutorialPanel.h"

#include "events/summer/Tutorial_SummerEvent.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

constexpr float PortraitSize = 1.5f * theme::Touch;

View ChatBox(CruiseTutorialWidgets& widgets) {
    const View portrait = View::Of<Image>(Surface{.Base = White, .Picture = "assistant"})
                              .Size(PortraitSize)
                              .Named("speaker-picture")
                              .Bind(widgets.charaterImage);
    const View words = Column({Heading({}, theme::cruise::Sea).Named("speaker").Bind(widgets.characterNameText),
                               InRoomOf(Paragraph().Named("message").Plain().Bind(widgets.messageText), {})})
                           .Gap(theme::SmallGap)
                           .Grow();
    const View prompt = Small()
                            .Named("tap-to-continue")
                            .Ink(theme::Legible(theme::cruise::Sea))
                            .TextAlign(Align::End)
                            .Playing(theme::Pulse)
                            .Hidden()
                            .Bind(widgets.tapToContinueText);

    Surface surface = OutlinedSurface(theme::cruise::Hull, theme::PanelCorner);
    surface.Line = theme::cruise::Sea.WithAlpha(0.6f);
    // A button itself, which goes on as the veil around it does: the prompt in it says to tap.
    return Tappable("chat-box", surface, {Row({portrait.AlignY(Align::Start), words}).Gap(theme::Margin), prompt})
        .Padding(theme::Inset)
        .Gap(theme::Gap)
        .MaxWidth(theme::DialogWidth)
        .AlignY(Align::End)
        .Playing(theme::PopIn)
        .Bind(widgets.chatBox);
}

}  // namespace

View TutorialPanel(CruiseTutorialWidgets& widgets) {
    // Clear of the cruise's name along the top and of the bar along the bottom, where most of what it points at is.
    const Insets clear{theme::Margin, theme::Touch + 2 * theme::Margin, theme::Margin, theme::BarHeight + theme::Gap};
    return Stack({
                     Tappable("continue", {.Base = theme::Scrim.WithAlpha(0.7f)}).Bind(widgets.continueButton),
                     Stack({ChatBox(widgets)}).Padding(clear),
                     Tappable("highlights", {}, {}).Arranged(Flow::Stack).Bind(widgets.highlightedUIParent),
                 })
        .Named("tutorial")
        .Blocking(Blocks::Everything)
        .Hidden()
        .Bind(widgets.tutorialPanel);
}

View TutorialHighlight(Point overhang) {
    // A glow without an edge, which may run off the screen beside a wide part.
    return Box({.Base = theme::cruise::Sea.WithAlpha(0.22f), .Corner = theme::PanelCorner})
        .Named("highlight")
        .Overhang(overhang)
        .Playing(theme::Pulse);
}

}  // namespace orvak
