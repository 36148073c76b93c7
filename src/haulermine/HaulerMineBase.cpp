/*
 * Runs the hauler mine's clock and pays out its lanes. The clock, mm.haulerMineLaneProgress,
 * counts seconds within a cycle; FixedStep moves it while timerRunning is set, and
 * HaulerMineOfflineCalc adds time away. Lanes come due one after another at equal intervals, pay
 * once a cycle through ClaimReward, and start over when HaulerMineResetButton begins a new cycle.
 * Initialize has to run after a load, before any lane is used, because it brings the saved lists
 * to the right length and builds laneRewards. The remaining methods mirror this state in the
 * widgets or handle the mine's purchase and its starting dirt.
 */
#include "haulermine/HaulerMineBase.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Payment.h"
#include "engine/Scene.h"
#include "haulermine/HaulerMineMilestones.h"
#include "haulermine/HaulerMineNavigation.h"
#include "save/SaveSystem.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"

namespace orvak {
namespace {

constexpr double SecondsPerHour = 3600;
// The lanes are looked over every this many lane seconds, not on every step.
constexpr double CheckEvery = 5;
// Offline progress pays from a minute away; the mine takes nothing shorter.
constexpr double ShortestAbsence = 60;

}  // namespace

HaulerMineBase::HaulerMineBase(MM& mm, const HaulerMineWidgets& widgets, const HaulerMineTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    // These handlers are added once, with the object. The claim buttons get theirs in
    // InitializeLaneRewardClasses, which is guarded against running twice.
    widgets.resetHaulerMineButton->OnClick += [this] { HaulerMineResetButton(); };
    widgets.unlockButton->OnClick += [this] { UnlockPurchaseHaulerMineButton(); };
    // The parameter hides the member of the same name and the lambda captures only this, so the
    // member has to be reached through this->.
    widgets.unlockClose->OnClick += [this] { this->widgets.unlockPopUp->Hide(); };
    widgets.startingDirtClose->OnClick += [this] { this->widgets.startingDirtPopUp->Hide(); };
}

void HaulerMineBase::Start() {
    mm.SS->Files.HaulerLaneCount = LaneCount();
}

int HaulerMineBase::currentMaxLaneTimeHours() const {
    // haulerMineLanesUnlocked counts the lanes opened beyond the first, so 0 still means one open
    // lane. With 2 hours between rewards and 3 lanes unlocked, the cycle lasts 8 hours.
    return tuning.hoursBetweenEachReward * (1 + mm.haulerMineLanesUnlocked);
}

int HaulerMineBase::maxLaneTimeAllRewardsHours() const {
    // Counts locked lanes too. It is the full scale of the fill bars, not the length of the
    // current cycle.
    return static_cast<int>(LaneCount()) * tuning.hoursBetweenEachReward;
}

bool HaulerMineBase::CycleComplete() const {
    const double clock = mm.haulerMineLaneProgress;
    // The first test keeps a fresh clock from counting as complete should the cycle's length come
    // out as 0 hours.
    return clock >= 1 && clock / SecondsPerHour >= currentMaxLaneTimeHours();
}

void HaulerMineBase::Initialize() {
    mm.HaulerMilestones->SetLists();
    // This and the next call bring both saved lists to one entry a lane. The steps below index
    // them by lane without checking, so they have to come first.
    SetClaimedList(false);
    SetUnlockedList();
    MendLoadedValues();
    // Built only once: a second pass would append duplicate lanes and add another handler to each
    // claim button.
    if (laneRewards.empty()) InitializeLaneRewardClasses();
    // Only a bought mine's clock runs, and a load may have sold it back.
    timerRunning = false;
    // A mine that isn't bought needs no more than its dots put out; its clock stays stopped.
    if (!mm.haulerMineUnlocked) {
        SetNotificationDots(false);
        return;
    }

    // Comes first because it also cuts the clock back to the cycle's end, and the steps after it
    // read the clock.
    SetLaneFillAmount();
    CheckRequirementForAll();
    SetRewardBoxes();
    SetLaneLockedOverlays();
    SetClaimedOverlayAll();
    // Started even when the cycle is already complete: the next FixedStep notices that, shows the
    // reset button and stops the clock again.
    StartHaulerMineTimer();
    SetMenuTexts();
    CheckNotificationDots();
    SetTimerTexts(CycleComplete());
    SetHaulerMineResetButton(CycleComplete());
}

// A save may hold any numbers: the open lanes are kept within the lanes there are.
void HaulerMineBase::MendLoadedValues() {
    // With no lanes at all the upper bound would be -1, and std::clamp requires that it not lie
    // below the lower one.
    const int lastLane = std::max(static_cast<int>(LaneCount()) - 1, 0);
    mm.haulerMineLanesUnlocked = std::clamp(mm.haulerMineLanesUnlocked, 0, lastLane);
    // The finite test is needed for NaN, which is not less than 0 and would otherwise spread
    // through every sum and comparison of the clock.
    if (!std::isfinite(mm.haulerMineLaneProgress) || mm.haulerMineLaneProgress < 0) mm.haulerMineLaneProgress = 0;
}

// A claim list of the wrong length can't say which lane it meant, so the cycle's claims start over.
void HaulerMineBase::SetClaimedList(bool reset) {
    if (reset || mm.currentLaneRewardsClaimed.size() != LaneCount())
        mm.currentLaneRewardsClaimed.assign(LaneCount(), false);
}

// A new lane pays from its first slot; the slots that maxed milestones opened are open again, whatever was saved.
void HaulerMineBase::SetUnlockedList() {
    // Resizing leaves the entries already saved as they are; the pattern is only for added lanes.
    // A list longer than the lanes is cut.
    mm.unlockedLaneRewardBoxes.resize(LaneCount(), LaneRewardBoxes{true, false, false, false});
    const std::vector<int>& levels = mm.HaulerMineMilestoneLevels;
    // The saved levels may be fewer than the milestones, so the walk ends with the shorter list.
    for (std::size_t index = 0; index < tuning.milestoneSOs.size() && index < levels.size(); ++index) {
        const HaulerMineMilestoneSO& milestone = tuning.milestoneSOs[index];
        // Only a milestone at its maximum opens its slot; one that is partly bought has no effect
        // here.
        if (milestone.type != HaulerMineMilestoneType::unlockReward || levels[index] < milestone.maxLevel) continue;
        // The lane number comes from the tuning, so a number outside the lanes is skipped before
        // it is used as an index.
        if (milestone.layerToUnlock < 0 || static_cast<std::size_t>(milestone.layerToUnlock) >= LaneCount()) continue;
        mm.unlockedLaneRewardBoxes[milestone.layerToUnlock][milestone.rewardToUnlock] = true;
    }
}

void HaulerMineBase::InitializeLaneRewardClasses() {
    for (std::size_t index = 0; index < LaneCount(); ++index) {
        const HaulerMineLaneRewardSO& lane = tuning.rewardSOs[index];
        const int i = static_cast<int>(index);
        // The requirement is counted in hours from the start of the cycle: with 2 hours between
        // rewards, lanes 0, 1 and 2 come due at 2, 4 and 6.
        laneRewards.push_back({.type = lane.type,
                               .index = i,
                               .requirement = tuning.hoursBetweenEachReward * (i + 1),
                               .claimed = mm.currentLaneRewardsClaimed[index],
                               .rewardAmounts = lane.rewardAmounts,
                               .widgets = &widgets.Lanes[index]});
        // Captures the lane number by value, since the loop is long over when the button is
        // pressed.
        widgets.Lanes[index].claimButton->OnClick += [this, i] { ClaimReward(i); };
    }
}

bool HaulerMineBase::RequirementMet(int index) const {
    // Whole hours are compared: against a requirement of 2, a clock of 7199 seconds counts as 1
    // hour and fails, while 7200 passes.
    return std::floor(mm.haulerMineLaneProgress / SecondsPerHour) >= laneRewards[index].requirement;
}

void HaulerMineBase::CheckRequirementForAll() {
    for (const LaneReward& lane : laneRewards) {
        // Lanes open in order, so the first locked one ends the walk. ClaimReward checks the lane
        // again, so the rule does not depend on the buttons.
        if (lane.index > mm.haulerMineLanesUnlocked) {
            SetClaimButton(lane.index, false);
            break;
        }
        SetClaimButton(lane.index, RequirementMet(lane.index) && !mm.currentLaneRewardsClaimed[lane.index]);
    }
}

void HaulerMineBase::SetClaimButton(int index, bool interactable) {
    widgets.Lanes[index].claimButton->SetInteractable(interactable);
}

// On while an open lane waits for its claim or the cycle is done.
void HaulerMineBase::CheckNotificationDots() {
    bool waiting = false;
    for (const LaneReward& lane : laneRewards) {
        if (lane.index > mm.haulerMineLanesUnlocked) break;
        // The second half keeps the dot lit at the end of a cycle even when all lanes are claimed,
        // because the reset is then what waits for the player.
        if ((RequirementMet(lane.index) && !mm.currentLaneRewardsClaimed[lane.index])
            || mm.haulerMineLaneProgress / SecondsPerHour >= currentMaxLaneTimeHours()) {
            waiting = true;
            break;
        }
    }
    SetNotificationDots(waiting);
}

void HaulerMineBase::SetNotificationDots(bool activeState) {
    // Either dot may be missing, so each is tested before use.
    for (Node* dot : {widgets.notificationAdHub, widgets.notificationMainScreen})
        if (dot) dot->SetActive(activeState);
}

// Only a lane that is open and whose hour has come pays, whoever asks: the button is off for any other.
void HaulerMineBase::ClaimReward(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= laneRewards.size()) return;
    if (index > mm.haulerMineLanesUnlocked || !RequirementMet(index)) return;
    SetClaimButton(index, false);
    // Has to come before the overlay is set, because it raises the claimed flag that the overlay
    // reads.
    GiveReward(index);
    SetClaimedOverlay(index);
    SetMenuTexts();
    CheckNotificationDots();
}

