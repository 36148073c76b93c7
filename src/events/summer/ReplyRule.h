#pragma once

#include <string>

#include <fmt/format.h>

#include "events/summer/ShipMilestones.h"

namespace orvak {

// What a reply does, in the one set of words that the reviews' panel and the tutorial both use: it pays a star, and,
// once the ship has opened the rating's multiplier, each of the day's replies adds a tenth of the rating to it. The
// rating, the mean of the latest reviews' stars, is the guests' alone.
inline std::string ReplyRule() {
    return fmt::format(
        "A reply pays 1 star. From the ship's level {}, each reply today also adds a tenth of the "
        "rating to the multiplier on stars. Only reviews move the rating itself.",
        Milestone(MainUpgradeMilestoneEnums::overallRatingMult).levelRequirement);
}

// Why a review's card offers no reply: the day's replies go to the newest reviews, as many as are left.
inline std::string NoReplyReason(int repliesLeft) {
    if (repliesLeft <= 0) return "No replies left today.";
    return fmt::format("Only the newest {} can be answered today.", repliesLeft);
}

}  // namespace orvak
