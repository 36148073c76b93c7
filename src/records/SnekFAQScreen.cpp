/*
 * Builds the FAQ's view tree and leaves in SnekFAQWidgets the pointers through which SnekFAQ
 * drives it. What changes from page to page is built once, hidden, and bound to a slot: two
 * layouts and a picture in the top half, three layouts and four pictures in the bottom half.
 * Titles, descriptions and the page number get no words here. The helpers write through references
 * into the one widgets object, so the screen has to be built before those pointers are read.
 */
#include <fmt/format.h>

#include "kit/Kit.h"
#include "records/SnekFAQ.h"

namespace orvak {
namespace {

constexpr Motif PerkRed{theme::Danger, "hexagon"};
// These colours are picked from the particle palette by position, so reordering theme::Particles
// would recolour the tiles. The positions don't follow the order of the branches: lime is 6 and
// purple is 4. The rarities picture reads 1 and 4 again for Rare and Epic.
constexpr Motif PerkBlue{theme::Particles[1].Accent, "hexagon"};
constexpr Motif PerkYellow{theme::Particles[2].Accent, "hexagon"};
constexpr Motif PerkLime{theme::Particles[6].Accent, "hexagon"};
constexpr Motif PerkPurple{theme::Particles[4].Accent, "hexagon"};

// The five chapters, each in its colour.
constexpr struct {
    // The position here is the chapter's index everywhere else: in BannerScripts, and in
    // BannerPageTurns, where Perks starts on page 0 and Items on page 2, so Perks spans two pages.
    // Moving an entry means moving its page too.
    std::string_view Name;
    Motif Look;
} Chapters[SnekFAQWidgets::BannerCount] = {
    {"Perks", {theme::Experience.Accent, "hexagon"}},
    {"Items", {theme::Notice, "memory"}},
    {"Bonuses", {theme::Danger, "trending_up"}},
    {"SC", theme::SingularityCubes},
    {"Vault", {theme::Accent, "savings"}},
};

// Chapter 0 starts open. The others start locked in three ways at once: the icon hidden, the lock
// shown and the tab not interactable. Opening a chapter has to undo all three.
View Banner(std::size_t chapter, SnekFAQWidgets& widgets) {
    Banners& banner = widgets.BannerScripts[chapter];
    const Motif& look = Chapters[chapter].Look;
    View mark = Icon(look, theme::SmallIcon);
    if (chapter > 0) {
        // The icon and its lock share one place, so that either can stand there without moving the
        // name. The slots exist for chapters 1 to 4 only, hence the shift by one: chapter 4 uses
        // slot 3, and chapter 0 must not come here.
        mark = Stack(
            {mark.Hidden().Bind(widgets.BannerIcons[chapter - 1]),
             Icon("lock", theme::QuietText, theme::SmallIcon).Named("lock").Bind(widgets.BannerLocks[chapter - 1])});
    }
    // An outline with no fill, floating over the tab, so showing it doesn't shift the tab's
    // contents. It starts hidden for the first chapter as well.
    const View glow = Box({.Line = look.Accent, .LineWidth = theme::Hairline, .Corner = theme::Corner})
                          .Floating()
                          .Hidden()
                          .Bind(banner.Glow);
    const View stripe =
        Box({.Base = look.Accent, .Corner = theme::Round}).Height(theme::Hairline * 2).Bind(banner.Colour);
    // Node names count from 1 while the indices count from 0: chapter 0 is "banner-1" and chapter
    // 4 is "banner-5".
    const View tab =
        Tappable(fmt::format("banner-{}", chapter + 1), OutlinedSurface(theme::Card),
                 {mark.AlignX(Align::Center), Small(Chapters[chapter].Name).TextAlign(Align::Center), stripe, glow})
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap, theme::Gap)
            .Grow()
            .Bind(banner.Tab);
    if (chapter > 0) tab.As<Button>().SetInteractable(false);
    return tab;
}

// A title with a bar beside it in the chapter's colour, and the description under it.
View HalfLayout(std::string name, Node*& slot, Label*& title, Label*& description, SnekFAQWidgets& widgets,
                bool framed) {
    Image* bar = nullptr;
    const View heading = Row({Box({.Base = theme::Accent, .Corner = theme::Round})
                                  .Width(theme::Hairline * 3)
                                  .Height(theme::ValueSize)
                                  .Bind(bar),
                              Strong().Named("title").Wrapping().Grow().Bind(title)})
                             .Gap(theme::Gap);
    // Bind has filled the local pointer by now. The bars are gathered in one list because they
    // change colour together, whichever layout is shown; until then they have theme::Accent.
    widgets.TitleBarBackgrounds.push_back(bar);
    const View words = Column({heading, Paragraph().Named("text").Bind(description)}).Gap(theme::Gap);
    // The name, the hiding and the slot go to the outermost node. For a framed layout that is the
    // box, so hiding the slot takes the outline away along with the words.
    const View layout = framed ? Box(OutlinedSurface(theme::Raised), {words}).Padding(theme::Inset) : words;
    return layout.Named(std::move(name)).Hidden().Bind(slot);
}

View Tile(const Motif& look, std::string_view name) {
    return Column({Badge(look, theme::SmallTouch).AlignX(Align::Center), Small(name).TextAlign(Align::Center)})
        .Gap(theme::SmallGap)
        .Grow();
}

// Returned hidden and not yet bound: the caller binds it to the slot that will show it.
View Picture(std::string name, const Views& tiles, std::string_view caption) {
    return Column({Row(tiles).Gap(theme::Gap), Note(caption).TextAlign(Align::Center)})
        .Gap(theme::Gap)
        .Named(std::move(name))
        .Hidden();
}

// The recommended route, under a cover: some would rather find it themselves.
View Route(SnekFAQWidgets& widgets) {
    const View route = Picture(
        "route",
        {Tile(PerkRed, "R1"), Tile(PerkRed, "R2"), Tile(PerkRed, "R3-2"), Tile(PerkBlue, "B1"), Tile(PerkYellow, "Y1")},
        "Red first, then blue and yellow.");
    const View cover =
        Tappable("spoiler", OutlinedSurface(theme::Panel),
                 {Icon("visibility_off", theme::QuietText), Note("A spoiler: the route. Tap to see it.")})
            .Arranged(Flow::Row)
            .Gap(theme::Gap)
            .Padding(theme::Inset, 0)
            .Floating();
    // The cover is not hidden itself, only its parent is, so the route first appears covered. It
    // is kept apart from the picture's slot because tapping it away must leave the route in place.
    widgets.SpoilerObjects.push_back(&cover.As<Button>());
    return route.With({cover}).Bind(widgets.ContainerObjectsTop[0]);
}

// The order of this array decides the slot in ContainerObjectsBot: 0 is branches, 1 rarities, 2
// tabs and 3 sources. A new picture goes at the end to keep those numbers, and the slot array must
// grow with it, since the loop below runs to the size of this one.
View BottomPictures(SnekFAQWidgets& widgets) {
    const View pictures[] = {
        Picture("branches",
                {Tile(PerkRed, "Red"), Tile(PerkBlue, "Blue"), Tile(PerkYellow, "Yellow"), Tile(PerkLime, "Lime"),
                 Tile(PerkPurple, "Purple")},
                "The first branches of the tree."),
        Picture("rarities",
                {Tile({theme::QuietText, "memory"}, "Common"), Tile({theme::Particles[1].Accent, "memory"}, "Rare"),
                 Tile({theme::Particles[4].Accent, "memory"}, "Epic"), Tile({theme::Notice, "memory"}, "Legendary")},
                "From common to legendary."),
        Picture("tabs",
                {Tile({theme::Text, "hexagon"}, "All"), Tile(PerkRed, "Red"), Tile(PerkBlue, "Blue"),
                 Tile(PerkYellow, "Yellow"), Tile(PerkLime, "Lime")},
                "A tab for each branch: what its perks add up to, now."),
        Picture("sources",
                {Tile({theme::Experience.Accent, "hexagon"}, "Perks"), Tile({theme::Notice, "memory"}, "Items"),
                 Tile({theme::SingularityCubes.Accent, "flag"}, "Milestones"),
                 Tile({theme::Accent, "battery_charging_full"}, "Battery")},
                "Every source multiplies the others."),
    };
    Views all;
    for (std::size_t picture = 0; picture < std::size(pictures); ++picture)
        all.push_back(pictures[picture].Bind(widgets.ContainerObjectsBot[picture]));
    return Column(all);
}

}  // namespace

