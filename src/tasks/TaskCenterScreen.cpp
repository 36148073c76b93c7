/*
 * Builds the views of the task center: the center itself, the ticket bar, the messages, the reward
 * panel, the ticket shop, the reward center and the screen saver's prompt. Each function returns a
 * tree of views and binds the parts that change into the shared TaskCenterWidgets, through which
 * TaskSelectorAndRewards later shows, fills and listens to them. No click is handled here. Many
 * parts start hidden and wait for that class to show them, so a part left unbound could not be
 * reached from there.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "tasks/TaskRewardTable.h"
#include "tasks/TaskWidgets.h"

namespace orvak {
namespace {

constexpr Motif Tasks{Color::Rgb(0x7FD4A8), "task_alt"};
// Counted from 1 in the order of ItemFor's results, so that item 3 is the 12-minute skip both here
// and where it is paid.
constexpr Numbered<std::string_view, 1, 4> ItemNames{{"3-MINUTE", "5-MINUTE", "12-MINUTE", "60-MINUTE"}};

// Makes one message, hidden until ShowEffect brings it up. The node is handed back through the
// last argument, and the view blocks nothing, so a game below can still be clicked while the
// message stands.
View Effect(std::string name, std::string_view text, Color ink, Node*& effect) {
    return Column({Box(OutlinedSurface(theme::Raised), {Hero(text).Ink(ink).TextAlign(Align::Center)})
                       .Padding(theme::Inset, theme::Margin)
                       .AlignX(Align::Center)
                       .Playing(theme::PopIn)})
        .Named(std::move(name))
        .Justify(Align::Center)
        .Blocking(Blocks::Nothing)
        .Hidden()
        .Bind(effect);
}

}  // namespace

// The start, Simon and decline buttons are built together, though they take turns:
// OpenTaskCenterButton shows the first two and hides the decline button, and OpenTask turns that
// round.
View TaskCenterScreen(TaskCenterWidgets& widgets) {
    const View body = Column({
        Quiet("TASKS COMPLETED").TextAlign(Align::Center),
        Hero().Named("total").TextAlign(Align::Center).Bind(widgets.TotalTasksCompletedTaskCenter),
        Note("A task is a short game. Win it for a time skip; the better you play, the better the skip.")
            .Wrapping()
            .TextAlign(Align::Center),
        Spacer(),
        ActionButton("start", "START TASK", Tasks.Accent).Bind(widgets.StartTaskButton),
        TextButton("simon", "Play Simon says instead", "smart_toy").Bind(widgets.TaskButton_ITT),
        Spacer(),
        Row({TextButton("rewards", "Task rewards", "emoji_events").Bind(widgets.OpenRewardCenter).Grow(),
             TextButton("decline", "Decline task", "close").Bind(widgets.AllTaskDeclineButton).Grow()})
            .Gap(theme::Gap),
    });
    return FullMenu("tasks", {.Title = "TASK CENTER", .Body = {body.Gap(theme::Inset).Padding(theme::Margin).Grow()}},
                    widgets.Center);
}

// The tickets and the skip lie over the center and every game, so that a task can be skipped from inside it.
View TaskTicketBarScreen(TaskCenterWidgets& widgets) {
    const View skip = SmallButton("skip", "SKIP", theme::TaskTickets.Accent);
    // The button's own node is kept a second time as an image, so that SetSkipTaskButtonColor can
    // grey it when no ticket is left.
    widgets.SkipTaskButtonImage = &skip.As<Image>();
    const View bar = Box(OutlinedSurface(theme::Raised),
                         {Icon(theme::TaskTickets), Strong().Named("count").Bind(widgets.TaskCenterTicketsText),
                          Spacer(), TextButton("shop", "Buy", "shopping_cart").Bind(widgets.OpenTicketShop),
                          skip.Hidden().Bind(widgets.SkipTaskButton)})
                         .Arranged(Flow::Row)
                         .Gap(theme::Gap)
                         .Padding(theme::Gap)
                         .MaxWidth(theme::DialogWidth)
                         .AlignX(Align::Center);
    // The spacer pushes the bar to the bottom. This column lies over the games, so it must let
    // clicks through wherever the bar is not.
    return Column({Spacer(), bar.Named("task-tickets").Hidden().Bind(widgets.TaskTicketResourceBar)})
        .Padding(theme::Margin)
        .Blocking(Blocks::Nothing);
}

// How a task goes, over the center and its games.
View TaskEffectsScreen(TaskCenterWidgets& widgets) {
    // The messages share one place and are told apart by their TaskEffect key, so a new effect
    // needs an entry here before ShowEffect can use it.
    return Stack({Effect("nice", "NICE!", theme::Good, widgets.Effects[TaskEffect::Nice]),
                  Effect("nope", "NOPE", theme::Danger, widgets.Effects[TaskEffect::Nope]),
                  Effect("you-did-it", "YOU DID IT!", theme::Notice, widgets.Effects[TaskEffect::YouDidIt]),
                  Effect("task-failed", "TASK FAILED", theme::Danger, widgets.Effects[TaskEffect::Fail])})
        .Named("task-effects")
        .Blocking(Blocks::Nothing);
}

View TaskRewardPanelScreen(TaskCenterWidgets& widgets) {
    Views body;
    Views buttons;
    // Four boxes and four buttons are made and kept hidden; GetReward shows the box and the button
    // with the number of the item won, and InitializeTaskRewardPanel hides them again.
    for (int item = 1; item <= 4; ++item) {
        body.push_back(
            Column({Icon("fast_forward", Tasks.Accent, theme::HeroIcon).AlignX(Align::Center),
                    Heading(fmt::format("{} TIME SKIP", ItemNames[item]), Tasks.Accent).TextAlign(Align::Center),
                    Note("Use it from the toolbelt, beside the camera.").TextAlign(Align::Center)})
                .Named(fmt::format("item-{}", item))
                .Gap(theme::SmallGap)
                .Hidden()
                .Bind(widgets.RewardBox[item]));
        buttons.push_back(ActionButton(fmt::format("collect-{}", item), "COLLECT", Tasks.Accent)
                              .AnswersBack()
                              .Hidden()
                              .Bind(widgets.RewardButton[item]));
    }
    // Apart from the item boxes, because tokens come on top of an item and only when the token
    // roll pays something.
    body.push_back(Row({Icon(theme::Tokens), Strong().Bind(widgets.TokenRewardText)})
                       .Named("tokens")
                       .Justify(Align::Center)
                       .Gap(theme::Gap)
                       .Hidden()
                       .Bind(widgets.TokenRewardBox));
    // GetReward shows this note when the reward arrives with the screen saver on.
    body.push_back(Note("A ticket was spent on this task while the screen was dark.")
                       .Wrapping()
                       .TextAlign(Align::Center)
                       .Named("auto-ticket")
                       .Hidden()
                       .Bind(widgets.TaskRewardPanel_SSM_AutoTicketPanel));
    // The collect buttons are the only ones this dialog is given, so whatever shows the panel has
    // to show one of them too.
    return Dialog("task-reward", {.Title = "TASK COMPLETE", .Accent = Tasks.Accent, .Body = body, .Buttons = buttons})
        .Bind(widgets.TaskRewardPanel);
}

View TicketShopScreen(TaskCenterWidgets& widgets) {
    // These prices and sizes are for reading. A purchase charges the cost in Packs and gives the
    // size in TaskTuning, so a change to one has to be made in the other: the first pack reads 3
    // tickets for 40 crystals.
    constexpr Numbered<int, 1, 3> Costs{{40, 400, 1000}};
    constexpr Numbered<int, 1, 3> Tickets{{3, 35, 100}};
    Views body{Row({Icon(theme::Crystals), Strong().Named("crystals").Bind(widgets.TicketShopCrystalText), Spacer(),
                    Icon(theme::TaskTickets), Strong().Named("tickets").Bind(widgets.TicketShopTicketsText)})
                   .Gap(theme::Gap)};
    Views confirmations;
    for (int pack = 1; pack <= 3; ++pack) {
        // The caption is set on the button itself before the view goes into its card.
        const View buy = BuyButton("buy", theme::Crystals, theme::Crystals.Accent);
        buy.As<SolidButton>().SetCaption(fmt::format("{}", Costs[pack]));
        body.push_back(
            AsRowCard(Card({Icon(theme::TaskTickets), Strong(fmt::format("{} TICKETS", Tickets[pack])).Grow(),
                            buy.Bind(widgets.PackButton[pack])})
                          .Arranged(Flow::Row)
                          .Gap(theme::Gap)
                          .Padding(theme::Gap))
                .Named(fmt::format("pack-{}", pack)));
        // Each pack has its own processing note inside its own dialog, so the three overlays are
        // shown and hidden by pack number.
        const View processing = Quiet("Processing…").Named("processing").Hidden().Bind(widgets.ProcessingOverlay[pack]);
        confirmations.push_back(
            Dialog(fmt::format("confirm-{}", pack),
                   {.Title = "BUY TICKETS?",
                    .Accent = theme::TaskTickets.Accent,
                    .Body = {Note(fmt::format("{} task tickets for {} crystals. A ticket skips a task and pays its "
                                              "reward at once.",
                                              Tickets[pack], Costs[pack]))
                                 .Wrapping(),
                             processing},
                    .Buttons = {CancelButton().Bind(widgets.Cancel[pack]),
                                ActionButton("buy", "BUY", theme::Crystals.Accent).Bind(widgets.Confirm[pack])}})
                .Bind(widgets.ConfirmationPanel[pack]));
    }
    const View shop = Dialog("ticket-shop", {.Title = "TASK TICKETS",
                                             .Accent = theme::TaskTickets.Accent,
                                             .Body = body,
                                             .Buttons = {CancelButton("Close").Bind(widgets.CloseTicketShop)}});
    // The confirmations follow the shop in the stack, as each is a question put over the shop
    // while it stays open.
    return Stack({shop.Bind(widgets.TaskTicketShop), Stack(confirmations)});
}

View RewardCenterScreen(TaskCenterWidgets& widgets) {
    const View hide = SmallSwitch("hide-claimed", "Hide claimed");
    widgets.HideClaimed = &hide.As<Toggle>();
    const View list = List().Gap(theme::SmallGap);
    // Rows hold two milestones, the odd one first: row 1 has 1 and 2, row 17 has 33 and 34, and
    // row 18 has 35 alone. ShowHideTaskRewardBoxes counts by the same rule, so the two must change
    // together.
    for (int row = 1; row <= 18; ++row) {
        const View pair = Column().Named(fmt::format("row-{}", row)).Gap(theme::SmallGap).Bind(widgets.Rows[row]);
        for (const int reward : row < 18 ? std::vector{2 * row - 1, 2 * row} : std::vector{35}) {
            PurchaseWidgets& milestone = widgets.Milestones[reward];
            pair.With({ClaimRow(fmt::format("r{}", reward), Badge(Tasks, theme::SmallTouch), Tasks.Accent, milestone)});
            // The title can be set only after ClaimRow has filled in the milestone's widgets. The
            // goal below it is written later, by SetRewardRequirementTexts.
            milestone.Title->SetText(NumberedTitle(reward, RewardText(TaskRewards()[reward])));
        }
        list.With({pair});
    }
    const View body = Column({
        Hero().Named("total").TextAlign(Align::Center).Wrapping().Bind(widgets.TotalTasksCompletedRewardCenter),
        Row({Quiet("Claimed rewards last for good.").Grow(),
             Small("claimed hidden").Ink(theme::Good).Named("hiding").Hidden().Bind(widgets.TaskRewardsHideClaimed_ON),
             hide})
            .Gap(theme::Gap),
        list.Grow(),
        TextButton("toolbelt", "Back to the toolbelt", "handyman").Bind(widgets.CloseRewardCenterAllTheWay),
    });
    return FullMenu("task-rewards",
                    {.Title = "TASK REWARDS", .Body = {body.Gap(theme::Gap).Padding(theme::SmallGap).Grow()}},
                    widgets.RewardCenter);
}

View ScreenSaverTaskScreen(TaskCenterWidgets& widgets) {
    const View skip = ActionButton("skip", "SKIP", theme::TaskTickets.Accent);
    // A second image for the same tint as the ticket bar's skip, so that both go grey together.
    widgets.SkipTaskButtonImage_SS = &skip.As<Image>();
    const View panel = Dialog(
        "screen-saver-task",
        {.Title = "A TASK IS WAITING",
         .Accent = Tasks.Accent,
         .Body = {Row({Icon(theme::TaskTickets), Strong().Bind(widgets.ScreenSaverPanelTaskTicketsText)})
                      .Justify(Align::Center)
                      .Gap(theme::Gap)},
         .Buttons = {CancelButton("Later").Bind(widgets.ScreenSaverPanelClose),
                     TextButton("open", "Play it").Bind(widgets.ScreenSaverOpen), skip.Bind(widgets.ScreenSaverSkip)}});
    // The button stays hidden until TaskButtonSetter finds a task waiting, the setting on and the
    // screen saver running.
    const View button = IconButton("screen-saver-task-button", "task_alt")
                            .AlignX(Align::End)
                            .AlignY(Align::Start)
                            .Padding(theme::Margin)
                            .Hidden()
                            .Bind(widgets.TaskButton_SS);
    // The button and the dialog share one layer that blocks nothing itself, so the screen below
    // still takes clicks.
    return Stack({button, panel.Bind(widgets.ScreenSaverTaskPanel)})
        .Named("screen-saver-tasks")
        .Blocking(Blocks::Nothing);
}

}  // namespace orvak
