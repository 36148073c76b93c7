#pragma once

#include "engine/View.h"
#include "singularity/VaultWidgets.h"

namespace orvak {

// The vortex vault: the Singularity Cube milestones and the dump, a tab each.
View VaultScreen(VaultWidgets& widgets);

}  // namespace orvak
