#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "haulermine/HaulerMineRecords.h"
#include "haulermine/HaulerMineTuning.h"
#include "haulermine/HaulerMineWidgets.h"

namespace orvak {

// The hauler mine: bought once with tokens, it sends haulers down its lanes on a clock that runs in real time, and
// while the player is away. Lane i is ready to claim at (i + 1) times the hours between rewards; only the lanes up to
// `haulerMineLanesUnlocked` are open, and the cycle ends when the last of them is ready. Its reset claims what waits
// and starts the clock again. The milestones, bought with the dirt the lanes pay, open more lanes and slots.
class HaulerMineBase : public Manager {
public:
    HaulerMineBase(MM& mm, const HaulerMineWidgets& widgets, const HaulerMineTuning& tuning);

    // Sizes the saved lists to the lanes, mends what a load may hold, and shows the mine as it stands.
    void Initialize();
    void GiveStartingDirt();
    // The time away, capped as offline progress is; a minute or less adds nothing.
    void HaulerMineOfflineCalc(double awayTimeInSec, int maxOfflineHours);

    // Buying the mine.
    void SetLockedOverlayOnHaulerMine();
    void SetUnlockHaulerPopUp();
    void UnlockPurchaseHaulerMineButton();

    // Lanes and the cycle.
    void ClaimReward(int index);
    void HaulerMineResetButton();
    void StartHaulerMineTimer();
    void SetHaulerMineResetButton(bool activeState);
    void CheckRequirementForAll();
    [[nodiscard]] bool RequirementMet(int index) const;
    void SetUnlockedList();

    void SetMenuTexts();
    void SetStartingDirtPopUp();
    // Nothing in the game offers this: it is for a developer's own control.
    void WipeSaveData();

    // Whole hours: where the cycle ends now, and where it would end with every lane open.
    int currentMaxLaneTimeHours() const;
    int maxLaneTimeAllRewardsHours() const;
    std::size_t LaneCount() const { return tuning.rewardSOs.size(); }
    bool TimerRunning() const { return timerRunning; }
    const std::vector<LaneReward>& LaneRewards() const { return laneRewards; }

    // What the timer texts say: the time to the next lane and to the end of the cycle, as 2:05:09.
    static std::string TimerText(long long seconds);

protected:
    // The lane clock, on every fixed step while the cycle runs.
    void FixedStep() override;

private:
    void Start() override;

    void SetClaimedList(bool reset);
    void InitializeLaneRewardClasses();
    void MendLoadedValues();
    void SetLaneFillAmount();
    void SetRewardBoxes();
    void SetLaneLockedOverlays();
    void SetClaimedOverlayAll();
    void SetClaimedOverlay(int index);
    void GiveReward(int index);
    void CheckNotificationDots();
    void SetNotificationDots(bool activeState);
    void SetTimerTexts(bool allDone);
    void SetOfflinePanel(double offlineGain);
    bool CycleComplete() const;
    void AddLaneTime(double seconds);
    double Multiplier() const;
    void SetClaimButton(int index, bool interactable);

    const HaulerMineWidgets widgets;
    const HaulerMineTuning tuning;
    std::vector<LaneReward> laneRewards;
    bool timerRunning = false;      // the clock advances on fixed steps
    double timeSinceLastCheck = 0;  // lane seconds since the lanes were last looked over
};

}  // namespace orvak