View SnekFAQScreen(SnekFAQWidgets& widgets) {
    const View banners = Row({}).Gap(theme::SmallGap);
    for (std::size_t chapter = 0; chapter < SnekFAQWidgets::BannerCount; ++chapter)
        banners.With({Banner(chapter, widgets)});

    // The route comes last in the card, so it stands under whichever top layout is shown.
    const View top = Card({
                              HalfLayout("top-1", widgets.FAQLayouts_TopHalf[0], widgets.TopHalf_Titles[0],
                                         widgets.TopHalf_Description[0], widgets, false),
                              HalfLayout("top-2", widgets.FAQLayouts_TopHalf[1], widgets.TopHalf_Titles[1],
                                         widgets.TopHalf_Description[1], widgets, true),
                              Route(widgets),
                          })
                         .Named("top")
                         .Gap(theme::Margin);
    const View bottom = Card({
                                 HalfLayout("bottom-1", widgets.FAQLayouts_BottomHalf[0], widgets.BottomHalf_Titles[0],
                                            widgets.BottomHalf_Description[0], widgets, false),
                                 HalfLayout("bottom-2", widgets.FAQLayouts_BottomHalf[1], widgets.BottomHalf_Titles[1],
                                            widgets.BottomHalf_Description[1], widgets, true),
                                 HalfLayout("bottom-3", widgets.FAQLayouts_BottomHalf[2], widgets.BottomHalf_Titles[2],
                                            widgets.BottomHalf_Description[2], widgets, false),
                                 BottomPictures(widgets),
                             })
                            .Named("bottom")
                            .Gap(theme::Margin);
    const View paging = Row({IconButton("prev", "chevron_left").Bind(widgets.Button_PrevPage),
                             Body().Named("page").TextAlign(Align::Center).Grow().Bind(widgets.PageNumber),
                             IconButton("next", "chevron_right").Bind(widgets.Button_NextPage)})
                            .Gap(theme::Gap);
    const View next = Note().Named("next-chapter").TextAlign(Align::Center).Bind(widgets.NextChapter);
    // The banners and the paging row are outside the List, which holds just the two halves and the
    // line about the next chapter.
    return FullMenu("singularity-faq",
                    {.Title = "SINGULARITY FAQ", .Body = {banners, List({top, bottom, next}).Grow(), paging}},
                    widgets.Panel);
}

}  // namespace orvak
