/*
 * Builds the token shop's node tree and its help dialogs, and fills the widget structs that
 * TokenShop works through. The four pages share one stack, and the tab strip above them is tied to
 * the same boxes. Nothing here reads game state: rows get their text and tints later from
 * TokenShop, and the parts that depend on progress start hidden. The pointers are set while the
 * views are built, so a page has to be built before code that reads its fields.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "shops/TokenLooks.h"
#include "shops/TokenShopWidgets.h"

namespace orvak {
namespace {

constexpr Motif Tokens = theme::Tokens;

// Node names, not captions: they name the pages, the tabs and the help dialogs, while the player
// reads TokenTabTitle.
constexpr Numbered<std::string_view, TokenTab::Output, TokenTab::Growth> TabName = {
    {"output", "supplies", "boost-bot", "growth"}};

// This table and the two help tables end at BBBot, so Growth is no valid index for them. Its page
// has neither hint nor help button.
constexpr Numbered<std::string_view, TokenTab::Output, TokenTab::BBBot> TabHint = {{
    "Lasting output for Cash and each particle.",
    "More in every supply summon.",
    "Longer, stronger boosts.",
}};

constexpr Numbered<std::string_view, TokenTab::Output, TokenTab::BBBot> HelpTitle = {
    {"OUTPUT UPGRADES", "SUPPLY BOT UPGRADES", "BOOST BOT UPGRADES"}};

// The figures are plain text. A change to tuning.TokenOutputPer, to TokenTier1Max or to the
// 500-level gate has to be repeated here by hand.
constexpr Numbered<std::string_view, TokenTab::Output, TokenTab::BBBot> HelpText = {{
    "Each level adds 1% to the output of Cash or of one particle, for good: resets leave it alone. A line's first "
    "tier ends at level 1000, and a star marks it. From there each level multiplies the whole line's bonus by 1.01, "
    "compounding.\n\nBuy 500 output levels in all and the supply bot, boost bot and growth tabs open.",
    "The supply bot comes every few minutes with tokens, crystals and a time jump of Cash and particles. Each level "
    "here puts more in every summon: a crystal, a tenth of a token, or two more seconds of a time jump.\n\nGamma "
    "needs the green tree's fourth perk and Helion the burgundy tree's fifth before the bot can bring them.",
    "The boost bot raises Cash and particle output for as long as its boost runs. A duration level adds a minute and "
    "a twentieth of a token; a multiplier level adds 0.01x while the boost runs.\n\nGamma and Helion need the same "
    "perks as on the supply tab.",
}};

View HelpButton(TokenHelpWidgets& help) {
    const View button = IconButton("help", "help_outline").Bind(help.Open);
    // Looked up in the finished button, so that TokenShop can pulse and tint the icon apart from
    // the button that takes the click.
    help.Icon = &IconIn(button);
    return button;
}

View PageHead(TokenTab tab, TokenHelpWidgets& help) {
    return Row({Note(TabHint[tab]).Grow(), HelpButton(help)}).Gap(theme::Gap).Padding(theme::SmallGap, 0);
}

// A bot tab that is reached while locked says so over its rows.
View LockedOver(Node*& cover) {
    // Hidden at first; CheckSubMenuAccess switches it through the bound pointer, which is why the
    // cover is taken by reference.
    return LockCover("500 output levels").Hidden().Bind(cover);
}

// Rows follow the order of TokenOutput, and each fills the widgets.Outputs entry that
// ShowOutputRows and BindRows later use for the same line.
View OutputPage(TokenShopScreenWidgets& widgets) {
    Views rows{PageHead(TokenTab::Output, widgets.Help[TokenTab::Output])};
    for (int index = 0; index < PerTokenOutput<int>::Count; ++index) {
        const auto line = static_cast<TokenOutput>(index);
        const TokenLook& look = TokenOutputLooks()[line];
        rows.push_back(ShopRow(NodeName(look.Title), look.Title, look.Look, Tokens, look.WhatOpensIt,
                               widgets.Outputs[line], {.GainLines = 1, .TwoTiers = true}));
    }
    return List(rows).Gap(theme::SmallGap).Grow().Named("output").Bind(widgets.Boxes[TokenTab::Output]);
}

View BotPage(TokenTab tab, TokenShopScreenWidgets& widgets) {
    Views rows{PageHead(tab, widgets.Help[tab])};
    for (int index = 0; index < PerTokenBotLine<int>::Count; ++index) {
        const auto line = static_cast<TokenBotLineName>(index);
        // The first 13 bot lines belong to the supply bot, the rest to the boost bot: index 12
        // stays on the supply page, index 13 is skipped there. ShowBotRows sorts by bots[line].Tab
        // instead, so a line added or moved in the enum must keep both in agreement.
        if ((index < 13) != (tab == TokenTab::Supplies)) continue;
        const TokenLook& look = TokenBotLooks()[line];
        // The duration row needs two lines because BotGainText breaks its text to name the extra
        // token as well.
        rows.push_back(ShopRow(NodeName(look.Title), look.Title, look.Look, Tokens, look.WhatOpensIt,
                               widgets.Bots[line], {.GainLines = line == TokenBotLineName::B_Duration ? 2 : 1}));
    }
    // A reference to the chosen field, not a copy of its pointer; with a copy, the field in
    // widgets would stay null.
    Node*& locked = tab == TokenTab::Supplies ? widgets.supplyUpgradesLockedOverlay : widgets.bbUpgradesLockedOverlay;
    return Stack({List(rows).Gap(theme::SmallGap).Grow(), LockedOver(locked)})
        .Grow()
        .Named(std::string(TabName[tab]))
        .Bind(widgets.Boxes[tab]);
}

View GrowthPage(TokenShopScreenWidgets& widgets) {
    // The lock lets the tap through: on a mine not yet bought, it offers the mine for sale. It sits where the row's
    // chevron is, so that the row still says what it leads to.
    const View lock =
        Box(OutlinedSurface(theme::Panel), {Icon("lock", theme::QuietText, theme::SmallIcon), Small("For sale"),
                                            Icon("shopping_cart", theme::Affordable, theme::SmallIcon)
                                                .Named("glow")
                                                .Playing(theme::Pulse)
                                                .Hidden()
                                                .Bind(widgets.HaulerMineLockGlow)})
            .Arranged(Flow::Row)
            .Named("lock")
            .Gap(theme::SmallGap)
            .Padding(theme::Gap, theme::SmallGap)
            .Floating()
            .AlignX(Align::End)
            .AlignY(Align::Center)
            .Blocking(Blocks::Nothing)
            .Hidden()
            .Bind(widgets.HaulerMineLock);
    return Column({Note("Deep under the station, the hauler mine digs for what tokens can't buy."),
                   Stack({LinkRow("hauler-mine", "Hauler mine", "Lanes, haulers and their milestones", Tokens)
                              .Bind(widgets.HaulerMine),
                          lock})})
        .Gap(theme::Gap)
        .Grow()
        .Named("growth")
        .Bind(widgets.Boxes[TokenTab::Growth]);
}

}  // namespace

View TokenShopScreen(TokenShopScreenWidgets& widgets) {
    // Built first, since each page binds its box and the tab choices below copy those pointers.
    const View pages = Stack({OutputPage(widgets), BotPage(TokenTab::Supplies, widgets),
                              BotPage(TokenTab::BBBot, widgets), GrowthPage(widgets)})
                           .Grow();
    std::vector<Segments::Choice> tabs;
    // This order must match the enum's values: TokenShop selects a tab by casting TokenTab to an
    // index, and turns a tapped index back through EveryTab.
    for (const TokenTab tab : {TokenTab::Output, TokenTab::Supplies, TokenTab::BBBot, TokenTab::Growth})
        tabs.push_back({std::string(TabName[tab]), std::string(TokenTabTitle[tab]), widgets.Boxes[tab]});
    const View gate = ShopTabGate(widgets.SuppliesBBBotGrowthProgress, widgets.SuppliesBBBotGrowthOverlay);
    const View tabRow = Row({Tabs(tabs, Tokens.Accent).Grow().Bind(widgets.Tabs), gate}).Gap(theme::SmallGap);
    // Only valid once the row above has bound widgets.Tabs. CheckSubMenuAccess uses these two
    // pointers to disable the growth tab and put the required level in its caption.
    widgets.GrowthUpgradesButton = &widgets.Tabs->At(static_cast<std::size_t>(TokenTab::Growth));
    widgets.GrowthCaption = &widgets.Tabs->CaptionAt(static_cast<std::size_t>(TokenTab::Growth));
    const View multiBuy = ShopMultiBuy(Tokens.Accent, widgets.MultiBuyChoice, widgets.TokenMultiBuyButton);
    const View summary = IconButton("summary", "summarize").Bind(widgets.SummaryButton);
    // The summary button sits in a hidden column of its own, so CheckSubMenuAccess can show or
    // hide it with the gate.
    return FullMenu("tokens",
                    {.Title = "TOKEN SHOP",
                     .Header = {AmountChip("Tokens", Tokens, widgets.TokensText),
                                Column({summary}).Hidden().Bind(widgets.SummaryButtonRow)},
                     .Body = {tabRow, multiBuy, pages}},
                    widgets.Panel);
}

// Called for one tab at a time, Output to BBBot, each with its own widgets; the tab's name keeps
// the dialogs' node names apart, as in "tokens-help-supplies". The button is only bound here, and
// TokenShop::Start gives it the click that hides the panel.
View TokenHelpScreen(TokenTab tab, TokenHelpWidgets& widgets) {
    return Dialog(fmt::format("tokens-help-{}", TabName[tab]),
                  {.Title = HelpTitle[tab],
                   .Accent = Tokens.Accent,
                   .Body = {Paragraph(HelpText[tab])},
                   .Buttons = {CancelButton("Got it").Bind(widgets.Close)}})
        .Bind(widgets.Panel);
}

}  // namespace orvak
