/*
 * Runs a task from the countdown to its reward. The timer raises a waiting task, the center opens
 * and draws a game, and the game reports back here: a win or a ticket leads to GetReward, a loss
 * or a decline to CloseInFailure. Collecting closes the center and opens the reward center if a
 * milestone is due. Three flags say what is open, and some texts are written only while theirs is
 * set, so a flag goes up before its texts are filled. GotOneWrong decides whether a reward gets a
 * second roll, and it rests at true between games.
 */
#include "tasks/TaskSelectorAndRewards.h"

#include <algorithm>
#include <cmath>

#include "core/Bonus.h"
#include "core/Payment.h"
#include "core/TimeText.h"
#include "core/TimedRoutines.h"
#include "effects/BatterySettings.h"
#include "effects/VFXManager.h"
#include "engine/Platform.h"
#include "gcorp/Companions.h"
#include "loop/CameraMode.h"
#include "loop/StartGameSetter.h"
#include "reset/DCU.h"
#include "shops/CrystalShop.h"
#include "shops/TokenShop.h"
#include "singularity/PerksSingularity.h"
#include "tasks/EnterPasswordTask.h"
#include "tasks/InputDataTask.h"
#include "tasks/MemoryCardTask.h"
#include "tasks/QuizShowTask.h"
#include "tasks/RPGTask.h"
#include "tasks/SimbotSaysTask.h"
#include "tasks/TimeSkips.h"
#include "ui/ButtonRecoloring.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

// The price in crystals and the counter of packs bought; the number of tickets in a pack comes
// from TaskTuning.
struct Pack {
    int Cost;
    int TaskState::*Bought;
};
constexpr Numbered<Pack, 1, 3> Packs{{
    {40, &TaskState::TaskTicketsBoughtSmall},
    {400, &TaskState::TaskTicketsBoughtBig},
    {1000, &TaskState::TaskTicketsBoughtHuge},
}};

double RoundToCents(double amount) {
    // 0.125 becomes 12.5, then 12, and ends as 0.12.
    return std::nearbyint(amount * 100) / 100;  // halves to the even cent, as the rounding mode stands
}

}  // namespace

TaskSelectorAndRewards::TaskSelectorAndRewards(MM& mm, const TaskCenterWidgets& widgets, const MiniGameWidgets& games,
                                               const TaskTuning& tuning)
    : Manager(mm),
      widgets(widgets),
      games(games),
      tuning(tuning),
      tileOrder(std::make_unique<EnterPasswordTask>(mm, games.TileOrder)),
      dataInput(std::make_unique<InputDataTask>(mm, games.DataInput)),
      memoryCards(std::make_unique<MemoryCardTask>(mm, games.MemoryCards)),
      quiz(std::make_unique<QuizShowTask>(mm, games.Quiz)),
      simonSays(std::make_unique<SimbotSaysTask>(mm, games.SimonSays)),
      rpg(std::make_unique<RPGTask>(mm, games.RPG)) {
    widgets.TaskButton->OnClick += [this] { OpenTaskCenterButton(); };
    widgets.StartTaskButton->OnClick += [this] { OpenTask(false); };
    widgets.TaskButton_ITT->OnClick += [this] { OpenTask(true); };
    widgets.AllTaskDeclineButton->OnClick += [this] { DeclineTaskAndCloseTaskCenter(); };
    // Closing the center from its corner gives the task up, as the decline button does.
    widgets.Center.Close->OnClick += [this] {
        // This has to run before the Closed handler from Start clears taskCenterIsOpen, or the
        // decline would go uncounted.
        if (taskCenterIsOpen) ++this->mm.TasksDeclined;
    };
    widgets.SkipTaskButton->OnClick += [this] { SkipTaskFunction(); };
    widgets.TaskButton_SS->OnClick += [this] { OpenTaskInScreenSaverMode(); };
    widgets.ScreenSaverSkip->OnClick += [this] {
        this->widgets.ScreenSaverTaskPanel->Hide();
        SkipTaskFunction();
    };
    widgets.ScreenSaverOpen->OnClick += [this] { OpenTaskCenterButton(); };
    widgets.ScreenSaverPanelClose->OnClick += [this] { this->widgets.ScreenSaverTaskPanel->Hide(); };
    // One handler serves all four, because GetReward has already paid the item; the click just
    // puts the panel away.
    for (int box = 1; box <= 4; ++box) widgets.RewardButton[box]->OnClick += [this] { InitializeTaskRewardPanel(); };

    widgets.CloseTicketShop->OnClick += [this] { CloseTaskTicketShop(); };
    for (int pack = 1; pack <= 3; ++pack) {
        widgets.PackButton[pack]->OnClick += [this, pack] { OpenConfirmationPanel(pack); };
        widgets.Confirm[pack]->OnClick += [this, pack] { PurchaseTaskTickets(pack); };
        widgets.Cancel[pack]->OnClick += [this, pack] { this->widgets.ConfirmationPanel[pack]->Hide(); };
    }
    widgets.RewardCenter.Close->OnClick += [this] { CloseTaskRewardCenter(); };
    widgets.CloseRewardCenterAllTheWay->OnClick += [this] { CloseTaskRewardCenterAllTheWay(); };
    widgets.HideClaimed->OnToggled += [this](bool on) { SetHideClaimed(on); };
    for (int reward = 1; reward <= 35; ++reward)
        widgets.Milestones[reward].Buy->OnClick += [this, reward] { AwardTR(reward); };
}

