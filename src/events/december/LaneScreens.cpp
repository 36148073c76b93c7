/*
 * Builds the widget trees of the reward lanes and hands the parts that change later to the caller
 * as pointers in RewardLaneWidgets. StarmasLanes sizes the list of reward rows first, then each
 * line binds its two cards into it at position ID - 1. No amount or claim state is worked out
 * here: cards start in their locked look, and RewardLane fills them in. RewardLane keeps its own
 * copy of these pointers, so the screens have to be built before it is constructed.
 */
#include "events/december/LaneScreens.h"

#include <fmt/format.h>

#include "events/december/LaneLooks.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

using namespace atnas;
using Type = RewardType;

// A reward's card keeps its size whatever its state: the claim button and the claimed tick share its foot.
View RewardCard(const LaneReward& reward, LaneRewardWidgets& row) {
    // The look gives just the picture here; its accent colour waits until CheckAllMilestoneUnlocks
    // finds the reward open.
    const Motif& look = LaneLook(reward.Type);
    // Hidden at first, like the tick below it. CheckAllMilestoneUnlocks shows the button for a
    // claimable reward, the tick for a claimed one and neither for a locked one.
    const View claim = SmallButton("claim", "CLAIM", theme::Notice)
                           .MinWidth(0)
                           .Height(theme::SmallTouch)
                           .Hidden()
                           .Bind(row.claimButton);
    const View claimed = Row({Icon("check_circle", theme::Good, theme::SmallIcon), Small("Claimed").Ink(theme::Good)})
                             .Named("claimed")
                             .Gap(theme::SmallGap)
                             .Justify(Align::Center)
                             .Hidden()
                             .Bind(row.claimedOverlay);
    const View amount = Row({Icon(look.Icon, theme::QuietText, theme::SmallIcon).Named("icon").Bind(row.icon),
                             Value().Named("value").Ink(theme::QuietText).Bind(row.valueText)})
                            .Gap(theme::SmallGap)
                            .Justify(Align::Center);
    const View card = Box(CardSurface(), {amount, Small(LaneCaption(reward.Type)).TextAlign(Align::Center),
                                          Stack({claim, claimed}).Height(theme::Touch)})
                          .Padding(theme::SmallGap)
                          .Gap(4)
                          .Grow()
                          .Named(fmt::format("reward{}", reward.ID));
    // The frame is the card's own image, so the outline that marks a claimable reward is set on
    // the card itself. Code that changes bgBox and bgFrame separately would be changing one node.
    row.bgBox = &card.As<Image>();
    row.bgFrame = row.bgBox;
    return card;
}

// The presents a day's line waits for, between its two rewards.
View Requirement(LaneRewardWidgets& row) {
    // Its label is bound for one reward of the line, the free one where there is one. The premium
    // row's requirementText then stays null, and SetLabelAndIcon passes over it. The width matches
    // the PRESENTS heading in StarmasLanes, which keeps the column straight.
    return Column({Icon("redeem", theme::QuietText, theme::SmallIcon),
                   Strong().Named("needs").AlignX(Align::Center).Bind(row.requirementText)})
        .Justify(Align::Center)
        .Gap(4)
        .Width(150);
}

// Either side may be null, and a spacer then holds its half open, but not both: the requirement in
// the middle needs a row to bind to. A reward and its row have to be given together.
View Line(std::string name, const LaneReward* free, LaneRewardWidgets* freeRow, const LaneReward* premium,
          LaneRewardWidgets* premiumRow) {
    const View line = Row({}).Gap(theme::SmallGap).Named(std::move(name));
    line.With({free ? RewardCard(*free, *freeRow) : Spacer().Grow()});
    line.With({Requirement(free ? *freeRow : *premiumRow)});
    line.With({premium ? RewardCard(*premium, *premiumRow) : Spacer().Grow()});
    // Both rows point to the same line, so scrolling to either reward brings the pair into view.
    if (freeRow) freeRow->Row = &line.As();
    if (premiumRow) premiumRow->Row = &line.As();
    return line;
}

// The sample text is the lane at its full default length, the widest the label has to hold at that
// goal. Both pointers belong to the caller, which lets the lanes' page and the main menu each have
// a bar of their own.
View ProgressLine(Image*& fill, Label*& text) {
    return Row({Icon("redeem", theme::Notice, theme::SmallIcon), ProgressBar(theme::Notice, fill).Grow(),
                InRoomOf(Strong().Named("progress").TextAlign(Align::End).Bind(text), {"577 / 577"})})
        .Gap(theme::Gap);
}

}  // namespace

