/*
 * Builds the widget trees of the corporation's menu, the panels that lie over it and the G-Point
 * shop, and records pointers to their changing parts in GCorpWidgets. No game state is read here:
 * labels made without text and marks made hidden wait for whatever code holds those pointers.
 * Small helpers make the repeated pieces, and three public functions assemble them. Bind carries
 * each pointer out through a reference, so steps that copy pointers into ConversionOutlines or
 * PanelCloses have to come after the widgets concerned are built.
 */
#include <fmt/format.h>

#include "gcorp/GCorpWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// Hands back the entry of the theme's table by reference, so the line rows, the founding button
// and the header chip share one Motif.
const Motif& Gamma() {
    return theme::Particles[IndexOf(Particle::Gamma)];
}

// A box that lights up over its parent for a moment at each conversion.
View Flash(Node*& node) {
    // The fill at 0.12 alpha leaves what lies beneath readable, while the line is drawn in the
    // plain accent. Floating keeps the box out of its parent's layout, so lighting it shifts
    // nothing. It starts hidden, and node is the means of showing it.
    return Box({.Base = theme::GCorp.Accent.WithAlpha(0.12f),
                .Line = theme::GCorp.Accent,
                .LineWidth = 3,
                .Corner = theme::Corner})
        .Named("flash")
        .Floating()
        .Hidden()
        .Bind(node);
}

// An arrow at one side of a total, lit with its outline, pointing at the figure.
View FlashArrow(Align side, Node*& node) {
    // The name tells the side and the icon the direction, so the two look opposite: Align::Start
    // gives a right-pointing chevron named arrow-left, and another side gives a left-pointing one
    // named arrow-right.
    const bool left = side == Align::Start;
    return Icon(left ? "chevron_right" : "chevron_left", theme::GCorp.Accent, theme::SmallIcon)
        .Named(left ? "arrow-left" : "arrow-right")
        .Floating()
        .AlignX(side)
        .AlignY(Align::Center)
        .Hidden()
        .Bind(node);
}

// The fixed text of one line. The views point at string literals, so the table below owns no text.
// Name is also the stem of the node names: base gives base and base-details.
struct LineLook {
    GpLine Line;
    std::string_view Name, Title, NextCaption;
};

// GCorpScreen walks this table from the top, so its order is the order of the rows on screen.
// Where the pointers go is decided by Line and not by position, so entries can be moved without
// mixing up their widgets.
constexpr LineLook Looks[] = {
    {GpBase, "base", "G-Points a conversion", "each conversion"},
    {GpMulti, "multiplier", "Conversion multiplier", "each conversion"},
    {GpInterval, "interval", "Conversion interval", "G-Points"},
};

// The line's row, and under it its bonus, the levels the bulk amount buys and what they would give.
View LineRow(const LineLook& look, GpLineWidgets& widgets) {
    const View row = UpgradeRow(std::string(look.Name), look.Title, theme::GCorp, Gamma(), widgets.Row);
    // The spacer parts what the line has now, on the left, from the preview of the bulk purchase
    // on the right. The maxed mark sits beside the preview and starts hidden; nothing in the
    // layout swaps one for the other.
    const View details =
        Row({Small().Ink(theme::Good).Named("bonus").Bind(widgets.Bonus), Small().Named("amount").Bind(widgets.Amount),
             Spacer(), Small("then").Ink(theme::QuietText), Small().Named("next").Bind(widgets.Next),
             Small().Ink(theme::QuietText).Named("next-total").Bind(widgets.NextTotal),
             Icon("check_circle", theme::Good, theme::SmallIcon).Named("maxed").Hidden().Bind(widgets.Maxed),
             IconButton("bonuses", "info_outline").Bind(widgets.Bonuses)})
            .Gap(theme::Gap)
            .Padding(theme::Inset, 0);
    // The result is dropped on purpose: With changes the node that row already refers to. The
    // outline hangs on the row alone, so the details under it do not light up.
    row.With({Flash(widgets.Outline)});
    return Column({row, details.Named(fmt::format("{}-details", look.Name))}).Gap(theme::SmallGap / 2);
}

