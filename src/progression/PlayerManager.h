#pragma once

#include <optional>

#include "core/Bonus.h"
#include "core/Manager.h"
#include "progression/LevelRewards.h"
#include "progression/PlayerWidgets.h"

namespace orvak {

struct PlayerTuning {
    int MaxPlayerLevel = 0;
};

// The player's experience and level, and what the levels open and reward.
class PlayerManager : public Manager {
public:
    PlayerManager(MM& mm, const PlayerWidgets& widgets, const PlayerTuning& tuning);

    void CheckEverything();

    // Experience. After a sale, LevelTracker turns it into levels.
    BD XPNeeded() const;
    void LevelTracker();
    void LevelUnlockChecker();
    void XPBarTextUpdater(bool force);
    void DismissLevelUpPanel();
    void PutAwayLevelUpPanel();
    void EveryMenuClosed();

    // Level points, which buy talents.
    int LevelPoints() const;
    int LevelRewardLP() const;
    int LevelPointsUnspent() const { return LevelPoints() - mm.LevelPointsSpent; }

    // A claim tests only the level. That it can't be made twice is up to its button.
    void Claim(RewardSlot slot);

    // Refreshes all that shows rewards or level points, after a claim or a level-up.
    void AfterClaimBatcher();

    // Opens again what the claimed rewards unlock. Their bonuses need no rebuilding: they follow the claimed flags.
    void SetLevelRewardBonuses();

    // The bonus of that level's reward, or a neutral one until it is claimed. Up to level 400 it is a whole percent and
    // above that a factor, unless the table says that it is added.
    Bonus RewardBonus(Boost boost, int level) const;
    Bonus DeltaBonus(int level) const { return RewardBonus(Boost::Delta, level); }
    Bonus HelionBonus(int level) const { return RewardBonus(Boost::Helion, level); }
    Bonus Ixion150() const { return RewardBonus(Boost::Ixion, 150); }
    Bonus APBonus(int level) const { return RewardBonus(Boost::AllParticles, level); }
    Bonus DCBonus(int level) const { return RewardBonus(Boost::DataCubes, level); }

    // Makes rewards claimable again. The first leaves crystals and tokens paid; the second does so only above level
    // 300.
    void ResetLevelRewards();
    void ResetAllPlayerLevelRewards();

    // The player menu.
    void PMTextUpdater();
    void CheckLevelRewardsNotificationDots();

    // The chosen name, or else the station's number for the player. It is to be shown plain.
    std::string_view DisplayName() const;
    void SetUsername();

private:
    void Start() override;

    void ShowLevelUpPanel(int levelBefore);
    void LevelUpPanelContinueButton();

    void HookUpPlayerMenu();
    void HookUpPlayerMenuLinks();  // once the navigator stands
    void OpenPlayerMenuBatcher();
    void CheckAccess();
    void CheckLevelRewardStates();
    const RewardBox* FirstWaitingReward() const;

    void HookUpIdentity();
    void SetGender();
    void ChangeGender();
    void OpenChangeUsernamePanel();
    void ChangeUsername();

    const PlayerWidgets widgets;
    const PlayerTuning tuning;
    RoutineHandle statusTimer;  // of the name panel

    // What the experience bar was last written from: it is asked to show at every text tick, and the experience
    // moves only with a sale, a task or a reward.
    struct BarShown {
        BD Experience;
        int Level = 0, Events = 0;
        bool Scientific = false;
        double ScientificFrom = 0;
        bool operator==(const BarShown&) const = default;
    };
    std::optional<BarShown> barShown;
};

}  // namespace orvak
