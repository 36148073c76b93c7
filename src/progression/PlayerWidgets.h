#pragma once

#include "kit/Panels.h"

namespace orvak {

// The bar across the top of the main screen.
struct ExperienceWidgets {
    Label* Level = nullptr;
    Label* SEText = nullptr;
    Label* Amount = nullptr;
    Image* Fill = nullptr;
};

struct LevelUpPanelWidgets {
    Node* LevelUpPanel = nullptr;
    Label* Level = nullptr;
    Label* LUPMessage = nullptr;
    Image* ExtraLUIcon = nullptr;  // of the menu that the level has opened
    Node* LUPRewardBox = nullptr;
    Label* Points = nullptr;
    SolidButton* Continue = nullptr;
    Button* Close = nullptr;
};

// "level-up". It blocks nothing, as a level can come at any moment.
View LevelUpScreen(LevelUpPanelWidgets& widgets);

struct PlayerWidgets {
    ExperienceWidgets Experience;
    LevelUpPanelWidgets LevelUp;
};

}  // namespace orvak
