/*
 * Builds the panels that screens are put in, and adjusts sheets and pages after they are made.
 * FullMenu puts its header and body into a FullPage, whose backdrop covers the screen around a
 * column of limited width. The setters copy a node's layout, change a few values and write it
 * back, so the rest stays as it was. Some of them find their parts by position or by width, and so
 * depend on how the builders here arrange them.
 */
#include "kit/Panels.h"

namespace orvak {
namespace {

constexpr float SheetRim = 16;

// Below this height a sheet needs every unit for three rows.
constexpr float TightSheet = 540;

}  // namespace

// The title has to stay the first child of the header, where PlaceInSheetHeader looks for it. The
// header keeps its height and the list takes what is left.
View Sheet(std::string name, std::string_view title, Color accent, const Views& rows, const Views& besideTitle) {
    const View header = Row({Heading(title, accent).Named("title").Grow()})
                            .With(besideTitle)
                            .Padding({theme::SmallGap, 0, 0, 0})
                            .Gap(theme::Gap)
                            .Height(88);
    return Box(OutlinedSurface(theme::Panel.WithAlpha(0.94f), theme::PanelCorner),
               {header, List(rows).Gap(theme::SmallGap).Grow()})
        .Named(std::move(name))
        .Padding(theme::Margin, SheetRim)
        .Gap(theme::SmallGap)
        .Playing(theme::SlideUp)
        .Hidden();
}

// Below 540 the top padding drops from 16 to 8 and the gap to 4; at 540 itself the roomy values
// hold. All three are set on each call, so a sheet that grows again gets back the spacing it was
// made with.
void SetSheetHeight(Node& sheet, float height) {
    Layout layout = sheet.GetLayout();
    layout.Height = height;
    layout.Padding.Top = height < TightSheet ? SheetRim / 2 : SheetRim;
    layout.Padding.Bottom = height < TightSheet ? theme::SmallGap : SheetRim;
    layout.Gap = height < TightSheet ? SheetRim / 4 : theme::SmallGap;
    sheet.SetLayout(layout);
}

// Touches only the width and the side padding, and SetSheetHeight only the height, the gap and the
// padding above and below, so the two can be called in either order.
void SetSheetNarrow(Node& sheet, bool narrow) {
    Layout layout = sheet.GetLayout();
    layout.MaxWidth = narrow ? theme::NarrowSheetWidth : 0;
    layout.Padding.Left = layout.Padding.Right = narrow ? SheetRim : theme::Margin;
    sheet.SetLayout(layout);
}

// The item must already be a child of the header. With a title and two items, End moves it to
// index 2, and the growing title pushes it into the corner; otherwise it goes to index 1, right
// after a title that no longer grows. That growth is shared by the whole header, so the last call
// decides for everything in it.
void PlaceInSheetHeader(Node& item, Align side) {
    Node& header = *item.Parent();
    header.Move(item, side == Align::End ? header.Children().size() - 1 : 1);
    Node& title = *header.Children().front();
    Layout layout = title.GetLayout();
    layout.Grow = side == Align::End ? 1 : 0;
    title.SetLayout(layout);
}

// Two amounts stand beside the title; more, or any beside an action, take a row of their own under it, so that the
// title and the close button keep their places on a narrow screen.
constexpr std::size_t AmountsBesideTitle = 2;

View FullMenu(std::string name, const MenuParts& parts, PanelWidgets& widgets) {
    // Two amounts without an action stay in the header; three, or one with an action, move to the
    // row below.
    const bool beside = parts.Header.size() <= AmountsBesideTitle && parts.Actions.empty();
    const View header = Row({Title(parts.Title).Named("title").Grow()})
                            .With(beside ? parts.Header : Views{})
                            .With(parts.Actions)
                            .With({CloseButton().Bind(widgets.Close)})
                            .Padding({theme::SmallGap, 0, 0, theme::SmallGap})
                            .Gap(theme::Gap);
    Views content{header};
    // Under it, the amounts share the width evenly, however many there are.
    if (!beside) {
        const View amounts = Grid(static_cast<int>(parts.Header.size())).With(parts.Header);
        content.push_back(amounts.Named("amounts").Gap(theme::SmallGap));
    }
    content.insert(content.end(), parts.Body.begin(), parts.Body.end());
    // Panel is the outer page, the node that starts hidden, so this is what the caller shows.
    return FullPage(std::move(name), content).Bind(widgets.Panel);
}

// The backdrop takes the input and stays still while the column slides in. SetPageWidth recognises
// the column by its MenuWidth limit.
View FullPage(std::string name, const Views& content) {
    const View column = Column(content).Padding(theme::Margin).Gap(theme::Gap).MaxWidth(theme::MenuWidth);
    return Backdrop()
        .With({column.Playing(theme::SlideUp)})
        .Named(std::move(name))
        .Blocking(Blocks::Everything)
        .Hidden();
}

// The limits go into the wide layout, which leaves the ordinary one alone. At 600 the page is held
// to 600 and its column loses its own limit; at 0 neither has one; with no width the wide layouts
// are cleared.
void SetPageWidth(Node& page, std::optional<float> width) {
    const auto limit = [&width](Node& node, float most) {
        Layout layout = node.GetLayout();
        layout.MaxWidth = most;
        node.SetWideLayout(width ? std::optional(layout) : std::nullopt);
    };
    limit(page, width.value_or(0));

    // A column needs an edge for the particles to pass behind.
    if (auto* ground = dynamic_cast<Image*>(&page)) {
        Surface surface = ground->GetSurface();
        surface.Line = theme::Line;
        // An empty optional compares as not greater than 0, so the edge goes both without a width
        // and at 0.
        surface.LineWidth = width > 0 ? theme::Hairline : 0;
        ground->SetSurface(surface);
    }
    for (const auto& child : page.Children()) {
        // This match must hold on later calls too, or the column's wide layout could not be
        // cleared again.
        if (child->GetLayout().MaxWidth == theme::MenuWidth) limit(*child, 0);
    }
}

View Dialog(std::string name, const DialogParts& parts) {
    // A View refers to its node, so these calls change the caller's buttons; growing alike, they
    // share the width.
    for (const View& button : parts.Buttons) button.Height(theme::Touch + theme::SmallGap).Grow();
    const View title = Title(parts.Title).Named("title").Ink(theme::Legible(parts.Accent)).TextAlign(Align::Center);
    const View card = Box(OutlinedSurface(theme::Panel, theme::PanelCorner),
                          {title, List(parts.Body).Grow(), Row(parts.Buttons).Gap(theme::Gap)})
                          .Padding(48)
                          .Gap(theme::Inset)
                          .MaxWidth(theme::DialogWidth)
                          .AlignY(Align::Center)
                          .Playing(theme::PopIn);
    // The dimmed ground fades in while the card pops, and its padding keeps the card off the
    // screen's edges.
    return Box({.Base = theme::Scrim}, {card})
        .Named(std::move(name))
        .Arranged(Flow::Stack)
        .Padding(theme::Margin, theme::Touch / 2)
        .Blocking(Blocks::Everything)
        .Playing(theme::FadeIn)
        .Hidden();
}

View CancelButton(std::string_view text) {
    return TextButton("cancel", text).AnswersBack();
}

View MessageCard(const Motif& motif, Label*& text) {
    return Box(OutlinedSurface(theme::Raised), {Icon(motif), Paragraph().Named("text").Bind(text)})
        .Arranged(Flow::Row)
        .Padding(theme::Inset, theme::Margin)
        .Gap(theme::Gap)
        .MaxWidth(theme::DialogWidth)
        .AlignX(Align::Center);
}

// The outer column has the name, the slide and the hidden state, and being out of reach it keeps
// the card from taking taps. No timer is set here: the owner shows it and hides it again.
View TimedMessage(std::string name, const Motif& motif, Label*& text) {
    const View message =
        Column({MessageCard(motif, text)}).Named(std::move(name)).Padding(theme::Margin, theme::BarHeight);
    message.As().SetInteractable(false);
    return message.Playing(theme::SlideUp).Hidden();
}

}  // namespace orvak
