/*
 * Builds the bot hub's menu: a card for each of the two bots, a link to the token shop, the
 * connection line and the help panel. The builders only lay out views and bind them to pointers in
 * the BotHubWidgets passed in; AdManager writes the texts, fills and overlays through those
 * pointers. It copies the struct and hooks buttons in its constructor, so the pointers must be
 * filled before then. Parts such as the overlays and particle rows start hidden until the game's
 * state calls for them.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/BotHubWidgets.h"

namespace orvak {
namespace {

constexpr Motif SupplyLook{theme::Crystals.Accent, "local_shipping"};
constexpr Motif BoostLook{theme::Cash.Accent, "rocket_launch"};

// A reward of a bot's card: its icon, what it is and how much.
View RewardFact(std::string name, const Motif& motif, std::string_view text, Label*& value) {
    // The value label starts without text and reaches the caller through the pointer reference, so
    // pass a field of the widgets here, not a passing local.
    return Row({Icon(motif, theme::SmallIcon), Quiet(text).Grow(),
                Strong().Named(std::move(name)).TextAlign(Align::End).Bind(value)})
        .Gap(theme::Gap)
        .MinHeight(80);
}

// The card's own facts come first, then one hidden row per particle. On the boost card a row shows
// once its level is above 0, the particle has ever been unlocked and its bonus is above 0.
View Rewards(PerParticle<Label*>& texts, PerParticle<Node*>& boxes, const Views& first) {
    const View facts = Column(first).Gap(0);
    for (const Particle particle : EveryParticle) {
        facts.With({RewardFact(NodeName(ParticleName[particle]), theme::Particles[IndexOf(particle)],
                               ResourceName[particle], texts[particle])
                        .Hidden()
                        .Bind(boxes[particle])});
    }
    // The results of With were dropped above, so the particle rows count on With changing the view
    // in place.
    return facts;
}

// What a card's timer writes to.
struct TimerWidgets {
    // The cards fill these by position, and the first two are both labels: swapping them would
    // still compile and put the countdown where the message belongs.
    Label*& ReadyMsg;
    Label*& Timer;
    Image*& Fill;
    Node*& Running;  // the cooldown's or the boost's mark over the button
    Button*& Start;
};

// The timer, its fill, and the button with the mark that lies over it while the bot is away or at work.
View Timer(const TimerWidgets& card, Color accent, std::string_view action, std::string_view away) {
    const View running = PriceCover({Icon("hourglass_top", theme::QuietText, theme::SmallIcon), Note(away).Grow()})
                             .Named("running")
                             .Hidden()
                             .Bind(card.Running);
    // The mark shares a stack with the button alone, so the message, the time and the fill stay
    // readable during the countdown. The fill shows the share of time left: 105 seconds of 420
    // give 0.25.
    return Column({
                      Row({Quiet().Named("message").Grow().Bind(card.ReadyMsg),
                           InRoomOf(Value().Named("timer").TextAlign(Align::End).Bind(card.Timer), {"9,999"})})
                          .Gap(theme::Gap),
                      ProgressBar(accent, card.Fill).Named("fill"),
                      Stack({ActionButton("start", action, accent).Bind(card.Start), running}),
                  })
        .Gap(theme::Gap);
}

View Heading(const Motif& look, std::string_view title, std::string_view note, const View& aside) {
    return Row({Badge(look), TitleAndNote(title, note).Grow(), aside}).Gap(theme::Gap);
}

View SupplyCard(BotHubWidgets& widgets) {
    SupplyBotWidgets& card = widgets.Supply;
    const View counter = InRoomOf(Strong().Named("today").Bind(card.SupplyBotDailyCounterText), {"80 /80"});
    const View rewards =
        Rewards(card.SuppliesText, card.SuppliesBox,
                {
                    RewardFact("cash", theme::Cash, "Cash", card.SuppliesCashText),
                    RewardFact("tokens", theme::Tokens, "Tokens", card.SuppliesTokensText),
                    RewardFact("crystals", theme::Crystals, "Crystals", card.SuppliesCrystalText),
                    RewardFact("cooldown", {theme::IconInk, "schedule"}, "Back every", card.SuppliesCooldownText),
                });
    // Shown once the day's count reaches the limit: with a limit of 80, the 80th summon makes 80 <
    // 80 false. It is stacked with the whole timer, not just the button, because the countdown
    // means little until the rollover.
    const View limitCover =
        PriceCover({Icon("event_busy", theme::QuietText, theme::SmallIcon),
                    Column({Strong().Named("count").Bind(card.SupplyBotDailyLimitText),
                            Row({Quiet("Back in"), Strong().Named("reset").Bind(card.SupplyBotDailyResetTimerText)})
                                .Gap(theme::SmallGap)})
                        .Grow()})
            .Named("limit")
            .Hidden()
            .Bind(card.SupplyBotDailyLimitOverlay);
    const View timer = Timer({card.SupplyBotReadyMsgText, card.SupplyBotTimerText_AdHub, card.SuppliesFill,
                              card.SupplyBotCoolDownOverlay, card.SupplyBotButton},
                             SupplyLook.Accent, "SUMMON", "Out on a delivery");
    // The 80 here is plain text, while the limit that counts comes from the tuning; change the two
    // together, and the help panel's wording too.
    return Card({Heading(SupplyLook, "SUPPLY BOT", "Brings tokens, crystals and Cash, up to 80 times a day.", counter),
                 rewards, Stack({timer, limitCover})})
        .Named("supply")
        .Padding(theme::Inset)
        .Gap(theme::Gap);
}

View BoostCard(BotHubWidgets& widgets) {
    BoostBotWidgets& card = widgets.Boost;
    // AdManager writes Cash and the particles as factors, so 100 percent reads as 100 / 100 + 1 =
    // x2. The duration is cut to whole minutes: 1,250 seconds read as 20m.
    const View rewards =
        Rewards(card.BBBOTText, card.BBBotBox,
                {
                    RewardFact("cash", theme::Cash, "Cash", card.BBBOTCashText),
                    RewardFact("tokens", theme::Tokens, "Tokens a run", card.BBBOTTokensText),
                    RewardFact("duration", {theme::IconInk, "schedule"}, "Runs for", card.BBBOTDurationText),
                });
    const View timer = Timer(
        {card.BBBotReadyMsgText, card.BBBotTimerText_AdHub, card.BBBOTFill, card.BBBotTimerOverlay, card.BBBotButton},
        BoostLook.Accent, "RECHARGE", "Boosting");
    // The boost bot has no daily limit, so this card needs neither a counter nor a limit cover;
    // the empty column only fills the heading's last place.
    return Card(
               {Heading(BoostLook, "BOOST BOT", "Multiplies Cash while it runs, and starts again by itself.", Column()),
                rewards, timer})
        .Named("boost")
        .Padding(theme::Inset)
        .Gap(theme::Gap);
}

View Connection(BotHubWidgets& widgets) {
    // Hidden at first to agree with the starting text "Offline"; CheckConnection later sets dot
    // and text together.
    const View dot = Box({.Base = theme::Good, .Corner = theme::Round}).Size(24).Hidden();
    return Row({dot.Named("online").Bind(widgets.ConnectionOnlineDot_AdHub),
                Small("Offline").Named("connection").Bind(widgets.ConnectionText_AdHub),
                Small().Named("attempts").Bind(widgets.FailedConnectionAttemptsText_AdHub)})
        .Gap(theme::SmallGap);
}

// The two marks of the reward service, which show only while it answers.
View ServiceMarks(BotHubWidgets& widgets) {
    // The first mark shows while the service is set up, the second while the placement loads. A
    // failed setup or either outcome of the load hides both.
    return Row({Icon("sync", theme::QuietText, theme::SmallIcon)
                    .Named("loading")
                    .Hidden()
                    .Playing(theme::Pulse)
                    .Bind(widgets.Ad_Loading_Effect),
                Icon("autorenew", theme::QuietText, theme::SmallIcon)
                    .Named("refreshing")
                    .Hidden()
                    .Playing(theme::Pulse)
                    .Bind(widgets.Ads_Refreshing_Effect)});
}

View HelpPanel(BotHubWidgets& widgets) {
    // The times and counts in these notes are fixed text and don't follow the tuning or the token
    // shop's upgrades.
    return Dialog("bot-hub-help",
                  {.Title = "THE BOT HUB",
                   .Accent = theme::Tokens.Accent,
                   .Body = {Note("The supply bot makes a delivery every seven minutes: tokens, crystals and two "
                                 "minutes of Cash, and with the right upgrades some of each particle. It goes out "
                                 "80 times a day, then waits for midnight."),
                            Note("The boost bot doubles your Cash for twenty minutes, then starts again. You will "
                                 "not notice the gap. There is none."),
                            Note("Both bots go by themselves and pay in tokens. Tokens buy lasting upgrades in the "
                                 "token shop, including better bots. The bots have views on this.")},
                   .Buttons = {CancelButton("Close").Bind(widgets.HelpClose)}})
        .Bind(widgets.AdHubHelpPanel);
}

}  // namespace

View BotHubScreen(BotHubWidgets& widgets) {
    const View shop = LinkRow("token-shop", "Token shop", "Lasting upgrades, paid in tokens", theme::Tokens)
                          .With({Dot().Named("hauler-dot").Bind(widgets.HaulerMineDot)})
                          .Bind(widgets.TokenShop);
    // Opens the same menu as the token shop's row, but stays hidden until the token sub-menus are
    // unlocked, which is checked whenever the hub opens.
    const View summary = TextButton("summary", "Summary", "summarize").Hidden().Bind(widgets.SummaryButton);
    const View help = TextButton("help", "How the bots work", "help_outline").Grow().Bind(widgets.Help);
    const View menu =
        FullMenu("bot-hub",
                 {.Title = "BOT HUB",
                  .Header = {AmountChip("Tokens", theme::Tokens, widgets.Tokens)},
                  .Body = {List({Row({Connection(widgets), Spacer(), ServiceMarks(widgets)}), SupplyCard(widgets),
                                 BoostCard(widgets), shop, Row({help, summary}).Gap(theme::Gap)})
                               .Gap(theme::Gap)
                               .Grow()}},
                 widgets.Hub);
    // The help panel is stacked with the menu rather than placed in its list, so it can cover the
    // hub. Opening the hub hides it again.
    return Stack({menu, HelpPanel(widgets)});
}

}  // namespace orvak