// Defined here, where the games' classes are complete, as a unique_ptr needs the full type to
// delete what it holds.
TaskSelectorAndRewards::~TaskSelectorAndRewards() = default;

void TaskSelectorAndRewards::Start() {
    mm.MN->Attach(Menu::TaskRewards, {.Widgets = widgets.Center,
                                      .Opened = [this] { SetTaskCenterCanvasConditions(); },
                                      .Closed =
                                          [this] {
                                              // However the menu is closed, this leaves no game,
                                              // ticket bar or reward panel behind for the next
                                              // opening.
                                              taskCenterIsOpen = false;
                                              CloseAllTaskPanels();
                                              widgets.TaskRewardPanel->Hide();
                                              RestoreNormalCanvasState();
                                          }});
    mm.MN->Leads(*widgets.TaskButton, Menu::TaskRewards);
    mm.MN->Leads(*widgets.TaskButton_SS, Menu::TaskRewards);
    mm.MN->Leads(*widgets.OpenTicketShop, *widgets.TaskTicketShop);
    mm.MN->Leads(*widgets.OpenRewardCenter, *widgets.RewardCenter.Panel);
    widgets.OpenTicketShop->OnClick += [this] { OpenTaskTicketShop(); };
    widgets.OpenRewardCenter->OnClick += [this] { OpenTaskRewardCenter(); };
    for (int reward = 1; reward <= 35; ++reward) {
        // The tint follows the same two conditions as AwardTR, so a button looks ready just when a
        // click would pay.
        mm.BR->Add(Tints::TaskRewards, {.Target = widgets.Milestones[reward].Buy,
                                        .Affordable = [this, reward] { return !mm.TR[reward] && Reached(reward); }});
    }
    SetRewardRequirementTexts();
    CheckEverything();
}

// The countdown restarts one tick after it shows 0:00; a task left waiting is still the one task waiting. It reads as a
// time, "4:56", beside the tools, where a bare count of seconds would say nothing.
void TaskSelectorAndRewards::TaskTimerTick() {
    // A countdown of 1 goes to 0 and shows 0:00; the next tick finds 0, starts over from the full
    // time and raises the task.
    if (mm.TaskCountdown >= 1) {
        --mm.TaskCountdown;
    } else {
        mm.TaskCountdown = TotalTaskTimer();
        mm.TaskButtonActive = true;
        TaskButtonSetter();
    }
    if (!mm.CooldownsHidden_Tasks)
        widgets.TaskTimerText1->SetText(CountdownText(Seconds(std::max(mm.TaskCountdown, 0))));
}

int TaskSelectorAndRewards::TotalTaskTimer() const {
    // The cast drops any fraction of a second.
    return static_cast<int>(tuning.TaskTimer * TR35Bonus());
}

void TaskSelectorAndRewards::TaskButtonSetter() {
    widgets.TaskButton->SetActive(mm.TaskButtonActive);
    // The second button belongs to the screen saver and needs its setting on as well as a task
    // waiting.
    widgets.TaskButton_SS->SetActive(mm.TaskButtonActive && mm.SSM_Tasks_On && mm.Cam->ScreenSaverOn);
}

