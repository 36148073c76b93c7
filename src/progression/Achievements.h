#pragma once

#include "core/Manager.h"
#include "progression/AchievementWidgets.h"

namespace orvak {

// Goals in three tiers, each claimed by hand for crystals, task tickets, tokens and trophies.
class Achievements : public Manager {
public:
    Achievements(MM& mm, const AchievementWidgets& widgets);

    void CheckEverything() { Refresh(); }
    void CheckAchievementNotificationDots();

    // The claims made in a tier from 1 to 3.
    int TotalLevelsClaimed(int tier) const;

    // Counts the presses of the crystal in the help texts.
    void FAQCrystalClick();

private:
    void Start() override;

    void Claim(const Achievement& achievement);

    // The menu is a snapshot, taken when a tab opens and after a claim.
    void Refresh();
    void SetCurrencyAndRewardTexts(int tier);
    void ShowRow(const AchievementRow& row);

    const AchievementWidgets widgets;
};

}  // namespace orvak
