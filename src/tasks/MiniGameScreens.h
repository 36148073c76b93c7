#pragma once

#include "engine/View.h"
#include "tasks/MiniGameWidgets.h"

namespace orvak {

// "tile-order" with its boards "tile-order/board-3/tile-5"; "data-input" with "plus-one", "random" and "continue";
// "memory-cards" with "memory-cards/board-1/card-4".
View TileOrderScreen(TileOrderWidgets& widgets);
View DataInputScreen(DataInputWidgets& widgets);
View MemoryCardScreen(MemoryCardWidgets& widgets);
View QuizScreen(QuizWidgets& widgets);
View SimonSaysScreen(SimonSaysWidgets& widgets);
View RPGScreen(RPGWidgets& widgets);

}  // namespace orvak
