// The player menu: its amounts, its links and the list of rewards.

#include <fmt/format.h>

#include "core/MaxBuyCircle.h"
#include "online/CloudServiceAccountPanel.h"
#include "online/Leaderboards.h"
#include "progression/PlayerManager.h"
#include "records/Logbook.h"
#include "shops/CrystalShop.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {

void PlayerManager::HookUpPlayerMenu() {
    const PlayerMenuWidgets& menu = widgets.PlayerMenu;
    for (const RewardBox& reward : menu.Rewards) reward.Box.Buy->OnClick += [this, &reward] { Claim(reward.Slot); };
    menu.HideClaimed->OnToggled += [this](bool on) {
        mm.LRsHideClaimed = on;
        CheckLevelRewardStates();
    };
}

void PlayerManager::HookUpPlayerMenuLinks() {
    const std::function<bool()> heldLong = [this] { return mm.MBC->AQM.IsPastDelay(); };  // a long press is no tap
    for (const PlayerLink& link : widgets.PlayerMenu.Links)
        mm.MN->Opens(*link.Open, link.Leads, link.Leads == Menu::Automation ? heldLong : nullptr);
}

void PlayerManager::OpenPlayerMenuBatcher() {
    SetLevelRewardBonuses();
    AfterClaimBatcher();
    SetUsername();
    mm.Log->CheckLogNotificationDotsState();
    mm.CloudPanel->CheckLogInOverlay();
    mm.BackendLeaderboard->OnGetScoreClick(false);
    if (const RewardBox* waiting = FirstWaitingReward()) widgets.PlayerMenu.RewardList->ScrollTo(*waiting->Box.Row);
}

void PlayerManager::PMTextUpdater() {
    if (!mm.MN->IsOpen(Menu::Player)) return;
    const PlayerMenuWidgets& menu = widgets.PlayerMenu;
    menu.PlayerLevelText->SetText(mm.Numbers.NumberToString(mm.PlayerLevel));
    menu.CurrentLPText->SetText(mm.Numbers.NumberToString(LevelPointsUnspent()));
    menu.CurrentCrystalsText->SetText(mm.Numbers.NumberToString(mm.Premium));
    menu.CurrentTokensText->SetText(mm.Numbers.NumberToString(mm.Tokens, TwoDecimalsIfNeeded));
    menu.CurrentTicketsText->SetText(mm.Numbers.NumberToString(mm.TaskTickets));
}

// The level points are counted from the first level, but until the talents open nothing takes them: a count of points
// to spend where nothing can be bought says what isn't so, and the talents' link says when they open.
void PlayerManager::CheckAccess() {
    for (const PlayerLink& link : widgets.PlayerMenu.Links) link.Overlay->SetActive(link.Gate && !(mm.*link.Gate));
    widgets.PlayerMenu.LevelPointsTile->SetActive(mm.TalentsP);
}

void PlayerManager::CheckLevelRewardStates() {
    if (!mm.MN->IsOpen(Menu::Player)) return;
    const PlayerMenuWidgets& menu = widgets.PlayerMenu;
    bool anyListed = false;
    for (const auto& [slot, box, marker] : menu.Rewards) {
        const bool claimed = mm.LVLRewardClaimed[slot];
        const bool reached = claimed || mm.PlayerLevel >= slot.Level;
        box.Title->SetText(RewardOf(slot).Title(mm.PU->TKBonus()));
        box.SetOwned(claimed);
        TintReached(*box.Buy, reached);
        // Out of reach, the button names the level it waits for.
        box.Buy->SetCaption(reached ? "Claim" : fmt::format("Level {}", slot.Level));
        marker->SetAlpha(reached ? 1 : theme::Faded);
        box.Row->SetActive(!(claimed && mm.LRsHideClaimed));
        anyListed |= box.Row->IsActive();
    }
    menu.HideClaimed->SetOn(mm.LRsHideClaimed);
    menu.AllClaimed->SetActive(!anyListed);
}

const RewardBox* PlayerManager::FirstWaitingReward() const {
    for (const RewardBox& reward : widgets.PlayerMenu.Rewards) {
        if (reward.Slot.Level <= mm.PlayerLevel && !mm.LVLRewardClaimed[reward.Slot]) return &reward;
    }
    return nullptr;
}

void PlayerManager::CheckLevelRewardsNotificationDots() {
    const bool waiting = FirstWaitingReward() != nullptr;
    widgets.PlayerMenu.PMNotificationDot->SetActive(waiting);
    widgets.PlayerMenu.MainNotificationDot->SetActive(waiting);
}

}  // namespace orvak