// A claimed lane pays nothing more this cycle, though the claim still counts.
void HaulerMineBase::GiveReward(int index) {
    LaneReward& lane = laneRewards[index];
    const LaneRewardBoxes& open = mm.unlockedLaneRewardBoxes[index];
    // Bounded by both arrays, so a slot needs an amount as well as a saved open flag to be
    // considered.
    for (std::size_t slot = 0; slot < lane.rewardAmounts.size() && slot < open.size(); ++slot) {
        if (!open[slot] || mm.currentLaneRewardsClaimed[index]) continue;
        // Tasks done are the milestones' to give: a lane slot of that kind is shown but pays nothing.
        if (lane.type[slot] != RewardType::tasksDone) Grant(mm, lane.type[slot], lane.rewardAmounts[slot]);
    }
    // Raised only after the loop. Inside it, the first slot paid would make the claimed test
    // refuse the others. The lane's own copy is kept in step with the saved flag.
    mm.currentLaneRewardsClaimed[index] = true;
    lane.claimed = true;
    ++mm.totalHaulerClaims;
}

void HaulerMineBase::HaulerMineResetButton() {
    widgets.botsGoToMineAnimation->Hide();
    // Pays what is still waiting before the clock goes back to 0, since RequirementMet reads the
    // clock and nothing would be due afterwards.
    for (const LaneReward& lane : laneRewards) {
        if (lane.index > mm.haulerMineLanesUnlocked) break;
        if (RequirementMet(lane.index) && !mm.currentLaneRewardsClaimed[lane.index]) ClaimReward(lane.index);
    }
    mm.haulerMineLaneProgress = 0;
    // true forces a fresh list: its length is already right, so the length test alone would keep
    // the old claims.
    SetClaimedList(true);
    SetHaulerMineResetButton(false);
    // Redraws lanes, timers and dots from the cleared state. Called before the two lines above it,
    // it would show the finished cycle.
    Initialize();
    StartHaulerMineTimer();
    widgets.botsGoToMineAnimation->Show();
}