void TaskSelectorAndRewards::CheckEverything() {
    TaskButtonSetter();
    ShowTaskCooldown(!mm.CooldownsHidden_Tasks && mm.L4CameraTasksToolbeltP);
}

void TaskSelectorAndRewards::ShowTaskCooldown(bool shown) {
    widgets.TaskButtonShadow->SetActive(shown);
    // The tick skips this text while cooldowns are hidden, so it is brought up to date here when
    // it appears again.
    if (shown) widgets.TaskTimerText1->SetText(CountdownText(Seconds(std::max(mm.TaskCountdown, 0))));
}

void TaskSelectorAndRewards::CheckToolbeltButton() {
    CheckEverything();
    mm.TimeSkips->CheckToolbeltButton();
}

void TaskSelectorAndRewards::OpenTaskCenterButton() {
    // Opening uses up the waiting task, whether it is then played or not.
    mm.TaskButtonActive = false;
    if (mm.Cam->ScreenSaverOn) mm.Cam->ExitDarkness(0);
    TaskButtonSetter();
    widgets.ScreenSaverTaskPanel->Hide();
    mm.MN->Open(Menu::TaskRewards);
    // Set before InitializeTaskCenter, whose totals are not written while the flag is down.
    taskCenterIsOpen = true;
    // Nothing is drawn yet, so there is nothing to decline: the corner leaves, giving the waiting task up.
    widgets.AllTaskDeclineButton->Hide();
    // Shown before the ticket shop is closed below: CloseTaskTicketShop takes a visible start
    // button to mean that no game is running and leaves the skip hidden.
    widgets.StartTaskButton->Show();
    widgets.TaskButton_ITT->Show();
    CloseTaskTicketShop();
    mm.TimeSkips->CloseToolbelt();
    InitializeTaskCenter();
    CheckRewardCenterOverlays();
    // Comes last, so that a milestone already due opens its list over a center that is ready.
    CheckIfRewardIsAvailable();
}

void TaskSelectorAndRewards::InitializeTaskCenter() {
    SetTasksCompletedTexts();
    CloseAllTaskPanels();
    CloseEffectMessages();
}

void TaskSelectorAndRewards::SetTaskCenterCanvasConditions() {
    mm.MN->isOnMainScreenBool = false;
    mm.RM->PauseRendering();
    mm.MN->Canvas1GroupDisable();
    mm.BS->HidePostProcessing();
    mm.BS->TempSetFPStoAtLeast60();
}

void TaskSelectorAndRewards::RestoreNormalCanvasState() {
    // The main screen comes back only if neither the screen saver nor another full-screen menu
    // still covers it. The frame rate is set again in either case.
    if (!mm.Cam->ScreenSaverOn && !mm.MN->fullScreenMenuIsOpen()) {
        mm.RM->UnPauseRendering();
        mm.RM->MainParticleVFX_On();
        mm.MN->Canvas1GroupEnable();
        mm.MN->isOnMainScreenBool = true;
    }
    mm.BS->SetFrameRate();
}

void TaskSelectorAndRewards::CloseEffectMessages() {
    for (Node* effect : widgets.Effects) effect->Hide();
}

// Each game's panel is named here, so a new game has to be added or it would stay open after a
// skip, a decline or a load. The ticket bar and the skip go with the games.
void TaskSelectorAndRewards::CloseAllTaskPanels() {
    games.TileOrder.Game.Panel->Hide();
    games.DataInput.Game.Panel->Hide();
    games.MemoryCards.Game.Panel->Hide();
    games.Quiz.Game.Panel->Hide();
    games.SimonSays.Game.Panel->Hide();
    games.RPG.Panel->Hide();
    widgets.ScreenSaverTaskPanel->Hide();
    widgets.TaskTicketResourceBar->Hide();
    widgets.SkipTaskButton->Hide();
}

