/*
 * Builds the full items menu: a bot line, a summary with the hide and show buttons, and the item
 * cards spread over three tabbed pages. SingularityItemsScreen makes room for the cards and
 * creates the pages, then ItemCard fills each card from its ItemTable row and binds its parts into
 * the widgets. The titles and descriptions are set here once, while claims, covers and counts are
 * left to the code that holds the widgets.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "singularity/ItemTable.h"
#include "singularity/ItemWidgets.h"
#include "singularity/SingularityScreens.h"

namespace orvak {
namespace {

constexpr Color Accent = theme::SingularityCubes.Accent;

// Lies over the card until its preview is revealed; a tap on it reveals it, while the item is within reach.
View Cover(ItemCardWidgets& card) {
    // The cover is itself the button, so card.Reveal and card.Cover are bound to the same node.
    return Tappable("cover", OutlinedSurface(theme::Panel),
                    {Icon("lock", theme::QuietText, theme::SmallIcon).Named("padlock").Bind(card.CoverLock),
                     Note().Named("text").Bind(card.CoverText)})
        .Arranged(Flow::Row)
        .Justify(Align::Center)
        .Gap(theme::SmallGap)
        .Padding(theme::Gap)
        .Floating()
        .Blocking(Blocks::Siblings)
        .Bind(card.Reveal)
        .Bind(card.Cover);
}

View ItemCard(int position, const ItemRow& item, ItemCardWidgets& card, SingularityItemWidgets& widgets) {
    const View badge = Badge({Accent, item.Picture}, theme::SmallTouch);
    // Must come before the lines below, which use the title and description labels that it binds.
    const View row = ClaimRow("card", badge, Accent, card.Row);
    card.Row.Title->SetText(item.Name);
    card.Row.Description->SetText(item.Gives);
    TextStyle wrapping = card.Row.Description->Style();
    wrapping.Wraps = true;
    card.Row.Description->SetStyle(wrapping);
    // The title's parent holds the card's texts, so the requirement and the bonus notes join the
    // same block.
    Node& words = *card.Row.Title->Parent();
    words.Add(Small(EventsText(item.Requirement)).Named("requirement").Bind(card.Requirement));
    // Only item 100 has this side effect, so the three labels are bound once.
    if (item.SideEffect == ItemSideEffect::RewritesTexts) {
        for (Label*& text : widgets.Item100Texts) words.Add(Note().Wrapping().Named("bonus").Bind(text));
    }
    return Stack({row, Cover(card)}).Named(fmt::format("item-{}", position)).Bind(card.Card);
}

View Summary(SingularityItemWidgets& widgets) {
    const View hide = TextButton("hide-claimed", "Hide claimed", "visibility_off").Bind(widgets.HideItemsButton);
    const View show = TextButton("show-claimed", "Show claimed", "visibility").Bind(widgets.ShowItemsButton);
    return Row({FactList({Fact("claimed", "Items claimed", widgets.ItemAmountText),
                          Fact("events", "Singularity Events", widgets.TotalPerksText)})
                    .Grow(),
                Stack({hide, show})})
        .Gap(theme::Gap);
}

View Bot(SingularityItemWidgets& widgets) {
    return Card({Row({Badge({Accent, "smart_toy"}), Body().Named("bot").Wrapping().Grow().Bind(widgets.BotText)})
                     .Gap(theme::Gap)});
}

}  // namespace

View SingularityItemsScreen(SingularityItemWidgets& widgets) {
    // Sized before any card is built, because the cards are filled through references into this
    // vector and growing it later would move them.
    widgets.Cards.resize(ItemCount);
    Views pages;
    std::vector<Segments::Choice> tabs;
    for (int page = 1; page <= ItemPages; ++page) {
        pages.push_back(List().Gap(theme::SmallGap).Grow());
        tabs.push_back({fmt::format("page-{}", page), fmt::format("Page {}", page), &pages.back().As()});
    }
    for (int position = 1; position <= ItemCount; ++position) {
        const ItemRow& item = ItemTable()[position - 1];
        // Places 1 to 15 go to the first page, as 14 / 15 is 0; place 16 starts the second, and
        // place 37 lands on the third, as 36 / 15 is 2. More than 45 items would need another
        // page.
        pages[(position - 1) / ItemsAPage].With({ItemCard(position, item, widgets.Cards[position - 1], widgets)});
    }
    Views body{Bot(widgets), Summary(widgets), Tabs(tabs, Accent).Bind(widgets.Pages)};
    body.insert(body.end(), pages.begin(), pages.end());
    return FullMenu("singularity-items", {.Title = "SINGULARITY ITEMS", .Body = body}, widgets.Menu);
}

}  // namespace orvak
