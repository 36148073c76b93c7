/*
 * Builds the kit's buttons and the covers and faces that stand for locked places. Coloured buttons
 * go through SolidButton::Make, which finds their caption and keeps their content in an ink chosen
 * for the button's colour. The outlined and bar buttons start from Tappable and keep the inks
 * their content was given. A bar button stacks an open, a close and a lock face, and hands them
 * out through its slot so that they can be switched.
 */
#include "kit/Buttons.h"

namespace orvak {
namespace {

constexpr float ButtonCorner = 28;

// Floating children, such as dots and covers, aren't on the button's colour.
void InkContent(Node& node, Color ink) {
    // Skipping a floating child skips everything below it too. A Box is itself an Image, so one
    // that doesn't float takes the ink like an icon does.
    for (const auto& child : node.Children()) {
        if (child->GetLayout().Floating) continue;
        if (auto* label = dynamic_cast<Label*>(child.get())) label->SetInk(ink);
        if (auto* icon = dynamic_cast<Image*>(child.get())) icon->SetColor(ink);
        InkContent(*child, ink);
    }
}

// These are starting values: callers such as TextButton chain their own gap and padding after it.
View AsCenteredRow(const View& view) {
    return view.Arranged(Flow::Row).Justify(Align::Center).Gap(theme::SmallGap).Padding(theme::Gap, 0);
}

View BarFace(const View& ground, std::string_view icon, std::string_view text, Color ink, Color glow) {
    const View pill = Box({.Base = glow, .Corner = theme::Round}, {Icon(icon, ink)});
    return ground.Justify(Align::Center)
        .Gap(6)
        .With({pill.Arranged(Flow::Stack).Width(152).Height(82), Small(text).Ink(ink).TextAlign(Align::Center)});
}

}  // namespace

// The handler lives in the button's own event, so the captured pointer lasts as long as the event
// does. At this point there are no children to ink yet.
SolidButton::SolidButton(Color color, float corner) : Button({.Base = color, .Corner = corner}) {
    OnRecolored += [this] { InkContent(*this, theme::InkOn(ShownColor())); };
}

// Needs a button from Make with a label among its direct children; otherwise there is no caption
// to write to.
void SolidButton::SetCaption(std::string_view text) {
    caption->SetText(text);
}

View SolidButton::Make(std::string name, Color color, float corner, const Views& content) {
    const View view = AsCenteredRow(View::Of<SolidButton>(color, corner).Named(std::move(name)).With(content));
    auto& button = view.As<SolidButton>();
    // Only direct children are looked at, and the first label wins. In a buy button the icon is
    // passed over and the empty Strong after it becomes the caption.
    for (const auto& child : button.Children()) {
        if (!button.caption) button.caption = dynamic_cast<Label*>(child.get());
    }
    // The content was added after construction, so the handler is run once by hand. Without this
    // the labels and icons would keep the inks of their own makers until the first change of
    // colour.
    button.OnRecolored();
    return view;
}

// Only the size of the title's style is replaced, so the display face, weight and letter spacing
// stay; the spacing is still the one worked out for the title size.
View ActionButton(std::string name, std::string_view text, Color accent) {
    const View caption = Title(text);
    TextStyle style = caption.As<Label>().Style();
    style.Size = theme::ValueSize + 2;
    caption.As<Label>().SetStyle(style);
    return SolidButton::Make(std::move(name), accent, theme::Corner + 8, {caption}).Height(theme::ActionHeight);
}

// The currency's icon is made in its motif's accent, but Make inks it over, so it shows in the
// same ink as the price. The price is empty until SetCaption is called.
View BuyButton(std::string name, const Motif& currency, Color color) {
    return SolidButton::Make(std::move(name), color, ButtonCorner, {Icon(currency, theme::SmallIcon), Strong()})
        .Padding(theme::SmallGap, 0)
        .Width(theme::BuyWidth)
        .Height(theme::Touch);
}

View SmallButton(std::string name, std::string_view text, Color color) {
    return SolidButton::Make(std::move(name), color, ButtonCorner, {Strong(text)}).MinWidth(200).Height(theme::Touch);
}

View TextButton(std::string name, std::string_view text, std::string_view icon) {
    const View button = AsCenteredRow(Tappable(std::move(name), OutlinedSurface(theme::Card))).Gap(theme::Gap);
    // With an icon it comes first, where IconIn can find it. Without one the label is the first
    // child, and IconIn must not be used on the button.
    if (!icon.empty()) button.With({Icon(icon, theme::IconInk, theme::SmallIcon)});
    return button.With({Strong(text)}).Padding(theme::Inset, 0).Height(theme::Touch);
}

View IconButton(std::string name, std::string_view icon) {
    return Tappable(std::move(name), OutlinedSurface(), {Icon(icon)}).Arranged(Flow::Stack).Size(theme::Touch);
}

View PillButton(std::string name, Label*& text) {
    return AsCenteredRow(Tappable(std::move(name), OutlinedSurface(theme::Card, theme::Round), {Strong().Bind(text)}))
        .MinWidth(176)
        .Height(88);
}

View Tappable(std::string name, Surface surface, const Views& content) {
    return View::Of<Button>(std::move(surface)).Named(std::move(name)).With(content);
}

View CloseButton() {
    return IconButton("close", "close").AnswersBack();
}

View LockCover(std::string_view whatOpensIt) {
    return PriceCover({Icon("lock", theme::QuietText, theme::SmallIcon), Note(whatOpensIt)}).Padding(theme::Gap, 0);
}

// Floating keeps the cover out of its parent's row or column, and also out of the inking of a
// solid button. LockCover is built on this, so both kinds are found under the name "lock".
View PriceCover(const Views& content) {
    return AsCenteredRow(Box(OutlinedSurface(theme::Panel), content))
        .Padding({theme::Margin, 0, theme::SmallGap, 0})
        .Gap(theme::Gap)
        .Named("lock")
        .Floating()
        .Blocking(Blocks::Siblings);
}

// A locked place keeps its name, under a smaller lock, and says below it what opens it.
View LockFace(std::string name, std::string_view text, std::string_view whatOpensIt, Label** requirement) {
    // The pill is 56 high against the 82 of the other bar faces, which leaves room for the third
    // line below the name.
    const View pill = Box({.Base = Clear, .Corner = theme::Round}, {Icon("lock", theme::QuietText, theme::SmallIcon)});
    const View opensIt = Small(whatOpensIt).Ink(theme::Text).Named("requirement");
    TextStyle style = opensIt.As<Label>().Style();
    style.Size = theme::LeastSize;
    opensIt.As<Label>().SetStyle(style);
    // A caller with no use for the label passes null, as BarButton does; the label can still be
    // told by its node name.
    if (requirement) opensIt.Bind(*requirement);
    return Tappable(std::move(name), {.Base = theme::BackdropDeep})
        .Justify(Align::Center)
        .Gap(2)
        .With({pill.Arranged(Flow::Stack).Width(152).Height(56),
               Small(text).Ink(theme::QuietText).TextAlign(Align::Center).Named("name"),
               opensIt.TextAlign(Align::Center)})
        .Blocking(Blocks::Siblings)
        .Hidden();
}

View BarButton(std::string name, std::string_view text, const Motif& motif, std::string_view whatOpensIt,
               BarSlot& slot) {
    const Surface ground{.Base = theme::BackdropDeep};
    const Color accent = theme::Legible(motif.Accent);
    // All three faces have the same ground, so switching between them changes just the pill, the
    // inks and the texts. At first the open face shows, and the other two are hidden above it.
    return Stack({
                     BarFace(Tappable("open", ground), motif.Icon, text, theme::IconInk, Clear).Bind(slot.Open),
                     BarFace(Tappable("close", ground), motif.Icon, text, accent, accent.WithAlpha(0.18f))
                         .AnswersBack()
                         .Blocking(Blocks::Siblings)
                         .Hidden()
                         .Bind(slot.Close),
                     LockFace("lock", text, whatOpensIt, nullptr).Bind(slot.Lock),
                 })
        .Named(std::move(name))
        .AlignY(Align::Stretch)
        .Grow()
        .Bind(slot.Slot);
}

// Only the row of buttons is docked in a wide window; the ground and the divider belong to the bar
// itself and aren't narrowed with it.
View BottomBar(const Views& buttons) {
    return Box({.Base = theme::BackdropDeep}, {Divider(), AsDocked(Row(buttons).Grow())})
        .Named("bar")
        .Height(theme::BarHeight);
}

}  // namespace orvak
