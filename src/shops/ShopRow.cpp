#include "shops/ShopRow.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Converter.h"
#include "core/ProgressFill.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

// The marks of the assistant's advice: the stronger lies over the weaker, so that either keeps the title still.
View RankMarks(Node*& rank3, Node*& rank2) {
    return Stack({Icon("star_outline", theme::Notice, theme::SmallIcon * 0.75f).Named("rank2").Hidden().Bind(rank2),
                  Icon("star", theme::Notice, theme::SmallIcon * 0.75f).Named("rank3").Hidden().Bind(rank3)})
        .Named("advice")
        .Size(theme::SmallIcon * 0.75f);
}

// A covered row still says what it is: "Beta  Unlock Beta".
View RowCover(std::string_view title, std::string_view whatOpensIt) {
    return LockCover(Colored(theme::Text, Escaped(title)) + "   " + std::string(whatOpensIt));
}

}  // namespace

View ShopRow(std::string name, std::string_view title, const Motif& motif, const Motif& currency,
             std::string_view whatOpensIt, ShopRowWidgets& widgets) {
    const View facts = Column({
        Row({Small(title).Grow(), RankMarks(widgets.Rank3, widgets.Rank2), Small().Named("level").Bind(widgets.Level)})
            .Gap(theme::SmallGap),
        Row({Value().Named("bonus").Grow().Bind(widgets.Bonus),
             Small().Named("bulk").Ink(theme::QuietText).Bind(widgets.Bulk)})
            .Gap(theme::SmallGap),
        Spacer(),
        ProgressBar(motif.Accent, widgets.Fill).Height(theme::SmallGap),
    });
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
    for (const View& part : {facts, buy}) part.Height(0).MaxHeight(theme::Touch).AlignY(Align::Stretch);
    return AsRowCard(Card({Icon(motif), facts.Grow(), buy}))
        .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
        .Height(theme::RowHeight)
        .Named(std::move(name))
        .With({RowCover(title, whatOpensIt).Hidden().Bind(widgets.Lock)});
}

int LevelsToBuy(int bulk, int level, int cap) {
    return std::clamp(cap - level, 0, bulk);
}

void ShowShopRow(const ShopRowWidgets& widgets, const ShopRowState& state, const Converter& numbers) {
    widgets.Bonus->SetText(state.Bonus);
    widgets.Level->SetText(fmt::format("{} /{}", numbers.NumberToString(state.Level), state.Cap));
    widgets.Fill->SetFill(FillProgressBar(state.Level, state.Cap));
    widgets.Buy->SetCaption(numbers.NumberToString(state.Price));
    widgets.Bulk->SetText(fmt::format("LVL UP x{}", numbers.NumberToString(state.Levels)));
    widgets.Maxed->SetActive(state.Cap - state.Level < 1);
}

View ShopBoostRow(std::string name, std::string_view title, std::string_view gives, const Motif& currency, Color accent,
                  std::string_view whatOpensIt, ShopBoostWidgets& widgets) {
    const View row = PurchaseRow(std::move(name), title, BuyButton("buy", currency, accent), widgets.Card);
    widgets.Card.Description->SetText(gives);
    Node& card = *widgets.Card.Row;
    card.Move(card.Add(RankMarks(widgets.Rank3, widgets.Rank2)), 1);
    return row.With({RowCover(title, whatOpensIt).Hidden().Bind(widgets.Lock)});
}

}  // namespace orvak
