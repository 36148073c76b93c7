/*
 * Builds the companions menu as a tree of views: a wallet line, a strip of tabs and one page of
 * card rows for each tier. `CompanionScreen` has `CardRow` build each row from the fixed card and
 * bonus tables, and `CardRow` gets the bonus lines and the marks from the helpers above it. Views
 * that change later are bound to fields of the widgets passed in, and texts such as the level, the
 * rank and the prices get no content here. Pages are bound before the tabs that refer to them, and
 * the tabs before the marks added to them.
 */
#include <fmt/format.h>

#include "gcorp/CompanionWidgets.h"
#include "kit/Kit.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::GPoints.Accent;
constexpr float Portrait = theme::Touch;

// How each rarity shows, its name and its ink.
constexpr Numbered<std::string_view, CardGroup::Common, CardGroup::Ultima> RarityNames{
    {"Common", "Uncommon", "Rare", "Epic", "Exotic", "Ultima"}};
// Both tables are looked up by `CardGroup`, so their entries must stay in the enum's order, from
// Common to Ultima.
constexpr Numbered<Color, CardGroup::Common, CardGroup::Ultima> RarityInks{{
    Color::Rgb(0xB7C0D0),
    Color::Rgb(0x6FCC78),
    Color::Rgb(0x5AA9F0),
    Color::Rgb(0xB77CF0),
    Color::Rgb(0xF0A040),
    Color::Rgb(0xF06A8A),
}};

// The bonuses, two to a line.
View BonusLines(int card, CompanionRowWidgets& row) {
    const std::span<const CompanionBonus> bonuses = BonusesOf(card);
    Views lines;
    Views line;
    for (std::size_t k = 0; k < bonuses.size(); ++k) {
        // `k` counts from 0, but the names and the `BonusText` slots from 1: a card's first bonus
        // is "bonus-1", in `BonusText[1]`. The target beside each value is fixed here, so whatever
        // fills the values must follow the order of `BonusesOf`.
        line.push_back(Row({Strong()
                                .Ink(theme::Good)
                                .Named(fmt::format("bonus-{}", k + 1))
                                .Bind(row.BonusText[static_cast<int>(k) + 1]),
                            Small(CompanionTarget(bonuses[k].Total)).Ink(theme::QuietText)})
                           .Gap(theme::SmallGap / 2));
        // The second test closes the last line when the count is odd: three bonuses give a line of
        // two at `k` = 1 and a line of one at `k` = 2.
        if (line.size() == 2 || k + 1 == bonuses.size()) {
            lines.push_back(Row(line).Gap(theme::Gap));
            // Without this the size would go on to 3, the test for 2 would not match again, and
            // bonuses already placed would be repeated.
            line.clear();
        }
    }
    return Column(lines).Gap(theme::SmallGap / 2);
}

// The marks of a level that a reset keeps: a cube for the Simulation Reset's, a ring for the Singularity Event's.
View KeepMarks(const CompanionCard& card, CompanionRowWidgets& row) {
    Views marks;
    // A card that this reset never clears gets no mark, and its `DCFill` is not bound here; the
    // same goes for `SCFill` below.
    if (card.ClearedBySimulation != NeverCleared)
        marks.push_back(Icon(theme::DataCubes, theme::SmallIcon * 0.7f).Named("kept-dc").Hidden().Bind(row.DCFill));
    if (card.ClearedBySingularity != NeverCleared)
        marks.push_back(
            Icon("trip_origin", theme::Good, theme::SmallIcon * 0.7f).Named("kept-sc").Hidden().Bind(row.SCFill));
    return Row(marks).Gap(theme::SmallGap / 2);
}

