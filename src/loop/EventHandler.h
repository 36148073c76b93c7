#pragma once

#include <array>
#include <vector>

#include "core/Manager.h"
#include "loop/FixUpWidgets.h"

namespace orvak {

struct MainScreenWidgets;

// Gives a save its identity, and brings one from an older version up to date, once, with notices of what the player
// got back. It also keeps two gifts for the player, which no control offers yet.
class EventHandler : public Manager {
public:
    EventHandler(MM& mm, const FixUpWidgets& widgets, const MainScreenWidgets& main);

    // At the start and after every load. A run that began on the game before ends here, with all that its steps
    // started, so that nothing of it pays into the game just loaded.
    void CheckEverything();

    // The press and the release of the timer-reset control. Held long enough, it brings every wait for a task, a chest
    // or a bot that has more than five seconds left down to five, and says "Timers Reset!".
    void StartResetCooldownsTrigger();
    void StopResetCooldownsTrigger();

    // A thousand Crystals and a hundred Tokens, once a game.
    void BonusGiftFunction();

    // A notice's seen control: it is no longer pending, and neither its panel nor, once none of its notices waits, its
    // box comes back.
    void HasSeen(FixUpPanel notice);
    void V082HasSeenPerkPanel() { HasSeen(FixUpPanel::Perks); }
    void V08211HasSeenPerkPanel() { HasSeen(FixUpPanel::TealPerks); }
    void V082HasSeenTokenRefundPanel() { HasSeen(FixUpPanel::Tokens); }
    void V08207HasSeenWPerkPanel() { HasSeen(FixUpPanel::WhitePerks); }
    void V08207HasSeenYPerkPanel() { HasSeen(FixUpPanel::YellowPerks); }
    void V082HasSeenLPPanel() { HasSeen(FixUpPanel::LevelPoints); }
    bool Pending(FixUpPanel notice) const;

    // The crystal refund's three controls, in the order the player meets them.
    void LookAround();
    void FoundIt();
    void V08207CrystalCostRefunderPt2();
    // What the crystal-shop items and boosts an older save holds were overcharged, worked out afresh each time.
    int CrystalCostRefund() const;

    // Opening the options menu has shown the new options.
    void OptionsMenuOpened();

    // Staff and artifacts counted again from their levels, at today's amounts a level. No control offers it.
    void RebalnceLabArchInst();
    void RebalanceThings();

private:
    void Start() override;
    Routine EventChecker();
    void SetUniqueFileID();
    bool FreshGameChecks();
    void CutCooldownsShort();  // once the timer-reset control has been held long enough

    // The panels and boxes.
    void HookUpNotices();
    void Open(FixUpPanel panel);
    void Close(FixUpPanel panel);
    void Raise(FixUpPanel notice);  // pending from now, and shown
    void ShowPanels();
    void ShowBoxes();

    // The steps, named after the versions that brought them, in the order the checker runs them.
    void V082();
    void V082RefundLPLevels();
    void V08207CrystalCostRefunderPt1();
    void V08209a();
    void V08211();
    void V08212c();
    void V08212m();
    void V08212o();
    void V08213();
    void V08213a();

    // Parts of the steps.
    [[nodiscard]] bool RefundTealAndWhitePerks();  // says whether it did
    void RepairPerks();
    void RepairTealPerks();
    void RefundUnusableDumps();
    void RepairRecords();

    // What the steps start. They belong to the checker's run and end with it.
    Routine V08209GPBoosterRefunder();
    Routine CheckAchievementPoints();
    Routine V082TaskAchievementGoalFixer();
    Routine ContinueAfterDelay();
    void Begin(Routine routine);

    void PayCrystalRefund(int crystals);
    void PutCrystalRefundAway();
    void ShowCrystalSearch();
    void RecountArtifacts();

    const FixUpWidgets widgets;
    Node* newOptionsDot = nullptr;
    std::array<bool, FixUpPanelCount> asked{};  // the panels that are to come up, in the order of FixUpPanel
    std::array<bool, FixUpBoxCount> boxShown{};
    RoutineHandle checker;
    std::vector<RoutineHandle> started;
};

}  // namespace orvak