View StarmasLanes(const RewardLaneTuning& tuning, RewardLaneWidgets& widgets) {
    const std::vector<LaneReward>& rewards = tuning.laneRewards;
    // Sized in full before a line is built, because the lines bind through pointers to its
    // elements, which growing the vector could move.
    widgets.laneRewards.assign(rewards.size(), {});
    // Turns an ID into a list position, which holds only while the table is in ID order from 1
    // without gaps.
    const auto find = [&](int id) -> std::size_t { return static_cast<std::size_t>(id - 1); };
    const View list = List().Gap(theme::SmallGap);
    // A day's free reward n and premium reward 24 + n open together; past them, the two closing rewards.
    for (int day = 1; day <= 24; ++day) {
        // Day 5 pairs ID 5 at position 4 with ID 29 at position 28.
        const std::size_t free = find(day), premium = find(day + 24);
        // A shorter table ends the page at the first day without a premium reward. With 30
        // rewards, day 6 takes position 29 and day 7 stops at position 30.
        if (premium >= rewards.size()) break;
        list.With({Line(fmt::format("day{}", day), &rewards[free], &widgets.laneRewards[free], &rewards[premium],
                        &widgets.laneRewards[premium])});
    }
    // IDs 49 and 50 sit at positions 48 and 49, so the pair needs a table of at least 50.
    if (rewards.size() >= 50)
        list.With({Line("closing", &rewards[find(49)], &widgets.laneRewards[find(49)], &rewards[find(50)],
                        &widgets.laneRewards[find(50)])});
    list.Bind(widgets.scrollViewContent);
    const View heads = Row({Heading("FREE", theme::Good).Grow(), Quiet("PRESENTS").TextAlign(Align::Center).Width(150),
                            Heading("PREMIUM", theme::Notice).Grow()})
                           .Gap(theme::SmallGap);
    // The two bars measure differently: the upper one shows progress over goal and is never quite
    // empty, the lower one uses LaneFill and is empty while the progress stands at 1.
    return Column({ProgressLine(widgets.MilestoneProgressBar, widgets.MilestoneProgressBarText),
                   Row({Quiet("Lane"), ProgressBar(theme::Good, widgets.rewardLaneFill).Grow()}).Gap(theme::Gap), heads,
                   list.Grow()})
        .Gap(theme::Gap)
        .Grow();
}

View StarmasInfoPanelBody(RewardLaneWidgets& widgets) {
    // This is the order on screen, not that of RewardType: crystals come first here but are number
    // 1 in the enum.
    static constexpr Type kinds[] = {Type::Crystal,    Type::Token,      Type::Timeskip03,
                                     Type::Timeskip05, Type::Timeskip12, Type::TaskTicket};
    const View grid = Column({Row({Spacer().Grow(), Heading("FREE", theme::Good).Width(240),
                                   Heading("PREMIUM", theme::Notice).Width(240)})
                                  .Gap(theme::Gap)})
                          .Gap(theme::SmallGap);
    for (const Type kind : kinds) {
        // The label goes in by the enum's number, the index SetInfoPanel writes by, so reordering
        // the rows above does not mix up the sums.
        const auto k = static_cast<std::size_t>(kind);
        const View line =
            Row({Icon(LaneLook(kind), theme::SmallIcon), Body(LaneCaption(kind)).Grow(),
                 Value().Named("free").TextAlign(Align::End).Width(240).Bind(widgets.freeLaneTexts[k]),
                 Value().Named("premium").TextAlign(Align::End).Width(240).Bind(widgets.premiumLaneTexts[k])})
                .Gap(theme::Gap)
                .Named(NodeName(LaneCaption(kind)));
        grid.With({line});
    }
    return Column(
               {Note("Every present you find moves both lanes on by one. Each full day of presents opens a reward of "
                     "each lane, and the last two open once 24 days are found. Both lanes are open to everyone."),
                Card({grid})})
        .Gap(theme::Gap);
}

View RewardPopUp(RewardLaneWidgets& widgets) {
    // One dialog serves each kind of reward. The crystal picture is a placeholder that
    // OpenAndSetRewardPopUp replaces, and the RewardLane constructor gives the Close button its
    // action.
    return Dialog("starmas-reward",
                  {.Title = "REWARD CLAIMED",
                   .Accent = theme::Notice,
                   .Body = {Icon(theme::Crystals, theme::HeroIcon)
                                .Named("type")
                                .AlignX(Align::Center)
                                .Bind(widgets.rewardTypeImage),
                            Hero().Named("amount").TextAlign(Align::Center).Bind(widgets.popUpRewardAmountText),
                            Quiet().Named("kind").TextAlign(Align::Center).Bind(widgets.rewardTypeText)},
                   .Buttons = {CancelButton("Close").Bind(widgets.rewardPopUpClose)}})
        .Bind(widgets.rewardPopUp);
}

View MainLaneBar(RewardLaneWidgets& widgets) {
    // CheckMilestonesProgress gives this bar the same fill and text as the one on the lanes' page.
    return ProgressLine(widgets.MainMilestoneProgressBar, widgets.MainMilestoneProgressBarText).Named("lane");
}

}  // namespace orvak