void HaulerMineBase::StartHaulerMineTimer() {
    if (mm.haulerMineUnlocked) timerRunning = true;
}

void HaulerMineBase::SetHaulerMineResetButton(bool activeState) {
    widgets.resetHaulerMineButton->SetActive(activeState);
    // The cycle's end is also when the last open lane comes due, so the claim buttons are looked
    // over together with the reset button.
    CheckRequirementForAll();
}

double HaulerMineBase::Multiplier() const {
    // The tuned multiplier counts only while DEVEnable is set; otherwise the clock runs in real
    // seconds.
    return tuning.DEVEnable ? tuning.timeMultiplier : 1;
}

void HaulerMineBase::AddLaneTime(double seconds) {
    mm.haulerMineLaneProgress += seconds;
    // The all-time total takes the full amount, including seconds past the cycle's end that
    // SetLaneFillAmount later cuts from the clock.
    mm.secondsAddedToHaulerAllTime += BD(seconds);
}

void HaulerMineBase::FixedStep() {
    if (!timerRunning) return;
    // Tested before time is added, so the end is noticed on the step after the clock reaches it.
    // Clearing timerRunning makes this branch run once a cycle, and the mine then stands still
    // until it is reset.
    if (CycleComplete()) {
        SetHaulerMineResetButton(true);
        timerRunning = false;
        SetTimerTexts(true);
        CheckNotificationDots();
        return;
    }
    const double step = Scene::FixedStepLength.count() * Multiplier();
    AddLaneTime(step);
    // Counted in lane seconds, after the multiplier: at a multiplier of 10 the lanes are looked
    // over every half second of play.
    timeSinceLastCheck += step;
    if (timeSinceLastCheck >= CheckEvery) {
        timeSinceLastCheck = 0;
        CheckRequirementForAll();
        CheckNotificationDots();
        SetLaneFillAmount();
    }
    SetTimerTexts(false);
}

