#pragma once

#include <vector>

#include "kit/Choices.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "progression/AchievementTable.h"

namespace orvak {

struct AchievementRow {
    const Achievement* Shows = nullptr;
    Node* Box = nullptr;        // the row with its heading
    PurchaseWidgets Card = {};  // the requirement is its title, and the progress its description
    Image* Progress = nullptr;
    Node* Checkmark = nullptr;
};

struct AchievementWidgets {
    PanelWidgets Panel;
    Label* CrystalsText = nullptr;
    Label* TokensText = nullptr;
    Label* TaskTicketsText = nullptr;
    Label* AchievementPointsText = nullptr;
    Label* RewardText = nullptr;

    Segments* Tiers = nullptr;
    std::vector<AchievementRow> Rows;

    PerTier<Node*> NotificationDot;
    Node* MainNotificationDot = nullptr;
};

// "achievements", with its rows named as in the table: "achievements/alpha-spawn-rate/claim".
View AchievementsScreen(AchievementWidgets& widgets, Node* mainScreenDot);

}  // namespace orvak
