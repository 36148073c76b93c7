#pragma once

#include "engine/View.h"
#include "singularity/ItemWidgets.h"
#include "singularity/SingularityWidgets.h"

namespace orvak {

// The Singularity menu with its perform panel, over the vortex; the screen after an event, with the respec's notice.
View SingularityScreen(SingularityWidgets& widgets, const View& vortex);
View PostSingularityScreen(SingularityWidgets& widgets, const View& effect);
View SCOverviewScreen(SCOverviewWidgets& widgets);
// The items menu, in pages; the compact checklist over the same items.
View SingularityItemsScreen(SingularityItemWidgets& widgets);
View ItemChecklistScreen(ItemChecklistWidgets& widgets);

}  // namespace orvak