void HaulerMineBase::SetLaneFillAmount() {
    const double end = currentMaxLaneTimeHours() * SecondsPerHour;
    // This is where a clock pushed past the end by time away is brought back. CycleComplete
    // compares with >=, so a clock standing exactly at the end still counts as complete.
    if (mm.haulerMineLaneProgress > end) mm.haulerMineLaneProgress = end;
    const double whole = maxLaneTimeAllRewardsHours() * SecondsPerHour;
    // Measured against all lanes, so with only some of them open the bars stop short of full. With
    // no lanes the division is skipped and the progress is 0.
    const double done = whole > 0 ? mm.haulerMineLaneProgress / whole : 0;
    // Runs opposite to the slider: 2 hours into a scale of 8, the mine's fill is at 0.75 and the
    // slider at 0.25.
    widgets.mineFill->SetFill(static_cast<float>(1 - done));
    widgets.sliderFill->SetValue(done);
}

std::string HaulerMineBase::TimerText(long long seconds) {
    // Hours are neither padded nor wrapped into days: 90061 seconds reads 25:01:01.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void HaulerMineBase::SetTimerTexts(bool allDone) {
    if (allDone) {
        widgets.nextLayerTimerText->SetText(TimerText(0));
        widgets.fullyDoneTimerText->SetText(TimerText(0));
        return;
    }
    const auto clock = static_cast<long long>(mm.haulerMineLaneProgress);
    const long long hours = clock / 3600, minutes = clock % 3600 / 60, seconds = clock % 60;
    // Divides the hours below, so the tuned interval must not be 0.
    const long long every = tuning.hoursBetweenEachReward;
    const long long intoHour = 60 * minutes + seconds;
    // With 2 hours between rewards and a clock of 1:30:00, hours is 1 and intoHour 1800, which
    // leaves (2 - 1) × 3600 - 1800 = 1800 seconds, or 0:30:00.
    const long long toNext = (every * (hours / every + 1) - hours) * 3600 - intoHour;
    // The same sum up to the last open lane: with one lane unlocked beyond the first, that clock
    // gives (4 - 1) × 3600 - 1800 = 9000 seconds, or 2:30:00.
    const long long toEnd = (every * (mm.haulerMineLanesUnlocked + 1) - hours) * 3600 - intoHour;
    widgets.nextLayerTimerText->SetText(TimerText(std::max(toNext, 0LL)));
    // Time away can leave the clock beyond the end until the next clamp, and the remainder would
    // then be negative.
    widgets.fullyDoneTimerText->SetText(TimerText(std::max(toEnd, 0LL)));
}

