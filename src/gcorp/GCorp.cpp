#include "gcorp/GCorp.h"

#include "core/ResourceTexts.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void GCorp::GCorpConversionCompletedUpdater(bool force) {
    if (!(force || mm.MN->isOnMainScreenCalc()) || !mm.MainScreenGpsBool) return;
    gPoints.Amount->SetText(mm.Numbers.NumberToString(mm.GPnts, TwoDecimals));
    if (!mm.MainScreenGainsDisabled) gPoints.Rate->SetText(RateText(mm, TotalGpsOutput() / GpIntervalCurrent()));
}

}  // namespace orvak