// The draw runs from 0 to the total, both included, so memory cards take one chance more.
void TaskSelectorAndRewards::OpenTask(bool simon) {
    // A cover put on the skip in the last game must not carry over to this one.
    skipCovered = false;
    widgets.StartTaskButton->Hide();
    widgets.TaskButton_ITT->Hide();
    SetSkipTaskButtonColor();
    CloseEffectMessages();
    widgets.SkipTaskButton->Show();
    widgets.TaskTicketResourceBar->Show();
    widgets.AllTaskDeclineButton->Show();
    UpdateTaskTicketTexts();
    SetTaskCenterCanvasConditions();

    const int total = tuning.TaskOdds_MC + tuning.TaskOdds_EP + tuning.TaskOdds_ID + tuning.TaskOdds_QS;
    const int r = platform.RandomInt(0, total + 1);
    // Each test that holds replaces the choice before it, so the last one wins. With odds of 25
    // each, a draw of 60 passes 25 and 50 but not 75 and gives data input.
    Node* drawn = games.MemoryCards.Game.Panel;
    if (r > tuning.TaskOdds_MC) drawn = games.TileOrder.Game.Panel;
    if (r > tuning.TaskOdds_MC + tuning.TaskOdds_EP) drawn = games.DataInput.Game.Panel;
    if (r > tuning.TaskOdds_MC + tuning.TaskOdds_EP + tuning.TaskOdds_ID) drawn = games.Quiz.Game.Panel;
    // Simon-says is the player's own choice; the draw is made all the same.
    if (simon) drawn = games.SimonSays.Game.Panel;
    // The game is shown last, so that what it sets up on opening is not undone by the lines above.
    drawn->Show();
}

void TaskSelectorAndRewards::DeclineTaskAndCloseTaskCenter() {
    // Counted here and not in CloseInFailure, which also serves as the way out of a lost game.
    ++mm.TasksDeclined;
    CloseInFailure();
}

void TaskSelectorAndRewards::CloseInFailure() {
    taskCenterIsOpen = false;
    CloseAllTaskPanels();
    mm.TokenShop->MainUpdateTokenText();
    mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
    mm.MN->Close(Menu::TaskRewards);
    RestoreNormalCanvasState();
}

// A load gives the main screen back with nothing of the center left open.
void TaskSelectorAndRewards::LoadingGameCloseSubMenus() {
    taskCenterIsOpen = false;
    TicketShopIsOpen = false;
    TaskRewardCenterIsOpen = false;
    CloseAllTaskPanels();
    widgets.TaskTicketShop->Hide();
    widgets.TaskRewardPanel->Hide();
    widgets.RewardCenter.Panel->Hide();
    for (Node* box : widgets.RewardBox) box->Hide();
    widgets.TokenRewardBox->Hide();
    // True is the resting state, so a reward paid without a game gets one roll.
    GotOneWrong = true;
}

void TaskSelectorAndRewards::MiniGameStarted(bool flawlessCounts) {
    taskCenterIsOpen = true;
    GotOneWrong = !flawlessCounts;
}

// The messages for a stage are brief and queue up; the outcome of the whole task stays for 2.5 s.
void TaskSelectorAndRewards::ShowEffect(TaskEffect effect) {
    Node& shown = *widgets.Effects[effect];
    const bool brief = effect == TaskEffect::Nice || effect == TaskEffect::Nope;
    if (brief) {
        Run(TempEnableGameObjectWithQueue(shown, 1s, {.Queue = true}));
    } else {
        Run(TempEnableGameObjectWithQueue(shown, 2.5s, {.ForceOff = true}));
    }
}

void TaskSelectorAndRewards::CoverSkip() {
    // Remembered as well as hidden, since closing the ticket shop during a game would otherwise
    // bring the skip back.
    skipCovered = true;
    widgets.SkipTaskButton->Hide();
}

void TaskSelectorAndRewards::SuccessStage() {
    ShowEffect(TaskEffect::Nice);
}

void TaskSelectorAndRewards::FailedStage() {
    // One wrong stage is enough to lose the second roll for this task.
    GotOneWrong = true;
    ShowEffect(TaskEffect::Nope);
}

// Shows the message and nothing more; the reward comes from GetReward.
void TaskSelectorAndRewards::GreatSuccessTask() {
    ShowEffect(TaskEffect::YouDidIt);
}

void TaskSelectorAndRewards::FailedTask() {
    ShowEffect(TaskEffect::Fail);
}

