#pragma once

// The whole kit, for the files that build screens. `orvak-shots` pictures each piece under "kit-".

#include "kit/Basics.h"
#include "kit/Buttons.h"
#include "kit/Choices.h"
#include "kit/Panels.h"
#include "kit/Rows.h"
#include "kit/Theme.h"
