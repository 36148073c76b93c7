#pragma once

#include "engine/View.h"
#include "events/december/PresentHuntTuning.h"
#include "events/december/StarmasWidgets.h"

namespace orvak {

// The Starmas menu's three pages: the main page with the day's count and the doors, the reward lanes and the info
// panel with the lanes' totals.
View StarmasMainMenu(StarmasWidgets& widgets);
View StarmasMilestoneMenu(StarmasWidgets& widgets);
View StarmasInfoPanel(StarmasWidgets& widgets);

// The two pop-ups of a present opened, over whatever screen it lay on.
View StarmasGiftPopUps(StarmasWidgets& widgets);

// The main screen's button, with its note of the level it opens at, and the player menu's entry.
View StarmasEventButton(StarmasWidgets& widgets);
View StarmasPlayerMenuEntry(StarmasWidgets& widgets);

// A present on its host's page, hidden until the day's draw shows it: a tap claims it.
View PresentView(const PresentSpot& spot, Button*& present);

}  // namespace orvak