View BoosterRow(GpBoosterWidgets& widgets) {
    // The two advice icons are separate nodes, both hidden at first. Nothing here makes them
    // exclude each other or ties the maxed mark to the text of next, so the code that shows them
    // must keep them consistent.
    const View facts = Column({
        Row({Small("G-Point booster").Grow(),
             Icon("thumb_up", theme::Good, theme::SmallIcon).Named("recommended").Hidden().Bind(widgets.GPBoosterRank3),
             Icon("star_outline", theme::Notice, theme::SmallIcon)
                 .Named("worthwhile")
                 .Hidden()
                 .Bind(widgets.GPBoosterRank2)})
            .Gap(theme::Gap),
        Row({Value().Named("now").Bind(widgets.Now), Small("then").Ink(theme::QuietText),
             Small().Named("next").Bind(widgets.Next),
             Icon("check_circle", theme::Good, theme::SmallIcon).Named("maxed").Hidden().Bind(widgets.Maxed)})
            .Gap(theme::Gap),
        ProgressBar(theme::Crystals.Accent, widgets.Fill).Height(theme::SmallGap),
    });
    // The confirmation dialog has a button named buy as well, bound to ConfirmBuy. The two are
    // told apart by their parents, booster and gcorp-booster-confirm.
    const View buy = BuyButton("buy", theme::Crystals, theme::Crystals.Accent).Bind(widgets.Buy);
    return AsRowCard(Card({Icon(theme::Crystals), facts.Grow(), buy}))
        .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
        .Height(theme::RowHeight)
        .Named("booster");
}

// Three figures share the top row of this card, but just the two totals pass through lit, so the
// time left gets neither outline nor arrows.
View Conversion(GCorpWidgets& widgets) {
    // The name goes to the value label and not to the column, which leaves the column free to be
    // named by lit: the node total holds the label per-conversion.
    const auto figure = [](std::string name, std::string_view caption, Label*& value) {
        return Column({Small(caption).Ink(theme::QuietText), Value().Named(std::move(name)).Bind(value)}).Grow();
    };
    // The two totals light up with the lines' outlines at each conversion, an arrow at either side in room of its own.
    const auto lit = [](View figure, std::string name, Node*& outline, Node*& left, Node*& right) {
        // The side padding is as wide as an arrow, theme::SmallIcon. The arrows float and take no
        // room themselves, so without it they would lie over the figure's text.
        return figure.Padding(theme::SmallIcon, theme::SmallGap / 2)
            .Named(std::move(name))
            .With({Flash(outline), FlashArrow(Align::Start, left), FlashArrow(Align::End, right)});
    };
    const View perConversion = figure("per-conversion", "Each conversion", widgets.TotalOutputPerConvText);
    // Built by hand and not with figure, because its caption and unit are bound labels that can
    // change while the menu lives; figure takes a caption fixed at building.
    const View rate = Column({Small().Ink(theme::QuietText).Named("rate-label").Bind(widgets.OutputRateLabelText),
                              Row({Value().Named("rate").Bind(widgets.TotalOutputPerSecText),
                                   Small().Named("unit").Bind(widgets.PerSecText)})
                                  .Gap(theme::SmallGap / 2)})
                          .Grow();
    return Card({
                    Row({figure("time-left", "Next conversion", widgets.ETAText),
                         lit(perConversion, "total", widgets.TotalOutputOutline, widgets.TotalOutputArrowL,
                             widgets.TotalOutputArrowR),
                         lit(rate, "total-rate", widgets.TotalOutputPerSecOutline, widgets.TotalOutputPerSecArrowL,
                             widgets.TotalOutputPerSecArrowR)})
                        .Gap(theme::Gap),
                    ProgressBar(theme::GCorp.Accent, widgets.ConversionFill),
                    Row({Small("This run").Ink(theme::QuietText),
                         Small().Named("earned").Bind(widgets.GpntsEarnedThisSim),
                         Small("G-Points in").Ink(theme::QuietText),
                         Small().Named("conversions").Bind(widgets.GpntCyclesDoneThisSim),
                         Small("conversions").Ink(theme::QuietText)})
                        .Gap(theme::Gap),
                })
        .Gap(theme::SmallGap)
        .Padding(theme::Inset, theme::Gap)
        .Named("conversion");
}

