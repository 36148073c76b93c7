/*
 * Trades the Energy made in a run for Data Cubes, clears the run, and keeps the reset menu, its
 * confirmation and the screen after a reset up to date. ResetSimulationButton shows the
 * confirmation, ConfirmResetButton runs ResetSimulationEvent, and PostSimResetContinueButton
 * closes the screen that follows. The event pays first, fires the reset hooks next, then puts back
 * what is kept, recomputes and saves; the amounts it moves live in MM. DataCubeBonusCalcTick
 * stores TotalDCMultiplier, which the gain and rate figures read, so those stay 0 until it has run
 * once. The deeper resets fire the same hooks with another ResetDepth.
 */
#include "reset/ResetSimulation.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/TimeText.h"
#include "core/TimedRoutines.h"
#include "effects/VFXManager.h"
#include "engine/Deadline.h"
#include "engine/Scene.h"
#include "infinity/DCUInfinite.h"
#include "kit/Theme.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "loop/TickHandler.h"
#include "particles/Juno.h"
#include "particles/Producer.h"
#include "progression/OpeningLevels.h"
#include "progression/PlayerManager.h"
#include "progression/TalentTrees.h"
#include "records/NPCs.h"
#include "records/Statistics.h"
#include "records/Tutorial.h"
#include "records/TutorialHandler.h"
#include "reset/DCU.h"
#include "reset/DataCubeMultiplier.h"
#include "reset/ResetSteps.h"
#include "save/SaveSystem.h"
#include "shops/AdManager.h"
#include "singularity/PerksSingularity.h"
#include "singularity/RespecPopUpPanel.h"
#include "singularity/SCMilestones.h"
#include "singularity/Singularity.h"
#include "singularity/SingularityDump.h"
#include "ui/ButtonRecoloring.h"
#include "ui/Customization.h"
#include "ui/MenuNavigator.h"
#include "ui/UpgradeMenuUnlocker.h"

