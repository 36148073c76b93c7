#pragma once

#include <string>

#include <fmt/format.h>

#include "events/summer/ShipMilestones.h"

namespace orvak {

// What a reply does, in the one set of words that the reviews' panel and the tutorial both use, and in the panel's
// own terms beside it ("each reply gives X1.1 to the rating"): it pays a star, and, once the ship has opened the
// rating's multiplier, the multiplier on stars is the rating times 1 and a tenth for each of the day's replies.
inline std::string ReplyRule() {
    return fmt::format(
        "A reply pays 1 star. From the ship's level {}, each reply today also raises the multiplier on stars: X1.1 "
        "the rating after one reply, X1.2 after two.",
        Milestone(MainUpgradeMilestoneEnums::overallRatingMult).levelRequirement);
}

// Why a review's card offers no reply: the day's replies go to the newest reviews, as many as are left.
inline std::string NoReplyReason(int repliesLeft) {
    if (repliesLeft <= 0) return "No replies left today.";
    return fmt::format("Only the newest {} can be answered today.", repliesLeft);
}

}  // namespace orvak
