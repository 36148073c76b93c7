// The hauler mine's page: the haulers and the clock of the cycle, then a row a lane with its slots and its claim, and
// the pop-ups that come up over the token shop.

#include <fmt/format.h>

#include "haulermine/HaulerMineTuning.h"
#include "haulermine/HaulerMineWidgets.h"
#include "haulermine/RewardLooks.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// The page number picks one label out of each pair, so it has to be 0 or 1. Every page that shows
// the dirt needs labels of its own: two pages bound to the same entry would leave only the later
// one within reach.
View DirtWallet(HaulerMineWidgets& widgets, std::size_t page) {
    return Wallet({{"Rare dirt", theme::RareDirt, widgets.rareDirtAmountText[page]},
                   {"Exotic dirt", theme::ExoticDirt, widgets.exoticDirtAmountText[page]}});
}

// The haulers on their way down, the dirt still to dig and the two clocks.
View Shaft(HaulerMineWidgets& widgets) {
    // The three icons are bound as one node, so that whoever starts or stops the animation handles
    // them together.
    const View haulers =
        Row({Icon("local_shipping", theme::Tokens.Accent), Icon("local_shipping", theme::Tokens.Accent),
             Icon("local_shipping", theme::Tokens.Accent)})
            .Named("haulers")
            .Gap(theme::SmallGap)
            .Playing(theme::Pulse)
            .Bind(widgets.botsGoToMineAnimation);
    const Slider::Colors colors{.Track = theme::Line, .Filled = theme::Tokens.Accent, .Knob = theme::Text};
    const View slider = View::Of<Slider>(Slider::Range{}, colors).Named("depth").Height(60).Bind(widgets.sliderFill);
    // The slider only shows the depth and must not be dragged. This has to come after the Bind
    // above, since sliderFill is null until then.
    widgets.sliderFill->SetInteractable(false);
    Image* dirtLeft = nullptr;
    // ProgressBar hands its fill out through dirtLeft, so the copy into the widgets has to follow
    // the call.
    const View dirt = ProgressBar(theme::RareDirt.Accent, dirtLeft).Named("dirt-left");
    widgets.mineFill = dirtLeft;
    return Card({Row({haulers, Spacer()}), slider,
                 Row({Small("Dirt left this cycle").Grow(), dirt.Width(360)}).Gap(theme::Gap),
                 FactList({Fact("next-layer", "Next layer in", widgets.nextLayerTimerText),
                           Fact("cycle-done", "Cycle done in", widgets.fullyDoneTimerText)})});
}

// A slot shows what it pays, and under its lock what a milestone will open.
View Slot(std::size_t index, RewardType kind, HaulerLaneWidgets& lane) {
    // Each call appends one amount label and one lock to the lane, and Bind fills the fresh
    // entries. An entry's place in either list is therefore its slot's number only while the slots
    // are built in order and once each. The amount is bound without a text, and the lock starts
    // hidden.
    return Stack({Column({Icon(RewardLook(kind), theme::SmallIcon),
                          Strong().Named("amount").Bind(lane.amountTexts.emplace_back()), Small(RewardCaption(kind))})
                      .Justify(Align::Center)
                      .Gap(4),
                  Box(OutlinedSurface(theme::Panel), {Icon("lock", theme::QuietText, theme::SmallIcon)})
                      .Named("lock")
                      .Justify(Align::Center)
                      .Floating()
                      .Hidden()
                      .Bind(lane.singleLockedOverlays.emplace_back())})
        .Named(fmt::format("slot-{}", index))
        .Width(0)
        .Grow();
}

// Builds one row from its table entry and fills that lane's widgets on the way. The number of
// slots follows the list of reward types, not the list of amounts. The hours are written once
// here, so a later change of the tuning would not show.
View Lane(int index, int hours, const HaulerMineLaneRewardSO& rewards, HaulerLaneWidgets& lane) {
    const View slots = Row().Gap(theme::SmallGap).Grow();
    // With adds to the node behind the view, which is why a const view can still take its slots
    // one by one.
    for (std::size_t slot = 0; slot < rewards.type.size(); ++slot) slots.With({Slot(slot, rewards.type[slot], lane)});
    // The claim button and the claimed mark share one stack, so the mark takes the button's place
    // and the row keeps its width.
    const View claim = SmallButton("claim", "Claim", theme::Tokens.Accent).MinWidth(0).Bind(lane.claimButton);
    const View claimed = Column({Icon("check", theme::Good, theme::SmallIcon), Small("Claimed").Ink(theme::Good)})
                             .Named("claimed")
                             .Justify(Align::Center)
                             .Hidden()
                             .Bind(lane.claimedOverlay);
    const View row =
        Card({Column({Strong(fmt::format("Layer {}", index)), Small(fmt::format("{} h", hours))}).Width(170), slots,
              Stack({claim, claimed}).Width(theme::NarrowBuyWidth)})
            .Arranged(Flow::Row);
    // The lock cover comes after the row in the stack, and so lies over all its slots and its
    // claim. lane.Row is bound to the outer stack, which takes the cover along when the row is
    // shown or hidden.
    return Stack({row, LockCover("A milestone opens this layer").Hidden().Bind(lane.mainLockedOverlay)})
        .Named(fmt::format("lane-{}", index))
        .Bind(lane.Row);
}

}  // namespace

