/*
 * Builds the controls a player picks with: strips of segments, folding groups, switches, check
 * boxes, sliders and text fields. Parts that change later are bound to pointers which the caller
 * passes by reference. A tap on a segment only raises OnChosen, while Select does the lighting and
 * shows the pages; Tabs joins the two. Rows made around a Toggle build one picture for on and one
 * for off, and give both to SetMarks.
 */
#include "kit/Choices.h"

#include "kit/Buttons.h"
#include "kit/Rows.h"

namespace orvak {
namespace {

// Draws one state for good: the knob stands at the end or the start by how its row is justified. A
// Toggle therefore needs two of these.
View Switch(bool on) {
    const View knob = Box({.Base = on ? theme::Backdrop : theme::QuietText, .Corner = theme::Round}).Size(52);
    return Box({.Base = on ? theme::Accent : theme::Line, .Corner = theme::Round}, {knob})
        .Arranged(Flow::Row)
        .Justify(on ? Align::End : Align::Start)
        .Padding(theme::SmallGap)
        .Width(128);
}

// A gray box, ticked or not: what a dialog asks the player to tap before it does something that can't be undone.
View CheckBox(bool ticked) {
    // The box has a fixed size and the tick is laid inside it, so both states take the same room.
    const View box = Box({.Base = theme::QuietText, .Corner = theme::SmallGap}).Arranged(Flow::Stack).Size(72);
    return ticked ? box.With({Icon("check", theme::Backdrop, theme::IconSize)}) : box;
}

}  // namespace

// Bind has to fill each Segment's pointers within the loop, since Select(0) at the end already
// reads them.
Segments::Segments(const std::vector<Choice>& choices, Color accent, Color ground)
    : Image(CardSurface(ground)), accent(accent) {
    constexpr float Rim = 8;
    SetLayout({.Arrange = Flow::Row, .Padding = {Rim, Rim, Rim, Rim}, .Height = theme::Touch - Rim});
    for (const Choice& choice : choices) {
        // Read before the segment is added, so it is the place the new one gets: 0 for the first.
        // The tap handler captures this number and not `segment`, because the vector may move its
        // elements as it grows.
        const std::size_t index = segments.size();
        Segment& segment = segments.emplace_back(Segment{.Page = choice.Page});
        Add(Tappable(choice.Name, {.Corner = theme::Corner - Rim}, {Body(choice.Text).Bind(segment.Caption)})
                .Arranged(Flow::Row)
                .Justify(Align::Center)
                .Padding(theme::SmallGap, 0)
                .AlignY(Align::Stretch)
                .Grow()
                .OnClick([this, index] { OnChosen(index); })
                .Bind(segment.Tab));
    }
    // Lights the first segment and hides the other pages, without raising OnChosen.
    Select(0);
}

// An index that matches no segment, such as None, is kept as the selection, unlights them all and
// hides their pages. A page belongs to one choice: if two shared it, the later one would hide what
// the earlier had just shown.
void Segments::Select(std::size_t index) {
    selected = index;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const bool lit = i == index;
        // Starts from the caption's present style, so that only its weight and ink change.
        TextStyle style = segments[i].Caption->Style();
        style.Heft = lit ? Weight::SemiBold : Weight::Regular;
        style.Ink = lit ? theme::Text : theme::QuietText;
        segments[i].Caption->SetStyle(style);
        segments[i].Tab->SetColor(lit ? accent.WithAlpha(0.24f) : Clear);
        if (segments[i].Page) segments[i].Page->SetActive(lit);
    }
}

// The handler can hold a reference to the segments because it is stored in their own hook.
View Tabs(const std::vector<Segments::Choice>& tabs, Color accent) {
    const View view = View::Of<Segments>(tabs, accent, theme::Card).Named("tabs");
    auto& segments = view.As<Segments>();
    segments.OnChosen += [&segments](std::size_t index) { segments.Select(index); };
    return view;
}

// The title takes the spare width, which pushes what is aside, the summary and the arrow to the
// end in that order. The arrow starts with the picture that SetOpen gives an open fold.
Fold::Fold(std::string_view title, Color accent, const Views& content, const Views& aside) {
    Views header{Heading(Capitals(title), accent).Grow()};
    header.insert(header.end(), aside.begin(), aside.end());
    header.push_back(Quiet().Bind(summary));
    header.push_back(Icon("expand_less", theme::QuietText).Bind(arrow));
    Add(Tappable("fold", CardSurface(Clear), header)
            .Arranged(Flow::Row)
            .Gap(theme::SmallGap)
            .Padding(theme::SmallGap, 0)
            .Height(theme::Touch - theme::Gap)
            .OnClick([this] {
                // IsOpen reads the body itself, so the fold has to change first: a tap on an open
                // one then reports false.
                SetOpen(!IsOpen());
                OnToggled(IsOpen());
            }));
    Add(Column(content).Gap(theme::Gap).Bind(body));
}

