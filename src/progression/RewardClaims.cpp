// Claiming the level rewards, and what the claimed ones are worth.

#include <algorithm>
#include <array>
#include <vector>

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
// claimed flags, and kept under its level, so that a look-up goes through the few rewards of one level.
Bonus PlayerManager::RewardBonus(Boost boost, int level) const {
    struct Found {
        Boost Raises;
        const Reward* Gives;
        std::size_t Claim;
    };
    constexpr int HighestLevel = std::ranges::max(RewardSlots, {}, &RewardSlot::Level).Level;
    static const std::array<std::vector<Found>, HighestLevel + 1> byLevel = [] {
        std::array<std::vector<Found>, HighestLevel + 1> found;
        for (const auto& [slot, reward] : LevelRewards()) {
            const auto claim = static_cast<std::size_t>(std::ranges::find(RewardSlots, slot) - std::begin(RewardSlots));
            found[static_cast<std::size_t>(slot.Level)].push_back({reward.Raises, &reward, claim});
        }
        return found;
    }();
    // The first of a level's rewards that raises it.
    const Found* row = nullptr;
    if (level >= 0 && level <= HighestLevel) {
        for (const Found& each : byLevel[static_cast<std::size_t>(level)])
            if (each.Raises == boost) {
                row = &each;
                break;
            }
    }
    if (!row) std::abort();  // That level has no such reward.
    const Reward& reward = *row->Gives;
    const bool claimed = mm.LVLRewardClaimed.Members[row->Claim];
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
