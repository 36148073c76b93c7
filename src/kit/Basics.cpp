/*
 * Builds the kit's texts, icons and plain surfaces as views over freshly made engine nodes. The
 * text styles come down to Text, some through DisplayText, and the quiet and wrapping ones adjust
 * Body or Small. The card, badge, divider and progress bar are boxes with a particular surface and
 * layout. Nothing is remembered between calls, so a caller that wants to change a piece later
 * keeps its view or a bound pointer.
 */
#include "kit/Basics.h"

#include <fmt/format.h>

namespace orvak {
namespace {

View Text(std::string_view text, const TextStyle& style) {
    const View label = View::Of<Label>(style);
    label.As<Label>().SetText(text);
    return label;
}

// The spacing between letters follows the size, at a fourteenth of it: a text of size 56 is spaced
// by 4.
View DisplayText(std::string_view text, float size, Color ink) {
    return Text(text,
                {.Face = Typeface::Display, .Heft = Weight::Bold, .Size = size, .Spacing = size / 14, .Ink = ink});
}

}  // namespace

View Wordmark(std::string_view text) {
    return DisplayText(text, theme::WordmarkSize, theme::Text).TextAlign(Align::Center);
}

View Title(std::string_view text) {
    return DisplayText(text, theme::TitleSize, theme::Text);
}

View Heading(std::string_view text, Color accent) {
    return DisplayText(text, theme::HeadingSize, theme::Legible(accent));
}

View Hero(std::string_view text) {
    return Text(text, {.Heft = Weight::Bold, .Size = theme::HeroSize, .Ink = theme::Text, .Alignment = Align::Center});
}

View Value(std::string_view text) {
    return Text(text, {.Heft = Weight::SemiBold, .Size = theme::ValueSize, .Ink = theme::Text});
}

View Strong(std::string_view text) {
    return Text(text, {.Heft = Weight::SemiBold, .Size = theme::BodySize + 2, .Ink = theme::Text});
}

View Body(std::string_view text) {
    return Text(text, {.Size = theme::BodySize, .Ink = theme::Text});
}

View Quiet(std::string_view text) {
    return Body(text).Ink(theme::QuietText);
}

View Small(std::string_view text) {
    return Text(text, {.Size = theme::SmallSize, .Ink = theme::QuietText});
}

View Paragraph(std::string_view text) {
    return Body(text).Wrapping();
}

View Note(std::string_view text) {
    return Small(text).Wrapping();
}

View Icon(std::string_view picture, Color ink, float size) {
    return View::Of<Image>(Surface{.Base = ink, .Picture = std::string(picture)}).Size(size);
}

View Icon(const Motif& motif, float size) {
    return Icon(motif.Icon, theme::Legible(motif.Accent), size);
}

// The icon takes 55 % of the disc's size, so a disc of 100 holds an icon of 55. It has to stay the
// first child, where IconIn looks for it.
View Badge(const Motif& motif, float size) {
    return Box({.Base = motif.Accent.WithAlpha(0.16f), .Corner = theme::Round}, {Icon(motif, size * 0.55f)})
        .Arranged(Flow::Stack)
        .Size(size);
}

// The cast is unchecked: the holder needs at least one child, and the first must be an Image. A
// bare Icon has no children and doesn't qualify.
Image& IconIn(const View& holder) {
    return static_cast<Image&>(*holder.As().Children().front());
}

std::string InlineIcon(const Motif& motif) {
    return Colored(theme::Legible(motif.Accent), fmt::format("<icon={}>", motif.Icon));
}

View Box(Surface surface, const Views& children) {
    return View::Of<Image>(std::move(surface)).With(children);
}

View Card(const Views& children) {
    return Box(CardSurface(), children).Padding(theme::Inset, theme::Margin).Gap(theme::Gap);
}

Surface CardSurface(Color base) {
    return {.Base = base, .Corner = theme::Corner};
}

Surface OutlinedSurface(Color base, float corner) {
    return {.Base = base, .Line = theme::Line, .LineWidth = theme::Hairline, .Corner = corner};
}

View Backdrop() {
    return Box({.Base = theme::Backdrop, .Bottom = theme::BackdropDeep}).Arranged(Flow::Stack);
}

View Divider() {
    return Box({.Base = theme::Line}).Height(theme::Hairline);
}

// The bound pointer is the coloured bar, not the track around it, so SetFill on it moves the
// progress. It starts empty.
View ProgressBar(Color accent, Image*& fill) {
    const View bar = Box({.Base = accent, .Corner = theme::Round, .Filling = FillMode::Bar}).Bind(fill);
    fill->SetFill(0);
    return Box({.Base = theme::Line, .Corner = theme::Round}, {bar}).Arranged(Flow::Stack).Height(12);
}

// Because it floats, a dot inside a solid button also keeps its own colour when the button inks
// its content.
View Dot() {
    return Box({.Base = theme::Notice, .Line = theme::Backdrop, .LineWidth = 4, .Corner = theme::Round})
        .Named("dot")
        .Size(38)
        .Floating()
        .AlignX(Align::End)
        .AlignY(Align::Start)
        .Posed({.Offset = {8, -8}})
        .Hidden();
}

// Making a node available sets its alpha to exactly 1, whatever other alpha it had before.
void SetAvailable(Node& node, bool available) {
    node.SetInteractable(available);
    node.SetAlpha(available ? 1 : theme::GreyedAlpha);
}

// The flag is captured by value, since the layout change may run after this call has returned.
// Without it the view's own vertical alignment stays.
View AsDocked(const View& view, bool floating) {
    return view.WhenWide([floating](Layout& layout) {
        layout.Width = theme::ColumnWidth;
        layout.AlignX = Align::End;
        if (floating) layout.AlignY = Align::End, layout.Floating = true;
    });
}

// Works on ASCII bytes only, whatever the locale: accented letters in UTF-8 pass through
// unchanged, and two spaces give two hyphens.
std::string NodeName(std::string_view text) {
    std::string name;
    for (const char c : text) name += c == ' ' ? '-' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return name;
}

std::string Capitals(std::string_view text) {
    std::string capitals;
    for (const char c : text) capitals += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return capitals;
}

View List(const Views& children) {
    return View::Of<ScrollList>().With(children).Gap(theme::Gap);
}

}  // namespace orvak