// Does not raise OnToggled; only a tap does.
void Fold::SetOpen(bool open) {
    body->SetActive(open);
    arrow->SetPicture(open ? "expand_less" : "expand_more");
}

View FoldGroup(std::string name, std::string_view title, Color accent, const Views& content, const Views& aside) {
    return View::Of<Fold>(title, accent, content, aside).Named(std::move(name));
}

// The clicks are left to the caller, who reaches both buttons through the pointers.
View FoldAllRow(const View& lead, Button*& openAll, Button*& closeAll) {
    return Row({lead.Grow(), TextButton("open-all", "Open all", "unfold_more").Bind(openAll),
                TextButton("close-all", "Close all", "unfold_less").Bind(closeAll)})
        .Gap(theme::SmallGap);
}

// Unlike in Tabs, nothing here answers OnChosen: the caller has to call Select, or the first
// segment stays lit.
View OptionRow(std::string name, std::string_view title, std::string_view note,
               const std::vector<Segments::Choice>& choices, Segments*& segments) {
    return Card({TitleAndNote(title, note), View::Of<Segments>(choices, theme::Accent, theme::Panel).Bind(segments)})
        .Named(std::move(name));
}

View SwitchRow(std::string name, std::string_view title, std::string_view note, bool worded) {
    // A worded mark puts the word and the switch in one row, so that the Toggle still has a single
    // node for each state.
    const auto mark = [worded](bool on) {
        if (!worded) return Switch(on);
        return Row({Strong(on ? "ON" : "OFF").Ink(on ? theme::Accent : theme::QuietText), Switch(on)})
            .Gap(theme::SmallGap);
    };
    const View on = mark(true);
    const View off = mark(false);
    const View row = AsRowCard(View::Of<Toggle>(CardSurface()).With({TitleAndNote(title, note).Grow(), on, off}));
    row.As<Toggle>().SetMarks(on.As(), off.As());
    return row.Named(std::move(name));
}

View CheckRow(std::string name, std::string_view title, std::string_view note) {
    const View ticked = CheckBox(true);
    const View empty = CheckBox(false);
    const View row = AsRowCard(View::Of<Toggle>(CardSurface()).With({ticked, empty, TitleAndNote(title, note).Grow()}));
    // The mark for on goes first, here as in the other rows.
    row.As<Toggle>().SetMarks(ticked.As(), empty.As());
    return row.Named(std::move(name));
}

View SmallSwitch(std::string name, std::string_view title) {
    const View on = Switch(true);
    const View off = Switch(false);
    const View row = View::Of<Toggle>(CardSurface(Clear)).With({Small(title), on, off});
    row.As<Toggle>().SetMarks(on.As(), off.As());
    return row.Named(std::move(name)).Arranged(Flow::Row).Gap(theme::Gap).Height(theme::SmallTouch);
}

// The word is part of each mark, so it changes together with the switch.
View OnOffSwitch(std::string name) {
    const auto mark = [](bool on) { return Row({Small(on ? "On" : "Off"), Switch(on)}).Gap(theme::Gap); };
    const View on = mark(true);
    const View off = mark(false);
    const View row = View::Of<Toggle>(CardSurface(Clear)).With({on, off});
    row.As<Toggle>().SetMarks(on.As(), off.As());
    return row.Named(std::move(name)).Arranged(Flow::Row).Height(theme::SmallTouch);
}

// Nothing here ties the number to the slider: `value` starts without text, and the caller writes
// it.
View SliderRow(std::string name, std::string_view title, Slider::Range range, Slider*& slider, Label*& value) {
    const Slider::Colors colors{.Track = theme::Line, .Filled = theme::Accent, .Knob = theme::Text};
    return Card({Row({Strong(title).Grow(), Strong().Ink(theme::Accent).Bind(value)}).Gap(theme::Gap),
                 View::Of<Slider>(range, colors).Named("slider").Height(80).Bind(slider)})
        .Gap(theme::SmallGap)
        .Named(std::move(name));
}

// The name goes to the field and not to the box around it. Any style already in `options` is
// replaced.
View TextBox(std::string name, TextField::Options options, TextField*& field) {
    options.Style = {.Size = theme::BodySize, .Ink = theme::Text};
    return Box(OutlinedSurface(theme::BackdropDeep),
               {View::Of<TextField>(std::move(options)).Named(std::move(name)).Bind(field)})
        .Arranged(Flow::Stack)
        .Padding(theme::Inset, 0)
        .Height(theme::Touch);
}

}  // namespace orvak