int TaskSelectorAndRewards::ItemFor(int roll) const {
    const bool l4 = mm.Perk_L[4];
    // The odds are added up into upper bounds. With odds of 50, 30 and 15 the bounds are 50, 80
    // and 95; the perk makes them 40, 65 and 95. A roll of 45 then gives the 5-minute skip in
    // place of the 3-minute one, and 96 gives 60 minutes either way, as the perk's three shifts
    // cancel out.
    const int t3 = tuning.Skip3odds - (l4 ? 10 : 0);
    const int t5 = t3 + tuning.Skip5odds - (l4 ? 5 : 0);
    const int t12 = t5 + tuning.Skip12odds + (l4 ? 15 : 0);
    return roll <= t3 ? 1 : roll <= t5 ? 2 : roll <= t12 ? 3 : 4;
}

// A flawless task keeps the better of two rolls.
int TaskSelectorAndRewards::ItemRoll() {
    // The roll runs from 0 to 100. A higher roll gives a longer skip or the same one, which is why
    // the larger of two is the better.
    const int first = platform.RandomInt(0, 101);
    return GotOneWrong ? first : std::max(first, platform.RandomInt(0, 101));
}

int TaskSelectorAndRewards::TokenRoll() {
    // Each claimed milestone from 31 to 34 adds its own draw, 0 to its value included. With all
    // four the sum lies between 0 and 2 + 2 + 2 + 3 = 9. A flawless task compares two whole sums,
    // not draw by draw.
    const auto roll = [this] {
        int sum = 0;
        for (int reward = 31; reward <= 34; ++reward)
            if (mm.TR[reward]) sum += platform.RandomInt(0, TaskRewards()[reward].Value + 1);
        return sum;
    };
    const int first = roll();
    return GotOneWrong ? first : std::max(first, roll());
}

void TaskSelectorAndRewards::GetReward(bool /*hardMode*/) {
    ++mm.BaseTasksDone;
    RestoreNormalCanvasState();
    TaskButtonSetter();
    widgets.SkipTaskButton->Hide();
    widgets.TaskTicketResourceBar->Hide();

    static constexpr Numbered<int TaskState::*, 1, 4> Items{
        {&TaskState::TimeSkip03, &TaskState::TimeSkip05, &TaskState::TimeSkip12, &TaskState::TimeSkip60}};
    static constexpr Numbered<int TaskState::*, 1, 4> Gained{
        {&TaskState::Total03TimeSkipsGained, &TaskState::Total05TimeSkipsGained, &TaskState::Total12TimeSkipsGained,
         &TaskState::Total60TimeSkipsGained}};
    // The item is added at once, before the panel appears, so the reward does not depend on the
    // collect button. The same number picks the stock, the counter, the box and the button.
    const int item = ItemFor(ItemRoll());
    ++(mm.*Items[item]);
    ++(mm.*Gained[item]);
    widgets.RewardBox[item]->Show();
    widgets.RewardButton[item]->Show();

    widgets.TokenRewardBox->Hide();
    if (TokenRewardsUnlocked()) {
        const int tokens = TokenRoll();
        // AddTokens applies the token bonus itself, so it gets the bare roll; the line below
        // applies the bonus again just for the text.
        AddTokens(tokens);
        const double shown = RoundToCents(tokens * mm.PU->TKBonus());
        // A roll of 0 leaves the box hidden. Amounts up to 1 read TOKEN and larger ones TOKENS.
        if (shown > 0) {
            widgets.TokenRewardBox->Show();
            widgets.TokenRewardText->SetText(shown > 1
                                                 ? mm.Numbers.NumberToString(shown, TwoDecimalsIfNeeded) + " TOKENS"
                                                 : mm.Numbers.NumberToString(shown) + " TOKEN");
        }
        mm.TokenShop->MainUpdateTokenText();
    }
    // Set back only after both rolls have read it.
    GotOneWrong = true;

    mm.TimeSkips->CheckToolbeltButton();
    ShowTaskCooldown(!mm.CooldownsHidden_Tasks && mm.L4CameraTasksToolbeltP);
    widgets.TaskRewardPanel_SSM_AutoTicketPanel->SetActive(mm.Cam->ScreenSaverOn);
    widgets.TaskRewardPanel->Show();
}

// Runs when the reward is collected and puts the panel away with its boxes and buttons.
void TaskSelectorAndRewards::InitializeTaskRewardPanel() {
    taskCenterIsOpen = false;
    for (Node* box : widgets.RewardBox) box->Hide();
    for (Button* button : widgets.RewardButton) button->Hide();
    widgets.TokenRewardBox->Hide();
    widgets.TaskRewardPanel->Hide();
    mm.MN->Close(Menu::TaskRewards);
    RestoreNormalCanvasState();
    // After the main screen is restored, since a milestone that is due opens the reward center,
    // which pauses that screen again.
    CheckIfRewardIsAvailable();
}

