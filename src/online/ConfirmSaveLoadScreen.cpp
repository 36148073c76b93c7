#include "kit/Kit.h"
#include "online/ConfirmSaveLoadPanel.h"

namespace orvak {
namespace {

// What each text of the summary is, in the summary's order after its time.
constexpr std::array<std::string_view, 16> Captions = {
    "Level",
    "Singularity Events",
    "Since last event",
    "Alpha",
    "Beta",
    "Ceti",
    "Delta",
    "Epsilon",
    "Fenix",
    "Gamma",
    "Helion",
    "Ixion",
    "Juno",
    "Data Cubes",
    "Singularity Cubes",
    "G-Points",
};

// A figure under its name. Beside a long figure, as the time since the last event can be, a name would be squeezed at
// a phone's width until it broke inside its words; under it, the name has the column's whole width. The figures are
// the cloud's texts, shown as they stand.
View Figure(std::string name, std::string_view caption, Label*& value) {
    return Column({Quiet(caption).Wrapping(), Strong().Named(std::move(name)).Plain().Bind(value)}).Gap(0);
}

// The summary and the box to tick: while the cloud is being read, neither can be used, so that a tick can't be undone
// by what the reading does; when it couldn't be read, a cover over the empty figures says why.
View Summary(ConfirmSaveLoadWidgets& widgets) {
    Views facts;
    for (std::size_t i = 0; i < Captions.size(); ++i) {
        facts.push_back(Figure(std::string(SaveInfoFields[i + 1].Key), Captions[i], widgets.Summary[i + 1]));
    }
    const View unread =
        Box({.Base = theme::Card, .Corner = theme::Corner},
            {Icon("cloud_off", theme::QuietText, theme::IconSize),
             Paragraph().Named("why").Plain().Wrapping().TextAlign(Align::Center).Bind(widgets.NoSummaryReason)})
            .Named("unread")
            .Justify(Align::Center)
            .Padding(theme::Margin)
            .Gap(theme::Gap)
            .Blocking(Blocks::Everything)
            .Hidden()
            .Bind(widgets.NoSummary);
    const View card =
        Stack({Card({Strong().Named("last-save").Bind(widgets.Summary[0]), Divider(), Grid(2, facts).Gap(theme::Gap)})
                   .Gap(theme::SmallGap),
               unread});
    const View box = CheckRow("confirm", "I am sure", "What is replaced can't be got back").Bind(widgets.ConfirmToggle);
    const View busy =
        Box({.Base = theme::Scrim, .Corner = theme::Corner}, {Heading("READING THE CLOUD").Playing(theme::Pulse)})
            .Named("busy")
            .Arranged(Flow::Stack)
            .Blocking(Blocks::Everything)
            .Playing(theme::FadeIn)
            .Bind(widgets.ConfirmLoadingBox);
    return Stack({Column({card, box}).Gap(theme::Gap), busy});
}

// The words on an action button.
Label* CaptionOf(Node& button) {
    for (const std::shared_ptr<Node>& child : button.Children()) {
        if (auto* label = dynamic_cast<Label*>(child.get())) return label;
        if (Label* inner = CaptionOf(*child)) return inner;
    }
    return nullptr;
}

}  // namespace

View ConfirmSaveLoadScreen(ConfirmSaveLoadWidgets& widgets) {
    const Views body{
        Paragraph().Named("question").TextAlign(Align::Center).Bind(widgets.OverwriteDescText),
        Summary(widgets),
        Paragraph().Named("status").TextAlign(Align::Center).Bind(widgets.StatusInformationText),
    };
    const View dialog =
        Dialog("confirm-cloud", {.Title = "CONFIRM SAVE",
                                 .Body = body,
                                 .Buttons = {CancelButton("Close").Bind(widgets.Close),
                                             ActionButton("save", "SAVE").Bind(widgets.SaveButton),
                                             ActionButton("load", "LOAD", theme::Notice).Bind(widgets.LoadButton)}})
            .Bind(widgets.SaveLoadPanel);
    widgets.ConfirmSaveLoadText = static_cast<Label*>(dialog.As().Find("title"));
    widgets.SaveText = CaptionOf(*widgets.SaveButton);
    widgets.LoadText = CaptionOf(*widgets.LoadButton);
    return dialog;
}

}  // namespace orvak
