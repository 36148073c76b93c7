/*
 * Carries out Singularity Events and perk respecs and keeps their menu current. An event pays
 * prisms and cubes from the run that is ending, then goes through SingularityEventFunction, the
 * reset, timestamps and save that a respec shares. If perks are to be respecced, RespecPerksButton
 * follows within the same call and runs that shared part again. SE_inProgress goes up at the start
 * of both and bars another event until the menu is closed in the ordinary way. The tick redraws
 * batteries and expected gains only while the menu is open.
 */
#include "singularity/Singularity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "automation/Automation.h"
#include "core/ProgressFill.h"
#include "core/TimeText.h"
#include "core/TimedRoutines.h"
#include "engine/Scene.h"
#include "loop/OfflineIncome.h"
#include "loop/StartGameSetter.h"
#include "ouroboros/OuroborosBase.h"
#include "ouroboros/OuroborosZagreus.h"
#include "particles/ParticleManager.h"
#include "progression/LoadoutsHandler.h"
#include "progression/TalentTrees.h"
#include "records/LogRules.h"
#include "records/Statistics.h"
#include "reset/ResetSimulation.h"
#include "reset/ResetSteps.h"
#include "save/SaveSystem.h"
#include "singularity/PerksSingularity.h"
#include "singularity/RespecPopUpPanel.h"
#include "singularity/SCMilestones.h"
#include "singularity/SingularityDump.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The items whose claim lets batteries 2 and 3 count, and those that open the vault and the replicator.
constexpr int Battery2Item = 12, Battery3Item = 67;
// Item 3 serves twice: its claim opens the vault, and its PItem entry decides whether a backup is
// made before an event.
constexpr int VaultItem = 3, BackupItem = 3, ReplicatorItem = 4, CatchUpItem = 120;

// The events and prisms fit a byte in the save.
constexpr int MostPrisms = 255;

}  // namespace

std::string BatteryProgressText(BD progress) {
    if (progress >= 100) return "100%";
    const double value = progress.ToDouble();
    // Smaller values get more decimals, so that slow progress still shows: 42.5 reads 42.500%,
    // 4.25 reads 4.2500% and 0.425 reads 0.42500%.
    const int decimals = value >= 10 ? 3 : value >= 1 ? 4 : 5;
    return fmt::format("{:.{}f}%", value, decimals);
}

std::string CatchUpText(double catchUp) {
    // Exactly 2, and anything from 4 up, is printed without decimals; 1.5 reads x1.50000 and 3
    // reads x3.00000.
    const bool whole = catchUp == 2 || catchUp >= 4;
    return whole ? fmt::format("x{:.0f}", catchUp) : fmt::format("x{:.5f}", catchUp);
}

Singularity::Singularity(MM& mm, const SingularityWidgets& widgets, const SCOverviewWidgets& overview)
    : Manager(mm), widgets(widgets), overview(overview) {
    widgets.SingularityButton->OnClick += [this] {
        OpenPerformSingularityBatcher();
        this->widgets.PerformPanel->Show();
    };
    widgets.PerformCancel->OnClick += [this] { this->widgets.PerformPanel->Hide(); };
    // Performing takes two confirmations: this panel gives way to the respec pop-up, whose own
    // confirm button calls RegularSingularityEvent.
    widgets.PerformButton->OnClick += [this, &mm] {
        this->widgets.PerformPanel->Hide();
        mm.RPP->OpenSEPopUpPanel(RespecMode::SingularityEvent);
    };
    widgets.PostSingularityPerksButton->OnClick += [this] { OpenPerkTreePost(); };
    widgets.PostSingularityContinueButton->OnClick += [this] { PostSingularityEventContinueButton(); };
    widgets.SCRefundedClose->OnClick += [this] { this->widgets.SCRefundedPanel->Hide(); };
    widgets.Doors[static_cast<int>(SingularityDoor::ActiveBonuses)].Open->OnClick +=
        [&mm] { mm.PS->OpenActivePerkBonuses(); };
}

