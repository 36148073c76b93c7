/*
 * Builds the present hunt's views: its main menu, the two pop-ups for an opened present, the two
 * ways into the hunt and the presents themselves. Each function returns a view and binds the parts
 * that change to pointers, most of them in StarmasWidgets, through which other code fills them in.
 * The counts written here are placeholders, and the entries and presents start hidden. Titles,
 * icons and the opening level come from shared tables, so they match the rest of the game.
 */
#include <fmt/format.h>

#include "events/december/StarmasScreens.h"
#include "kit/Kit.h"
#include "progression/OpeningLevels.h"
#include "ui/Menu.h"

namespace orvak {
namespace {

// The accent and icon of the whole hunt, kept in one place for all the views below.
constexpr Motif Look = theme::Starmas;

// What each kind of present holds, in the colour it is wrapped in.
constexpr Motif Wrapping(PresentKind kind) {
    // The picture is the same for each kind, so the colour alone tells them apart. With no default
    // case, a compiler can warn when a new kind is left out.
    switch (kind) {
        case PresentKind::Crystal: return {theme::Crystals.Accent, "present"};
        case PresentKind::Token: return {theme::Tokens.Accent, "present"};
        case PresentKind::Timeskip: return {theme::TimeSkips.Accent, "present"};
    }
    // Reached only by a value outside the enum, which gets the season's own colour.
    return {theme::Starmas.Accent, "present"};
}

// The side of a present's picture and also of its tap area, so a larger present is easier to hit
// as well as to see.
constexpr float PictureSide(PresentSize size) {
    switch (size) {
        case PresentSize::Small: return theme::SmallTouch;
        case PresentSize::Medium: return theme::Touch;
        case PresentSize::Large: return 1.25f * theme::Touch;
    }
    return theme::Touch;
}

// These words become part of the presents' node names, so changing one renames its presents.
std::string_view KindName(PresentKind kind) {
    switch (kind) {
        case PresentKind::Crystal: return "crystal";
        case PresentKind::Token: return "token";
        case PresentKind::Timeskip: return "timeskip";
    }
    return "";
}

// Takes its icons from Wrapping, as the presents do, so the key cannot drift from the colours on
// the screens.
View Legend() {
    const struct {
        PresentKind Kind;
        std::string_view Holds;
    } kinds[] = {
        {PresentKind::Crystal, "Crystals"},
        {PresentKind::Token, "Tokens"},
        {PresentKind::Timeskip, "Time skips"},
    };
    Views tiles;
    // One tile for each kind, in the table's order. The grid has three columns, so a fourth kind
    // would start a second row.
    for (const auto& [kind, holds] : kinds)
        tiles.push_back(Column({Icon(Wrapping(kind), theme::Touch).AlignX(Align::Center),
                                Small(holds).Ink(theme::QuietText).AlignX(Align::Center)})
                            .Gap(4));
    return Grid(3, tiles).Gap(theme::SmallGap);
}

// The title and look come from the row of the menu it leads to, so a menu renamed there is renamed
// here too. This only builds and binds the button; what a press does is attached through the
// pointer.
View Door(std::string name, Menu leads, std::string_view note, Button*& door) {
    const MenuRow& row = RowOf(leads);
    return LinkRow(std::move(name), row.Title, note, row.Look).Bind(door);
}

// Each pop-up builds a counter of its own, bound to its own label, so both labels need the new
// text when the count changes. The 24 is three kinds of eight.
View GiftCounter(Label*& count) {
    return Row({Quiet("Found today").Grow(), Strong("0 / 24").Named("today").Bind(count)});
}

}  // namespace

View StarmasMainMenu(StarmasWidgets& widgets) {
    // The eight is written out in the text and does not follow PresentsPerDay. A change to that
    // number needs this note and the 24 of the counters changed with it.
    const View intro = Card({Row({Badge(Look, theme::Touch),
                                  Note("Presents are hidden on the station's screens. Eight of each kind a day; tap "
                                       "one to open it.")
                                      .Grow()})
                                 .Gap(theme::Gap),
                             Legend()})
                           .Gap(theme::Gap);
    // The texts hold the values of a hunt not yet begun. The state line starts hidden and takes no
    // wording from here.
    const View today = Card({Row({Heading("TODAY", Look.Accent).Grow(),
                                  Strong("0 / 24").Named("found-today").Bind(widgets.PresentsFoundTodayText)}),
                             ProgressBar(Look.Accent, widgets.PresentsFoundTodayFill),
                             Quiet("Total Presents Claimed: 0").Named("total").Bind(widgets.totalPresentsFoundText),
                             Note().Named("hunt-state").Hidden().Bind(widgets.huntStateText)})
                           .Gap(theme::SmallGap);
    // Built before the lane card but shown after it: the list in the return below sets the order
    // on the page.
    const View doors =
        Column({Door("lanes", Menu::StarmasMilestones, "Free and premium rewards for the presents found.",
                     widgets.LanesDoor),
                Door("totals", Menu::StarmasInfo, "All that each lane gives, added up.", widgets.InfoDoor)})
            .Gap(theme::SmallGap);
    // Holds just its heading here. The card itself is bound as LanePlace, so that the lane's own
    // content can be added under it.
    const View lane = Card({Heading("REWARD LANES", Look.Accent)}).Gap(theme::SmallGap).Bind(widgets.LanePlace);
    return FullMenu("starmas", {.Title = "STARMAS", .Body = {List({intro, today, lane, doors}).Gap(theme::Gap).Grow()}},
                    widgets.StarmasMainMenu);
}

// Two dialogs, because a crystal or token present pays one amount while a time skip present can
// pay three, one for each length.
View StarmasGiftPopUps(StarmasWidgets& widgets) {
    // Shows crystals until it is filled in. Picture, amount and kind are bound separately and have
    // to be set together, or a token present would keep part of the crystal look.
    const View gift =
        Dialog("gift",
               {.Title = "A PRESENT",
                .Accent = Look.Accent,
                .Body = {Column({Icon(theme::Crystals, theme::HeroIcon).Bind(widgets.giftTypeImage),
                                 Hero("0").Named("amount").Bind(widgets.giftPopUpAmountText),
                                 Quiet("Crystals").Named("kind").TextAlign(Align::Center).Bind(widgets.giftKindText),
                                 GiftCounter(widgets.PresentsFoundTodayTextPopup)})
                             .Justify(Align::Center)
                             .Gap(theme::Gap)},
                .Buttons = {CancelButton("Collect").Bind(widgets.giftPopUpClose)}})
            .Bind(widgets.giftPopUp);
    // Binds the amount and also the whole row, so a length the present does not hold can be hidden
    // with its icon and text rather than left showing 0.
    const auto skip = [](std::string name, std::string_view length, Label*& amount, Node*& row) {
        return Row({Icon(theme::TimeSkips), Body(length).Grow(), Value("0").Named(std::move(name)).Bind(amount)})
            .Gap(theme::Gap)
            .Bind(row);
    };
    // Has its own close button and counter, apart from those of the other dialog, so each has to
    // be wired and updated by itself.
    const View timeSkips =
        Dialog("timeskip-gift", {.Title = "A PRESENT",
                                 .Accent = Look.Accent,
                                 .Body = {Column({skip("skips-3", "3-minute time skips",
                                                       widgets.giftTimeskip03AmountText, widgets.giftTimeskip03Row),
                                                  skip("skips-5", "5-minute time skips",
                                                       widgets.giftTimeskip05AmountText, widgets.giftTimeskip05Row),
                                                  skip("skips-12", "12-minute time skips",
                                                       widgets.giftTimeskip12AmountText, widgets.giftTimeskip12Row),
                                                  GiftCounter(widgets.PresentsFoundTodayTextPopup2)})
                                              .Gap(theme::Gap)},
                                 .Buttons = {CancelButton("Collect").Bind(widgets.timeSkipGiftPopUpClose)}})
            .Bind(widgets.timeSkipGiftPopUp);
    // Both lie in the same space, one over the other, so just one is meant to be open at a time.
    return Stack({gift, timeSkips});
}

View StarmasEventButton(StarmasWidgets& widgets) {
    // A small tag with the opening level. It floats at the foot of the button, so it takes no room
    // in the layout and can be shown or hidden without moving anything.
    const View requirement =
        Box({.Base = theme::Card, .Line = theme::Line, .LineWidth = theme::Hairline, .Corner = theme::Round},
            {Small(fmt::format("LVL {}", OpensAt.PresentHunt)).Ink(theme::QuietText)})
            .Named("requirement")
            .Padding(theme::SmallGap, 2)
            .Floating()
            .AlignX(Align::Center)
            .AlignY(Align::End)
            .Bind(widgets.requirementBox);
    // The tag lies over the button, and without this it could take the taps meant for the button
    // beneath.
    requirement.As().SetInteractable(false);
    const View button =
        IconButton("starmas", Look.Icon).With({Dot().Bind(widgets.EventButtonNotification)}).Bind(widgets.EventButton);
    IconIn(button).SetColor(Look.Accent);  // the season's one touch of colour among the station's buttons
    // The button and its tag are hidden and shown as one through EventButtonObject; the tag has
    // its own pointer for when only the button should remain.
    return Stack({button, requirement}).Hidden().Bind(widgets.EventButtonObject);
}

View StarmasPlayerMenuEntry(StarmasWidgets& widgets) {
    // A cover with two lines of text that lies over the entry. While it shows it blocks its
    // siblings, so the button under it cannot be pressed.
    const View overlay = Box(OutlinedSurface(theme::Panel), {Small()
                                                                 .Named("first")
                                                                 .Ink(Look.Accent)
                                                                 .TextAlign(Align::Center)
                                                                 .Bind(widgets.StarmasAchievementOverlayText1),
                                                             Small()
                                                                 .Named("second")
                                                                 .Ink(theme::QuietText)
                                                                 .TextAlign(Align::Center)
                                                                 .Bind(widgets.StarmasAchievementOverlayText2)})
                             .Named("overlay")
                             .Justify(Align::Center)
                             .Floating()
                             .Blocking(Blocks::Siblings)
                             .Hidden()
                             .Bind(widgets.PlayerMenuEventOverlay);
    // The same row names both the button and its lock, so the two texts agree.
    const MenuRow& row = RowOf(Menu::Starmas);
    // The dot and the lock sit inside the button and go wherever it goes. The lock spells out the
    // level from OpensAt, the same value the main screen's tag shows.
    const View button = TextButton("open", row.Title, row.Look.Icon)
                            .With({Dot().Bind(widgets.EventAchievementNotification),
                                   LockCover(fmt::format("{}\nlevel {}", row.Title, OpensAt.PresentHunt))
                                       .Bind(widgets.PlayerMenuEventLock)})
                            .Bind(widgets.PlayerMenuEventButton);
    // The overlay comes second so that it lies above the button, and the pair stays hidden until
    // EventAchievementButtonObject is shown.
    return Stack({button, overlay}).Named("starmas").Hidden().Bind(widgets.EventAchievementButtonObject);
}

View PresentView(const PresentSpot& spot, Button*& present) {
    // One length serves the picture and the tap area, so the area that can be tapped is as large
    // as the picture.
    const float side = PictureSide(spot.Size);
    // Index counts from 0 and the name from 1: the first crystal place is present-crystal-1. A
    // present starts hidden, so building the views gives no hiding place away.
    const View view = Tappable(fmt::format("present-{}-{}", KindName(spot.Kind), spot.Index + 1), {},
                               {Icon(Wrapping(spot.Kind), side)})
                          .Size(side)
                          .Hidden()
                          .Bind(present);
    // Its place is its own only over the main screen; on a shelf the row lays it out.
    if (std::holds_alternative<TheMainScreen>(spot.Host)) view.At(spot.At);
    return view;
}

}  // namespace orvak
