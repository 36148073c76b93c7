#include "kit/Kit.h"
#include "save/SaveSystem.h"

namespace orvak {
namespace {

View LoadingOverlay() {
    const View card = Box(OutlinedSurface(theme::Panel), {Heading("LOADING").Playing(theme::Pulse)});
    return Box({.Base = theme::Scrim}, {card.Padding(theme::Touch, theme::Touch / 2).Centered()})
        .Named("loading")
        .Arranged(Flow::Stack)
        .Blocking(Blocks::Everything)
        .Playing(theme::FadeIn)
        .Hidden();
}

View DamagedSaveNotice(SaveWidgets& widgets, Platform& platform) {
    const Views body{
        Paragraph()
            .Named("text")
            .TextAlign(Align::Center)
            .Padding({0, 0, 0, theme::Gap})
            .Bind(widgets.corruptSavePopUpDescription),
        SwitchRow("unread", "My last save could not be read", {}).Bind(widgets.Toggles[0]),
        SwitchRow("missing", "Some progress is missing", {}).Bind(widgets.Toggles[1]),
        SwitchRow("kept", "Damaged files are kept", "Their names end in .damaged").Bind(widgets.Toggles[2]),
        Note("Switch on all three to go on.").TextAlign(Align::Center),
    };
    Views buttons{ActionButton("continue", "CONTINUE").Bind(widgets.Continue)};
    if (const std::string address = platform.Setting("links/support"); !address.empty()) {
        buttons.insert(buttons.begin(), TextButton("support", "Support", "mail").OnClick([&platform, address] {
            platform.OpenLink(address);
        }));
    }
    return Dialog("damaged-save", {.Title = "DAMAGED SAVE", .Accent = theme::Danger, .Body = body, .Buttons = buttons})
        .Bind(widgets.corruptSavePopUpObject);
}

}  // namespace

View SaveOverlays(SaveWidgets& widgets, Platform& platform) {
    return Stack({
        LoadingOverlay().Bind(widgets.LoadingOverlay),
        DamagedSaveNotice(widgets, platform),
        TimedMessage("save-success", {theme::Good, "check_circle"}, widgets.Success.Text).Bind(widgets.Success.Box),
        TimedMessage("save-failure", {theme::Danger, "error"}, widgets.Failure.Text).Bind(widgets.Failure.Box),
    });
}

}  // namespace orvak
