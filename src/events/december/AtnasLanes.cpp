// The reward lanes that the presents found move on, as the hunt refreshes them.

#include <fmt/format.h>

#include "events/december/AtnasLogisticConsultancy.h"
#include "events/december/RewardLane.h"

namespace orvak {

void AtnasLogisticConsultancy::InitializeMilestones() {
    mm.AtnasLanes->InitializeMilestones();
}

// Runs after a present is counted, so the bar and text show the new number.
void AtnasLogisticConsultancy::CheckMilestonesProgress() {
    mm.AtnasLanes->CheckMilestonesProgress();
    // Cast before dividing, or whole numbers would give 0 until the day is full: 6 found fill
    // 0.25.
    widgets.PresentsFoundTodayFill->SetFill(static_cast<float>(mm.presentsClaimedToday) / 24);
    widgets.PresentsFoundTodayText->SetText(fmt::format("{} / 24", mm.presentsClaimedToday));
}

void AtnasLogisticConsultancy::SetFillForRewardLane() {
    mm.AtnasLanes->SetFillForRewardLane();
}

// Also runs each time the lanes' menu opens.
void AtnasLogisticConsultancy::MoveScrollViewToProgressPoint() {
    mm.AtnasLanes->MoveScrollViewToProgressPoint();
}

void AtnasLogisticConsultancy::SetInfoPanel() {
    mm.AtnasLanes->SetInfoPanel();
}

}  // namespace orvak
