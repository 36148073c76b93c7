#pragma once

#include "harness/TestGame.h"

namespace orvak {

// Until the Data Cubes menu holds the infinity multipliers as its tab, tests and pictures show them on a menu of their
// own, "dcim-host", with the Data Cubes in its header. The page opens as the tab would.
void OpenDCIMPage(TestGame& game);

}  // namespace orvak