void Singularity::Start() {
    mm.MN->Attach(Menu::Singularity,
                  {widgets.Menu, [this] { OpenSingularityMenuBatcher(); }, [this] { CloseSinguMenu(); }});
    const std::pair<SingularityDoor, Menu> doors[] = {{SingularityDoor::PerkTree, Menu::PerkTree},
                                                      {SingularityDoor::Items, Menu::SingularityItems},
                                                      {SingularityDoor::SCMultipliers, Menu::SCMultipliers},
                                                      {SingularityDoor::VortexVault, Menu::VortexVault}};
    for (const auto& [door, menu] : doors) mm.MN->Opens(*widgets.Doors[static_cast<int>(door)].Open, menu);
    mm.MN->Attach(Menu::SCMultipliers, {overview.Panel, [this] { UpdateTextBonusInformation(); }});
    mm.MN->Leads(*widgets.SingularityButton, *widgets.PerformPanel);
    mm.MN->Leads(*widgets.PostSingularityPerksButton, Menu::PerkTree);
    mm.MN->HideOnLoad(*widgets.PerformPanel);
    mm.MN->HideOnLoad(*widgets.SCRefundedPanel);
    mm.MN->HideOnLoad(*widgets.PostSingularityMenu);
    CheckEverything();
}

void Singularity::CheckEverything() {
    SingularityMenuIsOpen = false;
}

// Batteries and prisms.

bool Singularity::BatteryUnlocked(int battery) const {
    if (battery == 2) return mm.PItemClaimed[Battery2Item];
    if (battery == 3) return mm.PItemClaimed[Battery3Item];
    // Battery 1 needs no item.
    return true;
}

BD Singularity::BatteryProgress(int battery) const {
    // A percentage held at 100: a run of 250 against a goal of 1000 gives 25, and a run of 4000
    // gives 100.
    const BD progress = mm.RS->DCToGain() / DCGoalBattery(battery) * 100;
    return progress < 100 ? progress : BD(100);
}

int Singularity::PrismsToGain() const {
    const BD run = mm.RS->DCToGain();
    // The highest full battery alone decides, and its number is the count of prisms; they are not
    // added up. If the run meets all three goals but battery 3 is locked, the result is 2.
    for (const int battery : {3, 2, 1}) {
        if (BatteryUnlocked(battery) && run >= DCGoalBattery(battery)) return battery;
    }
    return 0;
}

bool Singularity::activeBonusesUnlocked() const {
    return mm.PS->TotalPerksOwnedCounter > 0;
}

bool Singularity::vortexVaultUnlocked() const {
    // The claimed item is not enough: a single unspent prism shuts the vault until it is spent.
    return mm.PItemClaimed[VaultItem] && mm.ChargedPrisms == 0;
}

bool Singularity::VaultDotShown() const {
    return vortexVaultUnlocked() && (mm.SCM->DotsShown() || mm.SD->DotsShown());
}

// The event.

void Singularity::RegularSingularityEvent() {
    // A second call during an event does nothing, and prisms from an earlier event must be spent
    // before the next one.
    if (mm.SE_inProgress || mm.ChargedPrisms > 0) return;
    mm.SE_inProgress = true;
    mm.PS->PerksCounterCalc();
    // Made before the payout and the reset, so that it holds the game as it stood ahead of them.
    if (mm.PItem[BackupItem]) mm.SS->MakeSEBackup(mm.PS->SENumber());

    // The cubes on hand count again in what the event pays, as the perform panel says.
    BD total = SCToGain() + mm.SC_Amt;
    // An infinite sum is replaced by a finite one before it is added to the balances.
    if (IsInfinity(total)) total = BD(1e308);
    const int prisms = PrismsToGain();
    // With no battery full nothing is paid, yet the reset below still runs. With 100 cubes on hand
    // and 40 to gain, total is 140, so the hand goes to 240 and the all-time count rises by 140.
    if (prisms > 0) {
        // At 254 a gain of 3 stops at 255 instead of passing the byte's range.
        mm.TotalSEsDone = std::min(mm.TotalSEsDone + prisms, MostPrisms);
        mm.ChargedPrisms = std::min(mm.ChargedPrisms + prisms, MostPrisms);
        mm.SC_Amt += total;
        mm.SC_AllTime += total;
    }
    mm.SD->newSimulationHasBeenStarted = false;
    mm.SENumber = mm.PS->SENumber();
    mm.Stats->StatisticsUpdateAndReset_SR();
    mm.Stats->StatisticsUpdateAndReset_SE();
    TalentRespecIfAsked();
    // Cleared before the respec further down, which sets both anew; clearing them later would wipe
    // what the modules have just kept.
    mm.Mod19DCReplicatorRetained = mm.Mod20SCReplicatorRetained = 0;

    ShowPostEventScreen(prisms, prisms > 0 ? total : BD(0));
    SingularityEventFunction();
    // In this branch SingularityEventFunction runs a second time, inside RespecPerksButton.
    if (mm.respecPerks) {
        // Marks the call as the event's own. RespecPerksButton lowers the flag again, so it does
        // not outlast the call.
        respeccingFromSEPanel = true;
        RespecPerksButton();
    }
}

