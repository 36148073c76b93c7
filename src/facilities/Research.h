#pragma once

#include <vector>

#include "core/Bonus.h"
#include "core/Manager.h"
#include "core/TierGroup.h"
#include "facilities/ResearchWidgets.h"
#include "ui/TierFolds.h"

namespace orvak {

struct BuyLine;

struct ResearchTuning {
    Numbered<double, 1, ResearchCount> Amount{};  // A of each research's rule, and what its description shows
    Numbered<double, 1, 7> PerkAmount{};          // A of researches 1 to 7 while their red perk is owned
    Numbered<BD, 1, ResearchCount> Price{};       // in Cash; for the reserved researches the basis of their price
};

// The 150 one-time researches, bought with Cash in three groups of ten tiers of five.
class Research : public Manager {
public:
    Research(MM& mm, const ResearchWidgets& widgets, const ResearchTuning& tuning);

    // Buying.
    BD Price(int research) const;
    BD TierCost(int tier) const;  // all five, also those that are done
    bool TierBought(int tier) const;
    bool GroupIsMaxed(int group) const;
    void BuyResearch(int research);
    void MultiBuy_Tier(int tier);

    // The automations' Research row buys one research a firing, and one that is too dear holds up the rest. This is
    // the one it buys next: 0 for none, and -1 for none and no refresh either, while none of its groups is on.
    int NextAutomated() const;

    // What research n gives now: 0 or 1 while it isn't done, so that it changes nothing.
    Bonus AUBonus(int research) const { return bonuses[research]; }

    // The researches done, with what multiplies them.
    double TotalBaseRsches() const;
    BD TotalRschMulti() const;
    BD TotalRsches() const;

    // Working the bonuses out. A pass takes the total once, before it rewrites the bonuses that multiply it.
    void SetAllResearchBonuses();
    void T10BonusSetter() { SetTierBonuses(10, TotalRsches()); }  // when the active units change
    void T15BonusSetter() { SetTierBonuses(15, TotalRsches()); }  // after a level-up
    void T18BonusSetter() { SetTierBonuses(18, TotalRsches()); }
    void SetAU029Bonus() { SetBonus(29, 0); }  // after the Alpha spawn rate or Beta sphere size rises
    void SetAU030Bonus() { SetBonus(30, 0); }

    // The menu.
    void CheckEverything();
    void SetRSCHTiesrNewGame();
    void SelectGroup(int group);
    void RschTierOpen(int tier);
    void RschTierClose(int tier);
    void ResearchUpgradeBatcher(Refreshes view);
    void UpdateResearchesAmountText(bool forced);
    void ResearchTextUpdateTick();
    int SelectedGroup() const { return selectedGroup; }
    // What research 1 to 7 gives without and with its red perk, for the perks' tooltips.
    double AUBonusInspector(int research, bool withPerk) const {
        return withPerk ? tuning.PerkAmount[research] : tuning.Amount[research];
    }

private:
    void Start() override;

    void SetTierBonuses(int tier, BD rsches);
    void SetBonus(int research, BD rsches);
    Bonus BoughtBonus(int research, BD rsches) const;
    double AmountOf(int research) const;
    void Bought(int research);

    void OpenResearchMenuBatcher();
    void CheckAccess();
    void ShowCorrectRows();
    void SetRschTierOpenStates();
    void SetPurchasedOverlaysAndMaxedTiers();
    void SetAllResearchDescTexts();
    void SetAllCostAndBonusTexts();
    void ResourceTextUpdater();
    void CheckLogEntryUnlocks();
    bool MenuIsOpen() const;

    const ResearchWidgets widgets;
    const ResearchTuning tuning;
    TierFolds folds;
    TierGroup tiers;
    Numbered<const BuyLine*, 1, ResearchCount> lines{};
    std::vector<Bonus> bonuses = std::vector<Bonus>(ResearchCount + 1, Bonus(0));  // by number; 0 is unused
    int selectedGroup = 0;                                                         // none until the menu first opens
};

}  // namespace orvak
