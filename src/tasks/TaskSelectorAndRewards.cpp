#include "tasks/TaskSelectorAndRewards.h"

#include "ui/MenuNavigator.h"

namespace orvak {

bool TaskSelectorAndRewards::TaskCenterIsOpen() const {
    return mm.MN->IsOpen(Menu::TaskRewards);
}

// Not built yet
void TaskSelectorAndRewards::OpenTaskCenterButton() {
    mm.MN->Open(Menu::TaskRewards);
}

}  // namespace orvak