void Singularity::TalentRespecIfAsked() {
    if (!mm.RespecTalents) return;
    mm.TT->RespecIfRequested();
}

// What the event and the perk respec share: the reset itself, its time and its save.
void Singularity::SingularityEventFunction() {
    if (mm.ZATRespec) mm.OZ->RespecZAT();
    if (mm.SingularityP) {
        mm.ParticleSelected = Particle::Alpha;
        // If the menu change closes the Singularity menu, CloseSinguMenu sees this flag and leaves
        // SE_inProgress up. It is lowered straight after, so that a later ordinary close does end
        // the event.
        settingUpPostScreen = true;
        mm.MN->SingularityEventUISetter();
        settingUpPostScreen = false;
        widgets.PostSingularityMenu->Show();
    }
    SingularityLogEntries();
    mm.Auto->DisableMenuAutomations(true);
    mm.RS->SingularityEventResetBatcher();
    mm.PartMan->ACH_Chief = 0;
    SetTimeOfSE();
    // Comes last, so the save holds the finished reset and its new times.
    mm.SS->SaveGame(false);
}

void Singularity::SetTimeOfSE() {
    const std::int64_t now = mm.OI->UnixNow();
    // An event also counts as a Simulation Reset, so both pairs of marks move to the same moment,
    // in calendar time and in ticks played.
    mm.TimeofLastSR = mm.TimeofLastSE = now;
    mm.TicksAtSR = mm.TicksAtSE = mm.TicksAllTime;
    mm.Tmp_TimeofLastSRToStr = mm.Tmp_TimeofLastSEToStr = FormatDateTime(DateTime(std::chrono::seconds(now)));
}

void Singularity::SingularityLogEntries() {
    LogUpdate(mm, LogGroup::Sing);
}

