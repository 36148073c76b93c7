/*
 * Builds the look of the reward lane: a heading card, an empty column for the rows, and a row of
 * two halves over a bar. Each builder binds the nodes it makes into the widgets struct it is
 * given, and the lane later writes texts, fills and states through those pointers. Nothing here
 * reads the game's state, so the labels the lane fills start blank and the covers start hidden.
 */
#include "events/summer/RewardLaneMenu.h"

#include "events/summer/SummerDeck.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// A half keeps its size whatever its state: once it is claimed, a tick covers its claim, and what it paid stays in
// view.
View LaneHalf(std::string name, LaneHalfWidgets& widgets) {
    const View top =
        Row({Small().Named("index").Ink(theme::QuietText).Bind(widgets.indexText), Spacer().Grow(),
             Small().Named("requirement").Ink(theme::QuietText).TextAlign(Align::End).Bind(widgets.requirementText)})
            .Gap(theme::SmallGap);
    const View amount = Row({Icon(theme::Crystals, theme::SmallIcon).Named("icon").Bind(widgets.rewardIcon),
                             Value().Named("amount").Bind(widgets.bonusText),
                             Small().Named("kind").Ink(theme::QuietText).Bind(widgets.kindText)})
                            .Gap(theme::SmallGap)
                            .AlignX(Align::Center);
    const View claim = SmallButton("claim", "CLAIM", theme::Stars.Accent)
                           .MinWidth(0)
                           .Height(theme::SmallTouch)
                           .Bind(widgets.claimButton);
    // Stacked with the claim button alone and floating over it, so showing it moves nothing in the
    // half. It blocks its siblings, which keeps taps from the button beneath.
    const View claimed = Box({.Base = theme::Owned,
                              .Line = theme::Good.WithAlpha(0.5f),
                              .LineWidth = theme::Hairline,
                              .Corner = theme::Corner},
                             {Icon("check_circle", theme::Good, theme::SmallIcon), Strong("Claimed").Ink(theme::Good)})
                             .Arranged(Flow::Row)
                             .Justify(Align::Center)
                             .Gap(theme::SmallGap)
                             .Named("claimed")
                             .Floating()
                             .Blocking(Blocks::Siblings)
                             .Hidden()
                             .Bind(widgets.claimedOverlay);
    return Box({.Base = theme::cruise::Sky.WithAlpha(0.6f),
                .Line = theme::cruise::Rail,
                .LineWidth = theme::Hairline,
                .Corner = theme::Corner},
               {top, amount, Stack({claim, claimed})})
        .Padding(theme::Gap)
        .Gap(theme::SmallGap)
        .Named(std::move(name))
        .Grow()
        .Bind(widgets.parent);
}

}  // namespace

View LaneProgress(RewardLaneMenuWidgets& widgets) {
    // Centred because the lane writes it as three short lines: the stars, a slash and the goal.
    const View stars = Strong()
                           .Named("stars")
                           .TextAlign(Align::Center)
                           .Ink(theme::Legible(theme::Stars.Accent))
                           .Bind(widgets.starProgressText);
    const View heading =
        Row({Badge(theme::Stars, theme::Touch),
             Column({Strong("Stars gained"), Note("Every star from a review counts here. A row opens at its "
                                                  "requirement; both halves are yours to claim.")})
                 .Gap(4)
                 .Grow(),
             InRoomOf(stars, {"00000.0"})})
            .Gap(theme::Gap);
    // Both headings grow with the same gap as the two halves in LaneRow, so each stands over its
    // own column. A change to the gap or to the order there has to be made here too.
    const View heads =
        Row({Heading("FREE", theme::Good).Grow(), Heading("PREMIUM", theme::Notice).Grow()}).Gap(theme::SmallGap);
    return Column({DeckCard({heading}), heads}).Gap(theme::Gap).Named("progress");
}

View LaneRows(RewardLaneMenuWidgets& widgets) {
    return Column().Named("rows").Gap(theme::Gap).MinWidth(theme::NarrowSheetWidth).Bind(widgets.layoutGroup);
}

// The bars of the rows, one under another, fill like one long bar down the lane.
View LaneRow(std::string name, LaneRowWidgets& widgets) {
    // Free comes first, to match the headings in LaneProgress.
    const View halves = Row({LaneHalf("free", widgets.free), LaneHalf("premium", widgets.paid)}).Gap(theme::SmallGap);
    const View body = Column({halves, ProgressBar(theme::Stars.Accent, widgets.fillImage)}).Gap(theme::SmallGap);
    // Lies over the halves and the bar alike, unlike the claimed cover, which hides one button.
    // While it shows, it also blocks the claim buttons under it.
    const View shade = Box({.Base = theme::BackdropDeep.WithAlpha(0.6f), .Corner = theme::Corner})
                           .Named("shade")
                           .Floating()
                           .Blocking(Blocks::Siblings)
                           .Hidden()
                           .Bind(widgets.shadowOverlay);
    return Stack({body, shade}).Named(std::move(name)).Bind(widgets.parent);
}

}  // namespace orvak