View HaulerMineScreen(const HaulerMineTuning& tuning, HaulerMineWidgets& widgets) {
    // The list gets its full length before any lane is built, because each lane is handed a
    // reference into it that a later growth could leave dangling.
    widgets.Lanes.resize(tuning.rewardSOs.size());
    const View lanes = List().Gap(theme::SmallGap);
    for (std::size_t index = 0; index < tuning.rewardSOs.size(); ++index) {
        const int i = static_cast<int>(index);
        // Lanes count from 0 but their hours from 1: at 4 hours apart, lane 0 says 4 h and lane 2
        // says 12 h.
        lanes.With({Lane(i, tuning.hoursBetweenEachReward * (i + 1), tuning.rewardSOs[index], widgets.Lanes[index])});
    }
    const View reset =
        ActionButton("reset", "Reset the mine", theme::Tokens.Accent).Bind(widgets.resetHaulerMineButton);
    const View body =
        Column({DirtWallet(widgets, 0), Shaft(widgets), lanes.Grow(),
                Row({TextButton("milestones", "Milestones", "flag").Bind(widgets.OpenMilestones).Grow(), reset.Grow()})
                    .Gap(theme::Gap)});
    return FullMenu("hauler-mine", {.Title = "HAULER MINE", .Body = {body.Gap(theme::Gap).Grow()}}, widgets.Mine);
}

// Builds the three dialogs in one stack and leaves them visible; HaulerMineNavigation::Start is
// what has each of them hidden on load.
View HaulerMinePopUps(HaulerMineWidgets& widgets) {
    const View unlock =
        Dialog(
            "hauler-unlock",
            {.Title = "THE HAULER MINE",
             .Accent = theme::Tokens.Accent,
             .Body = {Paragraph("Haulers dig lanes under the station and bring up dirt, crystals, tokens, tickets and "
                                "time skips, day and night. The dirt buys milestones that open deeper layers."),
                      Strong().Named("description").Bind(widgets.unlockDescriptionText),
                      Note("Bought for good.").Named("bought").Hidden().Bind(widgets.purchasedOverlayInPopUp)},
             .Buttons = {CancelButton("Close").Bind(widgets.unlockClose),
                         BuyButton("buy", theme::Tokens, theme::Tokens.Accent).Bind(widgets.unlockButton)}})
            .Bind(widgets.unlockPopUp);
    // Its one button matters beyond closing: the navigation clears hasOfflineGain on that press,
    // and until then the panel returns each time the mine's page opens.
    const View offline =
        Dialog("hauler-offline",
               {.Title = "WHILE YOU WERE AWAY",
                .Accent = theme::Tokens.Accent,
                .Body = {Paragraph("The haulers kept digging. Their lanes went on for"),
                         Value().Named("amount").TextAlign(Align::Center).Bind(widgets.offlineAmountText)},
                .Buttons = {ActionButton("continue", "Continue").Bind(widgets.offlineClose)}})
            .Bind(widgets.offlinePanel);
    const View starting =
        Dialog(
            "hauler-starting-dirt",
            {.Title = "DIRT FROM YOUR EVENTS",
             .Accent = theme::RareDirt.Accent,
             .Body = {Paragraph("Every Singularity Event you have been through left some rare dirt behind. The haulers "
                                "found it:"),
                      Value().Named("amount").TextAlign(Align::Center).Bind(widgets.startingDirtAmountText)},
             .Buttons = {ActionButton("continue", "Continue").Bind(widgets.startingDirtClose)}})
            .Bind(widgets.startingDirtPopUp);
    // The stack itself lets presses through, or it would cover the screen below even while no
    // dialog is up.
    return Stack({unlock, offline, starting}).Blocking(Blocks::Nothing);
}

}  // namespace orvak
