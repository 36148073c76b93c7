/*
 * Builds the rows that the shops sell from and writes a levelled row's present state into them.
 * ShopRow and ShopBoostRow make the nodes and bind the pointers of the widgets struct passed in;
 * ShowShopRow then writes texts, bar and maxed mark through those pointers, so it must come after.
 * Lock covers, advice marks, the star and the second bar are bound here but left to the caller to
 * switch.
 */
#include "shops/ShopRow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Converter.h"
#include "core/ProgressFill.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// Each gain line adds this to both the column's greatest height and the row's height: two lines
// make them theme::Touch + 80 and theme::RowHeight + 80.
constexpr float GainLine = 40;

// The marks of the assistant's advice: the stronger lies over the weaker, so that either keeps the title still.
View RankMarks(Node*& rank3, Node*& rank2) {
    return Stack({Icon("star_outline", theme::Notice, theme::SmallIcon * 0.75f).Named("rank2").Hidden().Bind(rank2),
                  Icon("star", theme::Notice, theme::SmallIcon * 0.75f).Named("rank3").Hidden().Bind(rank3)})
        .Named("advice")
        .Size(theme::SmallIcon * 0.75f);
}

// A covered row still says what it is: "Beta  Unlock Beta".
View RowCover(std::string_view title, std::string_view whatOpensIt) {
    // The title is escaped so that markup characters in it print as they are; whatOpensIt goes in
    // unescaped.
    return LockCover(Colored(theme::Text, Escaped(title)) + "   " + std::string(whatOpensIt));
}

}  // namespace

View ShopRow(std::string name, std::string_view title, const Motif& motif, const Motif& currency,
             std::string_view whatOpensIt, ShopRowWidgets& widgets, ShopRowParts parts) {
    Views heading{Small(title)};
    // Without TwoTiers, Star and Fill2 are not bound and keep what they held, null by default.
    if (parts.TwoTiers)
        heading.push_back(
            Icon("star", theme::Notice, theme::SmallIcon * 0.6f).Named("star").Hidden().Bind(widgets.Star));
    heading.push_back(Spacer().Grow());
    heading.push_back(RankMarks(widgets.Rank3, widgets.Rank2));
    heading.push_back(Small().Named("level").Bind(widgets.Level));
    // What one more level gives goes on a line of its own, where the longest of the texts has room.
    const View gives = Row({Value().Named("bonus").Grow().Bind(widgets.Bonus),
                            Small().Named("bulk").Ink(theme::QuietText).Bind(widgets.Bulk)})
                           .Gap(theme::SmallGap);
    const View bar =
        parts.TwoTiers
            ? Row({ProgressBar(motif.Accent, widgets.Fill).Grow(), ProgressBar(theme::Notice, widgets.Fill2).Grow()})
                  .Gap(theme::SmallGap)
            : ProgressBar(motif.Accent, widgets.Fill);
    Views facts{Row(heading).Gap(theme::SmallGap), gives};
    // Gain is bound only here and stays null on a row without gain lines, which is why ShowShopRow
    // tests it before writing.
    if (parts.GainLines > 0) facts.push_back(Small().Named("gain").Ink(theme::QuietText).Bind(widgets.Gain));
    facts.push_back(Spacer());
    facts.push_back(bar.Height(theme::SmallGap));
    const View column = Column(facts);
    // The mark lies over the buy button, which stays in place, so it has to block its sibling or a
    // tap could still reach the button at the cap.
    const View maxed =
        Box(CardSurface(), {Icon("done_all", theme::Good, theme::SmallIcon), Strong("MAX").Ink(theme::Good)})
            .Arranged(Flow::Row)
            .Justify(Align::Center)
            .Gap(theme::SmallGap)
            .Named("maxed")
            .Blocking(Blocks::Siblings)
            .Hidden()
            .Bind(widgets.Maxed);
    const View buy =
        Stack({BuyButton("buy", currency, currency.Accent).Bind(widgets.Buy), maxed}).Width(theme::BuyWidth);
    // The line of what a level gives makes the row taller by itself.
    const float extra = GainLine * static_cast<float>(parts.GainLines);
    column.Height(0).MaxHeight(theme::Touch + extra).AlignY(Align::Stretch);
    // Keeps the button at one height, centred, however many gain lines make the column beside it
    // taller.
    buy.Height(0).MaxHeight(theme::Touch).AlignY(Align::Center);
    return AsRowCard(Card({Icon(motif), column.Grow(), buy}))
        .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
        .Height(theme::RowHeight + extra)
        .Named(std::move(name))
        .With({RowCover(title, whatOpensIt).Hidden().Bind(widgets.Lock)});
}