namespace orvak {
namespace {

// A reset pays one Data Cube for this much Energy made in the run, before bonuses.
constexpr double EnergyPerDataCube = 1'200'000;

// The replicator's box: a clear green with dark text while it adds to the resets, grey with light text while not.
constexpr Color ReplicatorAdding = Color::Rgba(0x6BD48596), ReplicatorAddingText = Color::Rgb(0x262626);
constexpr Color ReplicatorIdle = Color::Rgb(0x404040), ReplicatorIdleText = Color::Rgb(0xCBCBCB);

}  // namespace

// The member is a copy of the widget struct, so its pointers must be filled in before
// construction. Handlers that capture this write this->widgets, because the bare name inside the
// constructor means the parameter, which they do not capture.
ResetSimulation::ResetSimulation(MM& mm, const ResetSimWidgets& widgets) : Manager(mm), widgets(widgets) {
    widgets.ResetButton->OnClick += [this] { ResetSimulationButton(); };
    // Confirming does not reset by itself: the dialog gives way to the RPP panel, opened in its
    // SimulationReset mode.
    widgets.ConfirmButton->OnClick += [this] {
        this->widgets.ResetSimConfirm->Hide();
        this->mm.RPP->OpenSEPopUpPanel(RespecMode::SimulationReset);
    };
    const std::pair<Button*, Node*> cancels[] = {{widgets.ConfirmCancel, widgets.ResetSimConfirm},
                                                 {widgets.HardResetCancel, widgets.HardResetConfirm}};
    // The init capture copies the pointer into the handler, which outlives the local table it was
    // read from.
    for (const auto& [cancel, dialog] : cancels) cancel->OnClick += [dialog = dialog] { dialog->Hide(); };
    widgets.OpenDataCubes->OnClick += [&mm] { mm.DCU->OpenMenu(); };
    widgets.OpenInfinity->OnClick += [&mm] { mm.DCU->OpenMenu(DataCubeTab::Infinity); };
    widgets.OpenSingularity->OnClick += [&mm] { mm.MN->Open(Menu::Singularity); };
    const std::pair<Button*, DataCubeTab> shortcuts[] = {{widgets.PostSRButtonDCU, DataCubeTab::Milestones},
                                                         {widgets.PostSRButtonInf, DataCubeTab::Infinity},
                                                         {widgets.PostSRButtonDCIM, DataCubeTab::Multipliers}};
    // The tab is copied for the same reason, so each shortcut keeps its own destination after the
    // table is gone.
    for (const auto& [shortcut, tab] : shortcuts) shortcut->OnClick += [&mm, tab = tab] { mm.DCU->OpenMenu(tab); };
    widgets.PostSRButtonContinue->OnClick += [this] { PostSimResetContinueButton(); };
    widgets.HardResetButton->OnClick += [this] {
        this->widgets.HardResetConfirm->Hide();
        HardReset();
    };
    // The new game starts as a loaded one does, from the title screen.
    widgets.RestartButton->OnClick += [this, &mm] {
        this->widgets.RestartPanel->Hide();
        mm.SS->CheckEverythingOnLoad();
    };
    mm.Computed.Keep(TotalDCMultiplier, Replicator.DCReplicatorBonus);
}

// Attaches the menu with its open and close callbacks, then computes the derived figures once, so
// that the multiplier no longer holds its initial 0 when the menu is first drawn.
void ResetSimulation::Start() {
    mm.MN->Attach(Menu::ResetSim,
                  {widgets.Menu, [this] { OpenResetSimMenuBatcher(); }, [this] { CloseResetSimMenuBatcher(); }});
    mm.MN->Leads(*widgets.OpenDataCubes, Menu::DataCubes);
    mm.MN->Leads(*widgets.OpenSingularity, Menu::Singularity);
    mm.UMU->AddCover(widgets.InfinityCover, Tints::ResetMenu);
    mm.UMU->AddCover(widgets.SingularityCover, Tints::ResetMenu);
    mm.MN->HideOnLoad(*widgets.ResetSimConfirm);
    CheckEverything();
}

bool ResetSimulation::ResetSimMenuIsOpen() const {
    return mm.MN->IsOpen(Menu::ResetSim);
}

// The multiplier is refreshed and damaged amounts are zeroed before the replicator is calculated,
// since that calculation is handed this object and MM and should find both in order.
void ResetSimulation::CheckEverything() {
    DataCubeBonusCalcTick();
    SetIncredibleValues();
    DCReplicatorCalcTick();
}

// Data Cubes.

BD ResetSimulation::BaseDC() const {
    // Nothing is rounded here: 12,000,000 Energy gives 10 cubes and 600,000 gives 0.5.
    return mm.Gained[Particle::Alpha].ThisSR / EnergyPerDataCube;
}

BD ResetSimulation::DCToGain() const {
    // With 12,000,000 Energy and a multiplier of 3 the gain is 30. The multiplier is the stored
    // one, so a bonus changed since the last DataCubeBonusCalcTick does not count yet.
    return mm.Gained[Particle::Alpha].ThisSR * TotalDCMultiplier / EnergyPerDataCube;
}

BD ResetSimulation::DCPerSec() const {
    // Follows the current Energy output instead of the run's total; ResetSimMenuTextUpdater scales
    // it to a minute, an hour or a day.
    return mm.Producers[Particle::Alpha]->OutputPerSec * TotalDCMultiplier / EnergyPerDataCube;
}

// Records the cubes in the gained totals as well as on hand. Writing to DC_Amt directly would
// leave the totals behind.
void ResetSimulation::AddDC(BD amount) {
    mm.DC_Gained.Add(amount);
    mm.DC_Amt += amount;
}

// The reset.

void ResetSimulation::ResetSimulationEvent() {
    // Set before anything is drawn, because DataCubesResourceBoxesUpdater refuses to write while
    // neither menu is open unless this flag is up. The flag is still set when this method returns.
    mm.SR_inProgress = true;
    mm.InfQBPerformed = false;
    ShowPostResetScreen();

    // Below the opening level the reset runs in full but is not counted.
    if (mm.PlayerLevel >= OpensAt.ResetSim) {
        ++mm.TotalSRsDone;
        ++mm.SRsThisSE;
    }
    // The count stays at 255 from then on, while TotalSRsDone goes on rising.
    mm.SRsThisSE = std::min(mm.SRsThisSE, 255);

    SetIncredibleValues();
    // The screen gives what was paid: nothing while a Singularity Event is under way, and what the run's figures come
    // to once the sanitiser has set a damaged one right.
    const BD paid = mm.SE_inProgress ? BD(0) : DCToGain();
    // Paid before the reset hooks run, as the gain is worked out from this run's Energy, which
    // belongs to the run being cleared.
    AddDC(paid);
    widgets.PostRSGainText->SetText("+" + mm.Numbers.NumberToString(paid, TwoDecimals));

    // What milestone 42 and a perk keep is a share of what this run gained, not of what is on hand.
    const bool keepsShare = mm.DCUP[42];
    // The bonus is a percentage: at 25, kept is 0.25, and 400 Artifacts gained in the run leave
    // 100. All four shares are worked out ahead of the hooks and held in locals, so clearing the
    // run cannot change them.
    const BD kept = keepsShare ? mm.DCU->DCU42Bonus() / 100 : BD(0);
    const BD artifacts = keepsShare ? mm.Art_Gained.ThisSR * kept : BD(0);
    const BD solutions = keepsShare ? mm.Sol_Gained.ThisSR * kept : BD(0);
    const BD gPoints = keepsShare ? mm.GPnts_Gained.ThisSR * kept : BD(0);
    // Emblems depend on the perk alone, not on milestone 42, and carry their own percentage.
    const BD emblems = mm.Perk_T[2] ? mm.Emb_Gained.ThisSR * mm.PS->EmblemsRetainability() / 100 : BD(0);

    mm.ResetTimer = ResetLockSeconds;
    mm.Hooks.Reset(ResetDepth::Simulation);

    // Assigned, not added: whatever was on hand before the reset is replaced by the kept share,
    // which is 0 without the milestone or the perk. Doing this before the hooks would let them
    // wipe the shares.
    mm.Art_Amt = artifacts;
    mm.Sol_Amt = solutions;
    mm.GPnts = gPoints;
    mm.Emb_Amt = emblems;

    // The recomputation comes after the kept amounts are back, so that it works from the balances
    // the new run starts with.
    mm.SGS->UpdateVitalThings();
    DataCubesResourceBoxesUpdater();
    SetTimeOfSR();
    mm.dumpHasBeenEnteredAfterSE = false;
    mm.TT->RespecIfRequested();
    // Saving comes last, so the save holds the payment, the kept shares, the new reset time and
    // the outcome of a requested respec.
    mm.SS->SaveGame(false);
}

// The elapsed times are worked out at the moment of asking and are not refreshed by the text tick,
// so the dialog shows a snapshot.
void ResetSimulation::ResetSimulationButton() {
    UpdateTimeSinceLastSR();
    widgets.ResetSimConfirm->Show();
}

void ResetSimulation::ConfirmResetButton() {
    ResetSimulationEvent();
}

// The post-reset batches run while the screen still covers the menus, and the screen is hidden
// once they are done.
void ResetSimulation::PostSimResetContinueButton() {
    mm.SGS->PostResetEventBatcher();
    mm.MN->PostResetEventBatcher(false);
    widgets.SR_PostResetMenu->Hide();
}

// The reset part of a Singularity Event: cubes on hand are dropped without a payment, and the
// count of resets in this universe starts again at 0. It neither recomputes nor saves, so both are
// left to the caller.
void ResetSimulation::SingularityEventResetBatcher() {
    mm.DC_Amt = 0;
    mm.Hooks.Reset(ResetDepth::Singularity);
    mm.SR_inProgress = true;
    mm.ResetTimer = ResetLockSeconds;
    mm.SRsThisSE = 0;
}

// A new game, keeping what was bought with money of the player's own: crystals, tokens, tickets, the shops, the
// achievements, the daily gift cycle and the name.
void ResetSimulation::HardReset() {
    constexpr int MostHardResetsCounted = 30;
    // Lowered before the wipe and again after the save; the restart button later runs
    // CheckEverythingOnLoad to begin the new game.
    mm.SS->pastLoadingScreen = false;
    mm.SR_inProgress = true;
    mm.DC_Amt = 0;
    mm.Hooks.Reset(ResetDepth::Hard);
    SetIncredibleValues();
    mm.TimeofNewGame = mm.OI->UnixNow();
    // Counts up to 30 and stays there: 29 becomes 30, and 30 + 1 is brought back to 30.
    mm.HardResetsDone = std::min(mm.HardResetsDone + 1, MostHardResetsCounted);
    mm.TH->SetSessionValues1();
    mm.SR_inProgress = false;

    // These belong in the new game's save, so they are cleared before it is written.
    mm.TicksAllTime = 0;
    mm.Mod19DCReplicatorRetained = mm.Mod20SCReplicatorRetained = 0;
    mm.SS->SaveGame(true);
    mm.SS->pastLoadingScreen = false;
    // The new game waits on this page until the restart button is pressed.
    widgets.RestartPanel->Show();
}

// Waits a second, runs a whole HardReset, then clears what that one keeps. HardReset has already
// saved by then, so the second save at the end is what stores the further clearing.
Routine ResetSimulation::SuperHardReset() {
    co_await Wait(1s);
    HardReset();
    mm.Stats->ResetStatisticsToZero();
    mm.DailyGiftCycleCount = 0;
    mm.TimeofLastSR = mm.TimeofLastSE = mm.TimeofLastLoop = 0;
    // The three tick counts are zeroed together because elapsed play time is a difference between
    // them; clearing just the total would make it negative.
    mm.TicksAllTime = mm.TicksAtSR = mm.TicksAtSE = 0;
    mm.Tokens = 0;
    mm.Premium = 0;
    mm.TaskTickets = 0;
    mm.PM->ResetAllPlayerLevelRewards();
    mm.CUST->ResetOptionsToDefault();
    ResetCrystalSpendingCompletely(mm);
    ResetTokenSpendingCompletely(mm);

    mm.AllTimeTokensUsed = mm.AllTimeTokensGained = 0;
    mm.MaxSE = 0;
    mm.BasicChestClickedAmt = mm.RareChestClickedAmt = 0;
    mm.TasksDeclined = mm.PasswordTaskSuccessStreak = 0;
    mm.Total03TimeSkipsGained = mm.Total05TimeSkipsGained = mm.Total12TimeSkipsGained = mm.Total60TimeSkipsGained = 0;
    mm.AllTimeTaskTicketsGained = 0;
    mm.TaskTicketsBought = mm.TaskTicketsBoughtSmall = mm.TaskTicketsBoughtBig = mm.TaskTicketsBoughtHuge = 0;
    mm.AllTimePremiumGained = mm.AllTimePremiumSpent = 0;
    mm.MaxPOH = mm.MaxTOH = 0;
    mm.MaxC = mm.MaxDtg = mm.MaxStg = 0;
    mm.TotalMinutesSkipped = 0;
    mm.BaseTasksDone = 0;
    mm.TotalMemoryCardTasks = mm.TotalEnterPasswordTasks = mm.TotalInputDataTasks = 0;
    mm.TotalQuizTasks = mm.TotalSimbotSaysTasks = mm.TotalGameBroTasks = 0;
    mm.TH->SetSessionValues1();
    mm.SS->SaveGame(true);
}

// The flag chooses the depth: true clears as a Singularity Event does, false as a Simulation Reset
// does.
void ResetSimulation::ResetMainUgradeMenusWithUpdate(bool singularityEvent) {
    ResetMainUgradeMenus(mm, singularityEvent ? ResetDepth::Singularity : ResetDepth::Simulation);
    mm.SGS->UpdateVitalThings();
}

void ResetSimulation::ResetResearchesWithUpdate(bool completely) {
    ResetResearches(mm, completely);
    mm.SGS->UpdateVitalThings();
}

void ResetSimulation::ResetAllDCSpendingWithUpdate() {
    ResetAllDCSpending(mm);
    mm.SGS->UpdateVitalThings();
}

// Particle effects are refreshed after the levels are cleared, so they are set from the new
// levels.
void ResetSimulation::ResetAllParticleAndMarketLevelsWithUpdate() {
    ResetAllParticleAndMarketLevels(mm);
    mm.RM->UpdateAllParticleVFX();
    mm.SGS->UpdateVitalThings();
}

void ResetSimulation::ResetAllParticleAndMarketLevels_SE_WithUpdate() {
    ResetAllParticleAndMarketLevels(mm);
    // The orvak:: prefix is needed because the member of the same name hides the free function and
    // takes no argument.
    orvak::ResetParticleAndCashOnHandAmounts(mm);
    ResetAllParticleUnlocks(mm);
    mm.RM->UpdateAllParticleVFX();
    mm.SGS->UpdateVitalThings();
}

void ResetSimulation::ResetLevelRewardsWithUpdate() {
    mm.PM->ResetLevelRewards();
    // The bonuses are set again from the cleared rewards before the recomputation, which would
    // otherwise work with the old ones.
    mm.PM->SetLevelRewardBonuses();
    mm.SGS->UpdateVitalThings();
}

void ResetSimulation::ResetCalculatedProductionValues() {
    orvak::ResetCalculatedProductionValues(mm);
}

void ResetSimulation::ResetParticleAndCashOnHandAmounts() {
    orvak::ResetParticleAndCashOnHandAmounts(mm);
}

// Notes the moment twice, as calendar time and as the tick count, so that UpdateTimeSinceLastSR
// can tell time passed from time played.
void ResetSimulation::SetTimeOfSR() {
    mm.TimeofLastSR = mm.OI->UnixNow();
    mm.TicksAtSR = mm.TicksAllTime;
    mm.Tmp_TimeofLastSRToStr = FormatDateTime(DateTime(std::chrono::seconds(mm.TimeofLastSR)));
}

// The screen after a reset holds its buttons while its effect plays, so that no tap skips it by accident.
void ResetSimulation::ShowPostResetScreen() {
    mm.MN->SimulationResetUISetter();
    widgets.ResetSimConfirm->Hide();
    // Either battery setting shortens the hold from 5 seconds to 2.
    const bool effectsOff = mm.BatteryEtcCompleteDisable || mm.BatteryALLCompleteDisable;
    const Seconds hold = effectsOff ? 2s : 5s;
    // The hold must start before the countdown, which ends as soon as it finds the continue button
    // interactable.
    Run(TempDisableButtons(hold, {widgets.PostSRButtonDCU, widgets.PostSRButtonInf, widgets.PostSRButtonDCIM,
                                  widgets.PostSRButtonContinue}));
    Run(CountDownToContinue(hold));
    widgets.SR_PostResetMenu->Show();
}

// A grey button says how long it stays so. It counts whole seconds up, and follows the button, which the hold above
// gives back.
Routine ResetSimulation::CountDownToContinue(Seconds hold) {
    constexpr Seconds Step = 0.1s;
    SolidButton& button = *widgets.PostSRButtonContinue;
    const Deadline end(scene.Now() + hold);
    while (!button.IsInteractable()) {
        // Rounds up, so 4.3 seconds left reads 5. The floor of 1 covers the moment when the time
        // is up but the button has not yet been given back, which would otherwise read 0.
        const int left = std::max(static_cast<int>(std::ceil((end.At() - scene.Now()) / 1s)), 1);
        button.SetCaption(fmt::format("{} IN {} SECOND{}", ContinueCaption, left, left == 1 ? "" : "S"));
        // A tenth of a second between looks keeps the caption close to the clock and removes the
        // countdown soon after the button returns.
        co_await Wait(Step);
    }
    button.SetCaption(ContinueCaption);
}

// The sanitiser.

void ResetSimulation::SetIncredibleValues() {
    // One row for each amount: a pointer into MM, so that the repair writes to the real value, and
    // a log text for each way it can be broken. The texts must not be empty, since an empty one
    // marks a sound value in the loop below.
    struct Checked {
        BD* Value;
        std::string_view IfNaN, IfNegative, IfTooLarge;
    };
    const Checked amounts[] = {
        {&mm.CurrentXP, "MM.CurrentXP was NaN", "MM.CurrentXP was < 0", "CurrentXP was > 1e9999"},
        {&mm.DC_Gained.AllTime, "AllTimeTotalDataCubes was NaN", "AllTimeTotalDataCubes was < 0",
         "AllTimeTotalDataCubes was > 1e9999"},
        {&mm.DC_Amt, "DataCubes was NaN", "DataCubes was < 0", "DataCubes was > 1e9999"},
        {&mm.Cash_Amt, "Cash was NaN", "Cash was < 0", "Cash was > 1e9999"},
        {&mm.Cash_Gained.LastSR, "CashLastRun was NaN", "CashLastRun was < 0", "CashLastRun was > 1e9999"},
        {&mm.Cash_Gained.AllTime, "AllTimeTotalCash was NaN", "AllTimeTotalCash was < 0",
         "AllTimeTotalCash was > 1e9999"},
        {&mm.Cash_Gained.ThisSR, "CashThisRun was NaN", "CashThisRun was < 0", "CashThisRun was > 1e9999"},
        {&mm.Cash_Gained.ThisSE, "CashThisSE was NaN", "CashThisSE was < 0", "CashThisSE was > 1e9999"},
        {&mm.Gained[Particle::Alpha].ThisSR, "MM.EnergyThisSR was NaN", "MM.TotalEnergyGained was < 0",
         "MM.TotalEnergyGained was > 1e9999"},
        {&mm.A_Amt(), "Energy was NaN", "Energy was < 0", "Energy was > 1e9999"},
        {&mm.B_Amt(), "BetaGoo was > NaN", "BetaGoo was < 0", "BetaGoo was > 1e9999"},
        {&mm.C_Amt(), "CetiSparks was NaN", "CetiSparks was < 0", "CetiSparks was > 1e9999"},
        {&mm.D_Amt(), "DeltaOrbs was NaN", "DeltaOrbs was < 0", "DeltaOrbs was > 1e9999"},
        {&mm.E_Amt(), "EpsilonDiamonds was NaN", "EpsilonDiamonds was < 0", "EpsilonDiamonds was > 1e9999"},
        {&mm.F_Amt(), "FenixFires was NaN", "FenixFires was < 0", "FenixFires was > 1e9999"},
        {&mm.G_Amt(), "GammaCores was NaN", "GammaCores was < 0", "GammaCores was > 1e9999"},
        {&mm.H_Amt(), "HelionLightning was NaN", "HelionLightning was < 0", "HelionLightning was > 1e9999"},
        {&mm.I_Amt(), "IxionStardust was NaN", "IxionStardust was < 0", "IxionStardust was > 1e9999"},
        {&mm.J_Amt(), "JunoStones was NaN", "JunoStones was < 0", "JunoStones was > 1e9999"},
        {&mm.GPnts, "GPnts was NaN", "GPnts was < 0", "GPnts was > 1e9999"},
        {&mm.Sol_Amt, "Solutions was NaN", "Solutions was < 0", "Solutions was > 1e9999"},
        {&mm.Art_Amt, "Artifacts was NaN", "Artifacts was < 0", "Artifacts was > 1e9999"},
        {&mm.SC_Amt, "SingularityCubes was NaN", "SingularityCubes was < 0", "SingularityCubes was > 1e9999"},
        {&mm.GPSpentAllTime, "GammaRankXP was NaN", "GammaRankXP was < 0", "GammaRankXP was > 1e9999"},
    };
    for (const auto& [value, ifNaN, ifNegative, ifTooLarge] : amounts) {
        // NaN is tested first, as it cannot be relied on to answer the two comparisons after it. 0
        // passes; -3 becomes 0, and so does an amount exactly at MaximumValue, because the upper
        // bound is not itself allowed.
        const std::string_view broken = IsNaN(*value)            ? ifNaN
                                        : *value < 0             ? ifNegative
                                        : *value >= MaximumValue ? ifTooLarge
                                                                 : std::string_view();
        if (broken.empty()) continue;
        *value = 0;
        platform.Log(broken);
    }

    // These two start over from 0 on reaching their bound instead of being held at it: rank 1022
    // stays, 1023 becomes 0.
    if (mm.GammaRank >= 1023) mm.GammaRank = 0;
    if (mm.GpIntervalBoughtLevel >= 255) mm.GpIntervalBoughtLevel = 0;
    for (double* most : {&mm.MaxPOH, &mm.MaxTOH}) {
        // Written as not at least 0 so that NaN, for which the comparison is false, is caught
        // along with negatives. The upper test is made in BD because 1e9999 lies far beyond the
        // range of a double.
        if (!(*most >= 0) || BD(*most) >= MaximumValue) *most = 0;
    }
}

// The clock's hooks.

void ResetSimulation::CheckSimResetAccess() {
    if (ResetSimMenuIsOpen()) SetSimResetTimerStuff();
}

// The regular tick refreshes the multiplier details partially; the Full refresh is left to
// ResetSimMenuTextUpdater.
void ResetSimulation::ResetSimTextUpdateTick() {
    if (ResetSimMenuIsOpen()) {
        ResetSimMenuTextUpdater();
        UpdateDCPerMinDetailsTexts(mm, widgets.Multiplier, PanelRefresh::Partial);
        mm.BR->SetColoredButtons(Tints::ResetMenu);
    }
    if (ResetSimMenuIsOpen() || mm.MN->IsOpen(Menu::DataCubes) || mm.SR_inProgress) DataCubesResourceBoxesUpdater();
}

// Stores the product so that the gain, the rate and the menu all use one figure between ticks. The
// prefix is needed because the data member hides the function of that name.
void ResetSimulation::DataCubeBonusCalcTick() {
    TotalDCMultiplier = orvak::TotalDCMultiplier(mm);
}

// The result lands in Replicator.DCReplicatorBonus, as a percentage, where the menu reads it.
void ResetSimulation::DCReplicatorCalcTick() {
    Replicator.DCReplicatorCalcTick(*this, mm);
}

// The menu.

void ResetSimulation::OpenResetSimMenuBatcher() {
    CheckAccess();
    mm.UMU->CheckAllUpgradeMenuUnlocks();
    SetConfirmSRButtonReminders();
    DCReplicatorCalcTick();
    ResetSimMenuTextUpdater();
    DataCubesResourceBoxesUpdater();
    SetSimResetTimerStuff();
    mm.BR->SetColoredButtons(Tints::ResetMenu);
    mm.SCM->CheckNotificationDots();
    mm.SD->CheckNotificationDots();
    mm.TUT->Step1(Tutorial::ResetSim);
    mm.TUT->Step1(Tutorial::Expansion);
}

// Takes the confirmation and the respec panel away with the menu, so neither stays up over another
// one.
void ResetSimulation::CloseResetSimMenuBatcher() {
    widgets.ResetSimConfirm->Hide();
    mm.RPP->Close(RespecMode::SimulationReset);
}

void ResetSimulation::CheckAccess() {
    widgets.ExtraInfoOverlay->SetActive(mm.PlayerLevel < OpensAt.DataCubeRate);
    const bool hasReplicator = mm.PItem[4];
    widgets.DCReplicatorBox->SetActive(hasReplicator);
    widgets.DCReplicatorOverlay->SetActive(!hasReplicator);
    // Without the item the box is hidden behind its cover, so its colours need no choosing.
    if (!hasReplicator) return;
    const bool adding = DCReplicatorBonus() > 0;
    widgets.DCReplicatorBox->SetColor(adding ? ReplicatorAdding : ReplicatorIdle);
    for (Label* text : {widgets.DCReplicatorTitle, widgets.DCReplicatorNote})
        text->SetInk(adding ? ReplicatorAddingText : ReplicatorIdleText);
}

void ResetSimulation::ResetSimMenuTextUpdater() {
    if (!ResetSimMenuIsOpen()) return;
    const Converter& numbers = mm.Numbers;
    widgets.RSResourceEnergy->SetText(numbers.NumberToString(mm.Gained[Particle::Alpha].ThisSR, TwoDecimals));
    widgets.StatsBaseDataCubesText->SetText(numbers.NumberToString(BaseDC(), TwoDecimals));
    // A percentage turned into a factor: a bonus of 50 reads x 1.5, and 0 reads x 1.
    widgets.DCReplicatorBonusText->SetText("x " + numbers.NumberToString(DCReplicatorBonus() / 100 + 1, TwoDecimals));
    widgets.TotalDCMultiText->SetText("x " + numbers.NumberToString(TotalDCMultiplier, TwoDecimals));
    widgets.DataCubesToGainText->SetText(numbers.NumberToString(DCToGain(), TwoDecimals));

    // The daily setting wins if both are on, and the minute is the fallback. At 0.5 cubes a second
    // the three read 30/m, 1,800/h and 43,200/d.
    const auto [perPeriod, suffix, label] = mm.RS_DCpD   ? std::tuple(DCPerSec() * 86'400, "/d", "Data Cubes per day")
                                            : mm.RS_DCpH ? std::tuple(DCPerSec() * 3'600, "/h", "Data Cubes per hour")
                                                         : std::tuple(DCPerSec() * 60, "/m", "Data Cubes per minute");
    widgets.DCPerMinuteText->SetText(numbers.NumberToString(perPeriod, TwoDecimals) + suffix);
    widgets.DCPerMinuteLabelText->SetText(label);
    UpdateDCPerMinDetailsTexts(mm, widgets.Multiplier, PanelRefresh::Full);
}

// A quick buy under way shows its own count of the cubes, and the boxes wait for its end.
void ResetSimulation::DataCubesResourceBoxesUpdater() {
    if (mm.DCUI->QuickBuyInProgress) return;
    if (!ResetSimMenuIsOpen() && !mm.MN->IsOpen(Menu::DataCubes) && !mm.SR_inProgress) return;
    const std::string onHand = mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals);
    widgets.RSResourceDataCubes->SetText(onHand);
    widgets.PostRSResourceDataCubes->SetText(onHand);
    if (mm.MN->IsOpen(Menu::DataCubes)) mm.DCU->ShowDataCubes();
}

void ResetSimulation::SetConfirmSRButtonReminders() {
    // Compares what this reset would pay, not the cubes on hand, with the Singularity goal;
    // meeting the goal exactly is enough, provided the level has been reached.
    const bool singularityInstead = DCToGain() >= mm.Sing->DCGoalBattery1() && mm.PlayerLevel >= OpensAt.Singularity;
    widgets.ConfirmSRCard->SetColor(singularityInstead ? theme::SingularityCubes.Accent : theme::Panel);
    widgets.ConfirmSRText->SetInk(singularityInstead ? theme::Backdrop : theme::Text);
    widgets.ConfirmSRText->SetText(
        singularityInstead ? "<size=100>RESET SIMULATION</size>\n\n<size=50><color=#000000>ARE YOU SURE? YOU COULD "
                             "PERFORM A SINGULARITY EVENT INSTEAD!</color></size>"
                           : "<size=100>RESET SIMULATION</size>");
    // When DCU has no answer to give, the mascot keeps its last mood.
    SimbotIsHappy = mm.DCU->NextDCMwillBeAffordable().value_or(SimbotIsHappy);

    const auto allZero = [](const auto& levels) {
        return std::ranges::all_of(levels, [](const auto& level) { return level == 0; });
    };
    // A reminder shows when a reset would keep a share of that currency and yet none of its
    // upgrades has a level, a sign that the currency has not been put to use.
    widgets.ReminderIcon_Ege->SetActive(mm.DCUP[42] && allZero(mm.ArtL));
    widgets.ReminderIcon_CoT->SetActive(mm.DCUP[42] && allZero(mm.SolL));
    widgets.ReminderIcon_Tib->SetActive(mm.Perk_T[2] && allZero(mm.TEmbL));
    widgets.ReminderIcon_GCorp->Hide();
    // Complementary conditions, so one of the two mascots is shown and the other hidden.
    widgets.SimbotHappy->SetActive(SimbotIsHappy);
    widgets.SimbotNormal->SetActive(!SimbotIsHappy);
}

void ResetSimulation::SetSimResetTimerStuff() {
    if (!ResetSimMenuIsOpen()) return;
    widgets.ResetButtonOverlay->SetActive(mm.ResetTimer > 0);
    // At 0 the old number is left in place, since the cover that carries it has just been hidden.
    if (mm.ResetTimer > 0) widgets.TimeLeftToAccessResetText->SetText(std::to_string(mm.ResetTimer));
}

void ResetSimulation::UpdateTimeSinceLastSR() {
    // Before the first counted reset there is no moment to measure from, so the panel is hidden
    // and both spans keep their values.
    widgets.TimeElapsedPanel->SetActive(mm.TotalSRsDone >= 1);
    if (mm.TotalSRsDone >= 1) {
        // A tick counts as one second here. With the clock at 1,000, the last reset at 5,000 and
        // 300 ticks played since, the calendar gives -4,000 and the larger value, 300, is shown.
        TicksSinceSR = mm.TicksAllTime - mm.TicksAtSR;
        // The calendar reads less than the time played since when the clock was set back, or the reset's moment came
        // from a clock that was ahead: at least the time played has passed.
        SecondsSinceSR = std::max(mm.OI->UnixNow() - mm.TimeofLastSR, TicksSinceSR);
        widgets.TimeSinceLastSRText->SetText(SpanText(SecondsSinceSR));
        widgets.OnlineTimeSinceLastSRText->SetText(SpanText(TicksSinceSR));
    }
    widgets.SRsThisUniverseText->SetText(std::to_string(mm.SRsThisSE));
}

}  // namespace orvak
