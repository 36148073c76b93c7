#pragma once

#include "core/Manager.h"
#include "engine/Widgets.h"
#include "kit/Buttons.h"
#include "kit/Panels.h"
#include "reset/DCReplicator.h"
#include "reset/DataCubeMultiplier.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {

inline constexpr std::string_view ContinueCaption = "NEW SIMULATION";

struct ResetSimWidgets {
    // The reset menu: what this run would yield.
    PanelWidgets Menu;
    Label* RSResourceEnergy = nullptr;
    Label* StatsBaseDataCubesText = nullptr;
    Label* DCReplicatorBonusText = nullptr;
    Label* TotalDCMultiText = nullptr;
    Label* DataCubesToGainText = nullptr;
    Label* DCPerMinuteText = nullptr;
    Label* DCPerMinuteLabelText = nullptr;
    Label* RSResourceDataCubes = nullptr;
    Node* ExtraInfoOverlay = nullptr;  // over the rate, until level 8
    DCMultiplierWidgets Multiplier;

    // The ways on: the Data Cube menus and the Singularity, two of them locked at first.
    Button* OpenDataCubes = nullptr;
    Button* OpenInfinity = nullptr;
    Button* OpenSingularity = nullptr;
    Node* SingularityDot = nullptr;  // something to buy or unlock in the vortex vault
    UnlockCover InfinityCover{Unlock::IUDC};
    UnlockCover SingularityCover{Unlock::Singularity};

    // The replicator's box, green while it adds to the resets, and the cover that says what opens it.
    Image* DCReplicatorBox = nullptr;
    Label* DCReplicatorTitle = nullptr;
    Label* DCReplicatorNote = nullptr;
    Node* DCReplicatorOverlay = nullptr;

    // The reset button, with the cover of the lock after a reset.
    Button* ResetButton = nullptr;
    Node* ResetButtonOverlay = nullptr;
    Label* TimeLeftToAccessResetText = nullptr;

    // The confirmation, with its mascot and the reminders of what a reset keeps.
    Node* ResetSimConfirm = nullptr;
    Label* ConfirmSRText = nullptr;
    Image* ConfirmSRCard = nullptr;
    Node* SimbotNormal = nullptr;
    Node* SimbotHappy = nullptr;
    Node* ReminderIcon_Ege = nullptr;
    Node* ReminderIcon_CoT = nullptr;
    Node* ReminderIcon_GCorp = nullptr;
    Node* ReminderIcon_Tib = nullptr;
    Node* TimeElapsedPanel = nullptr;
    Label* TimeSinceLastSRText = nullptr;
    Label* OnlineTimeSinceLastSRText = nullptr;
    Label* SRsThisUniverseText = nullptr;
    Button* ConfirmButton = nullptr;
    Button* ConfirmCancel = nullptr;

    // The screen after a reset.
    Node* SR_PostResetMenu = nullptr;
    Label* PostRSGainText = nullptr;
    Label* PostRSResourceDataCubes = nullptr;
    Button* PostSRButtonDCU = nullptr;
    Button* PostSRButtonInf = nullptr;
    Button* PostSRButtonDCIM = nullptr;
    SolidButton* PostSRButtonContinue = nullptr;  // ContinueCaption, and a countdown while it is held

    // The hard reset: a warning, and the page that the new game starts from.
    Node* HardResetConfirm = nullptr;
    Button* HardResetButton = nullptr;
    Button* HardResetCancel = nullptr;
    Node* RestartPanel = nullptr;
    Button* RestartButton = nullptr;
};

// The Data Cube boost stands under the gain.
View ResetSimulationScreen(ResetSimWidgets& widgets, const View& resetEffect, const View& dataCubeBoost);
View HardResetScreen(ResetSimWidgets& widgets);  // over every menu

// The Simulation Reset, which trades the run's Energy for Data Cubes, and the deeper resets built on it. It keeps
// nothing of its own that must be remembered.
class ResetSimulation : public Manager {
public:
    ResetSimulation(MM& mm, const ResetSimWidgets& widgets);

    // Data Cubes: before bonuses, what a reset would give now, and how fast that grows.
    BD BaseDC() const;
    BD DCToGain() const;
    BD DCPerSec() const;
    void AddDC(BD amount);

    // The product of every Data Cube factor, as of the last DataCubeBonusCalcTick.
    BD TotalDCMultiplier = 0;

    // Singularity item 4's bonus, in percent.
    DCReplicator Replicator;
    double DCReplicatorBonus() const { return Replicator.DCReplicatorBonus; }

    // A reset, and the three steps of the player's way to it: the button, the confirmation, the post-reset continue.
    void ResetSimulationEvent();
    void ResetSimulationButton();
    void ConfirmResetButton();
    void PostSimResetContinueButton();

    // The Singularity Event's deeper batch, and the new game that the player can ask for.
    void SingularityEventResetBatcher();
    void HardReset();
    void AskForHardReset() { widgets.HardResetConfirm->Show(); }

    // A hard reset that also takes the currencies, the shops and the counters. Nothing in the game offers it.
    Routine SuperHardReset();

    // Partial resets, each followed by a full recomputation. Nothing in the game offers them either.
    void ResetMainUgradeMenusWithUpdate(bool singularityEvent);
    void ResetResearchesWithUpdate(bool completely);
    void ResetAllDCSpendingWithUpdate();  // the Data Cubes spent are not given back
    void ResetAllParticleAndMarketLevelsWithUpdate();
    void ResetAllParticleAndMarketLevels_SE_WithUpdate();
    void ResetLevelRewardsWithUpdate();

    // Amounts that are not numbers, below 0 or beyond reason become 0.
    void SetIncredibleValues();
    BD MaximumValue = BD(1, 9999);

    // The clock's hooks.
    void CheckSimResetAccess();
    void ResetSimTextUpdateTick();
    void DataCubeBonusCalcTick();
    void DCReplicatorCalcTick();

    void CheckEverything();
    void ResetSimMenuTextUpdater();
    void DataCubesResourceBoxesUpdater();

    bool ResetSimMenuIsOpen() const;
    bool SimbotIsHappy = false;
    std::int64_t SecondsSinceSR = 0;
    std::int64_t TicksSinceSR = 0;

    // For start-up and the load broadcast.
    void ResetCalculatedProductionValues();
    void ResetParticleAndCashOnHandAmounts();

private:
    void Start() override;
    void OpenResetSimMenuBatcher();
    void CloseResetSimMenuBatcher();
    void CheckAccess();
    void SetConfirmSRButtonReminders();
    void SetSimResetTimerStuff();
    void UpdateTimeSinceLastSR();
    void SetTimeOfSR();
    void ShowPostResetScreen();
    Routine CountDownToContinue(Seconds hold);

    const ResetSimWidgets widgets;
};

}  // namespace orvak
