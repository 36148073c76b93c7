#include "events/summer/UnlockHandler_SummerEvent.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Widgets.h"
#include "events/summer/ShipMilestones.h"

namespace orvak {

using enum TutorialName_SummerEvent;
using enum MainUpgradeMilestoneEnums;

UnlockHandler_SummerEvent::UnlockHandler_SummerEvent(Cruise& cruise, const UnlockWidgets& widgets)
    : CruiseComponent(cruise), widgets(widgets) {
    cruise.Unlocks = this;
    cruise.hooks.Start.Add(CruiseStart::Locks, [this] { SetButtonLockedOverlays(); });
}

bool UnlockHandler_SummerEvent::Finished(TutorialName_SummerEvent step) const {
    const auto& done = cruise.state.tutorialsCompleted_SummerEvent;
    const auto found = done.find(step);
    return found != done.end() && found->second;
}

bool UnlockHandler_SummerEvent::Reached(MainUpgradeMilestoneEnums milestone) const {
    return orvak::Reached(milestone, cruise.state.mainUpgradeLevel_SummerEvent);
}

bool UnlockHandler_SummerEvent::CruiseShipIsBuilt() const {
    return cruise.state.mainUpgradeLevel_SummerEvent > 0;
}

bool UnlockHandler_SummerEvent::ParticleMenuUnlocked() const {
    return Finished(particleTutorial);
}

bool UnlockHandler_SummerEvent::UpgradeMenuUnlocked() const {
    return Finished(upgradesTutorial);
}

bool UnlockHandler_SummerEvent::RewardMenuUnlocked() const {
    return Finished(reviewsTutorial);
}

bool UnlockHandler_SummerEvent::offlineIncomeUnlocked() const {
    return Finished(reviewsTutorial);
}

bool UnlockHandler_SummerEvent::repliesUnlocked() const {
    return Finished(replyTutorial);
}

bool UnlockHandler_SummerEvent::missionsUnlocked() const {
    return Finished(introTutorial) && Finished(guestsTutorial) && Finished(reviewsTutorial)
           && Finished(particleTutorial) && Finished(replyTutorial);
}

bool UnlockHandler_SummerEvent::GuestsArriveInGroupsUnlocked() const {
    return Reached(unlockGroups);
}

bool UnlockHandler_SummerEvent::OverallRatingMultiplierUnlocked() const {
    return Reached(overallRatingMult);
}

bool UnlockHandler_SummerEvent::CritPlinkiesPerGuestUnlocked() const {
    return Reached(plinkiesCrit);
}

// The ship's level whose purchase brings the tutorial, or the next level's once she is past it and the tutorial was
// left unread: it comes again at the next purchase.
std::string UnlockHandler_SummerEvent::LevelToBuy(MainUpgradeMilestoneEnums milestone) const {
    const int level = Milestone(milestone).levelRequirement;
    return cruise.state.mainUpgradeLevel_SummerEvent < level ? fmt::format("Level {}", level) : "Next level";
}

void UnlockHandler_SummerEvent::SetButtonLockedOverlays() {
    widgets.particleMenuLock->SetActive(!ParticleMenuUnlocked());
    widgets.upgradeMenuLock->SetActive(!UpgradeMenuUnlocked());
    for (const auto& [lock, milestone] : {std::pair{widgets.particleMenuLock, unlockTheArtificalSun},
                                          {widgets.upgradeMenuLock, unlockTheUpgradeMenu}}) {
        if (auto* requirement = dynamic_cast<Label*>(lock->Find("requirement")); requirement && lock->IsActive())
            requirement->SetText(LevelToBuy(milestone));
    }
    widgets.rewardLaneMenuLock->SetActive(!RewardMenuUnlocked());
    widgets.missionsButtonLock->SetActive(!repliesUnlocked());
    widgets.reviewsButtonLock->SetActive(!repliesUnlocked());
    const bool waiting = repliesUnlocked() && !missionsUnlocked();
    widgets.missionsWaitLock->SetActive(waiting);
    // Whichever of the missions' two locks shows, it names all that still keeps them shut.
    if (auto* requirement = dynamic_cast<Label*>(widgets.missionsButtonLock->Find("requirement"));
        requirement && widgets.missionsButtonLock->IsActive())
        requirement->SetText(MissionsWaitFor());
    if (waiting) widgets.missionsWaitText->SetText(MissionsWaitFor());
}

// The missions open only once the sun's tutorial and the replies are both done, so naming one of them while the other
// is still to come would send the player after something that doesn't open them.
std::string UnlockHandler_SummerEvent::MissionsWaitFor() const {
    std::vector<std::string> waits;
    if (!Finished(particleTutorial)) waits.push_back(LevelToBuy(unlockTheArtificalSun));
    if (!repliesUnlocked()) waits.push_back(fmt::format("{} reviews", ReviewsForReplies));
    return waits.empty() ? "Tutorial" : fmt::format("{}", fmt::join(waits, "\n"));
}

}  // namespace orvak