// Wraps a body in a dialog with a Close button and registers the two together, so a panel made
// here needs no closing code of its own.
View Panel(std::string name, std::string_view title, const Views& body, Node*& panel, GCorpWidgets& widgets) {
    // Needed just during this call: Bind fills it while the dialog is built, and the pair below
    // keeps a copy.
    Button* close = nullptr;
    const View dialog = Dialog(std::move(name), {.Title = title,
                                                 .Accent = theme::GCorp.Accent,
                                                 .Body = body,
                                                 .Buttons = {CancelButton("Close").Bind(close)}})
                            .Bind(panel);
    // Copies both pointers, so it must follow both Binds; before them close would still be null.
    // Entries are appended and not replaced, so building a panel twice on the same widgets would
    // leave two pairs.
    widgets.PanelCloses.emplace_back(panel, close);
    return dialog;
}

// Serves the G-Point panel and the interval panel alike. The row starts hidden with empty labels,
// so title and value should be set before it is shown.
View BonusRow(std::string name, GpConvBonusRow& row) {
    return Row({Quiet().Named("label").Bind(row.Title).Grow(),
                Strong().Ink(theme::Good).Named("value").Bind(row.Value)})
        .Gap(theme::Gap)
        .MinHeight(72)
        .Named(std::move(name))
        .Hidden()
        .Bind(row.Row);
}

View Summary(GCorpWidgets& widgets) {
    GCorpSummaryWidgets& summary = widgets.SummaryPanel;
    const auto fact = [](std::string name, std::string_view text, Label*& value) {
        return Fact(std::move(name), text, value);
    };
    Views cards;
    // The bounds must match the 1 to 47 of CardLevels and CardCovers, which are indexed by the
    // card's number; there is no card 0. Unlike the flashes, the cover is not made hidden, so a
    // card looks covered until something hides it.
    for (int card = 1; card <= 47; ++card) {
        cards.push_back(Stack({Box(CardSurface(), {Small(fmt::format("#{}", card)).Ink(theme::QuietText),
                                                   Small().Named("level").Bind(summary.CardLevels[card])})
                                   .Padding(theme::SmallGap / 2),
                               Box({.Base = theme::Scrim, .Corner = theme::Corner})
                                   .Floating()
                                   .Named("cover")
                                   .Bind(summary.CardCovers[card])})
                            .Named(fmt::format("card-{}", card)));
    }
    Views modules;
    // Modules count from 0, so this makes 20 - 0 + 1 = 21 tiles. Their names are padded to two
    // digits, module-00 to module-20, while the cards' are not: card-1.
    for (int module = FirstModule; module <= LastModule; ++module) {
        const View icon = Box({.Base = theme::TalentUnbought, .Corner = theme::Corner}).Size(theme::SmallIcon);
        // Keeps the Image behind the box so that its look can be changed later; TalentUnbought is
        // merely the look it starts with.
        summary.ModuleIcons[module] = &icon.As<Image>();
        modules.push_back(Stack({Box(CardSurface(), {icon, Small(fmt::format("{:02}", module)).Ink(theme::QuietText),
                                                     Small().Named("level").Bind(summary.ModuleLevels[module])})
                                     .Padding(theme::SmallGap / 2),
                                 Box({.Base = theme::Scrim, .Corner = theme::Corner})
                                     .Floating()
                                     .Named("cover")
                                     .Bind(summary.ModuleCovers[module])})
                              .Named(fmt::format("module-{:02}", module)));
    }
    const View boosterIcon = Box({.Base = theme::TalentUnbought, .Corner = theme::Corner}).Size(theme::SmallIcon);
    summary.BoosterIcon = &boosterIcon.As<Image>();
    // The player's name is shown as typed.
    const View name = Value().Plain().Named("user").Bind(summary.UserName);
    return Panel(
        "gcorp-summary", "CORPORATION SUMMARY",
        {name,
         FactList({fact("level", "Player level", summary.PlayerLevel),
                   fact("events", "Singularity Events", summary.SENumber), fact("rank", "Gamma Rank", summary.GRank),
                   fact("companions", "Companion levels", summary.CompLevels),
                   fact("base", "G-Point base", summary.Lines[GpBase]),
                   fact("multiplier", "Conversion multiplier", summary.Lines[GpMulti]),
                   fact("interval", "Conversion interval", summary.Lines[GpInterval]),
                   fact("rate", "G-Points a second", summary.GPntPerSec),
                   fact("this-run", "G-Points this run", summary.GPntThisSr),
                   fact("conversions", "Conversions this run", summary.ConvThisSr)}),
         Row({boosterIcon, Quiet("Booster").Grow(), Strong().Named("booster").Bind(summary.Booster)}).Gap(theme::Gap),
         Heading("COMPANIONS"), Grid(5, cards).Gap(theme::SmallGap), Heading("MODULES"),
         Grid(5, modules).Gap(theme::SmallGap)},
        summary.Panel, widgets);
}

}  // namespace