void HaulerMineBase::SetRewardBoxes() {
    for (const LaneReward& lane : laneRewards) {
        const HaulerLaneWidgets& row = *lane.widgets;
        for (std::size_t slot = 0; slot < row.amountTexts.size() && slot < lane.rewardAmounts.size(); ++slot) {
            const int amount = lane.rewardAmounts[slot];
            // Shown to the nearest token, paid floored.
            const long long shown = lane.type[slot] == RewardType::Tokens ? std::llround(mm.PU->TKBonus() * amount)
                                                                          : static_cast<long long>(amount);
            row.amountTexts[slot]->SetText(fmt::format("+{}", shown));
            row.singleLockedOverlays[slot]->SetActive(!mm.unlockedLaneRewardBoxes[lane.index][slot]);
        }
    }
}

void HaulerMineBase::SetLaneLockedOverlays() {
    // The first lane is never covered, since the unlocked count is kept at 0 or more.
    for (const LaneReward& lane : laneRewards)
        lane.widgets->mainLockedOverlay->SetActive(mm.haulerMineLanesUnlocked < lane.index);
}

void HaulerMineBase::SetClaimedOverlayAll() {
    for (const LaneReward& lane : laneRewards) SetClaimedOverlay(lane.index);
}

// The mark of a claimed lane stands in its button's place.
void HaulerMineBase::SetClaimedOverlay(int index) {
    const bool claimed = mm.currentLaneRewardsClaimed[index];
    widgets.Lanes[index].claimedOverlay->SetActive(claimed);
    widgets.Lanes[index].claimButton->SetActive(!claimed);
}

void HaulerMineBase::HaulerMineOfflineCalc(double awayTimeInSec, int maxOfflineHours) {
    if (!mm.haulerMineUnlocked) return;
    // With a cap of 8 hours, 10 hours away count as 8. An absence of exactly 60 seconds counts as
    // nothing, because it must be longer than the minimum.
    const double cap = maxOfflineHours * SecondsPerHour;
    const double gain = awayTimeInSec > cap ? cap : awayTimeInSec > ShortestAbsence ? awayTimeInSec : 0;
    // Not clamped here: the next look at the fill brings a clock past the cycle's end back to it.
    AddLaneTime(gain * Multiplier());
    // Given the time before the multiplier, so the panel shows how long the player was credited
    // for and not the lane time added.
    SetOfflinePanel(gain);
}

void HaulerMineBase::SetOfflinePanel(double offlineGain) {
    if (offlineGain <= 0) {
        widgets.offlineAmountText->SetText("No offline accumulated");
        return;
    }
    const auto seconds = static_cast<long long>(offlineGain);
    widgets.offlineAmountText->SetText(fmt::format("{}h : {}m", seconds / 3600, seconds % 3600 / 60));
    // Set only when there was a gain, so the navigation can tell a paid absence from one that was
    // too short.
    mm.HaulerNav->hasOfflineGain = true;
}

void HaulerMineBase::SetLockedOverlayOnHaulerMine() {
    widgets.lockedOverlay->SetActive(!mm.haulerMineUnlocked);
    // Plays only while the mine is still for sale and the player holds enough tokens for it.
    widgets.lockedOverlayBuyAnimation->SetActive(!mm.haulerMineUnlocked && mm.Tokens >= tuning.unlockHaulerCost);
}