// The name, the portrait and the lore's button stay in view while the card is locked; the cover lies over the rest.
// Once the rank is reached, the cover's lock and rank give way to the Enlist button beside the price.
View CardRow(int number, CompanionRowWidgets& row) {
    const CompanionCard& card = CompanionCardAt(number);
    const View title =
        Row({Strong(card.Name), Small(RarityNames[card.Rarity]).Ink(RarityInks[card.Rarity]), KeepMarks(card, row),
             Spacer(), IconButton("info", "info_outline").Size(theme::SmallTouch).Bind(row.Info)})
            .Gap(theme::SmallGap);
    const View level = Small().TextAlign(Align::Center).Named("level").Width(110).Bind(row.CurrentLevelText);
    const View buy = Stack({
        BuyButton("buy", theme::GPoints, Accent).Bind(row.BuyButton),
        Row({Icon("check_circle", theme::Good, theme::SmallIcon), Strong("MAX")})
            .Gap(theme::SmallGap)
            .Centered()
            .Named("maxed")
            .Hidden()
            .Bind(row.MaxOverlay),
    });
    // As built, the cover shows a rank not yet reached: lock and rank visible, Enlist hidden. The
    // price is outside `GRankReq`, so it stays when the rank is hidden.
    const View cover = PriceCover({
                                      Icon("lock", theme::QuietText, theme::SmallIcon).Bind(row.LockIcon),
                                      Column({Row({Small("Gamma Rank"), Small().Named("rank").Bind(row.GRankReqText)})
                                                  .Gap(theme::SmallGap / 2)
                                                  .Bind(row.GRankReq),
                                              Row({Icon(theme::GPoints, theme::SmallIcon * 0.7f),
                                                   Strong().Named("cost").Bind(row.UnlockCostText)})
                                                  .Gap(theme::SmallGap / 2)})
                                          .Grow(),
                                      SmallButton("unlock", "Enlist", Accent).Hidden().Bind(row.UnlockButton),
                                  })
                           .Bind(row.LockedOverlay);
    // Upright, the bonuses take the card's whole width, and the level and the price go under them; wide, all is a row.
    const View body = Column({BonusLines(number, row).Grow().Bind(row.Bonuses),
                              Row({Spacer(), level, buy}).Gap(theme::Gap).Bind(row.LevelAndPrice)})
                          .Gap(theme::SmallGap)
                          .WhenWide([](Layout& layout) {
                              layout.Arrange = Flow::Row;
                              layout.Gap = theme::Gap;
                          })
                          .With({cover});
    const View face = AsRowCard(Card({Icon(CompanionPortrait(number), White, Portrait),
                                      Column({title, body}).Gap(theme::SmallGap / 2).Grow()}))
                          .Padding({theme::Inset, theme::SmallGap, theme::Gap, theme::SmallGap})
                          .Gap(theme::Gap);
    // The lore goes under the face, outside the body that the cover lies over, so it can be read
    // while the card is locked.
    const View lore = Card({Paragraph().Wrapping().Named("lore").Bind(row.InfoText)})
                          .Padding(theme::Gap)
                          .Named("info-panel")
                          .Hidden()
                          .Bind(row.InfoPanel);
    return Column({face, lore}).Gap(theme::SmallGap / 2).Named(fmt::format("card-{}", number)).Bind(row.Row);
}

}  // namespace

View CompanionScreen(CompanionWidgets& widgets, BulkBuyWidgets& bulk) {
    Views pages;
    std::vector<Segments::Choice> tabs;
    for (int tier = 1; tier <= CompanionTiers; ++tier) {
        Views rows;
        // Both ends are included, and `widgets.Cards` is indexed by the card's number, not by its
        // place in the tier.
        for (int card = FirstCardOfTier(tier); card <= LastCardOfTier(tier); ++card)
            rows.push_back(CardRow(card, widgets.Cards[card]));
        pages.push_back(List(rows).Gap(theme::SmallGap).Grow().Bind(widgets.TierPages[tier]));
        tabs.push_back({fmt::format("tier-{}", tier), fmt::format("Tier {}", tier), widgets.TierPages[tier]});
    }
    const View tiers = View::Of<Segments>(tabs, Accent, theme::Card).Named("tabs").Bind(widgets.Tiers);
    // A second loop, since the tabs exist only once the strip is built. `At` counts from 0, so
    // tier 3 is `At(2)`.
    for (int tier = 1; tier <= CompanionTiers; ++tier)
        widgets.Tiers->At(static_cast<std::size_t>(tier - 1))
            .Add(Icon("workspace_premium", theme::Good, theme::SmallIcon * 0.7f)
                     .Named("maxed")
                     .Hidden()
                     .Bind(widgets.TierMaxed[tier]));

    const View wallet = Wallet({{"G-Points", theme::GPoints, widgets.CompMenuGPntsText}});
    Views body{wallet, tiers};
    // Every tier's page is in the menu from the start, so its widgets are bound whichever tab is
    // chosen.
    body.insert(body.end(), pages.begin(), pages.end());
    return FullMenu("companions", {.Title = "COMPANIONS", .Actions = {BulkAmountPill(bulk)}, .Body = body},
                    widgets.Panel);
}

}  // namespace orvak
