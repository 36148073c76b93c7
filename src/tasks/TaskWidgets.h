#pragma once

#include "core/Family.h"
#include "engine/Widgets.h"
#include "kit/Panels.h"
#include "kit/Rows.h"

namespace orvak {

// The four pop-ups that tell the player how a task goes.
enum class TaskEffect { Nice, Nope, YouDidIt, Fail };

// What the task center writes to: its button on the main screen, the center, the reward panel, the ticket shop and the
// reward center.
struct TaskCenterWidgets {
    // On the main screen: the button while a task waits, and in its place the countdown.
    Button* TaskButton = nullptr;
    Node* TaskButtonShadow = nullptr;
    Label* TaskTimerText1 = nullptr;

    // On the screen saver.
    Button* TaskButton_SS = nullptr;
    Node* ScreenSaverTaskPanel = nullptr;
    Button* ScreenSaverSkip = nullptr;
    Image* SkipTaskButtonImage_SS = nullptr;
    Button* ScreenSaverOpen = nullptr;
    Button* ScreenSaverPanelClose = nullptr;
    Label* ScreenSaverPanelTaskTicketsText = nullptr;

    // The center.
    PanelWidgets Center;
    Button* StartTaskButton = nullptr;
    Button* TaskButton_ITT = nullptr;  // simon-says, the one the player picks
    Button* AllTaskDeclineButton = nullptr;
    Button* SkipTaskButton = nullptr;
    Image* SkipTaskButtonImage = nullptr;
    Node* TaskTicketResourceBar = nullptr;
    Label* TaskCenterTicketsText = nullptr;
    Button* OpenTicketShop = nullptr;
    Button* OpenRewardCenter = nullptr;
    Label* TotalTasksCompletedTaskCenter = nullptr;
    Numbered<Node*, TaskEffect::Nice, TaskEffect::Fail> Effects{};

    // One task, one reward: the item won, and the tokens once the token milestones are claimed.
    Node* TaskRewardPanel = nullptr;
    Node* TaskRewardPanel_SSM_AutoTicketPanel = nullptr;
    Numbered<Node*, 1, 4> RewardBox{};
    Numbered<Button*, 1, 4> RewardButton{};
    Node* TokenRewardBox = nullptr;
    Label* TokenRewardText = nullptr;

    // Three packs of tickets, each with its confirmation.
    Node* TaskTicketShop = nullptr;
    Button* CloseTicketShop = nullptr;
    Numbered<Button*, 1, 3> PackButton{};
    Numbered<Node*, 1, 3> ConfirmationPanel{};
    Numbered<Button*, 1, 3> Confirm{};
    Numbered<Button*, 1, 3> Cancel{};
    Numbered<Node*, 1, 3> ProcessingOverlay{};
    Label* TicketShopCrystalText = nullptr;
    Label* TicketShopTicketsText = nullptr;

    // The 35 milestones in 18 rows: row k holds 2k - 1 and 2k, the last one 35 alone.
    PanelWidgets RewardCenter;
    Button* CloseRewardCenterAllTheWay = nullptr;
    Toggle* HideClaimed = nullptr;
    Node* TaskRewardsHideClaimed_ON = nullptr;
    Label* TotalTasksCompletedRewardCenter = nullptr;
    Numbered<PurchaseWidgets, 1, 35> Milestones;  // the goal in the note, claimed shown as owned
    Numbered<Node*, 1, 18> Rows{};
};

// The toolbelt beside the camera: three time skips, each with its confirmation.
struct ToolbeltWidgets {
    Button* ToolbeltButton = nullptr;
    Node* ToolBeltPanel = nullptr;
    Numbered<Label*, 1, 4> BoostAmount{};  // 3, 5, 12 and 60 minutes
    Numbered<Button*, 1, 4> Open{};
    Numbered<Node*, 1, 4> Confirmation{};
    Numbered<Button*, 1, 4> Use{};
    Numbered<Button*, 1, 4> Cancel{};
    Node* BoostB60Button = nullptr;
    Button* HelpButton = nullptr;
    Node* ToolbeltHelp = nullptr;
    Button* HelpClose = nullptr;
    Button* RewardCenter = nullptr;
};

View TaskCenterScreen(TaskCenterWidgets& widgets);
View TaskEffectsScreen(TaskCenterWidgets& widgets);
View TaskTicketBarScreen(TaskCenterWidgets& widgets);
View TaskRewardPanelScreen(TaskCenterWidgets& widgets);
View TicketShopScreen(TaskCenterWidgets& widgets);
View RewardCenterScreen(TaskCenterWidgets& widgets);
View ScreenSaverTaskScreen(TaskCenterWidgets& widgets);
View ToolbeltScreen(ToolbeltWidgets& widgets);

}  // namespace orvak
