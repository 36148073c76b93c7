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

// The saves are there, and the pass phrase given opens none of them. The file is named as this machine has it, plain,
// as any path may hold what would read as a tag.
View PassPhraseQuestion(SaveWidgets& widgets, Platform& platform) {
    const Views body{
        Badge({theme::Danger, "key"}, theme::HeroIcon).AlignX(Align::Center),
        Paragraph("Your saves are here, but the pass phrase in settings.ini opens none of them. Check passphrase "
                  "under [save] in this file, then start the game again:")
            .Named("text")
            .TextAlign(Align::Center),
        Strong(platform.SettingsFile()).Named("file").Plain().Wrapping().TextAlign(Align::Center),
        Note("A new game keeps the old files beside it, their names ending in .damaged.").TextAlign(Align::Center),
    };
    const Views buttons{
        TextButton("quit", "Quit").Bind(widgets.QuitToSetPassPhrase),
        ActionButton("new-game", "NEW GAME").Bind(widgets.NewGameOverSaves),
    };
    return Dialog("pass-phrase", {.Title = "SAVES LOCKED", .Accent = theme::Danger, .Body = body, .Buttons = buttons})
        .Bind(widgets.PassPhraseQuestion);
}

}  // namespace

// Asked before the game quits while saves fail. Staying is the way out, and trying again the main action.
View QuitQuestion(SaveWidgets& widgets) {
    const Views body{
        Badge({theme::Danger, "sync_problem"}, theme::HeroIcon).AlignX(Align::Center),
        Paragraph().Named("text").TextAlign(Align::Center).Bind(widgets.QuitQuestionText),
        Note().Named("status").TextAlign(Align::Center).Ink(theme::Danger).Bind(widgets.QuitQuestionStatus),
    };
    const Views buttons{
        CancelButton("Stay").Bind(widgets.Stay),
        TextButton("quit", "Quit anyway").Bind(widgets.QuitAnyway),
        ActionButton("try-again", "TRY AGAIN").Bind(widgets.TryAgain),
    };
    return Dialog("quit-unsaved", {.Title = "NOT SAVED", .Accent = theme::Danger, .Body = body, .Buttons = buttons})
        .Bind(widgets.QuitQuestion);
}

View UnsavedNoticeScreen(SaveWidgets& widgets, Where where) {
    const View text =
        Column({Strong().Named("since").Ink(theme::Danger).Bind(widgets.UnsavedSince),
                Note("The disk may be full, or the game's folder read-only. The game keeps trying.").Wrapping()})
            .Gap(theme::SmallGap / 2)
            .Grow();
    const View card = Box(OutlinedSurface(theme::Raised), {Icon({theme::Danger, "sync_problem"}), text})
                          .Arranged(Flow::Row)
                          .Padding(theme::Inset / 2, theme::Margin)
                          .Gap(theme::Gap);
    const View notice = Stack({card}).Named("unsaved");
    if (where == Where::Station) {
        card.MaxWidth(theme::DialogWidth).AlignX(Align::Center);
        // In a tall window, just over the sell row, clear of the resources' list and the buttons down the top right;
        // in a wide one those leave the top's middle free, and the effect's glowing base stays in view.
        card.AlignY(Align::End).WhenWide([](Layout& layout) { layout.AlignY = Align::Start; });
        notice.Padding({theme::Margin, 0, theme::Margin, 2 * theme::BarHeight + theme::Gap})
            .WhenWide([](Layout& layout) {
                layout.Padding = {theme::Margin, theme::BarHeight, theme::Margin, 0};
            });
    }
    // Aboard, it is laid out in the room the deck keeps for it, under the top bar, and so lies over nothing.
    notice.As().SetInteractable(false);
    return notice.Hidden().Bind(widgets.UnsavedNotice);
}

View SaveBanners(SaveWidgets& widgets) {
    return Stack({
        TimedMessage("save-success", {theme::Good, "check_circle"}, widgets.Success.Text).Bind(widgets.Success.Box),
        TimedMessage("save-failure", {theme::Danger, "error"}, widgets.Failure.Text).Bind(widgets.Failure.Box),
    });
}

View SaveOverlays(SaveWidgets& widgets, Platform& platform) {
    return Stack({
        LoadingOverlay().Bind(widgets.LoadingOverlay),
        DamagedSaveNotice(widgets, platform),
        PassPhraseQuestion(widgets, platform),
        QuitQuestion(widgets),
        SaveBanners(widgets),
    });
}

}  // namespace orvak
