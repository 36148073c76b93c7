// Claiming the level rewards, and what the claimed ones are worth.

#include <algorithm>
#include <map>

#include "infinity/DCUInfinite.h"
#include "progression/Payouts.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "ui/Customization.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

void PlayerManager::Claim(RewardSlot slot) {
    if (mm.PlayerLevel < slot.Level) return;
    mm.LVLRewardClaimed[slot] = true;

    const Reward& reward = RewardOf(slot);
    if (reward.Is == Reward::Kind::Crystals) AddCrystals(mm, static_cast<int>(reward.Value));
    if (reward.Is == Reward::Kind::Tokens) AddTokens(mm, reward.Value);
    if (reward.Unlocks) {
        reward.Unlocks->Open(mm);
        mm.CUST->CheckMainScreenButtons();
        mm.DCUI->CheckAccess();
        mm.UMU->CheckAllUpgradeMenuUnlocks();
    }
    AfterClaimBatcher();
}

void PlayerManager::AfterClaimBatcher() {
    PMTextUpdater();
    CheckAccess();
    CheckLevelRewardStates();
    CheckLevelRewardsNotificationDots();
    mm.TT->LevelPointsChanged();
}

void PlayerManager::SetLevelRewardBonuses() {
    for (const auto& [slot, reward] : LevelRewards()) {
        if (reward.Unlocks && reward.Unlocks->Reapplied && mm.LVLRewardClaimed[slot]) reward.Unlocks->Open(mm);
    }
}

void PlayerManager::ResetLevelRewards() {
    for (const auto& [slot, reward] : LevelRewards()) {
        if (reward.Is != Reward::Kind::Crystals && reward.Is != Reward::Kind::Tokens) mm.LVLRewardClaimed[slot] = false;
    }
}

void PlayerManager::ResetAllPlayerLevelRewards() {
    constexpr int LastPaidAgain = 300;
    for (const RewardSlot slot : RewardSlots) {
        if (slot.Level <= LastPaidAgain) mm.LVLRewardClaimed[slot] = false;
    }
    ResetLevelRewards();
}

// The products of bonuses ask for these all the time: each is found in the table once, with its place among the
// claimed flags.
Bonus PlayerManager::RewardBonus(Boost boost, int level) const {
    struct Found {
        const Reward* Gives;
        std::size_t Claim;
    };
    const auto key = [](Boost raises, int at) { return std::pair(static_cast<int>(raises), at); };
    static const std::map<std::pair<int, int>, Found> rows = [&] {
        std::map<std::pair<int, int>, Found> found;
        for (const auto& [slot, reward] : LevelRewards()) {
            const auto claim = static_cast<std::size_t>(std::ranges::find(RewardSlots, slot) - std::begin(RewardSlots));
            found.emplace(key(reward.Raises, slot.Level), Found{&reward, claim});
        }
        return found;
    }();
    const auto row = rows.find(key(boost, level));
    if (row == rows.end()) std::abort();  // That level has no such reward.
    const Reward& reward = *row->second.Gives;
    const bool claimed = mm.LVLRewardClaimed.Members[row->second.Claim];
    const double value = claimed ? reward.Value : reward.Is == Reward::Kind::Factor ? 1 : 0;
    return reward.Is == Reward::Kind::Percent ? Bonus(static_cast<int>(value)) : Bonus(value);
}

int PlayerManager::LevelRewardLP() const {
    int points = 0;
    for (const auto& [slot, reward] : LevelRewards()) {
        if (reward.Is == Reward::Kind::LevelPoints && mm.LVLRewardClaimed[slot])
            points += static_cast<int>(reward.Value);
    }
    return points;
}

}  // namespace orvak
