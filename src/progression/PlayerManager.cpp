/*
 * Turns experience into levels and opens what those levels unlock. LevelTracker pays for levels
 * out of CurrentXP at the price XPNeeded sets, and only a gained level refreshes the gates, the
 * rewards and the level-up panel. CheckEverything runs the same refreshes at the start without a
 * gain. The gates are flags in MM that the links' covers are then set from, so they have to be set
 * before those are refreshed.
 */
#include "progression/PlayerManager.h"

#include "core/ProgressFill.h"
#include "facilities/Research.h"
#include "loop/MainScreen.h"
#include "loop/StartGameSetter.h"
#include "progression/OpeningLevels.h"
#include "singularity/PerksSingularity.h"
#include "tasks/TaskSelectorAndRewards.h"
#include "ui/BottomMenuHandler.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"

namespace orvak {

PlayerManager::PlayerManager(MM& mm, const PlayerWidgets& widgets, const PlayerTuning& tuning)
    : Manager(mm), widgets(widgets), tuning(tuning) {
    widgets.LevelUp.Continue->OnClick += [this] { LevelUpPanelContinueButton(); };
    widgets.LevelUp.Close->OnClick += [this] { PutAwayLevelUpPanel(); };
    HookUpPlayerMenu();
    HookUpIdentity();
}

void PlayerManager::Start() {
    mm.MN->Attach(Menu::Player, {.Widgets = widgets.PlayerMenu.Panel,
                                 .Opened = [this] { OpenPlayerMenuBatcher(); },
                                 .Closed = [this] { widgets.Rename.Panel->Hide(); }});
    mm.MN->HideOnLoad(*widgets.Rename.Panel);
    HookUpPlayerMenuLinks();
    // Comes last, as the refreshes ask the navigator which menu is open.
    CheckEverything();
}

void PlayerManager::CheckEverything() {
    LevelUnlockChecker();
    XPBarTextUpdater(true);
    SetLevelRewardBonuses();
    SetGender();
    AfterClaimBatcher();
}

// Each level needs ten times as much as the last, and from 500 to 2000 every hundred levels make that ten times more.
BD PlayerManager::XPNeeded() const {
    const std::int64_t level = mm.PlayerLevel;
    std::int64_t exponent = level + 2;
    // At level 700 the exponent starts at 702, and the steps 499, 599 and 699 add 201, 101 and 1,
    // which makes 1005. Up to level 499 no step applies.
    for (int step = 499; step < 2000 && step < level; step += 100) exponent += level - step;
    return {1, exponent};
}

void PlayerManager::LevelTracker() {
    const int levelBefore = mm.PlayerLevel;
    // One large gain can pay for several levels, so the price is worked out anew on each turn.
    while (mm.hasOpenedTheGame && mm.PlayerLevel < tuning.MaxPlayerLevel && mm.CurrentXP >= XPNeeded()) {
        // Must come before the level goes up, or the next level's price would be taken.
        mm.CurrentXP = Max(mm.CurrentXP - XPNeeded(), 0);
        ++mm.PlayerLevel;
    }

    if (mm.PlayerLevel > levelBefore) {
        LevelUnlockChecker();
        mm.Rsch->T15BonusSetter();
        SetLevelRewardBonuses();
        AfterClaimBatcher();
        // A level gained during a reset shows no panel. Otherwise the panel gets the level before
        // the loop, since more than one may have been gained.
        mm.SGS->Resetting() ? DismissLevelUpPanel() : ShowLevelUpPanel(levelBefore);
    }
    XPBarTextUpdater(true);
}

void PlayerManager::LevelUnlockChecker() {
    constexpr std::pair<int, bool MM::*> Gates[] = {
        {OpensAt.PlayerMenuAndMarket, &MM::L1PMMarketP}, {OpensAt.Upgrades, &MM::L2UpgAdsPremP},
        {OpensAt.Automations, &MM::L3AutoExCenChestsP},  {OpensAt.TaskCenter, &MM::L4CameraTasksToolbeltP},
        {OpensAt.Achievements, &MM::L5AchieveDailyP},    {OpensAt.Singularity, &MM::SingularityP},
        {OpensAt.Singularity, &MM::SingularityPAT},
    };
    for (const auto& [level, gate] : Gates) {
        // Gates are only ever set here, so a lower level later doesn't close them.
        if (mm.PlayerLevel >= level) mm.*gate = true;
    }
    CheckAccess();
    mm.BMH->SetBottomMenuButtonStates();
    mm.Main->SetMainScreenButtonStates();
    mm.CUST->CheckMSCooldownStates();
    mm.TSR->CheckToolbeltButton();
}

void PlayerManager::XPBarTextUpdater(bool force) {
    if (!force && !mm.MN->isOnMainScreenCalc()) return;
    const int events = mm.PS->SENumber();
    const BarShown shown{.Experience = mm.CurrentXP,
                         .Level = mm.PlayerLevel,
                         .Events = events,
                         .Scientific = mm.NumbersSci,
                         .ScientificFrom = mm.Numbers.SciThreshold};
    // Force skips the main screen test but not this one. The first call finds barShown empty and
    // so always writes.
    if (shown == barShown) return;
    barShown = shown;

    const ExperienceWidgets& bar = widgets.Experience;
    const auto text = [this](auto number) { return mm.Numbers.NumberToString(number); };
    const bool atMax = mm.PlayerLevel >= tuning.MaxPlayerLevel;
    const BD needed = XPNeeded();
    bar.Fill->SetFill(atMax ? 1 : FillProgressBar(mm.CurrentXP, needed));
    bar.Amount->SetText(atMax ? "MAXIMUM XP ACHIEVED" : text(mm.CurrentXP) + " of " + text(needed));
    bar.Level->SetText("LEVEL " + text(mm.PlayerLevel) + (atMax ? " (MAX)" : ""));
    bar.SEText->SetText(events >= 1 ? "SE: " + text(events) : "");
}

int PlayerManager::LevelPoints() const {
    constexpr int ToStartWith = 10, FromOneTimer = 4, PerModuleLevel = 3;
    // Level 52 gives 3 points here, and a level below 50 gives 0 rather than a negative count.
    return std::max(mm.PlayerLevel - OpensAt.Talents + 1, 0) + LevelRewardLP() + ToStartWith
           + (mm.OTB_LV ? FromOneTimer : 0) + mm.S_LP_Level + PerModuleLevel * mm.ModL[6];
}

}  // namespace orvak