void TaskSelectorAndRewards::AddTokens(double amount) {
    // Callers pass the amount before the bonus. The gain is added unrounded and the new total is
    // rounded, which keeps the stored balance to two decimals.
    const double gained = mm.PU->TKBonus() * amount;
    mm.Tokens = RoundToCents(mm.Tokens + gained);
    mm.AllTimeTokensGained = RoundToCents(mm.AllTimeTokensGained + gained);
}

void TaskSelectorAndRewards::AddCrystals(int amount) {
    mm.Premium += amount;
    mm.AllTimePremiumGained += amount;
}

// Each factor in the precision of its source: the one-timer's in single precision, the perk's and the milestone's in
// double.
BD TaskSelectorAndRewards::TotalTasksMulti() const {
    return BD(mm.CU->TotalTasksDoneBonus()) * 2 * BD(Percent(mm.PU->OTTMOutput()))
           * BD(Percent(mm.PS->TealTasksBonus())) * BD(Percent(mm.DCU->DCUBonus(58).ToDouble()));
}

// Gives 0 for an unclaimed milestone and for one that is no bonus: number 5 gives 25 once claimed,
// while number 3, which pays items, stays at 0.
int TaskSelectorAndRewards::TRBonus(int reward) const {
    const TaskReward& row = TaskRewards()[reward];
    return row.Kind == TaskRewardKind::Bonus && mm.TR[reward] ? row.Value : 0;
}

bool TaskSelectorAndRewards::TokenRewardsUnlocked() const {
    return mm.TR[31] || mm.TR[32] || mm.TR[33] || mm.TR[34];
}

void TaskSelectorAndRewards::AwardTR(int reward) {
    // Keeps a milestone from being paid twice or early. The flag is set before anything is paid.
    if (mm.TR[reward] || !Reached(reward)) return;
    mm.TR[reward] = true;
    const TaskReward& row = TaskRewards()[reward];
    // Bonuses and token rolls need no payment here, as TRBonus and TokenRoll read the flag that
    // was just set.
    if (row.Kind == TaskRewardKind::Items) {
        mm.*row.Item += row.Value;
        mm.*row.ItemGained += row.Value;
    } else if (row.Kind == TaskRewardKind::Crystals) {
        AddCrystals(row.Value);
        mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
    }
    mm.SGS->UpdateVitalThings();
    CheckRewardCenterOverlays();
    mm.BR->SetColoredButtons(Tints::TaskRewards);
}

void TaskSelectorAndRewards::CheckIfRewardIsAvailable() {
    SetTasksCompletedTexts();
    const BD total = TotalCurrentTasks();
    for (int reward = 1; reward <= 35; ++reward) {
        // The first unclaimed milestone within reach is enough, as the reward center lists them
        // all. The total compared is the multiplied one, not the bare count of tasks.
        if (!mm.TR[reward] && total >= BD(Goal(reward))) {
            OpenTaskRewardCenter();
            return;
        }
    }
}

// Tickets.

void TaskSelectorAndRewards::OpenTaskTicketShop() {
    if (!mm.L4CameraTasksToolbeltP) return;
    // Raised before the ticket texts are updated, which would otherwise skip them when the shop is
    // opened outside the center.
    TicketShopIsOpen = true;
    UpdateTaskTicketTexts();
    mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
    widgets.TicketShopCrystalText->SetText(mm.Numbers.NumberToString(mm.Premium));
    widgets.TaskTicketShop->Show();
}

void TaskSelectorAndRewards::CloseTaskTicketShop() {
    TicketShopIsOpen = false;
    for (int pack = 1; pack <= 3; ++pack) {
        widgets.ConfirmationPanel[pack]->Hide();
        widgets.ProcessingOverlay[pack]->Hide();
        widgets.PackButton[pack]->Show();
    }
    // The skip returns only into a running game: the center is open, the game has not covered the
    // skip, and the start button is gone.
    if (taskCenterIsOpen && !skipCovered && !widgets.StartTaskButton->IsActive()) widgets.SkipTaskButton->Show();
    SetSkipTaskButtonColor();
    widgets.TaskTicketShop->Hide();
}