// The effect is the caller's view: its height and node name are set here, and it becomes the first
// row.
View GCorpScreen(GCorpWidgets& widgets, BulkBuyWidgets& bulk, const View& effect) {
    // Conversion binds the outlines and arrows of both totals while this list is made, and the
    // list of outlines further down relies on that.
    Views rows{effect.Height(200).Named("effect"), Conversion(widgets),
               Row({Icon("bolt", theme::Good, theme::SmallIcon),
                    Small("One-time boost: +50% G-Points, and every interval a fifth shorter").Wrapping().Grow()})
                   .Gap(theme::Gap)
                   .Named("boosted")
                   .Hidden()
                   .Bind(widgets.X2Activated)};
    for (const LineLook& look : Looks) rows.push_back(LineRow(look, widgets.Lines[look.Line]));
    // Copies pointer values, so it has to follow both Conversion and the loop over Looks, or it
    // would store nulls. The totals' parts are interleaved after the three lines, and the order
    // matters to whoever lights them. Being an assignment, it replaces an earlier list and does
    // not add to it.
    widgets.ConversionOutlines = {
        widgets.Lines[GpBase].Outline, widgets.Lines[GpMulti].Outline,   widgets.Lines[GpInterval].Outline,
        widgets.TotalOutputArrowL,     widgets.TotalOutputArrowR,        widgets.TotalOutputPerSecArrowR,
        widgets.TotalOutputOutline,    widgets.TotalOutputPerSecOutline, widgets.TotalOutputPerSecArrowL};
    rows.push_back(BoosterRow(widgets.Booster));
    rows.push_back(Row({TextButton("shop", "G-POINT SHOP", "storefront").Bind(widgets.Shop).Grow(),
                        TextButton("summary", "SUMMARY", "summarize").Bind(widgets.Summary).Grow()})
                       .Gap(theme::Gap));
    rows.push_back(AutomationToggleBar(AutoRow::GCorp, widgets.Automation));

    // Until the corporation is founded, a cover over all of it offers the founding.
    UnlockCover& founding = widgets.Founding.emplace(UnlockCover{Unlock::GCorp});
    // The founding cover hangs on this column and not on the menu. The header chips, the bulk pill
    // and the quick navigation bar are placed outside it and so are not under the cover.
    const View content = Column({List(rows).Gap(theme::SmallGap).Grow()}).Grow();
    // Buy and Overlay are bound inside the UnlockCover that widgets.Founding holds. Another
    // emplace would destroy that object and the pointers in it.
    content.With({PriceCover({Column({Strong("Found the Gamma Corporation"),
                                      Note("It turns time into G-Points: a conversion pays them every few seconds, "
                                           "and Gamma buys larger and quicker ones.")
                                          .Wrapping()})
                                  .Gap(theme::SmallGap)
                                  .Grow(),
                              BuyButton("found", Gamma(), Gamma().Accent).Bind(founding.Buy)})
                      .Bind(founding.Overlay)});
    return FullMenu("gcorp",
                    {.Title = "GAMMA CORPORATION",
                     .Header = {AmountChip("Gamma", Gamma(), widgets.ResourceGamma),
                                AmountChip("G-Points", theme::GPoints, widgets.GPointsText)},
                     .Actions = {BulkAmountPill(bulk)},
                     .Body = {content, QuickNavBar(widgets.Ring)}},
                    widgets.Main);
}

