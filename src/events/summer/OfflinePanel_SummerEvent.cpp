/*
 * Writes the gains of an absence, reckoned by the caller, on the dialog. Filling and showing are
 * separate calls: `OpenOfflinePanel` shows whatever the labels last held.
 */
#include "events/summer/OfflinePanel_SummerEvent.h"

#include "core/MM.h"
#include "engine/Widgets.h"
#include "events/EventsGeneralFunctions.h"

namespace orvak {

OfflinePanel_SummerEvent::OfflinePanel_SummerEvent(Cruise& cruise, const OfflinePanelWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Offline = this;
    widgets.Close->OnClick += [this] { CloseOfflinePanel(); };
}

void OfflinePanel_SummerEvent::OpenOfflinePanel() {
    widgets.offlinePanel->Show();
}

void OfflinePanel_SummerEvent::SetOfflinePanel(double awayTimeInSec, double offlinePlinkies, double offlineStars,
                                               double offlineSunOutput, bool lessThanAMinute) {
    // Put as a negation so that NaN is turned away with zero and negative times; the texts and the
    // flag then stay as they were.
    if (!(awayTimeInSec > 0)) return;
    // Under a minute only this line differs: the flag is still raised and the three amounts still
    // written.
    widgets.timeText->SetText(lessThanAMinute ? "< 1m - no offline accumulated"
                                              : EventsGeneralFunctions::GetTimeAsString(awayTimeInSec));
    hasOfflineGain = true;
    widgets.plinkiesText->SetText(mm.Numbers.NumberToString(offlinePlinkies));
    widgets.starsText->SetText(mm.Numbers.NumberToString(offlineStars));
    widgets.sunOutputText->SetText(mm.Numbers.NumberToString(offlineSunOutput));
}

void OfflinePanel_SummerEvent::CloseOfflinePanel() {
    widgets.offlinePanel->Hide();
    // Lowered before the hooks run, so that their listeners find no gain pending.
    hasOfflineGain = false;
    cruise.hooks.PlinkiesChanged();
    cruise.hooks.StarsChanged();
}

}  // namespace orvak