// Every prism spent comes back, and every cube in the dump; the singularity starts again from its beginning.
void Singularity::RespecPerksButton() {
    // With prisms still unspent, a respec goes ahead only if the standing choice asks for it or
    // the event itself calls. With none it goes ahead regardless.
    if (mm.ChargedPrisms >= 1 && !mm.respecPerks && !respeccingFromSEPanel) return;
    mm.SE_inProgress = true;
    respeccingFromSEPanel = false;
    // Must come before the resets below, since it takes its shares from the replicator bonuses of
    // the run that is ending.
    SetModule19And20RetainValues();

    // The refund is read from this counter, so it is brought up to date while the perks are still
    // owned: 1 prism on hand and 12 perks make 13.
    mm.PS->PerksCounterCalc();
    mm.ChargedPrisms = std::min(mm.ChargedPrisms + mm.PS->TotalPerksOwnedCounter, MostPrisms);
    ResetAllPerks(mm);
    // Read before ResetTheDump empties the dump. The cubes return to the hand alone; SC_AllTime
    // stays, as a refund is not a new gain.
    const BD dumped = mm.SD->TotalSCDumped();
    mm.SC_Amt += dumped;
    mm.SD->CheckAccess();
    ResetTheDump(mm);
    mm.SD->CalculateAllDumps();
    // Counted again after the reset, so that access, progress lines and perk flags are worked out
    // from the emptied tree.
    mm.PS->PerksCounterCalc();
    mm.PS->CheckAllAccess();
    mm.PS->CheckAllProgresslines();
    mm.PS->CheckAllPerkBools();

    widgets.SCRefundedText->SetText(
        fmt::format("Your perks are prisms again, and {} Singularity Cubes came back from the dump.",
                    mm.Numbers.NumberToString(dumped, TwoDecimals)));
    widgets.SCRefundedPanel->Show();
    TalentRespecIfAsked();
    mm.Stats->StatisticsReset_This_SR();
    mm.Stats->StatisticsReset_This_SE();
    // A screen already up shows the event's payout, which this call would overwrite with +0. A
    // respec on its own fills the screen with zeros.
    if (!widgets.PostSingularityMenu->IsActive()) ShowPostEventScreen(0, 0);
    SingularityEventFunction();
    mm.SD->hasRespecced = true;
    // Counted from player level 23 up.
    if (mm.PlayerLevel > 22) ++mm.PerkRespecsDone;
    // Follows the refund and the shared reset, so the loadout has the returned prisms to spend and
    // the save below includes its purchases.
    if (mm.currentPerkLoadout != NoLoadout) mm.Loadouts->ApplyPerkLoadout();
    // The last of the operation's saves is forced: the cooldown would drop it after the event's own.
    mm.SS->SaveGame(true);
}

// What the modules keep of the two replicators over a respec, until the next event.
void Singularity::SetModule19And20RetainValues() {
    // Each module level keeps a tenth: at level 3 a bonus of 50 leaves about 15. A negative result
    // is raised to 0.
    const float level19 = static_cast<float>(mm.ModL[19]) * 0.1f;
    mm.Mod19DCReplicatorRetained = std::max(mm.RS->DCReplicatorBonus() * level19, 0.0);

    const double catchUp = SCCatchUpTimeCalc();
    const float level20 = static_cast<float>(mm.ModL[20]) * 0.1f;
    double kept = 0;
    // Only the part above x1 is kept: a catch-up of 2 at module level 5 keeps about 0.5.
    if (catchUp > 1) kept = (catchUp - 1) * level20;
    if (kept < 0) {
        mm.Mod20SCReplicatorRetained = 0;
        return;
    }
    // Beyond x4 the kept part stops growing: at level 5 a catch-up of 6 would keep 2.5, and this
    // makes it 1.5.
    if (catchUp > 4) kept = level20 * 3.0f;
    mm.Mod20SCReplicatorRetained = kept;
}

void Singularity::PostSingularityEventContinueButton() {
    // Takes back the marks left in SD, where the event lowered the first flag and a respec raised
    // the second, before the new run is set up.
    mm.SD->newSimulationHasBeenStarted = true;
    mm.SD->hasRespecced = false;
    widgets.PostSingularityMenu->Hide();
    widgets.SCRefundedPanel->Hide();
    mm.SGS->PostResetEventBatcher();
    mm.MN->PostResetEventBatcher(true);
}

void Singularity::OneTimeSCGift() {
    // Given once, from the fourth event on.
    if (mm.hasCollectedSCGift || mm.SENumber < 4) return;
    mm.hasCollectedSCGift = true;
    // Worked out before either balance changes: an all-time count of 5000 gives 50 cubes.
    const BD gift = mm.SC_AllTime * 0.01;
    mm.SC_AllTime += gift;
    mm.SC_Amt += gift;
}

// The screen after the event holds its buttons while its effect plays.
void Singularity::ShowPostEventScreen(int prisms, BD cubes) {
    const bool effectsOff = mm.BatteryEtcCompleteDisable || mm.BatteryALLCompleteDisable;
    // If either effect switch is set, the buttons are held for one second instead of three.
    const Seconds hold = effectsOff ? 1s : 3s;
    Run(TempDisableButtons(hold, {widgets.PostSingularityPerksButton, widgets.PostSingularityContinueButton}));
    widgets.PostPrismText->SetText(fmt::format("+{}", prisms));
    widgets.PostSCText->SetText("+" + mm.Numbers.NumberToString(cubes, TwoDecimals));
}

