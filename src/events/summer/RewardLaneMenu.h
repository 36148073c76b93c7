#pragma once

#include <string>

#include "engine/View.h"

namespace orvak {

class SolidButton;

// One half of a row of the reward lane: its number, what it pays, the stars it needs, its claim and the cover that
// marks it claimed.
struct LaneHalfWidgets {
    Node* parent = nullptr;
    Label* indexText = nullptr;  // "#3"
    Image* rewardIcon = nullptr;
    Label* bonusText = nullptr;  // the amount
    Label* kindText = nullptr;   // the amount's word: "Crystals", "5 min"
    Node* claimedOverlay = nullptr;
    Label* requirementText = nullptr;  // "Req: 90"
    SolidButton* claimButton = nullptr;
};

// A row of the lane: its free and its premium half side by side over the row's stretch of the lane's bar, and the
// shade that lies over the row while the stars are short of the row before it.
struct LaneRowWidgets {
    Node* parent = nullptr;
    Node* shadowOverlay = nullptr;
    Image* fillImage = nullptr;
    LaneHalfWidgets free, paid;

    const LaneHalfWidgets& Half(bool isPaidReward) const { return isPaidReward ? paid : free; }
};

// What the lane writes to beyond its rows: the stars gained against the goal, and the column the rows are made in.
struct RewardLaneMenuWidgets {
    Label* starProgressText = nullptr;
    Node* layoutGroup = nullptr;
};

// The lane's heading, with the stars gained; its rows' column, empty until the lane fills it; and a row named `name`.
View LaneProgress(RewardLaneMenuWidgets& widgets);
View LaneRows(RewardLaneMenuWidgets& widgets);
View LaneRow(std::string name, LaneRowWidgets& widgets);

}  // namespace orvak
