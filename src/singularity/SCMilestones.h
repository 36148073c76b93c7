#pragma once

#include <array>
#include <string_view>

#include "core/Manager.h"
#include "singularity/SCMilestoneTuning.h"
#include "singularity/VaultWidgets.h"

namespace orvak {

std::string_view SCMilestoneTitle(int milestone);

// The levelled milestones bought with Singularity Cubes, one level a purchase. Milestone 1 is open from the start;
// each next one is unlocked by a button once the one before has a level. Events leave them be.
class SCMilestones : public Manager {
public:
    SCMilestones(MM& mm, const VaultWidgets& widgets, const SCMilestoneTuning& tuning);

    // A milestone's level as read, kept within 0 and the last, and its value: a factor, or for milestone 12 the
    // companions' extra levels.
    int Level(int milestone) const;
    BD Value(int milestone) const;
    BD Cost(int milestone) const;  // of the next level, 0 at the last
    bool Unlocked(int milestone) const { return milestone == 1 || mm.milestoneUnlocked[milestone]; }
    bool Maxed(int milestone) const { return Level(milestone) >= tuning.SCMaxLevel; }

    BD FinalBonus(Particle particle) const;  // Alpha to Juno: milestones 2 to 11
    BD FinalAPBonus() const { return Value(14); }
    BD FinalCashBonus() const { return Value(1); }
    BD FinalDCBonus() const { return Value(13); }
    BD SC13BonusCalc() const { return Value(13); }
    int FinalCompanionLevelIncrease() const { return static_cast<int>(Value(12).ToDouble()); }

    void BuyMilestone(int milestone);
    void UnlockMilestone(int milestone);
    void InitializeOnLoad() { InitializeSCMilestoneMenu(); }
    void InitializeSCMilestoneMenu();
    void OpenSingularityMilestoneMenu();  // the vault's opening: a maxed mark spins at the first since the app began
    void SetMaxedOverlay(int milestone, bool playAni);
    void SetAllMaxedOverlays();  // every mark finished, without its spin
    void CheckNotificationDots();
    bool DotsShown() const;  // a level affordable, or a milestone ready to unlock
    void ResetSCMilestones();

    bool animationHasPlayed = false;  // the maxed marks have spun since the app began; not saved

private:
    void Start() override;
    void ShowRow(int milestone);

    const VaultWidgets widgets;
    const SCMilestoneTuning tuning;
};

}  // namespace orvak
