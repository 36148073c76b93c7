#pragma once

#include <string>

#include "engine/View.h"

namespace orvak {

class SolidButton;

// One drawn mission, as its row shows it: what to do, how far it is, and the claim.
struct MissionRowWidgets {
    Node* parent = nullptr;
    Label* missionText = nullptr;
    Label* progressText = nullptr;
    Image* progressFill = nullptr;
    SolidButton* claimButton = nullptr;
};

// What the missions write to beyond their rows: the list the rows are made in, the day's claims over it, and the
// badge on the bar's missions button.
struct MissionsWidgets {
    Node* layoutGroup = nullptr;
    Label* claimedText = nullptr;
    Node* notification = nullptr;
};

// The missions' list, empty until the missions draw, and the row of one mission, named `name`, paying `crystals`.
View MissionsMenu(MissionsWidgets& widgets);
View MissionRow(std::string name, int crystals, MissionRowWidgets& widgets);

}  // namespace orvak
