#include "tasks/TaskSelectorAndRewards.h"

#include "ui/MenuNavigator.h"

namespace orvak {

// Not built yet
void TaskSelectorAndRewards::OpenTaskCenterButton() {
    mm.MN->Open(Menu::TaskRewards);
}

}  // namespace orvak
