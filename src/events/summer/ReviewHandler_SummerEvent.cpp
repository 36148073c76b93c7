#include "events/summer/ReviewHandler_SummerEvent.h"

#include "events/summer/CruiseInstaller.h"
#include "events/summer/CruiseParts.h"
#include "kit/Rows.h"

namespace orvak {

// The guests' reviews: the box that shows each as it comes, the large panel of them all, and the replies.
void InstallReviews(CruiseInstaller& in) {
    in.Screen(CruisePlace::Reviews,
              [] { return EmptyNote("construction", "The guests' reviews arrive on a later voyage."); });
    in.Component(in.cruise.Reviews);
}

}  // namespace orvak