// The tree comes up over the event's screen alone: the Singularity menu stays shut, so the event is still in progress
// when the tree closes, and continue begins the new universe.
void Singularity::OpenPerkTreePost() {
    mm.MN->OpenAlone(Menu::PerkTree);
}

// The menu.

void Singularity::OpenSingularityMenuBatcher() {
    // Raised first, because SingularityTick and ETAFunction return at once while it is down, and
    // the tick below is what fills the menu on opening.
    SingularityMenuIsOpen = true;
    mm.SD->CheckAccess();
    widgets.PerformPanel->Hide();
    widgets.StatisticsOverlay->SetActive(mm.SENumber < 1);
    widgets.ReplicatorOverlay->SetActive(!mm.PItemClaimed[ReplicatorItem]);
    widgets.SCCatchUpBox->SetActive(mm.PS->SENumber() >= 1);
    CheckNavigationButtonAccess();
    for (int battery = 2; battery <= 3; ++battery) {
        widgets.Batteries[battery - 1].LockedOverlay->SetActive(!BatteryUnlocked(battery));
    }
    widgets.SCAwardBox->SetActive(mm.PItemClaimed[VaultItem]);
    UpdateTimeSinceLastSE();
    SingularityTick();
    mm.SCM->CheckNotificationDots();
    mm.SD->CheckNotificationDots();
    SetSingularityBotText();
}

// Closing the menu ends an event that was begun from it, unless it closes for the event's own screen.
void Singularity::CloseSinguMenu() {
    SingularityMenuIsOpen = false;
    if (!settingUpPostScreen) mm.SE_inProgress = false;
    widgets.PerformPanel->Hide();
    mm.SD->CheckNotificationDots();
}

void Singularity::SingularityTick() {
    if (!SingularityMenuIsOpen) return;
    ETAFunction();
    // Battery 1 alone frees the button, as it needs no item and already pays a prism.
    const bool charged = mm.RS->DCToGain() >= DCGoalBattery1();
    widgets.SingularityButtonOverlay->SetActive(!charged);
    widgets.DischargePanel->SetActive(mm.ChargedPrisms >= 1);
}

void Singularity::ETAFunction() {
    // Checked here as well as in the tick, since OpenPerformSingularityBatcher calls this
    // directly.
    if (!SingularityMenuIsOpen) return;
    SetCatchUpBoxInfo();
    widgets.CurrentSCText->SetText(mm.Numbers.NumberToString(mm.SC_Amt, TwoDecimals));
    const BD run = mm.RS->DCToGain();
    widgets.CurrentSimDCText->SetText(mm.Numbers.NumberToString(run, TwoDecimals));
    widgets.totalDCGainedText->SetText(mm.Numbers.NumberToString(mm.DC_Amt, TwoDecimals));
    for (int battery = 1; battery <= 3; ++battery) {
        const SingularityWidgets::Battery& shown = widgets.Batteries[battery - 1];
        const BD goal = DCGoalBattery(battery);
        const BD progress = BatteryProgress(battery);
        shown.Progress->SetText(BatteryProgressText(progress));
        shown.Goal->SetText(mm.Numbers.NumberToString(goal, TwoDecimals));
        // A locked battery's fill is left as it is, although its progress and goal texts are still
        // written.
        if (BatteryUnlocked(battery)) shown.Fill->SetFill(BDFill(run, goal));
        shown.Ready->SetActive(progress >= 100);
    }
    const int prisms = PrismsToGain();
    // The same sum that RegularSingularityEvent pays, cubes on hand included, so the two must be
    // changed together.
    BD cubes = SCToGain() + mm.SC_Amt;
    // Negated so that a sum for which the comparison simply fails ends as 0 too, not just a
    // negative one.
    if (!(cubes > 0)) cubes = 0;
    for (Label* text : {widgets.prismText, widgets.prismText2}) text->SetText(fmt::format("+{}", prisms));
    for (Label* text : {widgets.SCText, widgets.SCText2}) {
        text->SetText("+" + mm.Numbers.NumberToString(cubes, TwoDecimals));
    }
}

