/*
 * Lays out the buy-max circle and, once a frame, moves the long-press timers on and redraws the
 * circle from one of them. The manager copies the widget pointers when it is made, so the screen
 * has to have bound them by then.
 */
#include "core/MaxBuyCircle.h"

#include "kit/Basics.h"

namespace orvak {

View MaxBuyCircleScreen(MaxBuyCircleWidgets& widgets) {
    const Surface ring{
        .Line = theme::Accent, .LineWidth = theme::Gap, .Corner = theme::Round, .Filling = FillMode::Radial};
    return Box(OutlinedSurface(theme::Glass, theme::Round),
               {Box(ring).Bind(widgets.MaxBuyCircleImage), Heading("MAX").Centered()})
        .Named("max-buy")
        .Arranged(Flow::Stack)
        .Size(2 * theme::Touch)
        .Playing(theme::PopIn)
        .Hidden()
        .Bind(widgets.MaxBuyCircleObj);
}

void MaxBuyCircle::Frame(Seconds elapsed) {
    MBC.Advance(elapsed, mm.PItem[15]);
    BBS.Advance(elapsed, mm.PItem[5]);
    FB.Advance(elapsed, mm.PItem[6]);
    // A timer left out of these calls gets no time from here, so a new one has to join them.
    for (HoldTimer* timer : {&SS, &AS, &TUT, &RCDs, &AQM, &PQC, &PSM, &DESSM, &QQ, &LSE}) timer->Advance(elapsed);

    // Shown for the whole hold: without item 15 it stays empty, and the release buys the bulk amount.
    widgets.MaxBuyCircleObj->SetActive(MBC.IsRunning());
    widgets.MaxBuyCircleImage->SetFill(MBC.Progress());
}

}  // namespace orvak
