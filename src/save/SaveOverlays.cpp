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

View NoticeRoom(SaveWidgets& widgets) {
    const auto placed = [](const View& card) { return card.MaxWidth(theme::DialogWidth).AlignX(Align::Center); };
    const View text =
        Column({Strong().Named("since").Ink(theme::Danger).Bind(widgets.UnsavedSince),
                Note("The disk may be full, or the game's folder read-only. The game keeps trying.").Wrapping()})
            .Gap(theme::SmallGap / 2)
            .Grow();
    const View card = Box(OutlinedSurface(theme::Raised), {Icon({theme::Danger, "sync_problem"}), text})
                          .Arranged(Flow::Row)
                          .Padding(theme::Inset / 2, theme::Margin)
                          .Gap(theme::Gap);
    const View notice = Stack({placed(card)}).Named("unsaved").Hidden().Bind(widgets.UnsavedNotice);
    // How the last save or load went: while it is told, it stands in the notice's place, and the notice waits.
    const auto news = [&](std::string name, const Motif& motif, SaveWidgets::Banner& banner) {
        return Stack({placed(MessageCard(motif, banner.Text))})
            .Named(std::move(name))
            .Playing(theme::SlideUp)
            .Hidden()
            .Bind(banner.Box);
    };
    const View told = Stack({news("save-success", {theme::Good, "check_circle"}, widgets.RoomSuccess),
                             news("save-failure", {theme::Danger, "error"}, widgets.RoomFailure)});
    // At the station it stands where the main screen keeps for what is told; aboard, in the room the deck keeps for
    // it, under the top bar. Either way it lies over nothing.
    const View room = Stack({notice, told.Named("save-news")});
    room.As().SetInteractable(false);
    return room;
}

// Over whatever is shown but the main screen or the deck, where the room above tells it: a menu, a dialog, the title.
// Across the top, as wide as a menu, it hides the menu's title row whole for the moment it stands, rather than lie over
// a part of what the page says under it.
View SaveBanners(SaveWidgets& widgets) {
    const auto band = [](std::string name, const Motif& motif, Label*& text) {
        const View card = MessageCard(motif, text)
                              .MaxWidth(theme::MenuWidth - 2 * theme::Margin)
                              .MinHeight(theme::Touch + 2 * theme::SmallGap)
                              .AlignX(Align::Stretch);
        const View message =
            Column({card}).Named(std::move(name)).Padding({theme::Margin, theme::Margin, theme::Margin, 0});
        message.As().SetInteractable(false);
        return message.Playing(theme::FadeIn).Hidden();
    };
    return Stack({
        band("save-success", {theme::Good, "check_circle"}, widgets.Success.Text).Bind(widgets.Success.Box),
        band("save-failure", {theme::Danger, "error"}, widgets.Failure.Text).Bind(widgets.Failure.Box),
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
