#pragma once

#include <string>
#include <vector>

#include "core/Manager.h"
#include "haulermine/HaulerMineRecords.h"
#include "haulermine/HaulerMineTuning.h"
#include "haulermine/HaulerMineWidgets.h"

namespace orvak {

// The hauler mine's shop: milestones bought level by level with rare or exotic dirt. Unlock-layer milestones open
// lanes, unlock-reward ones open a lane's further slots, and exchanges turn dirt into crystals, tokens, tickets, time
// skips or tasks done. Every level bought counts as an exchange of its dirt, and those counts unlock the later
// milestones, each with a free press once its conditions hold.
class HaulerMineMilestones : public Manager {
public:
    HaulerMineMilestones(MM& mm, const HaulerMineWidgets& widgets, const HaulerMineTuning& tuning);

    // Sizes the saved lists to the milestones and keeps their levels within reach.
    void SetLists();
    // As the menu opens: the records, then every row.
    void Initialize();
    void BuyMilestone(int index);
    void UnlockMilestone(int index);
    void HideClaimedButton();
    void ChangeTab();

    // The price of the next level: base plus the increase for each level had, rounded down.
    static int CostCalculation(int baseCost, float additiveIncrease, int level);
    int RareMilestoneTotalPossibleLevels() const;
    int ExoticMilestoneTotalPossibleLevels() const;
    const std::vector<Milestone>& Milestones() const { return milestones; }

    // What the rows say.
    std::string DescriptionText(int index) const;
    std::string RequirementText(int index) const;
    [[nodiscard]] bool UnlockConditionsHold(int index) const;
    // A locked milestone sells no level, however it is asked.
    [[nodiscard]] bool Unlocked(int index) const;
    static std::string FormatNumberEndToLetters(int number);

private:
    int& Dirt(HaulerMineMilestoneRessource ressource) const;
    int& TimesExchanged(HaulerMineMilestoneRessource ressource) const;
    int TotalPossibleLevels(HaulerMineMilestoneRessource ressource) const;

    void InitializeMilestoneClasses();
    void CheckIfClassVariablesMatchSaveData();
    void InitializeMenuUI();
    void UpdateAllLockedOverlays();
    void UpdateAllBuyButtons();
    void UpdateCost(int index);
    void ApplyMilestoneReward(int index);
    void UnlockReward(int index, bool unlockLayer);
    void ExchangeReward(int index);
    void SetMilestoneTexts(int index);
    void SetLockedOverlayRequirementText(int index);
    void SetDescriptionText(int index);
    void SetBuyButton(int index);
    void SetMilestoneFill(int index);
    void SetLockedOverlay(int index);
    void SetMaxOverlay(int index);
    void SetMenuTexts();
    void HideClaimedMethod();

    const HaulerMineWidgets widgets;
    const HaulerMineTuning tuning;
    std::vector<Milestone> milestones;
};

}  // namespace orvak
