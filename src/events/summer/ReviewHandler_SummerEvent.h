#pragma once

#include "events/summer/CruiseComponent.h"

namespace orvak {

// Not built yet: the guests' reviews, their stars and the replies.
class ReviewHandler_SummerEvent : public CruiseComponent {
public:
    explicit ReviewHandler_SummerEvent(Cruise& cruise) : CruiseComponent(cruise) { cruise.Reviews = this; }

    void Initialize() {}
    void SetStarsTextOnStart() {}
    void InitializeLargeReviewPanel() {}
    void DestroyReviewGOs() {}
    void CreateReview(int /*guestAmount*/) {}  // a group of this size leaves
};

}  // namespace orvak
