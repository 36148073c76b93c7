/*
 * Lays out the cruise's whole scene as one tree of views and hands its nodes to the parts that
 * will work them. Panels, buttons, locks and labels are bound into widget structs shared through
 * the installer, and the empty containers go into `Places`, indexed by `CruisePlace`.
 * `BuildSummerScene` then adds each part's screen to its place and makes the components last,
 * since they may use their widgets as soon as they are made. Panels that open later are built here
 * too, but hidden.
 */
#include "events/summer/SummerDeck.h"

#include <fmt/format.h>

#include "events/summer/CruiseInstaller.h"
#include "events/summer/Navigation_SummerEvent.h"
#include "events/summer/ShipMilestones.h"
#include "events/summer/SummerEventManager.h"
#include "events/summer/UnlockHandler_SummerEvent.h"
#include "kit/Basics.h"
#include "kit/Buttons.h"
#include "kit/Panels.h"
#include "kit/Theme.h"

namespace orvak {
namespace {

// Returns the slot itself, not its value, so that `Bind` can write the node into it. The index is
// the enum's number, the same cast by which `BuildSummerScene` finds the place again.
Node*& Place(NavigationWidgets& widgets, CruisePlace place) {
    return widgets.Places[static_cast<int>(place)];
}

// A summer night at sea: the sky glowing down to the horizon, a line of light on it, and the sea darkening below.
View Sea() {
    // The shares of 3 and 4 set the horizon a little above the middle, about three sevenths of the
    // way down.
    return Column({Box({.Base = theme::cruise::Night, .Bottom = theme::cruise::Dusk}).Grow(3),
                   Box({.Base = theme::cruise::Horizon}).Height(theme::Hairline),
                   Box({.Base = theme::cruise::Sky, .Bottom = theme::cruise::Deep}).Grow(4)});
}

// Along the top: the way home, the cruise's name over the time played, and the statistics.
View TopBar(NavigationWidgets& nav, SummerEventManagerWidgets& manager) {
    // The zeros show until `SummerEventManager` writes the time, after a little over a second of
    // fixed steps. The column grows, which keeps the two buttons at the edges.
    const View name =
        Column({Heading("SUMMER CRUISE", theme::cruise::Sea), Small("00:00:00").Bind(manager.timePlayedText)})
            .Named("time-played")
            .AlignY(Align::Center)
            .Grow();
    return Row({IconButton("back", "arrow_back").Bind(nav.Home), name,
                IconButton("stats", "query_stats").Bind(nav.Statistics)})
        .Gap(theme::Gap);
}

}  // namespace

View DeckCard(const Views& children) {
    return Box({.Base = theme::cruise::Deck,
                .Line = theme::cruise::Rail,
                .LineWidth = theme::Hairline,
                .Corner = theme::Corner},
               children)
        .Padding(theme::Inset)
        .Gap(theme::Gap);
}

// Binds three nodes for the caller: the close button and the panel into `widgets`, and the body's
// list into `place`. All are written through references, so these must outlive the call. The menu
// starts hidden, and showing it is left to the holder of `widgets.Panel`.
View CruiseMenu(std::string name, std::string_view title, const Motif& motif, PanelWidgets& widgets, Node*& place) {
    const View header = Row({Icon(motif.Icon, theme::Legible(motif.Accent)), Title(title).Named("title").Grow(),
                             CloseButton().Bind(widgets.Close)})
                            .Gap(theme::Gap);
    // Opaque, so that the deck's words don't show through a menu laid over them.
    return Box({.Base = theme::cruise::Hull,
                .Line = theme::cruise::Rail,
                .LineWidth = theme::Hairline,
                .Corner = theme::PanelCorner},
               {header, List().Gap(theme::SmallGap).Grow().Bind(place)})
        .Named(std::move(name))
        .Padding(theme::Margin)
        .Gap(theme::Gap)
        // It covers the deck and the menus under it, and leaves the header and the bar, which lie beside it, working.
        .Blocking(Blocks::Siblings)
        .Playing(theme::SlideUp)
        .Hidden()
        .Bind(widgets.Panel);
}

// The bar's tabs, each in the colour of what it spends or earns and with a sign of its own.
constexpr Motif ShopTab{theme::SunOutput.Accent, "storefront"};
constexpr Motif ReviewsTab{theme::Stars.Accent, "rate_review"};
constexpr Motif LaneTab{theme::Stars.Accent, "military_tech"};
constexpr Motif MissionsTab{theme::Stars.Accent, "task_alt"};

// The structs fetched here are the same ones the installers pass to their components. They must be
// filled before the components are made: `SummerEventManager`, for one, copies its widgets and
// hooks its buttons in its constructor.
View SummerDeck(CruiseInstaller& in) {
    auto& nav = in.Widgets<NavigationWidgets>();
    auto& locks = in.Widgets<UnlockWidgets>();
    auto& manager = in.Widgets<SummerEventManagerWidgets>();

    // The wallet and the ship take the height they need, and the guests between them grow into the
    // rest. All three are empty until their screens are added.
    const View deck = Column({Column().Named("wallet").Bind(Place(nav, CruisePlace::Wallet)),
                              Stack().Named("guests").Grow().Bind(Place(nav, CruisePlace::Guests)),
                              Column().Named("ship").Bind(Place(nav, CruisePlace::Ship))})
                          .Named("deck")
                          .Gap(theme::Gap)
                          .Bind(nav.mainCruiseMenuPanel);

    Node* sunMenu = nullptr;
    // The deck comes first, so it lies under the menus. They share one space, each covering it
    // whole when shown.
    const View menus = Stack({
                                 deck,
                                 CruiseMenu("sun-menu", "ARTIFICIAL SUN", theme::SunOutput, nav.particlePanel, sunMenu),
                                 CruiseMenu("shop-menu", "UPGRADES", theme::SunOutput, nav.upgradesMenuPanel,
                                            Place(nav, CruisePlace::Shop)),
                                 CruiseMenu("lane-menu", "REWARD LANE", theme::Stars, nav.rewardLanePanel,
                                            Place(nav, CruisePlace::RewardLane)),
                                 CruiseMenu("reviews-menu", "REVIEWS", theme::Stars, nav.reviewsLargePanel,
                                            Place(nav, CruisePlace::Reviews)),
                                 CruiseMenu("missions-menu", "MISSIONS", theme::Stars, nav.missionsPanel,
                                            Place(nav, CruisePlace::Missions)),
                             })
                           .Grow();
    // `CruiseMenu` has filled the local by now; copied any earlier, it would still be null.
    Place(nav, CruisePlace::SunMenu) = sunMenu;

    const auto bar = [](std::string name, std::string_view text, const Motif& motif, std::string_view opensIt,
                        BarSlot& slot) { return BarButton(std::move(name), text, motif, opensIt, slot); };
    // What opens each: the ship's levels that bring the sun's and the shop's tutorials, the first review, which brings
    // the lane's, and the reviews that bring the replies.
    const auto level = [](MainUpgradeMilestoneEnums milestone) {
        // Read from the milestone itself, so the label follows its requirement: one of 10 gives
        // "Level 10".
        return fmt::format("Level {}", Milestone(milestone).levelRequirement);
    };
    const std::string replies = fmt::format("{} reviews", ReviewsForReplies);
    // This tab has two covers: the bar button's own lock, which names the reviews needed, and a
    // second one, `waiting`, which names the sun's level. They are bound to separate fields, so
    // either can be shown without the other, and the second's text can be rewritten.
    const View missions =
        bar("missions", "Missions", MissionsTab, replies, nav.Missions)
            .With({LockFace("waiting", "Missions", level(MainUpgradeMilestoneEnums::unlockTheArtificalSun),
                            &locks.missionsWaitText)
                       .Bind(locks.missionsWaitLock)});
    // The tabs keep to the same greatest width as the column above them, while the backdrop has no
    // such limit.
    const View bottom =
        Box({.Base = theme::BackdropDeep},
            {Divider(),
             Row({
                     bar("deck", "Deck", theme::CruiseShip, "", nav.Deck),
                     bar("sun", "Sun", theme::SunOutput, level(MainUpgradeMilestoneEnums::unlockTheArtificalSun),
                         nav.Sun),
                     bar("shop", "Shop", ShopTab, level(MainUpgradeMilestoneEnums::unlockTheUpgradeMenu), nav.Shop),
                     bar("reviews", "Reviews", ReviewsTab, replies, nav.Reviews),
                     bar("lane", "Lane", LaneTab, "1st review", nav.Lane),
                     missions,
                 })
                 .MaxWidth(theme::MenuWidth)
                 .Grow()})
            .Named("bar")
            .Height(theme::BarHeight);
    // The bar buttons fill their slots as they are built, so these copies must stay below
    // `missions` and `bottom`. The deck's tab hands over no lock.
    locks.particleMenuLock = nav.Sun.Lock;
    locks.upgradeMenuLock = nav.Shop.Lock;
    locks.rewardLaneMenuLock = nav.Lane.Lock;
    locks.missionsButtonLock = nav.Missions.Lock;
    locks.reviewsButtonLock = nav.Reviews.Lock;

    // Unlike the menus, this panel blocks everything, the top bar and the tabs included, so its
    // own close button is the way out. The list grows, which holds the reset button at the foot;
    // that button only brings up the question below.
    const View statistics =
        Box({.Base = theme::cruise::Deep},
            {Column({Row({Icon("query_stats", theme::cruise::Sea), Title("STATISTICS").Named("title").Grow(),
                          CloseButton().Bind(nav.statisticsPanel.Close)})
                         .Gap(theme::Gap),
                     List().Gap(theme::SmallGap).Grow().Bind(Place(nav, CruisePlace::Statistics)),
                     TextButton("reset", "Start the cruise afresh", "restart_alt").Bind(manager.Reset)})
                 .Padding(theme::Margin)
                 .Gap(theme::Gap)
                 .MaxWidth(theme::MenuWidth)})
            .Named("statistics")
            .Arranged(Flow::Stack)
            .Blocking(Blocks::Everything)
            .Playing(theme::SlideUp)
            .Hidden()
            .Bind(nav.statisticsPanel.Panel);

    // The two paragraphs describe what `SummerEventManager::ResetProgress` clears and what it
    // carries over, so a change to either must be matched in the other.
    const View startAfresh =
        Dialog("start-afresh",
               {.Title = "START AFRESH?",
                .Accent = theme::cruise::Sea,
                .Body = {Paragraph("The ship and her levels, the sun, the shop's upgrades, the guests, the reviews, "
                                   "the stars, the plinkies and the sun output go, and the tutorials start again.")
                             .Named("goes"),
                         Paragraph("The lane's claimed rewards and today's claimed missions stay claimed, and what "
                                   "they paid stays at the station.")
                             .Named("stays")},
                .Buttons = {CancelButton("Keep sailing").Bind(manager.ResetCancelled),
                            TextButton("confirm", "Start afresh", "restart_alt").Bind(manager.ResetConfirmed)}})
            .Bind(manager.ResetConfirm);
    const View welcome = Stack().Bind(Place(nav, CruisePlace::Welcome));
    const View tutorial = Stack().Bind(Place(nav, CruisePlace::Tutorial));
    const View sun = Stack().Named("sun-effect").Hidden().Bind(nav.eventParticleVFX);
    // The effect's place and the node that is shown or hidden are one and the same, so whatever is
    // put in this place appears and vanishes with it. The copy has to follow the `Bind` above.
    Place(nav, CruisePlace::SunEffect) = nav.eventParticleVFX;

    // Back to front: the sun's effect lies over the sea but behind the menus, and the question
    // over the statistics it is asked from. The welcome and then the tutorial come last, above the
    // rest. The notices sit between the top bar and the menus, so an open menu doesn't cover them.
    // The tabs stay outside the padded column and reach the screen's edges.
    return Stack({
        Sea().Named("bG").Bind(nav.bG),
        sun,
        Column({Column({TopBar(nav, manager), Column().Bind(Place(nav, CruisePlace::Notices)), menus})
                    .Padding(theme::Margin)
                    .Gap(theme::Gap)
                    .MaxWidth(theme::MenuWidth)
                    .Grow(),
                bottom}),
        statistics,
        startAfresh,
        welcome,
        tutorial,
    });
}

}  // namespace orvak