void TaskSelectorAndRewards::OpenConfirmationPanel(int pack) {
    // Without enough crystals the question does not come up at all; the purchase tests the price
    // again for itself.
    if (mm.Premium >= Packs[pack].Cost) widgets.ConfirmationPanel[pack]->Show();
}

void TaskSelectorAndRewards::PurchaseTaskTickets(int pack) {
    static constexpr Numbered<int TaskTuning::*, 1, 3> Sizes{
        {&TaskTuning::SmallTaskTickets, &TaskTuning::BigTaskTickets, &TaskTuning::HugeTaskTickets}};
    const int cost = Packs[pack].Cost;
    const int amount = tuning.*Sizes[pack];
    // The crystal shop takes the price, with its statistic.
    if (!Pay(WholeQuote{.Allowed = mm.Premium >= cost}, [&] {
            ++(mm.*Packs[pack].Bought);
            BoughtTaskTickets(cost, amount);
        }))
        return;
    Run(TempDisableObjects(0.1s, {widgets.PackButton[pack]}));
    Run(TempEnableGameObjectWithQueue(*widgets.ProcessingOverlay[pack], 0.5s));
    widgets.ConfirmationPanel[pack]->Hide();
    UpdateTaskTicketTexts();
    mm.PU->UpdatePremiumCrystalShopTextsAndButtonColors(false);
    widgets.TicketShopCrystalText->SetText(mm.Numbers.NumberToString(mm.Premium));
}

void TaskSelectorAndRewards::BoughtTaskTickets(int cost, int amount) {
    // The crystals go out and the tickets come in together. TaskTickets is the balance that a skip
    // spends; the other two are running totals that a skip leaves alone.
    mm.PU->SubtractCrystals(cost);
    mm.TaskTickets += amount;
    mm.AllTimeTaskTicketsGained += amount;
    mm.TaskTicketsBought += amount;
}

void TaskSelectorAndRewards::UpdateTaskTicketTexts() {
    const std::string tickets = mm.Numbers.NumberToString(mm.TaskTickets);
    // The texts in the center and the shop are written only while one of them is open, and the
    // screen saver's only while it runs.
    if (taskCenterIsOpen || TicketShopIsOpen) {
        widgets.TaskCenterTicketsText->SetText(tickets);
        widgets.TicketShopTicketsText->SetText(tickets);
    }
    if (mm.Cam->ScreenSaverOn) widgets.ScreenSaverPanelTaskTicketsText->SetText(tickets);
}

void TaskSelectorAndRewards::SetSkipTaskButtonColor() {
    // The grey is a look and does not disable the button; SkipTaskFunction does the refusing.
    const Color tint = mm.TaskTickets >= 1 ? White : Color::Rgb(0x737373);
    widgets.SkipTaskButtonImage->SetTint(tint);
    widgets.SkipTaskButtonImage_SS->SetTint(tint);
}

// A skip is a task done with one roll, from the start screen or from inside a game.
void TaskSelectorAndRewards::SkipTaskFunction() {
    if (mm.TaskTickets <= 0) return;
    --mm.TaskTickets;
    CloseAllTaskPanels();
    CloseEffectMessages();
    // Set before GetReward, so that a skip in the middle of a flawless game does not get the
    // second roll.
    GotOneWrong = true;
    GetReward(false);
    SetSkipTaskButtonColor();
}

void TaskSelectorAndRewards::OpenTaskInScreenSaverMode() {
    mm.TaskButtonActive = false;
    TaskButtonSetter();
    // The automatic ticket comes first, then going straight to the center, then asking. With no
    // ticket left, the automatic setting falls through to the other two.
    if (mm.SSTaskAutoTicket && mm.TaskTickets > 0) {
        SkipTaskFunction();
        return;
    }
    if (mm.SSTaskHidePanel) {
        OpenTaskCenterButton();
        return;
    }
    widgets.ScreenSaverPanelTaskTicketsText->SetText(mm.Numbers.NumberToString(mm.TaskTickets));
    SetSkipTaskButtonColor();
    widgets.ScreenSaverTaskPanel->Show();
}

// The reward center.