// The panels of the bonuses and the summary, and the booster's confirmation, over the menu.
View GCorpPanelsScreen(GCorpWidgets& widgets) {
    Views convRows;
    // GpBonusRows equals the number of sources with a place, 32, as a static_assert beside their
    // table checks. The rows are therefore row-01 to row-32, and sources without a place get none.
    for (int row = 1; row <= GpBonusRows; ++row)
        convRows.push_back(BonusRow(fmt::format("row-{:02}", row), widgets.ConvRows[row]));
    // A note and no bonus rows. By its text the steps compound: three levels give 1.5 x 1.5 x 1.5
    // = 3.375 times the G-Points.
    const View multi = Panel("gcorp-multiplier-bonuses", "CONVERSION MULTIPLIER",
                             {Note("Each level multiplies every conversion's G-Points by 1.5. Nothing else raises that "
                                   "step; modules 02, 10 and 13 and some perks raise how many levels there are.")
                                  .Wrapping()},
                             widgets.GpMultiplierBonusesPanel, widgets);
    // The name row-01 also occurs in the G-Point panel, so a lookup by name has to start from the
    // right panel.
    const View interval = Panel(
        "gcorp-interval-bonuses", "CONVERSION INTERVAL",
        {Note("Each level shortens the time between conversions.").Wrapping(), BonusRow("row-01", widgets.IntervalRow)},
        widgets.GpIntervalBonusesPanel, widgets);
    GpBoosterWidgets& booster = widgets.Booster;
    // Made without Panel because it has a second button and the crystals' accent. Its note has no
    // text yet: ConfirmText must be filled before the dialog opens.
    const View confirm =
        Dialog(
            "gcorp-booster-confirm",
            {.Title = "G-POINT BOOSTER",
             .Accent = theme::Crystals.Accent,
             .Body = {Note().Wrapping().Named("text").Bind(booster.ConfirmText)},
             .Buttons = {CancelButton(), ActionButton("buy", "BUY", theme::Crystals.Accent).Bind(booster.ConfirmBuy)}})
            .Bind(booster.PMConfirmOverlay);
    // This cancel button was not bound, so it is found by its node name. The cast checks nothing:
    // the node named cancel has to be a Button.
    Button* cancel = static_cast<Button*>(confirm.As().Find("cancel"));
    widgets.PanelCloses.emplace_back(booster.PMConfirmOverlay, cancel);
    // PanelCloses does not follow this order. The multiplier, interval and confirmation pairs are
    // already in it when the conversion and summary panels are built here, so look a pair up by
    // its panel, not by index.
    return Stack({Panel("gcorp-conversion-bonuses", "G-POINT BONUSES", convRows, widgets.GpConvBonusesPanel, widgets),
                  multi, interval, Summary(widgets), confirm});
}

View GPointShopScreen(GCorpWidgets& widgets) {
    const View modules =
        LinkRow("modules", "Modules", "Station modules, a level at a time", theme::GPoints).Bind(widgets.ModulesDoor);
    // Covers the modules row alone; the companions row gets no lock.
    modules.With({LockCover("Opens at Gamma Rank 1").Bind(widgets.ModulesButtonOverlay)});
    const View companions = LinkRow("companions", "Companions", "Cards that raise the whole station", theme::GCorp)
                                .Bind(widgets.CompanionsDoor);
    // A rank-up lies over the card's top corner for a moment and moves nothing below it.
    const View rankUp =
        Row({Icon("military_tech", theme::Notice, theme::SmallIcon), Strong("RANK UP").Ink(theme::Notice)})
            .Gap(theme::Gap)
            .Padding(theme::Inset, theme::Gap)
            .Floating()
            .AlignX(Align::End)
            .AlignY(Align::Start)
            .Named("rank-up")
            .Hidden()
            .Bind(widgets.RankUpEffect);
    // rankUp is a child of the card, yet it floats in the corner, so the column is laid out from
    // the label, rank, bar and progress text.
    const View rank = Card({Small("GAMMA RANK").Ink(theme::QuietText), Hero().Named("rank").Bind(widgets.GammaRankText),
                            ProgressBar(theme::GPoints.Accent, widgets.RankFill),
                            Small().Named("progress").Bind(widgets.ProgressText), rankUp})
                          .Gap(theme::SmallGap)
                          .Padding(theme::Inset, theme::Gap)
                          .Named("rank-card");
    // The shop is a full menu with its own ShopPanel, apart from Main, and adds nothing to
    // PanelCloses.
    return FullMenu(
        "gp-shop",
        {.Title = "G-POINT SHOP",
         .Header = {AmountChip("G-Points", theme::GPoints, widgets.ShopGPoints)},
         .Body = {List({rank, modules, companions,
                        Note("Every G-Point spent on modules and companions counts towards the next rank.").Wrapping()})
                      .Gap(theme::SmallGap)
                      .Grow()}},
        widgets.ShopPanel);
}

}  // namespace orvak
