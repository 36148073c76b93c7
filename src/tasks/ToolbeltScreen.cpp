/*
 * Builds the toolbelt's views once and ties each to a slot in the ToolbeltWidgets it is given, so
 * that code holding those widgets can fill in counts, show panels and react to taps. One loop
 * makes a button and its confirmation dialog for each skip, both from the same item number, which
 * keeps the two in step. The buttons go into the belt card, the dialogs into a stack laid over it.
 * Nothing here grants a skip or reads an amount.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "tasks/TaskWidgets.h"

namespace orvak {
namespace {

constexpr Color SkipInk = Color::Rgb(0x7FD4A8);
// Counted from 1, like the widget slots: item 2 is 5 minutes, which gives the label "5 MIN" and
// the view names "skip-5" and "use-skip-5". Changing a value therefore renames its views too.
constexpr Numbered<int, 1, 4> Minutes{{3, 5, 12, 60}};

}  // namespace

// The belt's panel sits above the sell row; its confirmations and help come over the screen.
View ToolbeltScreen(ToolbeltWidgets& widgets) {
    Views items;
    Views confirmations;
    for (int item = 1; item <= 4; ++item) {
        const View button = Tappable(fmt::format("skip-{}", Minutes[item]), CardSurface(theme::Raised),
                                     {Icon("fast_forward", SkipInk), Strong(fmt::format("{} MIN", Minutes[item])),
                                      Small().Named("count").Bind(widgets.BoostAmount[item])})
                                .Justify(Align::Center)
                                .Padding(theme::SmallGap)
                                .Grow()
                                .Bind(widgets.Open[item]);
        // The 60-minute button starts hidden and has a second binding besides Open[4], so it can
        // be reached apart from the other three.
        if (item == 4) button.Hidden().Bind(widgets.BoostB60Button);
        items.push_back(button);
        confirmations.push_back(
            Dialog(fmt::format("use-skip-{}", Minutes[item]),
                   {.Title = "USE A TIME SKIP?",
                    .Accent = SkipInk,
                    .Body = {Note(fmt::format("The whole station's output of {} minutes at once: every particle, and "
                                              "G-Points once the corporation is open. No Cash.",
                                              Minutes[item]))
                                 .Wrapping()},
                    .Buttons = {CancelButton().Bind(widgets.Cancel[item]),
                                ActionButton("use", "USE", SkipInk).Bind(widgets.Use[item])}})
                .Bind(widgets.Confirmation[item]));
    }
    const View belt = Card({Row({Heading("TOOLBELT", SkipInk).Grow(),
                                 IconButton("rewards", "emoji_events").Bind(widgets.RewardCenter),
                                 IconButton("help", "help").Bind(widgets.HelpButton)}),
                            Row(items).Gap(theme::SmallGap)})
                          .Named("toolbelt")
                          .Gap(theme::SmallGap)
                          .Padding(theme::Gap)
                          .Hidden()
                          .Bind(widgets.ToolBeltPanel);
    const View help =
        Dialog("toolbelt-help",
               {.Title = "TOOLBELT",
                .Accent = SkipInk,
                .Body =
                    {Note("Tasks pay time skips. Each one gives you, at once, what the station makes in its "
                          "minutes: the better you play a task, the longer the skip it tends to pay.")
                         .Wrapping(),
                     Note("Task rewards are behind the trophy: enough tasks done, and they last for good.").Wrapping()},
                .Buttons = {CancelButton("Close").Bind(widgets.HelpClose)}})
            .Bind(widgets.ToolbeltHelp);
    // Added last, so the help lies above every confirmation in the stack.
    confirmations.push_back(help);
    // The spacer takes the free height and pushes the belt down to the bottom padding. The dialogs
    // come second in order to cover it.
    return Stack({Column({Spacer(), belt}).Padding(theme::Margin, theme::BarHeight * 2).Blocking(Blocks::Nothing),
                  Stack(confirmations)})
        .Blocking(Blocks::Nothing);
}

}  // namespace orvak
