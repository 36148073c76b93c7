// The hauler mine's milestones: a tab for each dirt, a row a milestone with its level, what it gives and its price,
// and over a locked one what unlocks it.

#include <fmt/format.h>

#include "haulermine/HaulerMineTuning.h"
#include "haulermine/HaulerMineWidgets.h"
#include "haulermine/RewardLooks.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

using Ressource = HaulerMineMilestoneRessource;

// Any kind other than rare dirt gets the exotic look, so a third kind would need its own case here
// and in the tab's name.
const Motif& DirtLook(Ressource ressource) {
    return ressource == Ressource::rareDirt ? theme::RareDirt : theme::ExoticDirt;
}

// Locked, the row says what it waits for where its level would be, and a cover over its price holds the free press
// that unlocks it once that is done.
View LockOver(const Motif& dirt, HaulerMilestoneWidgets& row) {
    // Floats over the buy button and the MAX mark in the same stack and blocks its siblings, so a
    // locked milestone can't be bought through it. The glow is bound apart from the button, so it
    // can be switched without touching the lock.
    return Box(OutlinedSurface(theme::Panel),
               {Icon("lock", theme::QuietText, theme::SmallIcon),
                SmallButton("unlock", "Unlock", dirt.Accent).MinWidth(0).Grow().Bind(row.unlockButton),
                Dot().Named("glow").Playing(theme::Pulse).Bind(row.unlockGlow)})
        .Arranged(Flow::Row)
        .Named("lock")
        .Padding(theme::SmallGap, 0)
        .Gap(theme::SmallGap)
        .Floating()
        .Blocking(Blocks::Siblings)
        .Bind(row.lockedOverlay);
}

// index is the milestone's place in tuning.milestoneSOs, not its place in the tab. The node's name
// and the widget entry both use it, so they keep pointing at the same milestone however the tabs
// divide the list.
View MilestoneRow(std::size_t index, const HaulerMineMilestoneSO& milestone, HaulerMilestoneWidgets& row) {
    const Motif& dirt = DirtLook(milestone.ressource);
    const View buy = BuyButton("buy", dirt, dirt.Accent).Bind(row.buyButton);
    const View maxed = Column({Icon("check", theme::Good, theme::SmallIcon), Small("MAX").Ink(theme::Good)})
                           .Named("max")
                           .Justify(Align::Center)
                           .Hidden()
                           .Bind(row.maxOverlay);
    // Bound as one row, so the level, bar and totals can be hidden together when the requirement
    // takes their place.
    const View progress = Row({Small().Named("level").Bind(row.levelText), ProgressBar(dirt.Accent, row.fill).Grow(),
                               Small().Named("totals").Ink(theme::Good).Bind(row.totalsText)})
                              .Gap(theme::Gap)
                              .Bind(row.progressRow);
    // Shares a stack with the progress row and starts hidden. Whoever shows one must hide the
    // other, or the two texts overlap.
    const View requirement = Small().Named("requirement").Wrapping().Hidden().Bind(row.requirementText);
    // The price, the MAX mark and the lock share one box of fixed width, so the description keeps
    // its width whichever of them is showing.
    const View card = Card({Column({Strong().Named("description").Wrapping().Bind(row.descriptionText),
                                    Stack({progress, requirement})})
                                .Gap(theme::SmallGap)
                                .Grow(),
                            Stack({buy, maxed, LockOver(dirt, row)}).Width(theme::BuyWidth).Height(theme::Touch)})
                          .Arranged(Flow::Row);
    return card.Named(fmt::format("m{}", index)).Bind(row.Row);
}

// exchanged is a reference to the caller's pointer, because binding has to fill in the widget
// field itself and not a copy.
View Tab(Ressource ressource, const HaulerMineTuning& tuning, HaulerMineWidgets& widgets, Label*& exchanged) {
    const View list = List().Gap(theme::SmallGap);
    // Walks the full list and skips the other dirt while keeping the original index. If milestones
    // 0 and 2 cost rare dirt and 1 exotic, the rare tab holds m0 and m2 and the exotic tab m1.
    for (std::size_t index = 0; index < tuning.milestoneSOs.size(); ++index)
        if (tuning.milestoneSOs[index].ressource == ressource)
            list.With({MilestoneRow(index, tuning.milestoneSOs[index], widgets.Rows[index])});
    const std::string_view name = ressource == Ressource::rareDirt ? "Rare dirt" : "Exotic dirt";
    return Column(
               {Row({Note(fmt::format("{} levels bought", name)).Grow(), Strong().Named("exchanged").Bind(exchanged)})
                    .Gap(theme::Gap),
                list.Grow()})
        .Gap(theme::SmallGap)
        .Grow();
}

}  // namespace

View HaulerMilestonesScreen(const HaulerMineTuning& tuning, HaulerMineWidgets& widgets) {
    // Must come before the tabs are built: each row binds to fields of its own element by index,
    // so the elements have to exist by then, and a later resize could move them away from what was
    // bound.
    widgets.Rows.resize(tuning.milestoneSOs.size());
    const View rare = Tab(Ressource::rareDirt, tuning, widgets, widgets.rareDirtExchangedText)
                          .Named("rare-milestones")
                          .Bind(widgets.rareMilestonesScrollView);
    // Starts hidden because both lists lie in one stack and the rare tab is the one shown first.
    const View exotic = Tab(Ressource::exoticDirt, tuning, widgets, widgets.exoticDirtExchangedText)
                            .Named("exotic-milestones")
                            .Hidden()
                            .Bind(widgets.exoticMilestonesScrollView);
    // Built after the two lists because it switches between the scroll views that they have just
    // bound.
    const View tabs = Tabs({{"rare", "Rare dirt", widgets.rareMilestonesScrollView},
                            {"exotic", "Exotic dirt", widgets.exoticMilestonesScrollView}},
                           theme::Tokens.Accent)
                          .Bind(widgets.Tabs);
    // Two buttons in one place, one for each state of the option. The menu starts with the offer
    // to hide.
    const View hiding = Stack({SmallButton("hide-maxed", "Hide maxed").Bind(widgets.hideClaimedButton),
                               SmallButton("show-maxed", "Show maxed").Hidden().Bind(widgets.showClaimedButton)});
    // Index 1 is this menu's own pair of balance labels. HaulerMineBase::SetMenuTexts writes to
    // all the labels in each array, so they follow without further wiring.
    const View body = Column({Wallet({{"Rare dirt", theme::RareDirt, widgets.rareDirtAmountText[1]},
                                      {"Exotic dirt", theme::ExoticDirt, widgets.exoticDirtAmountText[1]}}),
                              Row({tabs.Grow(), hiding}).Gap(theme::Gap), Stack({rare, exotic}).Grow()});
    return FullMenu("hauler-milestones", {.Title = "MINE MILESTONES", .Body = {body.Gap(theme::Gap).Grow()}},
                    widgets.Milestones);
}

}  // namespace orvak