void Singularity::SetCatchUpBoxInfo() {
    const double catchUp = SCCatchUpTimeCalc();
    widgets.SCCatchUpBonusText->SetText(CatchUpText(catchUp));
    // Without the item the bar spans x1 to x2, so 1.5 fills half; with it the bar spans x1 to x4,
    // and 2.5 fills half.
    const double range = mm.PItem[CatchUpItem] ? 4 - 1 : 1;
    widgets.SCCatchUpBonusFill->SetFill(static_cast<float>((catchUp - 1) / range));
}

void Singularity::OpenPerformSingularityBatcher() {
    NextResetSCNeededAmount();
    UpdateTimeSinceLastSE();
    ETAFunction();
}

void Singularity::NextResetSCNeededAmount() {
    widgets.SCNeededText->SetText(mm.Numbers.NumberToString(mm.PS->NextSECostBattery(1)));
}

void Singularity::UpdateTimeSinceLastSE() {
    const bool done = mm.PS->SENumber() > 0;
    widgets.TimeElapsedPanel->SetActive(done);
    if (!done) return;
    TicksSinceSE = mm.TicksAllTime - mm.TicksAtSE;
    // As the reset's: a calendar that reads less than the time played since was set back.
    SecondsSinceSE = std::max(mm.OI->UnixNow() - mm.TimeofLastSE, TicksSinceSE);
    widgets.TimeSinceLastSEText->SetText(SpanText(SecondsSinceSE));
    widgets.OnlineTimeSinceLastSEText->SetText(SpanText(TicksSinceSE));
}

void Singularity::CheckNavigationButtonAccess() {
    // The order must be that of SingularityDoor, because the loop below uses one index for both
    // this list and the doors.
    const bool unlocked[] = {perkTreeUnlocked(), singularityItemsUnlocked(), activeBonusesUnlocked(),
                             sCMultipliersUnlocked(), vortexVaultUnlocked()};
    for (int door = 0; door < SingularityDoors; ++door) widgets.Doors[door].Lock->SetActive(!unlocked[door]);
    widgets.Doors[static_cast<int>(SingularityDoor::PerkTree)].Dot->SetActive(mm.ChargedPrisms > 0);
    widgets.Doors[static_cast<int>(SingularityDoor::VortexVault)].Dot->SetActive(VaultDotShown());
}

// A heading shows while one of its lines does; the loop techs' also while the Ouroboros shares give anything.
void Singularity::UpdateTextBonusInformation() {
    overview.TotalSCMultiplierText->SetText("x " + mm.Numbers.NumberToString(SCMultipliers(), TwoDecimals));
    // Gathered over all rows and applied after the loop, since any one visible line is enough to
    // keep its heading.
    std::array<bool, SCOverviewHeadings + 1> headed{};
    for (const SCOverviewWidgets::Row& row : overview.Rows) {
        // A row without a test of its own is shown in every case.
        const bool shown = !row.Source->IsShown || row.Source->IsShown(mm);
        row.Line->SetActive(shown);
        if (shown) {
            row.Value->SetText(FactorText(mm, *row.Source));
            headed[row.Source->Header] = true;
        }
    }
    // The loop techs stand at the last index, so a heading added after them would take over this
    // rule.
    headed[SCOverviewHeadings] = headed[SCOverviewHeadings] || mm.OB->FinalShareAmount() > 0;
    for (int heading = 1; heading <= SCOverviewHeadings; ++heading)
        overview.Headings[heading]->SetActive(headed[heading]);
}

void Singularity::SetSingularityBotText() {
    typewriter.TypeSentence(*widgets.botText,
                            fmt::format("Welcome Human. I'm impressed you've found us. You have done {} Singularity "
                                        "Events, impressive!",
                                        mm.SENumber),
                            0.02s);
}

}  // namespace orvak
