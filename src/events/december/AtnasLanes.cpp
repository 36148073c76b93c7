// The reward lanes that the presents found move on, as the hunt refreshes them.

#include <fmt/format.h>

#include "events/december/AtnasLogisticConsultancy.h"

namespace orvak {

void AtnasLogisticConsultancy::InitializeMilestones() {}

void AtnasLogisticConsultancy::CheckMilestonesProgress() {
    if (mm.atnasRewardLaneProgress == 0) mm.atnasRewardLaneProgress = 1;
    widgets.PresentsFoundTodayFill->SetFill(static_cast<float>(mm.presentsClaimedToday) / 24);
    widgets.PresentsFoundTodayText->SetText(fmt::format("{} / 24", mm.presentsClaimedToday));
}

void AtnasLogisticConsultancy::SetFillForRewardLane() {}

void AtnasLogisticConsultancy::MoveScrollViewToProgressPoint() {}

}  // namespace orvak
