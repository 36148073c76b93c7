// The chests' panels, and the rewards' pieces in other screens: the main screen's icons, the screen saver's, and the
// two boosts' buttons.

#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/BotHubWidgets.h"

namespace orvak {
namespace {

constexpr Motif BasicChestLook{Color::Rgb(0xB38CFF), "inventory_2"};
constexpr Motif RareChestLook{Color::Rgb(0xFF7A6B), "redeem"};
constexpr Motif SupplyLook{theme::Crystals.Accent, "local_shipping"};
constexpr Motif BoostLook{theme::Cash.Accent, "rocket_launch"};

// Both tables are filled by position, supply bot, boost bot, basic chest, rare chest, and read by
// FreeReward, so their order must stay that of the enum's values. A swap would still compile and
// give a reward another's look.
constexpr PerReward<Motif> Looks{{SupplyLook, BoostLook, BasicChestLook, RareChestLook}};
// These name the nodes too: a chest's dialog, each main screen slot and each screen saver icon.
constexpr PerReward<std::string_view> Names{{"supply-bot", "boost-bot", "basic-chest", "rare-chest"}};

// The auto-clicker's five hands, of which the player's settings pick the one that shows.
constexpr Numbered<std::string_view, 1, 5> HandPictures{
    {"touch_app", "pan_tool", "back_hand", "front_hand", "waving_hand"}};

// The two chests get the same dialog, told apart by name, title and look. The pointers in panel
// are bound here, and the hands and both covers start hidden, so the code that runs the chest has
// to switch on what applies.
View ChestPanel(FreeReward chest, std::string_view title, ChestPanelWidgets& panel) {
    const Motif& look = Looks[chest];
    const View hands = Row().Named("hands").Justify(Align::Center);
    // Counts from 1 as HandPictures does, giving hand-1 to hand-5; 0 is outside the table.
    for (int hand = 1; hand <= 5; ++hand)
        hands.With({Icon(HandPictures[hand], theme::IconInk)
                        .Named(fmt::format("hand-{}", hand))
                        .Hidden()
                        .Bind(panel.Hands[hand])});
    const View limit =
        PriceCover({Icon("event_busy", theme::QuietText, theme::SmallIcon),
                    Column({Strong().Named("count").Bind(panel.LimitText),
                            Row({Quiet("More from midnight, in"), Strong().Named("time").Bind(panel.LimitTime)})
                                .Gap(theme::SmallGap)})
                        .Grow()})
            .Named("limit")
            .Hidden()
            .Bind(panel.LimitOverlay);
    // Opened from its tile while the next counts down, the panel says when that comes, and that it is collected then.
    const View waiting =
        PriceCover({Icon("schedule", theme::QuietText, theme::SmallIcon),
                    Column({Row({Quiet("The next comes in"), Strong().Named("time").Bind(panel.WaitingTime)})
                                .Gap(theme::SmallGap),
                            Quiet("JMM13 collects it as it comes.").Wrapping()})
                        .Grow()})
            .Named("waiting")
            .Hidden()
            .Bind(panel.Waiting);
    // The stack in the body lists the button first and the two covers after it. What comes later
    // lies on top, so either cover takes the button's place while the button itself stays where it
    // is.
    const View collect = ActionButton("collect", "COLLECT", look.Accent).Bind(panel.Collect);
    return Dialog(std::string(Names[chest]),
                  {.Title = title,
                   .Accent = look.Accent,
                   .Body = {Badge(look, theme::HeroIcon).AlignX(Align::Center), hands,
                            FactList({Fact("today", "Today", panel.Count),
                                      Row({Icon(theme::Crystals, theme::SmallIcon),
                                           Strong().Named("crystals").Bind(panel.Crystals)})
                                          .Gap(theme::Gap)
                                          .MinHeight(92),
                                      Row({Icon(theme::Tokens, theme::SmallIcon),
                                           Strong().Named("tokens").Bind(panel.Tokens)})
                                          .Gap(theme::Gap)
                                          .MinHeight(92),
                                      Row({Icon("fast_forward", theme::IconInk, theme::SmallIcon),
                                           Strong().Named("time-jump").Wrapping().Grow().Bind(panel.TimeJump)})
                                          .Gap(theme::Gap)
                                          .MinHeight(92)}),
                            Stack({collect, limit, waiting}).MinHeight(theme::ActionHeight)},
                   .Buttons = {CancelButton("Close").Bind(panel.Close)}})
        .Bind(panel.Panel);
}

// A reward's shadow shows its timer; the ready icon lies over it while the reward waits.
View Slot(FreeReward reward, RewardIconWidgets& icon) {
    // A slot is a stack of two: the shadow, and the ready icon on top. AdManager switches the
    // three nodes apart: the slot by level, the shadow by whether cooldowns are shown, the ready
    // icon by whether the reward waits.
    const Motif& look = Looks[reward];
    // On a small phone the icon stands beside the timer, so that the four boxes end above the band that the particle
    // area's level-up boxes rise through.
    const View head = Column({Icon(look.Icon, theme::QuietText, theme::SmallIcon),
                              InRoomOf(Small().Named("timer").TextAlign(Align::Center).Bind(icon.Timer),
                                       {"<size=27>9:59:59</size>\n", "MAX"})})
                          .Justify(Align::Center)
                          .Gap(4)
                          .WhenShort([](Layout& layout) {
                              // Just the direction and the gap change on a short screen; the icon
                              // and the timer stay the same nodes, so icon.Timer holds in both
                              // layouts.
                              layout.Arrange = Flow::Row;
                              layout.Gap = theme::SmallGap / 2;
                          });
    const View shadow = Tappable("shadow", OutlinedSurface(theme::Glass, theme::Corner), {head})
                            .Justify(Align::Center)
                            .Padding(theme::SmallGap)
                            .Gap(4)
                            .Bind(icon.Shadow);
    // Only a chest has the day's count under its timer. For the two bots icon.Counter is not bound
    // here, so code that writes a count must keep to the chests. The sample 100 /100 has the form
    // that OverTop writes.
    const bool chest = reward == FreeReward::BasicChest || reward == FreeReward::RareChest;
    if (chest)
        shadow.With({InRoomOf(Small().Named("count").Ink(theme::QuietText).TextAlign(Align::Center).Bind(icon.Counter),
                              {"100 /100"})});
    // Starts hidden until AdManager shows it. The glyph's ink is worked out from the accent it
    // lies on, so a changed look needs no second colour.
    const View ready = Tappable("ready", {.Base = look.Accent, .Corner = theme::Corner},
                                {Icon(look.Icon, theme::InkOn(look.Accent), theme::IconSize)})
                           .Arranged(Flow::Stack)
                           .Floating()
                           .Playing(theme::Pulse)
                           .Hidden()
                           .Bind(icon.Ready);
    // Shadow first, ready second: in the other order the shadow would lie over the waiting reward.
    // The slot is hidden until its level flag opens it, which keeps both children out of view
    // together.
    return Stack({shadow, ready})
        .Named(std::string(Names[reward]))
        .Width(theme::Touch + 3 * theme::Gap)
        // Beside its icon the timer has as much room as below it.
        .WhenShort([](Layout& layout) { layout.Width = theme::Touch + 5 * theme::Gap; })
        .Hidden()
        .Bind(icon.Slot);
}

}  // namespace

View ChestPanels(BotHubWidgets& widgets) {
    return Stack({ChestPanel(FreeReward::BasicChest, "BASIC CHEST", widgets.BasicChest),
                  ChestPanel(FreeReward::RareChest, "RARE CHEST", widgets.RareChest)});
}

// Binds the four entries of widgets.MainScreen. AdManager uses those pointers without a null test,
// so this must have run before SetStartingConditions or a timer tick.
View MainScreenRewards(BotHubWidgets& widgets) {
    // A list, so that on a stage made short by the panels below it the boxes scroll rather than push them off.
    const View column = List({}).Named("rewards").Gap(theme::SmallGap).AlignY(Align::Start);
    for (const FreeReward reward :
         {FreeReward::SupplyBot, FreeReward::BoostBot, FreeReward::BasicChest, FreeReward::RareChest})
        column.With({Slot(reward, widgets.MainScreen[reward])});
    return column;
}

// Each reward is one bare icon here, with no slot, shadow or timer. The icon's own visibility thus
// has to carry level, setting, cooldown and daily limit at once, as far as they apply;
// CheckScreenSaverIcons works that out.
View ScreenSaverRewards(BotHubWidgets& widgets) {
    const View row = Row().Named("rewards").Gap(theme::Gap);
    for (const FreeReward reward :
         {FreeReward::SupplyBot, FreeReward::BoostBot, FreeReward::BasicChest, FreeReward::RareChest}) {
        const Motif& look = Looks[reward];
        // The surface is clear, so the accent itself, passed through Legible, is the icon's ink.
        // On the main screen the accent is the ground instead, and InkOn picks the ink.
        row.With({Tappable(std::string(Names[reward]), OutlinedSurface(Clear, theme::Round),
                           {Icon(look.Icon, theme::Legible(look.Accent), theme::IconSize)})
                      .Arranged(Flow::Stack)
                      .Size(theme::Touch)
                      .Hidden()
                      .Bind(widgets.ScreenSaver[reward])});
    }
    return row;
}

View DataCubeBoost(BotHubWidgets& widgets) {
    // Once taken, the button is gone: the note stands in its place at the button's height, rather than over nothing.
    const View taken = Box(OutlinedSurface(theme::Panel),
                           {Icon("check_circle", theme::Good, theme::SmallIcon), Small("x1.25 Data Cubes, for good")})
                           .Arranged(Flow::Row)
                           .Justify(Align::Center)
                           .Padding(theme::Inset, 0)
                           .Gap(theme::Gap)
                           .Height(theme::Touch)
                           .AlignX(Align::Center)
                           .Named("taken")
                           .Hidden()
                           .Bind(widgets.DcAdOverlay);
    // Button and note are two widgets, and taking the boost means switching both: the button goes
    // and the note comes.
    const View take = TextButton("take", "x1.25 Data Cubes", "bolt").AlignX(Align::Center).Bind(widgets.DcAdButton);
    return Stack({take, taken}).Named("data-cube-boost");
}

View LevelPointBoost(BotHubWidgets& widgets) {
    // The cover lies over the whole row, the note as well as the button. What it says holds for
    // one simulation, so it has to be hidden again for the next.
    const View taken = PriceCover({Icon("check_circle", theme::Good, theme::SmallIcon),
                                   Small("The boost bot's token is taken for this simulation.").Wrapping().Grow()})
                           .Named("taken")
                           .Hidden()
                           .Bind(widgets.ResetLPOverlay);
    const View take = Row({Note("Once a simulation, the boost bot pays a token for the refund.").Grow(),
                           SmallButton("take", "Take", theme::Tokens.Accent).Bind(widgets.LPAdButton)})
                          .Gap(theme::Gap);
    return Stack({take, taken}).Named("lp-boost");
}

}  // namespace orvak