// With bulk 10 and cap 100, level 95 gives 5 and level 102 gives -2. Nothing holds the result at
// 0, so a caller that buys must test it first.
int LevelsToBuy(int bulk, int level, int cap) {
    return std::min(bulk, cap - level);
}

std::string OverTop(std::string_view count, std::string_view top) {
    return fmt::format("{} /{}", count, top);
}

std::string OverTop(int count, int top) {
    return fmt::format("{} /{}", count, top);
}

void ShowShopRow(const ShopRowWidgets& widgets, const ShopRowState& state, const Converter& numbers) {
    widgets.Bonus->SetText(state.Bonus);
    // Just the level goes through the number writer; the cap is written in plain digits.
    widgets.Level->SetText(state.LevelText.empty()
                               ? OverTop(numbers.NumberToString(state.Level), std::to_string(state.Cap))
                               : state.LevelText);
    widgets.Fill->SetFill(FillProgressBar(state.Level, state.Cap));
    widgets.Buy->SetCaption(state.PriceText.empty() ? numbers.NumberToString(state.Price) : state.PriceText);
    if (widgets.Gain) widgets.Gain->SetText(state.Gain);
    widgets.Bulk->SetText(fmt::format("LVL UP x{}", numbers.NumberToString(state.Levels)));
    // Below 1 rather than equal to 0, so that a level past the cap shows the mark too; under the
    // cap the same line hides it again.
    widgets.Maxed->SetActive(state.Cap - state.Level < 1);
}

View ShopBoostRow(std::string name, std::string_view title, std::string_view gives, const Motif& currency, Color accent,
                  std::string_view whatOpensIt, ShopBoostWidgets& widgets) {
    // Comes first, as it binds the Description and Row of widgets.Card that the next lines use.
    const View row = PurchaseRow(std::move(name), title, BuyButton("buy", currency, accent), widgets.Card);
    widgets.Card.Description->SetText(gives);
    Node& card = *widgets.Card.Row;
    // Add puts the marks last, and the move brings them to index 1, just after the first child.
    // The lock cover is added after that, so it lies over the marks and does not shift them.
    card.Move(card.Add(RankMarks(widgets.Rank3, widgets.Rank2)), 1);
    return row.With({RowCover(title, whatOpensIt).Hidden().Bind(widgets.Lock)});
}

View ShopTabGate(Label*& progress, Node*& gate) {
    return Box(OutlinedSurface(theme::Panel),
               {Icon("lock", theme::QuietText, theme::SmallIcon), Small().Named("progress").Bind(progress)})
        .Arranged(Flow::Row)
        .Justify(Align::Center)
        .Gap(theme::SmallGap)
        .Named("gate")
        .Height(theme::Touch)
        .Grow(3)
        .Bind(gate);
}

// Starts hidden; the caller shows it through row and works with the picked amount through choice.
View ShopMultiBuy(Color accent, Segments*& choice, Node*& row) {
    return Row({Quiet("Levels a tap buys").Grow(),
                View::Of<Segments>(std::vector<Segments::Choice>{{"x1", "x1"}, {"x10", "x10"}, {"x50", "x50"}}, accent,
                                   theme::Card)
                    .Named("bulk")
                    .Width(460)
                    .Bind(choice)})
        .Gap(theme::Gap)
        .Named("multi-buy")
        .Hidden()
        .Bind(row);
}

}  // namespace orvak