void HaulerMineBase::SetUnlockHaulerPopUp() {
    widgets.unlockPopUp->Show();
    const bool owned = mm.haulerMineUnlocked;
    widgets.unlockButton->SetCaption(owned ? "Unlocked" : fmt::format("{}", tuning.unlockHaulerCost));
    widgets.unlockDescriptionText->SetText(
        fmt::format("Unlock The Hauler Mine For {} Tokens", tuning.unlockHaulerCost));
    widgets.unlockButton->SetInteractable(!owned && mm.Tokens >= tuning.unlockHaulerCost);
    widgets.purchasedOverlayInPopUp->SetActive(owned);
}

// The clock starts at the next look at the mine, when the player opens it.
void HaulerMineBase::UnlockPurchaseHaulerMineButton() {
    const DecimalQuote quote{.Currency = &mm.Tokens,
                             .Price = static_cast<double>(tuning.unlockHaulerCost),
                             .Allowed = !mm.haulerMineUnlocked};
    // The second test covers a mine already owned: the payment is refused, but the pop-up must
    // still show it as bought. With too few tokens both tests fail and the offer stays open.
    if (Pay(quote, [this] { mm.haulerMineUnlocked = true; }) || mm.haulerMineUnlocked) {
        widgets.unlockButton->SetInteractable(false);
        widgets.unlockButton->SetCaption("Unlocked");
        widgets.purchasedOverlayInPopUp->Show();
        widgets.lockedOverlay->Hide();
    }
    mm.TokenShop->TokensOnhandAndButtonColorUpdater(false);
}

void HaulerMineBase::GiveStartingDirt() {
    // Reads the old flag and sets it in one step, so a second call leaves before anything is paid.
    if (std::exchange(mm.hasRecievedStartingDirt, true)) return;
    // With 10 dirt an event and an SENumber of 3, this gives 30.
    const int dirt = tuning.StartingDirtPerEvent * mm.SENumber;
    mm.rareDirt += dirt;
    // Kept only for the pop-up, which clears it; the dirt itself has already been added to the
    // balance.
    mm.startingDirtAmount = dirt;
    mm.SS->SaveGame(false);
}

void HaulerMineBase::SetStartingDirtPopUp() {
    if (mm.startingDirtAmount <= 0) return;
    widgets.startingDirtAmountText->SetText(fmt::format("{} Rare Dirt", mm.startingDirtAmount));
    widgets.startingDirtPopUp->Show();
    // Cleared and then saved so that the pop-up shows once for each gift, also after a restart.
    mm.startingDirtAmount = 0;
    SetMenuTexts();
    mm.SS->SaveGame(false);
}

void HaulerMineBase::SetMenuTexts() {
    for (Label* text : widgets.rareDirtAmountText) text->SetText(fmt::format("{}", mm.rareDirt));
    for (Label* text : widgets.exoticDirtAmountText) text->SetText(fmt::format("{}", mm.exoticDirt));
    mm.TokenShop->TokensOnhandAndButtonColorUpdater(false);
}

// Sells the mine back and empties it; what it has paid all time, the milestones' token totals and the player's choice
// of hiding maxed milestones stay.
void HaulerMineBase::WipeSaveData() {
    HaulerMineState& mine = mm;
    mine.rareDirt = mine.rareDirtAllTime = mine.exoticDirt = mine.exoticDirtAllTime = 0;
    mine.rareDirtTimesExchanged = mine.exoticDirtTimesExchanged = 0;
    mine.haulerMineLanesUnlocked = 0;
    mine.haulerMineLaneProgress = 0;
    mine.HaulerMineMilestoneLevels.clear();
    mine.HaulerMineMilestonesUnlocked.clear();
    // Left empty here. Initialize must run before a lane is used again, as it gives both lane
    // lists their full length.
    mine.currentLaneRewardsClaimed.clear();
    mine.unlockedLaneRewardBoxes.clear();
    // Clearing the second flag lets GiveStartingDirt pay again after the wipe.
    mine.haulerMineUnlocked = mine.hasRecievedStartingDirt = false;
    mine.startingDirtAmount = 0;
    mm.SS->SaveGame(false);
}

}  // namespace orvak