void TaskSelectorAndRewards::OpenTaskRewardCenter() {
    // Raised first, because CheckRewardCenterOverlays does nothing while the flag is down.
    TaskRewardCenterIsOpen = true;
    mm.MN->isOnMainScreenBool = false;
    CheckRewardCenterOverlays();
    TaskRewardsHideClaimed_Checker();
    mm.BR->SetColoredButtonsTaskRewards();
    mm.RM->PauseRendering();
    mm.MN->Canvas1GroupDisable();
    mm.TimeSkips->CloseToolbelt();
    widgets.RewardCenter.Panel->Show();
}

void TaskSelectorAndRewards::CloseTaskRewardCenter() {
    // A second close must not reach the lines below and restore the main screen again.
    if (!TaskRewardCenterIsOpen) return;
    TaskRewardCenterIsOpen = false;
    widgets.RewardCenter.Panel->Hide();
    // With the task center still open underneath, the main screen stays paused until that closes
    // too.
    if (!taskCenterIsOpen) RestoreNormalCanvasState();
}

void TaskSelectorAndRewards::CloseTaskRewardCenterAllTheWay() {
    mm.TimeSkips->OpenToolbelt(false);
    CloseTaskRewardCenter();
}

void TaskSelectorAndRewards::CheckRewardCenterOverlays() {
    if (!TaskRewardCenterIsOpen) return;
    SetTasksCompletedTexts();
    for (int reward = 1; reward <= 35; ++reward) widgets.Milestones[reward].SetOwned(mm.TR[reward]);
}

void TaskSelectorAndRewards::TaskRewardsHideClaimed_Checker() {
    widgets.HideClaimed->SetOn(mm.TaskRewardsHideClaimed);
    // Applies the saved choice to the note and the rows directly, whether or not setting the
    // switch raises its own event.
    SetHideClaimed(mm.TaskRewardsHideClaimed);
}

void TaskSelectorAndRewards::SetHideClaimed(bool on) {
    mm.TaskRewardsHideClaimed = on;
    widgets.TaskRewardsHideClaimed_ON->SetActive(on);
    ShowHideTaskRewardBoxes();
}

void TaskSelectorAndRewards::ShowHideTaskRewardBoxes() {
    const bool hide = mm.TaskRewardsHideClaimed;
    // A row goes only when both its milestones are claimed: with 3 claimed and 4 not, row 2 still
    // shows the two. Milestone 35 has row 18 to itself.
    for (int row = 1; row <= 17; ++row) widgets.Rows[row]->SetActive(!(hide && mm.TR[2 * row - 1] && mm.TR[2 * row]));
    widgets.Rows[18]->SetActive(!(hide && mm.TR[35]));
}

void TaskSelectorAndRewards::SetRewardRequirementTexts() {
    for (int reward = 1; reward <= 35; ++reward)
        widgets.Milestones[reward].Description->SetText(mm.Numbers.NumberToString(Goal(reward)) + " TASKS COMPLETED");
}

void TaskSelectorAndRewards::SetTasksCompletedTexts() {
    // Nothing is written while both screens are closed; each opening raises its flag and calls
    // this again.
    if (!taskCenterIsOpen && !TaskRewardCenterIsOpen) return;
    const std::string base = mm.Numbers.NumberToString(mm.BaseTasksDone);
    const BD multi = TotalTasksMulti();
    // A multiplier of 1 or less leaves the plain count, with no breakdown.
    if (!(multi > BD(1))) {
        widgets.TotalTasksCompletedRewardCenter->SetText(base);
        widgets.TotalTasksCompletedTaskCenter->SetText(base);
        return;
    }
    const std::string total = mm.Numbers.NumberToString(TotalCurrentTasks(), TwoDecimalsIfNeeded);
    // Cut off, not rounded, after four decimals: 1.23456 shows as 1.2345. The total beside it uses
    // the full multiplier, so the figures shown may not multiply out exactly.
    const double shownMulti = std::floor(multi.ToDouble() * 10000) / 10000;
    widgets.TotalTasksCompletedRewardCenter->SetText(
        "<color=#40FFFF><b>" + total + "</b></color>\n<size=30>(BASE: <color=#40FFFF><b><size=37>" + base
        + "</size></b></color> x " + mm.Numbers.NumberToString(shownMulti, {.DecimalPlaces = 4}) + ")</size>");
    widgets.TotalTasksCompletedTaskCenter->SetText(total + "<size=60>  (BASE: " + base + ")</size>");
}

}  // namespace orvak
